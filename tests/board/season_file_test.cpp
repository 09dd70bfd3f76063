// Season files through the board: bad files refused with the reason and the
// board unchanged, and saving that never loses the old file.
#include "board/season_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>

#include "domain/texts.h"
#include "files/atomic_write.h"
#include "files/cp932.h"
#include "tests/support/scripted_ui_services.h"
#include "tests/support/season_saving.h"
#include "tests/support/temp_dir.h"

namespace unenowa {
namespace {

using test::column;
using test::emptyPlots;
using test::readBytes;
using test::saveSeasonAt;
using test::ScriptedUiServices;
using test::seasonBytes;
using test::TempDir;
using test::writeBytes;
using Strings = std::vector<std::string>;

// Reading a bad file: the gardener is told why, nothing is returned, and the
// board stays exactly as it was.
class BadSeasonFile : public ::testing::Test {
 protected:
  void SetUp() override { state.board.setCrop(0, "なす"); }
  void expectRefused(const std::string& path, const std::string& message) {
    EXPECT_FALSE(inputpsd(state, path));
    EXPECT_EQ(ui.takeCalls(), (Strings{"message[error] 読込みエラー: " + message +
                                       std::string(texts::kLoadStopped)}));
    EXPECT_EQ(state.board.plot(0).crop, "なす");
  }

  TempDir dir;
  ScriptedUiServices ui;
  PlannerState state{ui};
};

TEST_F(BadSeasonFile, EachProblemIsNamed) {
  struct Case {
    std::string name;
    std::string bytes;
    std::string problem;
  };
  const std::string good = seasonBytes(5, {{0, "なす"}});
  // Plot 2 holds a lead byte with no valid trail byte.
  const std::string badBytes =
      "5\r\n\"\x82\xC8\x82\xB7\"\r\n\"\"\r\n\"\x85\x40\"\r\n" + emptyPlots(30);
  const Case cases[] = {
      {"empty.txt", "", "は作付データファイルではありません。\nファイルが空です。"},
      {"short.txt", "5\r\n" + emptyPlots(32),
       "は作付データファイルではありません。\nファイルに33行しかありません（1行目の作期の番号と、"
       "33の作付窓の野菜名で34行になります）。"},
      {"word.txt", "\x82\xC8\x82\xB7\r\n" + emptyPlots(33),
       "は作付データファイルではありません。\n1行目が「なす」で、作期の番号（0から21までの数）に"
       "なっていません。"},
      {"fraction.txt", "4.5\r\n" + emptyPlots(33),
       "は作付データファイルではありません。\n1行目が「4.5」で、作期の番号（0から21までの数）に"
       "なっていません。"},
      {"minus.txt", "-1\r\n" + emptyPlots(33),
       "は作付データファイルではありません。\n1行目の作期の番号「-1」は、0（平成10年春播き）から"
       "21（平成20年秋播き）の間にありません。"},
      {"season22.txt", "22\r\n" + emptyPlots(33),
       "は作付データファイルではありません。\n1行目の作期の番号「22」は、0（平成10年春播き）から"
       "21（平成20年秋播き）の間にありません。"},
      {"bytes.txt", badBytes, "の4行目（作付窓3）" + std::string(texts::kBadBytes)},
      {"bytes0.txt", "\x82\r\n" + emptyPlots(33),
       "の1行目（作期の番号）" + std::string(texts::kBadBytes)},
      {"quote.txt", "5\r\n" + emptyPlots(20) + "\"open\r\n",
       "の22行目（作付窓21）" + std::string(texts::kUnclosedQuote)},
      {"no_opening_quote.txt", "5\r\n" + emptyPlots(2) + "\x82\xC8\x82\xB7\"\r\n" + emptyPlots(30),
       "の4行目（作付窓3）" + std::string(texts::kStrayQuote)},
      // After a closing quote, a quote before a comma leaves open where the
      // next field begins.
      {"quote_before_comma.txt", "5\r\n" + emptyPlots(4) + "\"a\"b\",\"c\"\r\n" + emptyPlots(28),
       "の6行目（作付窓5）" + std::string(texts::kStrayQuote)},
      // A quote after the closing one, before a comma.
      {"comma.txt", "5\r\n" + emptyPlots(2) + "\"a\"\",b\r\n" + emptyPlots(31),
       "の4行目（作付窓3）" + std::string(texts::kStrayQuote)},
      {"no_closing_quote.txt",
       "5\r\n" + emptyPlots(6) + "\"\x82\xC8\x82\xB7\r\n\r\n" + emptyPlots(26),
       "の8行目（作付窓7）" + std::string(texts::kLineBreakInQuotes)},
      // Not season files at all: no advice on mending their lines.
      {"picture.txt", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x03\x1a", 20) + good,
       "は作付データファイルではありません。\n"
       "文字だけのファイルではありません（画像など、ほかのプログラムのファイルのようです）。"},
      {"nul.txt", good + std::string(1, '\0'),
       "は作付データファイルではありません。\n"
       "文字だけのファイルではありません（画像など、ほかのプログラムのファイルのようです）。"},
      {"memo.txt", "\x94\x83\x82\xA2\x95\xA8\r\n\"\x82\xC8\x82\xB7\n\n",
       "は作付データファイルではありません。\n1行目が「買い物」で、作期の番号（0から21までの数）に"
       "なっていません。"},
      {"big.txt", good + std::string(1 << 20, ' '),
       "を読み込めませんでした。\n" + std::string(texts::kTooLarge)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeBytes(dir.file(c.name), c.bytes);
    expectRefused(dir.file(c.name), "「" + dir.file(c.name) + "」" + c.problem);
  }
}

// A line gives one field: a comma outside quotes would move every later text
// one planting window on, so the file is refused at that line.
TEST_F(BadSeasonFile, ASecondFieldOnALineIsRefused) {
  struct Case {
    std::string name;
    std::string bytes;
    std::string place;
  };
  const std::string tomato = toCp932("\"トマト\"早生,\"すいか\"").value();
  const Case cases[] = {
      {"text_between.txt", "5\r\n" + tomato + "\r\n" + emptyPlots(32), "の2行目（作付窓1）"},
      {"quotes_only.txt", "5\r\n" + emptyPlots(1) + "\"\",\"\"\r\n" + emptyPlots(31),
       "の3行目（作付窓2）"},
      {"unquoted.txt", "5\r\n" + emptyPlots(3) + "a,b\r\n" + emptyPlots(29), "の5行目（作付窓4）"},
      {"trailing.txt", "5\r\n" + emptyPlots(32) + "\"a\",\r\n", "の34行目（作付窓33）"},
      {"season_line.txt", "5,\"\"\r\n" + emptyPlots(33), "の1行目（作期の番号）"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeBytes(dir.file(c.name), c.bytes);
    expectRefused(dir.file(c.name),
                  "「" + dir.file(c.name) + "」" + c.place + std::string(texts::kTwoFieldsOnALine));
  }
}

TEST_F(BadSeasonFile, PathsThatAreNoFile) {
  expectRefused(dir.file("missing.txt"), "「" + dir.file("missing.txt") +
                                             "」を読み込めませんでした。\n" +
                                             std::string(texts::kNotFound));
  expectRefused(dir.path().string(),
                "「" + dir.path().string() +
                    "」を読み込めませんでした。\n選んだのはファイルではなくフォルダーです。");
  std::string fifo = dir.file("fifo.txt");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  expectRefused(fifo,
                "「" + fifo + "」を読み込めませんでした。\n" + std::string(texts::kNotRegularFile));
}

class SaveSeason : public ::testing::Test {
 protected:
  void store(SeasonIndex season, std::initializer_list<std::pair<PlotIndex, std::string>> crops) {
    season_ = season;
    crops_ = column(crops);
  }
  // Saves what was stored last at `path`.
  bool save(const std::string& path) { return saveSeasonAt(state, path, season_, crops_); }
  SeasonIndex season_ = 0;
  SeasonColumn crops_{};
  std::vector<std::string> folderEntries() const { return dir.entries(); }

  TempDir dir;
  ScriptedUiServices ui;
  PlannerState state{ui};
};

TEST_F(SaveSeason, ReplacesTheFileAndKeepsItsPermissions) {
  std::string path = dir.file("平成12年春播き.txt");
  writeBytes(path, "old contents");
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  store(4, {{0, "なす"}});
  EXPECT_TRUE(save(path));
  EXPECT_EQ(readBytes(path), seasonBytes(4, {{0, "なす"}}));
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_EQ(folderEntries(), Strings{"平成12年春播き.txt"});  // no temporary left behind
  EXPECT_TRUE(ui.calls().empty());

  EXPECT_TRUE(save(""));  // no path: nothing written, nothing said
  EXPECT_TRUE(ui.calls().empty());
}

// A new file gets the rights the process gives new files, and the save leaves
// the process's own setting alone.
TEST_F(SaveSeason, ANewFileTakesTheProcessRights) {
  const mode_t before = ::umask(027);
  store(4, {{0, "なす"}});
  EXPECT_TRUE(save(dir.file("new.txt")));
  const mode_t after = ::umask(before);
  EXPECT_EQ(after, 027u);
  struct stat st {};
  ASSERT_EQ(::stat(dir.file("new.txt").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST_F(SaveSeason, ThroughALinkTheTargetIsReplaced) {
  std::string target = dir.file("target.txt");
  std::string link = dir.file("link.txt");
  writeBytes(target, "old");
  ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
  store(6, {{1, "トマト"}});
  EXPECT_TRUE(save(link));
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(readBytes(target), seasonBytes(6, {{1, "トマト"}}));
}

TEST_F(SaveSeason, ABoardTheFileCannotHoldWritesNothing) {
  std::string path = dir.file("keep.txt");
  writeBytes(path, "old");
  store(8, {{0, "なす"}, {6, "ト\"マト"}});
  EXPECT_FALSE(save(path));
  store(8, {{12, "7〜9"}});
  EXPECT_FALSE(save(path));
  const std::string refused(texts::kSaveRefused);
  const std::string dropQuotes(texts::kSaveRefusedDropQuotes);
  const std::string mend(texts::kSaveRefusedMend);
  EXPECT_EQ(
      ui.takeCalls(),
      (Strings{"message[error] 保存エラー: 「ト\"マト」（作付窓7）には、二重引用符（\"）が入って"
               "います。作付データファイルでは二重引用符で野菜名を囲むので、このままでは保存"
               "できません。" +
                   refused + "作付窓7" + dropQuotes,
               "message[error] 保存エラー: 「7〜9」（作付窓13）には、作付データファイルの文字"
               "コード「Shift_JIS」で書けない文字（絵文字や一部の記号など）があります。" +
                   refused + "作付窓13" + mend}));
  EXPECT_EQ(readBytes(path), "old");
  EXPECT_EQ(folderEntries(), Strings{"keep.txt"});
}

// A board the reader would refuse is refused at save, with the window named.
TEST_F(SaveSeason, WhatTheReaderWouldRefuseIsNotWritten) {
  const std::string path = dir.file("keep.txt");
  writeBytes(path, "old");
  // The file's other lines: the season "8" and 32 empty plots, each with CR LF.
  const std::size_t frame = 3 + 32 * 4 + 4;
  const std::string tooLarge(kMaxSeasonFileSize - frame + 1, 'a');
  store(8, {{2, std::string("な\0す", 7)}});
  EXPECT_FALSE(save(path));
  store(8, {{6, tooLarge}});
  EXPECT_FALSE(save(path));
  store(8, {{9, "縺ｱ"}});
  EXPECT_FALSE(save(path));
  const std::string refused(texts::kSaveRefused);
  const std::string dropQuotes(texts::kSaveRefusedDropQuotes);
  const std::string mend(texts::kSaveRefusedMend);
  EXPECT_EQ(
      ui.takeCalls(),
      (Strings{"message[error] 保存エラー: 「な" + std::string(1, '\0') +
                   "す」（作付窓3）には、文字ではない記号（コード0の「NUL」）"
                   "が入っています。このまま保存すると、文字だけのファイルにならず読み込めなく"
                   "なります。" +
                   refused + "作付窓3" + mend,
               "message[error] 保存エラー: 「aaaaaaaaaaaaaaaaaaaa…」（作付窓7）"
               "の野菜名が長すぎて、作付データファイルが読み込める大きさ（1MB）を超えてしまい"
               "ます。" +
                   refused + "作付窓7" + mend,
               "message[error] 保存エラー: 「縺ｱ」（作付窓10）は、文字の組み合わせがたまたま"
               "別の文字コード（UTF-8）の書き方と同じ形になるため、保存すると、あとで読み込め"
               "なくなります。野菜名の書き方を少し変えてください。" +
                   refused + "作付窓10" + mend}));
  EXPECT_EQ(readBytes(path), "old");

  // Right up to what the reader takes, everything is written and reads back.
  const std::string largest = tooLarge.substr(1);
  store(8, {{6, largest}});
  EXPECT_TRUE(save(path));
  EXPECT_EQ(readBytes(path).size(), kMaxSeasonFileSize);
  std::optional<SeasonRecord> read = inputpsd(state, path);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->season, SeasonIndex(8));
  EXPECT_EQ(read->crops[6], largest);
  store(8, {{9, "縺"}});
  EXPECT_TRUE(save(path));
  read = inputpsd(state, path);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->crops[9], "縺");
  EXPECT_TRUE(ui.calls().empty());
}

// A gardener's long note in a planting window is saved whole and read whole.
TEST_F(SaveSeason, ALongNoteIsSavedAndReadWhole) {
  const std::string note =
      "ミニトマト（支柱あり、わき芽かきは週に一度、雨の前に。実が割れたら収穫を早めに）";
  const std::string path = dir.file("平成13年春播き.txt");
  store(6, {{0, note}, {32, note + note}});
  ASSERT_TRUE(save(path));
  const std::optional<SeasonRecord> read = inputpsd(state, path);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->crops[0], note);
  EXPECT_EQ(read->crops[32], note + note);
  EXPECT_TRUE(ui.calls().empty());
}

TEST_F(SaveSeason, FailuresLeaveTheOldFileWhole) {
  std::string path = dir.file("old.txt");
  const std::string old = seasonBytes(3, {{0, "古い"}});
  writeBytes(path, old);
  store(3, {{0, "新しいなす"}, {32, "新しいトマト"}});

  // A file-size limit hit half-way through the write, in a process set up as
  // the program sets itself up.
  ignoreFileSizeSignal();
  struct rlimit saved {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  struct rlimit small = saved;
  small.rlim_cur = 40;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  bool saved_ok = save(path);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &saved), 0);
  EXPECT_FALSE(saved_ok);
  EXPECT_EQ(ui.takeCalls(),
            (Strings{"message[error] 保存エラー: 「" + path + "」に保存できませんでした。\n" +
                     std::string(texts::kFileSizeLimit) + std::string(texts::kSaveFailedOldKept)}));
  EXPECT_EQ(readBytes(path), old);
  EXPECT_EQ(folderEntries(), Strings{"old.txt"});

  // A folder that does not exist, and a path that is a folder.
  EXPECT_FALSE(save(dir.file("no/such.txt")));
  EXPECT_FALSE(save(dir.path().string()));
  EXPECT_EQ(ui.takeCalls(),
            (Strings{"message[error] 保存エラー: 「" + dir.file("no/such.txt") +
                         "」に保存できませんでした。\n" + std::string(texts::kNotFound) +
                         std::string(texts::kSaveFailed),
                     "message[error] 保存エラー: 「" + dir.path().string() +
                         "」に保存できませんでした。\n選んだのはファイルではなくフォルダーです。" +
                         std::string(texts::kSaveFailed)}));
  EXPECT_EQ(folderEntries(), Strings{"old.txt"});
}

}  // namespace
}  // namespace unenowa
