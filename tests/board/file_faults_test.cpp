// Faults around the season files: folders that cannot be written, files that
// cannot be read, vanish or change between the dialog and the read, special
// files. Each time the gardener is told why, and no file or state is lost.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>

#include "board/load_save.h"
#include "board/season_file.h"
#include "checks/check_sequence.h"
#include "domain/texts.h"
#include "files/atomic_write.h"
#include "tests/support/scripted_ui_services.h"
#include "tests/support/season_bytes.h"
#include "tests/support/temp_dir.h"

namespace unenowa {
namespace {

using test::readBytes;
using test::ScriptedUiServices;
using test::seasonBytes;
using test::TempDir;
using test::writeBytes;
using Strings = std::vector<std::string>;

// Runs `body` in a child process without the rights of root, so that file
// permissions apply even when the tests run as root; run by anyone else, the
// child keeps that user's rights, which the modes taken away bind as well.
// The body returns an empty text when all went as expected, else what went wrong.
void expectAsUnprivileged(const std::function<std::string()>& body) {
  EXPECT_EXIT(
      {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
          std::fputs("cannot drop root rights\n", stderr);
          std::_Exit(2);
        }
        std::string failure = body();
        if (!failure.empty()) std::fputs(failure.c_str(), stderr);
        std::_Exit(failure.empty() ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

std::string expectSame(const std::string& what, const std::string& got,
                       const std::string& expected) {
  return got == expected ? "" : what + ":\n got      " + got + "\n expected " + expected + "\n";
}

// The gardener saves season 10 with "新しい" in plot 0 to `path`, saying Yes
// where the save is `asked` about the file there; the message that follows
// the dialog and the question, or "" when there is none.
std::string saveNewSeasonTo(const std::string& path, bool asked = true) {
  ScriptedUiServices ui;
  PlannerState state{ui};
  state.board.setSelectionIndex(SelectionId::Season, 10);
  state.board.setCrop(0, "新しい");
  ui.answerSaveFile(path);
  if (asked) ui.answerYesNo(true);
  saveSeason(state);
  Strings calls = ui.takeCalls();
  const std::size_t before = asked ? 2 : 1;
  return calls.size() == before + 1 ? calls[before] : "";
}

class FileFaults : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder is readable by everyone but writable only by its owner.
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
  }

  TempDir dir;
};

TEST_F(FileFaults, SavingIntoAFolderThatCannotBeWritten) {
  const std::string path = dir.file("平成15年春播き.txt");
  const std::string old = seasonBytes(10, {{0, "古い"}});
  writeBytes(path, old);
  ASSERT_EQ(::chmod(path.c_str(), 0666), 0);        // the file itself may be written
  ASSERT_EQ(::chmod(dir.path().c_str(), 0555), 0);  // but nothing made in its folder
  expectAsUnprivileged([&] {
    const std::string message = saveNewSeasonTo(path);
    return expectSame("calls", message,
                      "message[error] 保存エラー: 「" + path + "」に保存できませんでした。\n" +
                          std::string(texts::kNoAccess) + std::string(texts::kSaveFailedOldKept)) +
           expectSame("file", readBytes(path), old);
  });
  EXPECT_EQ(readBytes(path), old);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

// A file the gardener protected is never replaced, though the folder would
// allow the rename: by its owner (root included) when the file has no write
// bit at all, by anyone else when it may not be written by them.
struct ProtectedCase {
  const char* name;
  mode_t fileMode;
  bool asUnprivileged;
  bool refused;
};
void PrintTo(const ProtectedCase& c, std::ostream* out) { *out << c.name; }

class ProtectedFile : public FileFaults, public ::testing::WithParamInterface<ProtectedCase> {};

TEST_P(ProtectedFile, IsRefusedAndStaysByteForByte) {
  const ProtectedCase& c = GetParam();
  if (c.asUnprivileged && ::geteuid() != 0) GTEST_SKIP() << "acting as another user needs root";
  ASSERT_EQ(::chmod(dir.path().c_str(), 0777), 0);  // anyone may rename in the folder
  const std::string path = dir.file("平成15年春播き.txt");
  const std::string old = seasonBytes(10, {{0, "古い"}});
  writeBytes(path, old);
  ASSERT_EQ(::chmod(path.c_str(), c.fileMode), 0);
  // Replaced by another user, root's file becomes that user's: said after the save.
  const std::string expected =
      c.refused ? "message[error] 保存エラー: 「" + path + "」に保存できませんでした。\n" +
                      std::string(texts::kReadOnlyFile) + std::string(texts::kSaveFailedOldKept)
      : c.asUnprivileged ? "message[information] 保存の確認: 「" + path + "」" +
                               std::string(texts::kSavedTo) + std::string(texts::kOwnerLost)
                         : "";
  auto body = [&] {
    const std::string message = saveNewSeasonTo(path);
    return expectSame("message", message, expected) +
           expectSame("file", readBytes(path), c.refused ? old : seasonBytes(10, {{0, "新しい"}}));
  };
  if (c.asUnprivileged) {
    expectAsUnprivileged(body);
  } else {
    EXPECT_EQ(body(), "");
  }
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, c.fileMode);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

const ProtectedCase kProtectedCases[] = {
    {"NoWriteBitByOwner", 0444, false, true},     {"OwnerReadOnlyByOwner", 0400, false, true},
    {"NoWriteBitByOthers", 0444, true, true},     {"OwnerWritableOnlyByOthers", 0644, true, true},
    {"WritableByAllByOthers", 0666, true, false}, {"OwnerWritableByOwner", 0644, false, false},
};
INSTANTIATE_TEST_SUITE_P(Modes, ProtectedFile, ::testing::ValuesIn(kProtectedCases),
                         [](const ::testing::TestParamInfo<ProtectedCase>& row) {
                           return std::string(row.param.name);
                         });

TEST_F(FileFaults, LoadingAFileThatCannotBeRead) {
  const std::string path = dir.file("secret.txt");
  writeBytes(path, seasonBytes(4, {{0, "なす"}}));
  ASSERT_EQ(::chmod(path.c_str(), 0000), 0);
  expectAsUnprivileged([&] {
    ScriptedUiServices ui;
    PlannerState state{ui};
    state.board.setCrop(0, "トマト");
    state.board.markPlanSaved();  // so the load asks nothing first
    ui.answerOpenFile(path);
    loadSeason(state);
    Strings calls = ui.takeCalls();
    return expectSame("message", calls.size() == 2 ? calls[1] : "?",
                      "message[error] 読込みエラー: 「" + path + "」を読み込めませんでした。\n" +
                          std::string(texts::kNoAccess) + std::string(texts::kLoadStopped)) +
           expectSame("board", state.board.plot(0).crop, "トマト");
  });
}

TEST_F(FileFaults, FileRemovedBetweenTheDialogAndTheRead) {
  ScriptedUiServices ui;
  PlannerState state{ui};
  const std::string path = dir.file("gone.txt");
  writeBytes(path, seasonBytes(6, {{0, "なす"}}));
  state.board.setCrop(0, "トマト");
  state.board.syougai(0);
  state.board.markPlanSaved();  // so the load asks nothing first
  ui.answerOpenFile(path, [&] { std::filesystem::remove(path); });
  loadSeason(state);
  EXPECT_EQ(ui.takeCalls(),
            (Strings{"open テキストファイルを開く -> " + path,
                     "message[error] 読込みエラー: 「" + path + "」を読み込めませんでした。\n" +
                         std::string(texts::kNotFound) + std::string(texts::kLoadStopped)}));
  EXPECT_EQ(state.board.plot(0).crop, "トマト");
  EXPECT_EQ(state.board.plot(0).label, "トマト");
  EXPECT_EQ(state.board.season().index(), -1);

  // In the middle of a check, the same ends the check without a verdict.
  state.board.setSelectionIndex(SelectionId::Season, 8);
  const std::string s4 = dir.file("4.txt");
  writeBytes(s4, seasonBytes(4, {{0, "トマト"}}));
  writeBytes(path, seasonBytes(5, {}));
  ui.answerOpenFile(s4);
  ui.answerOpenFile(path, [&] { std::filesystem::remove(path); });
  checkContinuousCropping(state);
  Strings calls = ui.takeCalls();
  ASSERT_EQ(calls.size(), 5u);
  EXPECT_EQ(calls.back().rfind("message[error] 読込みエラー: ", 0), 0u);
  EXPECT_EQ(state.board.plot(0).label, "トマト");  // the first file's mark stays
}

TEST_F(FileFaults, FileReplacedBetweenTheDialogAndTheReadIsReadAsItIsThen) {
  ScriptedUiServices ui;
  PlannerState state{ui};
  const std::string path = dir.file("changing.txt");
  writeBytes(path, seasonBytes(6, {{0, "なす"}}));
  ui.answerOpenFile(path, [&] { writeBytes(path, "6\r\n\"\x82"); });  // cut off mid-write
  loadSeason(state);
  Strings calls = ui.takeCalls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[1].rfind("message[error] 読込みエラー: 「" + path + "」", 0), 0u) << calls[1];
  EXPECT_EQ(state.board.season().index(), -1);

  const std::string other = dir.file("other.txt");
  writeBytes(other, seasonBytes(9, {{1, "白菜"}}));
  ui.answerOpenFile(path, [&] { std::filesystem::rename(other, path); });
  loadSeason(state);
  EXPECT_EQ(state.board.season().index(), 9);
  EXPECT_EQ(state.board.plot(1).crop, "白菜");
}

TEST_F(FileFaults, SpecialFilesAreNeitherReadNorReplaced) {
  ScriptedUiServices ui;
  PlannerState state{ui};
  const std::string fifo = dir.file("pipe.txt");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  state.board.setSelectionIndex(SelectionId::Season, 4);
  ui.answerSaveFile(fifo);
  saveSeason(state);
  EXPECT_EQ(ui.takeCalls(),
            (Strings{"save テキストファイルの保存 -> " + fifo,
                     "message[error] 保存エラー: 「" + fifo + "」に保存できませんでした。\n" +
                         std::string(texts::kNotRegularFile) + std::string(texts::kSaveFailed)}));
  struct stat st {};
  ASSERT_EQ(::lstat(fifo.c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

// A file the gardener named like one of the planner's temporaries is the
// save's target, never a leftover: a save that fails on the way (here at a
// file-size limit of 0, as `ulimit -f 0` sets) leaves it whole, and the
// message says it was kept because it was.
struct NamedLikeATemporaryCase {
  const char* name;
  const char* file;
};
void PrintTo(const NamedLikeATemporaryCase& c, std::ostream* out) { *out << c.name; }

class TargetNamedLikeATemporary : public FileFaults,
                                  public ::testing::WithParamInterface<NamedLikeATemporaryCase> {};

TEST_P(TargetNamedLikeATemporary, SurvivesAFailedSaveToIt) {
  const std::string path = dir.file(GetParam().file);
  const std::string old = seasonBytes(10, {{0, "古い"}});
  writeBytes(path, old);
  test::makeOlder(path, kLeftoverAgeSeconds + 60);
  EXPECT_EXIT(
      {
        ignoreFileSizeSignal();
        const struct rlimit none {};
        if (::setrlimit(RLIMIT_FSIZE, &none) != 0) std::_Exit(2);
        const std::string failure = expectSame(
            "message", saveNewSeasonTo(path),
            "message[error] 保存エラー: 「" + path + "」に保存できませんでした。\n" +
                std::string(texts::kFileSizeLimit) + std::string(texts::kSaveFailedOldKept));
        if (!failure.empty()) std::fputs(failure.c_str(), stderr);
        std::_Exit(failure.empty() ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(readBytes(path), old);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

const NamedLikeATemporaryCase kNamedLikeATemporary[] = {
    {"HiddenBackup", ".unenowa-backup"},
    {"HiddenNotes", ".mynotes.unenowa-2024ab"},
    {"HiddenSeasonCopy", ".平成13年秋播き.txt.unenowa-bak001"},
};
INSTANTIATE_TEST_SUITE_P(Names, TargetNamedLikeATemporary,
                         ::testing::ValuesIn(kNamedLikeATemporary),
                         [](const ::testing::TestParamInfo<NamedLikeATemporaryCase>& row) {
                           return std::string(row.param.name);
                         });

// A symbolic link in a shared folder (sticky and writable by all, as /tmp)
// is followed only where the kernel's rule for such links would follow it:
// the link is the saver's own, or the folder owner's. Any other user's link
// might lead into a third person's file, and the save is refused.
struct SharedFolderLinkCase {
  const char* name;
  mode_t folderMode;
  uid_t folderOwner;  // kSaver: the user who saves
  uid_t linkOwner;
  bool followed;
  // The link stands for a folder on the way (shared/garden -> the victim's
  // folder), not for the file itself.
  bool toFolder = false;
  // Saved by an ordinary user (nobody) rather than by the test's own user.
  bool asNobody = false;
};
void PrintTo(const SharedFolderLinkCase& c, std::ostream* out) { *out << c.name; }

constexpr uid_t kSaver = static_cast<uid_t>(-1);
constexpr uid_t kSomeone = 65533;
constexpr uid_t kSomeoneElse = 65532;
constexpr uid_t kNobody = 65534;

class SharedFolderLink : public ::testing::TestWithParam<SharedFolderLinkCase> {
 protected:
  TempDir dir;
};

TEST_P(SharedFolderLink, IsFollowedOnlyWhereTheKernelWould) {
  const SharedFolderLinkCase& c = GetParam();
  const uid_t me = c.asNobody ? kNobody : ::geteuid();
  const uid_t folderOwner = c.folderOwner == kSaver ? me : c.folderOwner;
  const uid_t linkOwner = c.linkOwner == kSaver ? me : c.linkOwner;
  if ((folderOwner != ::geteuid() || linkOwner != ::geteuid()) && ::geteuid() != 0) {
    GTEST_SKIP() << "giving a file to another user needs root";
  }
  // The victim's file, which its owner lets the saver write, in a folder the
  // saver may write: only the rule for links stands in the way.
  ASSERT_EQ(::chmod(dir.path().c_str(), 0777), 0);
  const std::filesystem::path victim = dir.path() / "victim";
  std::filesystem::create_directory(victim);
  ASSERT_EQ(::chmod(victim.c_str(), 0777), 0);
  const std::string diary = (victim / "平成14年春播き.txt").string();
  const std::string kept = seasonBytes(10, {{0, "古い"}});
  writeBytes(diary, kept);
  ASSERT_EQ(::chmod(diary.c_str(), 0666), 0);
  const std::filesystem::path shared = dir.path() / "shared";
  std::filesystem::create_directory(shared);
  ASSERT_EQ(::chown(shared.c_str(), folderOwner, static_cast<gid_t>(-1)), 0);
  ASSERT_EQ(::chmod(shared.c_str(), c.folderMode), 0);
  const std::string link = (shared / (c.toFolder ? "garden" : "平成14年春播き.txt")).string();
  ASSERT_EQ(::symlink(c.toFolder ? victim.c_str() : diary.c_str(), link.c_str()), 0);
  ASSERT_EQ(::lchown(link.c_str(), linkOwner, static_cast<gid_t>(-1)), 0);
  const std::string path = c.toFolder ? link + "/平成14年春播き.txt" : link;

  const std::string refused = "message[error] 保存エラー: 「" + path +
                              "」に保存できませんでした。\n" + std::string(texts::kUnsafeLink) +
                              std::string(texts::kSaveFailedOldKept);
  auto body = [&] {
    // Followed, the save is asked about the file there, of the same season.
    // An ordinary user's save leaves the test's file to that user, and says so.
    const std::string saved = c.asNobody && ::geteuid() != 0
                                  ? "message[information] 保存の確認: 「" + path + "」" +
                                        std::string(texts::kSavedTo) +
                                        std::string(texts::kOwnerLost)
                                  : "";
    const std::string message = saveNewSeasonTo(path, c.followed);
    return expectSame("message", message, c.followed ? saved : refused);
  };
  if (c.asNobody) {
    expectAsUnprivileged(body);
  } else {
    EXPECT_EQ(body(), "");
  }
  EXPECT_EQ(readBytes(diary), c.followed ? seasonBytes(10, {{0, "新しい"}}) : kept);
  std::error_code error;
  EXPECT_TRUE(std::filesystem::is_symlink(link, error));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(shared), {}), 1);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(victim), {}), 1);
}

const SharedFolderLinkCase kSharedFolderLinks[] = {
    {"AnotherUsersLinkInAStickyFolderForAll", 01777, kSomeoneElse, kSomeone, false},
    {"AnotherUsersLinkInTheSaversStickyFolder", 01777, kSaver, kSomeone, false},
    {"TheSaversOwnLink", 01777, kSomeoneElse, kSaver, true},
    {"TheFolderOwnersLink", 01777, kSomeoneElse, kSomeoneElse, true},
    {"AnotherUsersLinkInAFolderWithoutTheStickyBit", 0777, kSomeoneElse, kSomeone, true},
    {"AnotherUsersLinkInAStickyFolderOthersCannotWrite", 01775, kSomeoneElse, kSomeone, true},
    {"TheSaversLinkInItsOwnStickyFolder", 01777, kSaver, kSaver, true},
    // /tmp/garden -> /home/A/docs: a folder on the way, as root and as an
    // ordinary user.
    {"AnotherUsersFolderLinkInAStickyFolderForAll", 01777, kSomeoneElse, kSomeone, false, true},
    {"AnotherUsersFolderLinkAsAnOrdinaryUser", 01777, kSomeoneElse, kSomeone, false, true, true},
    {"AnotherUsersLinkAsAnOrdinaryUser", 01777, kSomeoneElse, kSomeone, false, false, true},
    {"TheSaversOwnFolderLink", 01777, kSomeoneElse, kSaver, true, true},
    {"TheSaversOwnFolderLinkAsAnOrdinaryUser", 01777, kSomeoneElse, kSaver, true, true, true},
    {"TheFolderOwnersFolderLink", 01777, kSomeoneElse, kSomeoneElse, true, true},
    {"AnotherUsersFolderLinkWithoutTheStickyBit", 0777, kSomeoneElse, kSomeone, true, true},
};
INSTANTIATE_TEST_SUITE_P(Owners, SharedFolderLink, ::testing::ValuesIn(kSharedFolderLinks),
                         [](const ::testing::TestParamInfo<SharedFolderLinkCase>& row) {
                           return std::string(row.param.name);
                         });

}  // namespace
}  // namespace unenowa
