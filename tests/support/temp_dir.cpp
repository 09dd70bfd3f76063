// Temporary folders and whole-file helpers for tests.
#include "tests/support/temp_dir.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>

namespace unenowa::test {

// mkdtemp replaces the six X's in the buffer with a unique suffix and creates the folder. On
// failure the test fails, but path_ still takes the unchanged pattern.
TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "unenowa-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot make a temporary folder";
  path_ = pattern;
}

// Every filesystem error goes to this code and is dropped, so the destructor never throws.
TempDir::~TempDir() {
  std::error_code ignored;
  // Give back write permission that a test may have taken away, so that the
  // folder can be removed.
  for (auto it = std::filesystem::recursive_directory_iterator(path_, ignored);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
    // Only folders get their permission back, because removing an entry needs write and search
    // permission on the folder that holds it.
    if (it->is_directory(ignored)) ::chmod(it->path().c_str(), 0700);
  }
  ::chmod(path_.c_str(), 0700);
  std::filesystem::remove_all(path_, ignored);
}

std::vector<std::string> TempDir::entries() const { return folderEntries(path_); }

std::vector<std::string> folderEntries(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  // directory_iterator gives no set order, so sorting makes the list comparable across runs.
  std::sort(names.begin(), names.end());
  return names;
}

// Binary mode returns \r\n unchanged; a missing file gives an empty string.
std::string readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  if (!out) ADD_FAILURE() << "cannot write " << path;
}

// lstat and AT_SYMLINK_NOFOLLOW age a symbolic link itself, not what it points to.
void makeOlder(const std::string& path, int seconds) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) {
    ADD_FAILURE() << "cannot look at " << path;
    return;
  }
  // Access time comes first and change time second. Both move back by the same amount and keep
  // their nanoseconds, so seconds = 60 puts each one minute earlier.
  struct timespec times[2] = {st.st_atim, st.st_mtim};
  times[0].tv_sec -= seconds;
  times[1].tv_sec -= seconds;
  if (::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW) != 0) {
    ADD_FAILURE() << "cannot age " << path;
  }
}

}  // namespace unenowa::test
