// What every child of the start-up bench needs: a deadline, and the core's
// texts as Qt's.
#pragma once

#include <unistd.h>

#include <QString>
#include <csignal>
#include <cstdlib>
#include <string_view>

namespace unenowa::bench {

inline QString utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A child that has not reported within `seconds` ends itself, so that the
// driver never waits for ever; the driver then names it as failed.
inline void endAfter(unsigned seconds) {
  std::signal(SIGALRM, [](int) {
    static const char text[] = "benchmark child: no report within its deadline\n";
    static_cast<void>(::write(STDERR_FILENO, text, sizeof text - 1));
    std::_Exit(3);
  });
  ::alarm(seconds);
}

}  // namespace unenowa::bench
