// What can go wrong reading or replacing a file, beside the system's own
// errors (which come as std::generic_category codes of their errno).
#pragma once

#include <system_error>

namespace unenowa {

enum class FileFault {
  NotRegularFile = 1,  // a device, FIFO or other special file
  TooLarge,            // larger than any file the planner writes
  ReadOnly,            // protected against writing, on purpose
  UnsafeLink,          // another user's link in a shared folder, not followed
  ChangedMeanwhile,    // not the file it was when the gardener was asked
};

const std::error_category& fileFaultCategory();
std::error_code make_error_code(FileFault fault);

// The system error of the current errno.
std::error_code lastSystemError();

}  // namespace unenowa

template <>
struct std::is_error_code_enum<unenowa::FileFault> : std::true_type {};
