// A temporary folder for one test, removed with everything in it afterwards,
// and helpers to read and write whole files as bytes.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace unenowa::test {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // The full path of `name` inside the folder, as the dialogs would return it.
  std::string file(const std::string& name) const { return (path_ / name).string(); }
  // The names of everything in the folder itself, sorted.
  std::vector<std::string> entries() const;

 private:
  std::filesystem::path path_;
};

// The names of everything in `folder` itself, sorted.
std::vector<std::string> folderEntries(const std::filesystem::path& folder);
std::string readBytes(const std::string& path);
void writeBytes(const std::string& path, const std::string& bytes);
// Sets the file's last change `seconds` back, as if it had been left there
// that long ago.
void makeOlder(const std::string& path, int seconds);

}  // namespace unenowa::test
