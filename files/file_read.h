// Reading a small file whole.
#pragma once

#include <cstddef>
#include <string>
#include <system_error>

namespace unenowa {

// Reads the regular file at `path` into `out`, refusing anything that is not
// a regular file (FileFault::NotRegularFile, or EISDIR for a folder) and any
// file over `limit` bytes, also one that grows past it while being read
// (FileFault::TooLarge). On failure `out` is empty.
std::error_code readWholeFile(const std::string& path, std::size_t limit, std::string& out);

}  // namespace unenowa
