// Checks for programming errors that must stop the program rather than let a
// bad index write somewhere it should not. Active in every build type.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace unenowa {

[[noreturn]] inline void contractViolated(const char* what, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: contract violated: %s\n", file, line, what);
  std::abort();
}

}  // namespace unenowa

#define UNENOWA_EXPECTS(cond) \
  ((cond) ? static_cast<void>(0) : ::unenowa::contractViolated(#cond, __FILE__, __LINE__))
