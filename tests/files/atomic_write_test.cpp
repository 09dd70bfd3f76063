// What a save cut short leaves behind, and what the next save clears: the
// temporary is named after its target, locked while a save writes it, and
// removed by a later save into the same folder once it is provably a
// leftover: held by nobody, old, and holding what a save would have written.
// Also saves where the file system has no locks, or locks that do not reach
// every writer.
#include "files/atomic_write.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "board/file_replace.h"
#include "board/season_messages.h"
#include "domain/texts.h"
#include "files/file_error.h"
#include "tests/support/season_bytes.h"
#include "tests/support/temp_dir.h"

// What flock does in this test program: what the system does, or what a
// file system without working locks does. The planner's library calls the
// flock defined here, which takes the place of the C library's.
enum class Locks { Working, Missing, Failing, NotShared };
std::atomic<Locks> locks{Locks::Working};
// What a failing flock answers.
std::atomic<int> lockErrno{EIO};

extern "C" int flock(int fd, int operation) noexcept {
  switch (locks.load()) {
    case Locks::Missing:  // NFS without a lock service
      errno = ENOLCK;
      return -1;
    case Locks::Failing:
      errno = lockErrno.load();
      return -1;
    case Locks::NotShared:  // two mounts of one folder, each with its own locks
      return 0;
    case Locks::Working:
      break;
  }
  return static_cast<int>(::syscall(SYS_flock, fd, operation));
}

// What fchmod does in this test program: what the system does, or what it
// answers on a file system without rights (0 for working).
std::atomic<int> fchmodErrno{0};

extern "C" int fchmod(int fd, mode_t mode) noexcept {
  if (const int error = fchmodErrno.load()) {
    errno = error;
    return -1;
  }
  return static_cast<int>(::syscall(SYS_fchmod, fd, mode));
}

namespace unenowa {
namespace {

using test::makeOlder;
using test::readBytes;
using test::seasonBytes;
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

// How long ago a leftover of a crash was left: longer than any save takes.
constexpr int kLongAgo = kLeftoverAgeSeconds + 60;

// A file named like a temporary, and whether the next save into its folder
// takes it for a leftover of the planner.
struct NamedLikeATemporary {
  const char* name;
  std::string content;
  bool old;
  bool removed;
};

TEST(SaveLeftovers, TheNextSaveRemovesOnlyWhatIsProvablyThePlannersOwn) {
  TempDir dir;
  const std::string season = seasonBytes(13, {{0, "なす"}, {32, "大根"}});
  const NamedLikeATemporary files[] = {
      {".平成13年秋播き.txt.unenowa-k3x9q0", season.substr(0, 12), true, true},
      {".a.txt.unenowa-zzzzzz", season, true, true},
      {".unenowa-a1b2c3", "", true, true},
      {".b.txt.unenowa-cut000", "7\r\n\"\x82", true, true},  // cut in a character
      {".ウネノワ.pdf.unenowa-p0p0p0", "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n1 0 obj", true, true},
      {".ヘルプ.pdf.unenowa-p1p1p1", "%PD", true, true},
      // The gardener's own files that only look like temporaries.
      {".unenowa-backup", "畑のメモ: 2024年は雨が多かった", true, false},
      {".mynotes.unenowa-2024ab", "notes", true, false},
      {".平成13年秋播き.txt.unenowa-bak001", season + "メモ\r\n", true, false},
      {".c.txt.unenowa-season", "22\r\n\"\"\r\n", true, false},
      {".d.txt.unenowa-crlf00", "4\n\"なす\"\n", true, false},
      {".d.txt.unenowa-tab000", "4\r\n\"a\tb\"\r\n", true, false},
      {".e.txt.unenowa-utf800", "4\r\n\"大根\"\r\n", true, false},  // as an editor saves it
      {".f.pdf.unenowa-pdf000", "%PS-Adobe-3.0", true, false},
      // Young: a save at work on another computer, whose lock does not reach here.
      {".g.txt.unenowa-young0", season.substr(0, 40), false, false},
  };
  for (const auto& file : files) {
    writeBytes(dir.file(file.name), file.content);
    if (file.old) makeOlder(dir.file(file.name), kLongAgo);
  }
  // A save at work in another planner holds its temporary.
  const std::string held = ".平成13年春播き.txt.unenowa-held00";
  writeBytes(dir.file(held), season.substr(0, 20));
  makeOlder(dir.file(held), kLongAgo);
  LockHolder other(dir.file(held));
  ASSERT_TRUE(other.locked());
  // Something that only looks like a temporary but is no file of ours.
  writeBytes(dir.file("平成12年春播き.txt"), season);
  std::filesystem::create_directory(dir.path() / ".b.txt.unenowa-folder");
  std::filesystem::create_symlink(dir.file("平成12年春播き.txt"), dir.path() / ".unenowa-linked");

  const ReplaceResult result =
      replaceFileWhole(dir.file("平成13年秋播き.txt"), season, plannerLeftovers());

  EXPECT_FALSE(result.error) << result.error.message();
  Names expected{"平成13年秋播き.txt", "平成12年春播き.txt", held, ".b.txt.unenowa-folder",
                 ".unenowa-linked"};
  for (const auto& file : files) {
    if (!file.removed) {
      expected.insert(file.name);
      EXPECT_EQ(readBytes(dir.file(file.name)), file.content) << file.name;
    }
  }
  EXPECT_EQ(namesIn(dir.path()), expected);
}

// The writer clears only the kinds its caller names: a leftover of a kind
// it was not given stays, however old, and each kind is judged by as many
// first bytes as it asks for.
TEST(SaveLeftovers, OnlyTheKindsTheCallerNamesAreCleared) {
  TempDir dir;
  const std::string season = seasonBytes(7, {{0, "なす"}});
  const std::string seasonLeft = ".a.txt.unenowa-seas00";
  const std::string noteLeft = ".b.txt.unenowa-note00";
  const std::string longNote = ".c.txt.unenowa-note01";
  writeBytes(dir.file(seasonLeft), season.substr(0, 30));
  writeBytes(dir.file(noteLeft), "NOTE");
  writeBytes(dir.file(longNote), "NOTE" + std::string(5000, 'x'));
  for (const std::string& name : {seasonLeft, noteLeft, longNote}) {
    makeOlder(dir.file(name), kLongAgo);
  }

  EXPECT_FALSE(replaceFileWhole(dir.file("a.txt"), "first", {}).error);
  EXPECT_EQ(namesIn(dir.path()), (Names{"a.txt", seasonLeft, noteLeft, longNote}));

  const LeftoverKind notes[] = {{4, [](std::string_view first, bool) { return first == "NOTE"; }}};
  EXPECT_TRUE(isLeftoverContent("NOTE and more", notes));
  EXPECT_FALSE(isLeftoverContent(season, notes));
  EXPECT_TRUE(isLeftoverContent(season, plannerLeftovers()));
  EXPECT_FALSE(replaceFileWhole(dir.file("a.txt"), "second", notes).error);
  EXPECT_EQ(namesIn(dir.path()), (Names{"a.txt", seasonLeft}));
}

// Files of another user are never taken for leftovers, whatever they hold.
TEST(SaveLeftovers, AnotherUsersFileIsNeverTaken) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving a file to another user needs root";
  TempDir dir;
  const std::string name = dir.file(".a.txt.unenowa-other0");
  writeBytes(name, "");
  ASSERT_EQ(::chown(name.c_str(), 65534, 65534), 0);
  makeOlder(name, kLongAgo);
  EXPECT_FALSE(replaceFileWhole(dir.file("a.txt"), "season", plannerLeftovers()).error);
  EXPECT_EQ(namesIn(dir.path()), (Names{".a.txt.unenowa-other0", "a.txt"}));
}

// A save that dies while it writes (here at a file-size limit, whose signal
// ends it as kill -9 would) leaves one hidden temporary named after the file
// it was for. A save soon after leaves it alone, as it would a save at work
// on another computer; once it is old, the next save removes it.
TEST(SaveLeftovers, ASaveKilledMidWayIsClearedOnceItIsOld) {
  TempDir dir;
  const std::string target = dir.file("平成13年秋播き.txt");
  writeBytes(target, "old season");
  const std::string season = seasonBytes(7, {{0, "なす"}, {1, "トマト"}, {32, "大根"}});
  const pid_t saver = ::fork();
  ASSERT_GE(saver, 0);
  if (saver == 0) {
    const struct rlimit noCore { 0, 0 };
    const struct rlimit small { 64, 64 };
    ::signal(SIGXFSZ, SIG_DFL);
    if (::setrlimit(RLIMIT_CORE, &noCore) != 0 || ::setrlimit(RLIMIT_FSIZE, &small) != 0) _exit(3);
    static_cast<void>(replaceFileWhole(target, season, plannerLeftovers()));
    _exit(0);
  }
  int status = 0;
  ::waitpid(saver, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "the save was not cut short";

  Names names = namesIn(dir.path());
  ASSERT_EQ(names.size(), 2u);
  names.erase("平成13年秋播き.txt");
  const std::string leftover = *names.begin();
  EXPECT_EQ(leftover.rfind(".平成13年秋播き.txt.unenowa-", 0), 0u) << leftover;
  EXPECT_EQ(readBytes(dir.file(leftover)), season.substr(0, 64));
  EXPECT_EQ(readBytes(target), "old season");

  EXPECT_FALSE(replaceFileWhole(dir.file("平成14年春播き.txt"), "next", plannerLeftovers()).error);
  EXPECT_EQ(namesIn(dir.path()), (Names{"平成13年秋播き.txt", "平成14年春播き.txt", leftover}));
  makeOlder(dir.file(leftover), kLongAgo);
  EXPECT_FALSE(replaceFileWhole(dir.file("平成14年春播き.txt"), "again", plannerLeftovers()).error);
  EXPECT_EQ(namesIn(dir.path()), (Names{"平成13年秋播き.txt", "平成14年春播き.txt"}));
}

// Two planners, this process and a child, each save `rounds` times to a file
// of its own and to one they share, in one folder at once; every save must
// succeed and nothing be left beside the three files. `bytes` gives what
// round n writes.
void expectTwoPlannersSaveSideBySide(int rounds, std::string (*bytes)(int)) {
  TempDir dir;
  const pid_t other = ::fork();
  ASSERT_GE(other, 0);
  const bool child = other == 0;
  const std::string mine = dir.file(child ? "a.txt" : "b.txt");
  int failures = 0;
  std::string why;
  for (int round = 0; round < rounds; ++round) {
    for (const std::string& path : {mine, dir.file("shared.txt")}) {
      if (const std::error_code error =
              replaceFileWhole(path, bytes(round), plannerLeftovers()).error) {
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

// Two planners saving into one folder at once never take each other's
// temporary for a leftover.
TEST(SaveLeftovers, ConcurrentSavesInOneFolderAllSucceed) {
  expectTwoPlannersSaveSideBySide(100, [](int round) { return std::to_string(round); });
}

// Sets what flock does for one test.
class LocksAre {
 public:
  explicit LocksAre(Locks how) { locks = how; }
  ~LocksAre() { locks = Locks::Working; }
  LocksAre(const LocksAre&) = delete;
  LocksAre& operator=(const LocksAre&) = delete;
};

// On a file system without a lock service a save goes through without a
// lock, and leaves nothing beside its file. What is there from before is a
// leftover only once it is old: without locks, age alone tells a save at
// work from a save cut short.
TEST(SaveWithoutLocks, SavesAndClearsOnlyOldLeftovers) {
  TempDir dir;
  const std::string season = seasonBytes(4, {{0, "なす"}});
  writeBytes(dir.file(".a.txt.unenowa-old000"), season.substr(0, 10));
  makeOlder(dir.file(".a.txt.unenowa-old000"), kLongAgo);
  writeBytes(dir.file(".a.txt.unenowa-young0"), season.substr(0, 10));
  LocksAre missing(Locks::Missing);
  for (int round = 0; round < 3; ++round) {
    const ReplaceResult result = replaceFileWhole(dir.file("a.txt"), season, plannerLeftovers());
    EXPECT_FALSE(result.error) << result.error.message();
  }
  EXPECT_EQ(readBytes(dir.file("a.txt")), season);
  EXPECT_EQ(namesIn(dir.path()), (Names{".a.txt.unenowa-young0", "a.txt"}));
}

// A lock that fails for any other reason fails the save; the attempt takes
// its temporary with it, and the old file stays.
TEST(SaveWithoutLocks, AFailingLockFailsTheSaveAndLeavesNothing) {
  TempDir dir;
  writeBytes(dir.file("a.txt"), "old season");
  LocksAre failing(Locks::Failing);
  for (int round = 0; round < 3; ++round) {
    const ReplaceResult result =
        replaceFileWhole(dir.file("a.txt"), "new season", plannerLeftovers());
    EXPECT_EQ(result.error, std::error_code(EIO, std::generic_category()))
        << result.error.message();
    EXPECT_TRUE(result.oldFileKept);
  }
  EXPECT_EQ(readBytes(dir.file("a.txt")), "old season");
  EXPECT_EQ(namesIn(dir.path()), Names{"a.txt"});
}

// What a file system answers for locks and rights it does not offer, and
// whether a save over an existing file goes on. Every answer that says "no
// locks here" lets the save go on without one; a refused chmod lets it go on
// with the rights the file can have; anything else fails it, the old file
// whole, with a reason the gardener can read.
struct FileSystemCase {
  const char* name;
  int lockErrno;   // 0: locks work
  int chmodErrno;  // 0: rights work
  int saveErrno;   // 0: the save goes on
};
void PrintTo(const FileSystemCase& c, std::ostream* out) { *out << c.name; }

class FileSystemWithout : public ::testing::TestWithParam<FileSystemCase> {
 protected:
  void TearDown() override {
    locks = Locks::Working;
    lockErrno = EIO;
    fchmodErrno = 0;
  }
};

TEST_P(FileSystemWithout, SavesWhereItCanAndSaysWhyWhereItCannot) {
  const FileSystemCase& c = GetParam();
  TempDir dir;
  const std::string path = dir.file("a.txt");
  writeBytes(path, "old season");
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  if (c.lockErrno != 0) {
    lockErrno = c.lockErrno;
    locks = Locks::Failing;
  }
  fchmodErrno = c.chmodErrno;
  const ReplaceResult result = replaceFileWhole(path, "new season", plannerLeftovers());
  locks = Locks::Working;
  fchmodErrno = 0;
  if (c.saveErrno == 0) {
    EXPECT_FALSE(result.error) << result.error.message();
    EXPECT_EQ(readBytes(path), "new season");
  } else {
    EXPECT_EQ(result.error, std::error_code(c.saveErrno, std::generic_category()))
        << result.error.message();
    EXPECT_TRUE(result.oldFileKept);
    EXPECT_EQ(readBytes(path), "old season");
    EXPECT_NE(fileErrorReason(result.error), texts::kOtherError);
  }
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  // Where rights could be set, the old file's; else those of a new file.
  if (c.saveErrno == 0 && c.chmodErrno == 0) {
    EXPECT_EQ(st.st_mode & 07777, 0640u);
  }
  EXPECT_EQ(namesIn(dir.path()), Names{"a.txt"});
}

const FileSystemCase kFileSystems[] = {
    {"NoLockService", ENOLCK, 0, 0},
    {"LocksNotSupported", EOPNOTSUPP, 0, 0},
    {"LocksNotImplemented", ENOSYS, 0, 0},
    {"LocksInvalidHere", EINVAL, 0, 0},
    {"LockFailsOnTheDisk", EIO, 0, EIO},
    {"LockFailsForWantOfMemory", ENOMEM, 0, ENOMEM},
    {"RightsRefused", 0, EPERM, 0},
    {"RightsNotSupported", 0, EOPNOTSUPP, 0},
    {"RightsRefusedWithoutLocks", ENOSYS, EPERM, 0},
    {"RightsFailOnTheDisk", 0, EIO, EIO},
};
INSTANTIATE_TEST_SUITE_P(Answers, FileSystemWithout, ::testing::ValuesIn(kFileSystems),
                         [](const ::testing::TestParamInfo<FileSystemCase>& row) {
                           return std::string(row.param.name);
                         });

// Who owns a replaced file. Root keeps the owner and the group; anyone else
// keeps the group where it is a member of it (a family folder), else the
// file becomes the saver's own, and the save says so.
struct OwnerCase {
  const char* name;
  uid_t saver;                     // 0: root
  std::vector<gid_t> saverGroups;  // the first is the saver's own group
  uid_t fileOwner;
  gid_t fileGroup;
  uid_t ownerAfter;
  gid_t groupAfter;
  bool lost;
};
void PrintTo(const OwnerCase& c, std::ostream* out) { *out << c.name; }

class ReplacedFileOwner : public ::testing::TestWithParam<OwnerCase> {};

TEST_P(ReplacedFileOwner, IsKeptWhereTheSaverMayKeepIt) {
  const OwnerCase& c = GetParam();
  if (::geteuid() != 0) GTEST_SKIP() << "making files of other users needs root";
  TempDir dir;
  ASSERT_EQ(::chmod(dir.path().c_str(), 0777), 0);
  const std::string path = dir.file("平成13年秋播き.txt");
  writeBytes(path, "old season");
  ASSERT_EQ(::chown(path.c_str(), c.fileOwner, c.fileGroup), 0);
  // Writable by all, so that the outsider may replace it too.
  ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
  EXPECT_EXIT(
      {
        if (c.saver != 0 && (::setgroups(c.saverGroups.size(), c.saverGroups.data()) != 0 ||
                             ::setgid(c.saverGroups.front()) != 0 || ::setuid(c.saver) != 0)) {
          std::_Exit(2);
        }
        const ReplaceResult result = replaceFileWhole(path, "new season", plannerLeftovers());
        std::_Exit(result.error ? 3 : result.ownerLost != c.lost ? 4 : 0);
      },
      ::testing::ExitedWithCode(0), "");
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(readBytes(path), "new season");
  EXPECT_EQ(st.st_uid, c.ownerAfter);
  EXPECT_EQ(st.st_gid, c.groupAfter);
  EXPECT_EQ(st.st_mode & 07777, 0666u);
}

constexpr uid_t kMember = 65532;
constexpr uid_t kOwner = 65533;
constexpr gid_t kFamily = 65531;
const OwnerCase kOwners[] = {
    {"RootKeepsOwnerAndGroup", 0, {}, kOwner, kFamily, kOwner, kFamily, false},
    {"AFamilyMemberKeepsTheGroup",
     kMember,
     {kMember, kFamily},
     kOwner,
     kFamily,
     kMember,
     kFamily,
     false},
    {"AnOutsiderCannotKeepTheGroup", kMember, {kMember}, kOwner, kFamily, kMember, kMember, true},
    {"TheOwnerKeepsItsOwnGroup",
     kOwner,
     {kOwner, kFamily},
     kOwner,
     kFamily,
     kOwner,
     kFamily,
     false},
};
INSTANTIATE_TEST_SUITE_P(Savers, ReplacedFileOwner, ::testing::ValuesIn(kOwners),
                         [](const ::testing::TestParamInfo<OwnerCase>& row) {
                           return std::string(row.param.name);
                         });

// Two planners saving into one folder through two mounts whose locks are not
// shared: neither takes the other's temporary at work for a leftover.
TEST(SaveWithoutLocks, ConcurrentSavesWhoseLocksAreNotSharedAllSucceed) {
  LocksAre notShared(Locks::NotShared);
  // What a save writes, so that only the age tells a save at work from a leftover.
  expectTwoPlannersSaveSideBySide(200, [](int round) {
    return seasonBytes(SeasonIndex::fromNumber(round % kSeasonCount), {{0, "なす"}});
  });
}

}  // namespace
}  // namespace unenowa
