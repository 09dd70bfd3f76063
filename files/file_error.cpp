// The error category of the planner's own file faults.
#include "files/file_error.h"

#include <cerrno>
#include <string>

namespace unenowa {
namespace {

// Gives FileFault values their names and messages under one category, so they sit beside errno
// codes in a std::error_code.
class FileFaultCategory final : public std::error_category {
 public:
  const char* name() const noexcept override { return "unenowa.file"; }
  std::string message(int value) const override {
    switch (static_cast<FileFault>(value)) {
      case FileFault::NotRegularFile:
        return "not a regular file";
      case FileFault::TooLarge:
        return "file too large";
      case FileFault::ReadOnly:
        return "file is read-only";
      case FileFault::UnsafeLink:
        return "another user's link in a shared folder";
      case FileFault::ChangedMeanwhile:
        return "file changed while being asked about";
    }
    // Reached by any number that no enumerator holds, such as 0.
    return "unknown file fault";
  }
};

}  // namespace

const std::error_category& fileFaultCategory() {
  // One shared instance: error codes compare categories by identity, so every call must return the
  // same object.
  static const FileFaultCategory category;
  return category;
}

std::error_code make_error_code(FileFault fault) {
  return {static_cast<int>(fault), fileFaultCategory()};
}

// Reads errno as it stands, so it must be called right after the failing call, before anything
// else sets errno.
std::error_code lastSystemError() { return {errno, std::generic_category()}; }

}  // namespace unenowa
