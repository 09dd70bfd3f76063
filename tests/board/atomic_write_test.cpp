// What a save cut short leaves behind, and what the next save clears: the
// temporary is named after its target, locked while a save writes it, and
// removed by a later save into the same folder once nobody holds it.
#include "board/atomic_write.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <thread>

#include "tests/support/temp_dir.h"

namespace unenowa {
namespace {

using test::readBytes;
using test::TempDir;
using test::writeBytes;
using Names = std::set<std::string>;

Names namesIn(const std::filesystem::path& folder) {
  Names names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

// A second process that holds a lock on `path` until it is ended.
class LockHolder {
 public:
  explicit LockHolder(const std::string& path) {
    int ready[2];
    if (::pipe(ready) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
      const bool locked = fd >= 0 && ::flock(fd, LOCK_EX) == 0;
      if (::write(ready[1], locked ? "1" : "0", 1) != 1) _exit(1);
      ::pause();
      _exit(0);
    }
    char answer = '0';
    locked_ = ::read(ready[0], &answer, 1) == 1 && answer == '1';
    ::close(ready[0]);
    ::close(ready[1]);
  }
  ~LockHolder() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  LockHolder(const LockHolder&) = delete;
  LockHolder& operator=(const LockHolder&) = delete;
  bool locked() const { return locked_; }

 private:
  pid_t pid_ = -1;
  bool locked_ = false;
};

TEST(SaveLeftovers, TheNextSaveRemovesThePlannersOwnUnheldTemporaries) {
  TempDir dir;
  const Names leftovers{".平成13年秋播き.txt.unenowa-k3x9q0", ".unenowa-a1b2c3",
                        ".a.txt.unenowa-zzzzzz"};
  const Names others{".unenowa-notes", ".bashrc", ".a.txt.unenowa-ABCDEF", "a.unenowa-abcdef",
                     ".a.txt.unenowa-abcdefg", "平成12年春播き.txt"};
  for (const auto& name : leftovers) writeBytes(dir.file(name), "half a season");
  for (const auto& name : others) writeBytes(dir.file(name), "not ours");
  // A save at work in another planner holds its temporary.
  const std::string held = ".平成13年春播き.txt.unenowa-held00";
  writeBytes(dir.file(held), "being written");
  LockHolder other(dir.file(held));
  ASSERT_TRUE(other.locked());
  // Something that only looks like a temporary but is no file of ours.
  std::filesystem::create_directory(dir.path() / ".b.txt.unenowa-folder");
  std::filesystem::create_symlink(dir.file("平成12年春播き.txt"), dir.path() / ".unenowa-linked");

  const ReplaceResult result = replaceFileWhole(dir.file("平成13年秋播き.txt"), "season");

  EXPECT_FALSE(result.error) << result.error.message();
  Names expected = others;
  expected.insert({"平成13年秋播き.txt", held, ".b.txt.unenowa-folder", ".unenowa-linked"});
  EXPECT_EQ(namesIn(dir.path()), expected);
  EXPECT_EQ(readBytes(dir.file(held)), "being written");
  EXPECT_EQ(readBytes(dir.file("平成12年春播き.txt")), "not ours");
}

// A save killed while it writes leaves one temporary, named after the file it
// was for; the next save into the folder removes it.
TEST(SaveLeftovers, ASaveKilledMidWayIsClearedByTheNextSave) {
  TempDir dir;
  const std::string target = dir.file("平成13年秋播き.txt");
  writeBytes(target, "old season");
  const pid_t saver = ::fork();
  ASSERT_GE(saver, 0);
  if (saver == 0) {
    // Long enough to be caught in the middle.
    static_cast<void>(replaceFileWhole(target, std::string(std::size_t{1} << 28, 'x')));
    _exit(0);
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (namesIn(dir.path()).size() < 2 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::yield();
  }
  ::kill(saver, SIGKILL);
  int status = 0;
  ::waitpid(saver, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the save ended before it could be killed";

  Names names = namesIn(dir.path());
  ASSERT_EQ(names.size(), 2u);
  names.erase("平成13年秋播き.txt");
  const std::string leftover = *names.begin();
  EXPECT_EQ(leftover.rfind(".平成13年秋播き.txt.unenowa-", 0), 0u) << leftover;
  EXPECT_EQ(readBytes(target), "old season");

  EXPECT_FALSE(replaceFileWhole(dir.file("平成14年春播き.txt"), "next").error);
  EXPECT_EQ(namesIn(dir.path()), (Names{"平成13年秋播き.txt", "平成14年春播き.txt"}));
}

// Two planners saving into one folder at once never take each other's
// temporary for a leftover.
TEST(SaveLeftovers, ConcurrentSavesInOneFolderAllSucceed) {
  TempDir dir;
  const pid_t other = ::fork();
  ASSERT_GE(other, 0);
  const bool child = other == 0;
  const std::string mine = dir.file(child ? "a.txt" : "b.txt");
  int failures = 0;
  std::string why;
  for (int round = 0; round < 100; ++round) {
    const std::string bytes = std::to_string(round);
    for (const std::string& path : {mine, dir.file("shared.txt")}) {
      if (const std::error_code error = replaceFileWhole(path, bytes).error) {
        ++failures;
        why = path + ": " + error.message();
      }
    }
  }
  if (child) _exit(failures == 0 ? 0 : 1);
  int status = 0;
  ::waitpid(other, &status, 0);
  EXPECT_EQ(failures, 0) << why;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other planner's saves failed";
  EXPECT_EQ(namesIn(dir.path()), (Names{"a.txt", "b.txt", "shared.txt"}));
}

}  // namespace
}  // namespace unenowa
