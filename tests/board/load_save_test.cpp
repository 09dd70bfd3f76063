// Loading and saving a season through the dialogs, end to end with real files.
#include "board/load_save.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>

#include "board/season_file.h"
#include "domain/texts.h"
#include "files/cp932.h"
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

class LoadSave : public ::testing::Test {
 protected:
  TempDir dir;
  ScriptedUiServices ui;
  PlannerState state{ui};
};

TEST_F(LoadSave, DialogsUseTheThreeFiltersInOrder) {
  ui.answerOpenFile("");
  loadSeason(state);
  state.board.setSelectionIndex(SelectionId::Season, 0);
  ui.answerSaveFile("");
  saveSeason(state);
  const FileFilters expected{{"テキストファイル（*.txt,*.ini)", "*.txt;*.ini"},
                             {"HTMLファイル(*.htm)", "*.htm"},
                             {"すべてのファイル(*.*)", "*.*"}};
  EXPECT_EQ(ui.dialogFilters(), (std::vector<FileFilters>{expected, expected}));
  EXPECT_EQ(ui.takeCalls(),
            (Strings{"open テキストファイルを開く -> ", "save テキストファイルの保存 -> "}));
}

TEST_F(LoadSave, SaveWithoutSeasonIsRefusedBeforeAnyDialog) {
  state.board.setCrop(0, "なす");
  saveSeason(state);
  EXPECT_EQ(ui.takeCalls(), (Strings{"message[exclamation] 年度確認: 実行年度を入れてください。"}));
}

TEST_F(LoadSave, SaveWritesTheSelectedSeason) {
  std::string path = dir.file("平成12年春播き.txt");
  state.board.setSelectionIndex(SelectionId::Season, 4);
  state.board.setCrop(0, "なす");
  state.board.setCrop(32, "オクラ");
  ui.answerSaveFile(path);
  saveSeason(state);
  EXPECT_EQ(readBytes(path), seasonBytes(4, {{0, "なす"}, {32, "オクラ"}}));
}

// A save over any file asks first, naming the file and what would be lost;
// No leaves the file as it was. A new name is saved without a question.
struct ReplaceCase {
  const char* name;
  std::optional<std::string> before;  // the file's bytes, or no file
  std::optional<bool> answer;         // the gardener's answer, or no question
  const char* question;               // after the quoted path
};
void PrintTo(const ReplaceCase& c, std::ostream* out) { *out << c.name; }

class Replacing : public LoadSave, public ::testing::WithParamInterface<ReplaceCase> {};

TEST_P(Replacing, AnExistingFileOnlyAfterAYes) {
  const ReplaceCase& c = GetParam();
  const std::string path = dir.file("平成13年春播き.txt");
  if (c.before) writeBytes(path, *c.before);
  state.board.setSelectionIndex(SelectionId::Season, 7);
  state.board.setCrop(0, "白菜");
  ui.answerSaveFile(path);
  if (c.answer) ui.answerYesNo(*c.answer);
  saveSeason(state);

  Strings expected{"save テキストファイルの保存 -> " + path};
  if (c.answer) {
    expected.push_back("yesno[no] 上書き確認: 「" + path + "」" + c.question +
                       std::string(texts::kNoKeepsFile) + " -> " + (*c.answer ? "yes" : "no"));
  }
  EXPECT_EQ(ui.takeCalls(), expected);
  const bool written = !c.answer || *c.answer;
  EXPECT_EQ(readBytes(path), written ? seasonBytes(7, {{0, "白菜"}}) : *c.before);
  EXPECT_EQ(dir.entries(), Strings{"平成13年春播き.txt"});
}

const char* const kSpringGone =
    "には「平成13年春播き」のデータが入っています。\n「平成13年秋播き」のデータで置き換える"
    "と、「平成13年春播き」のデータはなくなります。置き換えますか？";
const char* const kContentsGone =
    "は、作付データファイルとして読み込めないファイルです。\n「平成13年秋播き」のデータで置き"
    "換えると、このファイルの今の中身はなくなります。置き換えますか？";
const char* const kAlreadyThere = "は既にあります。\n置き換えますか？";

const ReplaceCase kReplaceCases[] = {
    {"AnotherSeasonNo", seasonBytes(6, {{0, "じゃがいも"}}), false, kSpringGone},
    {"AnotherSeasonYes", seasonBytes(6, {{0, "じゃがいも"}}), true, kSpringGone},
    {"NoSeasonFileNo", std::string("買い物メモ\r\n"), false, kContentsGone},
    {"NoSeasonFileYes", std::string("買い物メモ\r\n"), true, kContentsGone},
    {"EmptyFileNo", std::string(), false, kContentsGone},
    {"SameSeasonNo", seasonBytes(7, {{0, "なす"}}), false, kAlreadyThere},
    {"SameSeasonYes", seasonBytes(7, {{0, "なす"}}), true, kAlreadyThere},
    {"NewName", std::nullopt, std::nullopt, ""},
};

INSTANTIATE_TEST_SUITE_P(Saves, Replacing, ::testing::ValuesIn(kReplaceCases),
                         [](const auto& row) { return std::string(row.param.name); });

// The file a question was about is the file replaced. Another program changes
// the file while the question is up; after Yes the save looks again and asks
// about what is there now, and No to that leaves it byte for byte.
struct ChangedCase {
  const char* name;
  std::optional<std::string> asked;  // the file when the question opens
  std::optional<std::string> now;    // what the other program leaves there
  const char* second;                // the second question, after the path; "" for none
  bool inPlace = false;              // written into the same file, its time set back
};
void PrintTo(const ChangedCase& c, std::ostream* out) { *out << c.name; }

class ChangedWhileAsked : public LoadSave, public ::testing::WithParamInterface<ChangedCase> {};

TEST_P(ChangedWhileAsked, IsAskedAboutAnewAndKeptOnNo) {
  const ChangedCase& c = GetParam();
  const std::string path = dir.file("平成13年秋播き.txt");
  if (c.asked) writeBytes(path, *c.asked);
  state.board.setSelectionIndex(SelectionId::Season, 7);
  state.board.setCrop(0, "白菜");
  ui.answerSaveFile(path);
  const bool second = *c.second != '\0';
  auto change = [&] {
    if (c.now && c.inPlace) {
      struct stat before {};
      ASSERT_EQ(::stat(path.c_str(), &before), 0);
      writeBytes(path, *c.now);
      const struct timespec times[2] = {before.st_atim, before.st_mtim};
      ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    } else if (c.now) {
      // Written beside and renamed over, as careful programs save.
      writeBytes(dir.file("other.tmp"), *c.now);
      std::filesystem::rename(dir.file("other.tmp"), path);
    } else {
      std::filesystem::remove(path);
    }
  };
  if (c.asked) ui.answerYesNo(true, change);
  if (second) ui.answerYesNo(false);
  saveSeason(state);
  const Strings calls = ui.takeCalls();
  ASSERT_EQ(calls.size(), 1u + (c.asked ? 1 : 0) + (second ? 1 : 0));
  if (second) {
    EXPECT_EQ(calls.back(), "yesno[no] 上書き確認: 「" + path + "」" + c.second +
                                std::string(texts::kNoKeepsFile) + " -> no");
    EXPECT_EQ(readBytes(path), *c.now);
  } else {
    EXPECT_EQ(readBytes(path), seasonBytes(7, {{0, "白菜"}}));
  }
  EXPECT_EQ(dir.entries(), Strings{"平成13年秋播き.txt"});
}

const ChangedCase kChangedCases[] = {
    {"AnotherSeasonPutInItsPlace", seasonBytes(7, {{0, "なす"}}), seasonBytes(3, {{0, "トマト"}}),
     "には「平成11年秋播き」のデータが入っています。\n「平成13年秋播き」のデータで置き換える"
     "と、「平成11年秋播き」のデータはなくなります。置き換えますか？"},
    {"SameSeasonRewritten", seasonBytes(7, {{0, "なす"}}), seasonBytes(7, {{0, "ごぼう"}}),
     kAlreadyThere},
    {"NotASeasonAnyMore", seasonBytes(7, {{0, "なす"}}), std::string("買い物メモ\r\n"),
     kContentsGone},
    {"SameSizeInPlaceWithItsTimeSetBack", seasonBytes(7, {{0, "なす"}}),
     seasonBytes(3, {{0, "なす"}}),
     "には「平成11年秋播き」のデータが入っています。\n「平成13年秋播き」のデータで置き換える"
     "と、「平成11年秋播き」のデータはなくなります。置き換えますか？",
     true},
    {"RemovedMeanwhile", seasonBytes(7, {{0, "なす"}}), std::nullopt, ""},
};

INSTANTIATE_TEST_SUITE_P(Saves, ChangedWhileAsked, ::testing::ValuesIn(kChangedCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(LoadSave, CancelledSaveWritesNothingAndLeavesThePlanUnsaved) {
  state.board.setSelectionIndex(SelectionId::Season, 9);
  state.board.setCrop(3, "白菜");
  ui.answerSaveFile("");
  saveSeason(state);
  EXPECT_EQ(state.board.plot(3).crop, "白菜");
  EXPECT_FALSE(state.board.planSaved());
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST_F(LoadSave, BoardTheFileCannotHoldIsRefusedBeforeTheDialog) {
  state.board.setSelectionIndex(SelectionId::Season, 9);
  state.board.setCrop(20, "7〜9");  // wave dash: no CP932 form of its own
  saveSeason(state);
  EXPECT_EQ(ui.takeCalls(),
            (Strings{"message[error] 保存エラー: 「7〜9」（作付窓21）" +
                     std::string(texts::kNoCp932Form) + std::string(texts::kSaveRefused) +
                     "作付窓21" + std::string(texts::kSaveRefusedMend)}));
}

TEST_F(LoadSave, LoadShowsTheFilesOwnSeasonWithMarksAndColoursCleared) {
  std::string path = dir.file("any name.txt");
  writeBytes(path, seasonBytes(6, {{0, "なす"}, {1, "大根"}, {32, "トマト"}}));
  state.board.setSelectionIndex(SelectionId::Season, 10);
  for (PlotIndex p = 0; p < kPlotCount; ++p) {
    state.board.setCrop(p, "ピーマン");
    state.board.setCropColour(p, kBlue);
    state.board.syougai(p);
  }
  ui.answerYesNo(true);  // the plan on the screen is not saved
  ui.answerOpenFile(path);
  loadSeason(state);
  const Strings calls = ui.takeCalls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].rfind("yesno[no] 読込み確認: 画面の「平成15年春播き」の作付は", 0), 0u)
      << calls[0];
  EXPECT_EQ(calls[1], "open テキストファイルを開く -> " + path);
  EXPECT_EQ(state.board.season().index(), 6);
  EXPECT_EQ(state.board.season().text(), "平成13年春播き");
  EXPECT_EQ(state.board.plot(0).crop, "なす");
  EXPECT_EQ(state.board.plot(1).crop, "大根");
  EXPECT_EQ(state.board.plot(2).crop, "");
  EXPECT_EQ(state.board.plot(32).crop, "トマト");
  for (PlotIndex p = 0; p < kPlotCount; ++p) {
    EXPECT_EQ(state.board.plot(p).cropColour, kBlack);  // injury targets stay black too
    EXPECT_EQ(state.board.plot(p).label, "");
  }
  EXPECT_TRUE(state.board.planSaved());
}

// What the old writer wrote for a typed 大根"青首, and a note after a closing
// quote: the texts between the quotes load, and the gardener is told once,
// after the board shows them, which lines had more and what it was, and that
// saving over the file would lose it. Blanks alone are no text.
TEST_F(LoadSave, TextAfterAClosingQuoteIsDroppedAndNamedOnceAfterTheLoad) {
  const std::string note = "ミニトマト（支柱あり、わき芽かきは週に一度、雨の前に）";
  std::string lines[kPlotCount];
  lines[0] = "\"" + note + "\"";
  lines[1] = "\"大根\"青首\"\"";
  lines[4] = "\"なす\"   \t";
  lines[9] = "\"トマト\"  （桃太郎）";
  std::string body = "6\r\n";
  for (const std::string& line : lines) body += (line.empty() ? "\"\"" : line) + "\r\n";
  const std::string path = dir.file("平成13年春播き.txt");
  writeBytes(path, toCp932(body).value());
  ui.answerOpenFile(path);
  loadSeason(state);
  EXPECT_EQ(
      ui.takeCalls(),
      (Strings{"open テキストファイルを開く -> " + path,
               "message[information] 読込みの確認: 「" + path +
                   "」を読み込みました。\n次の行では、野菜名を囲む二重引用符（\"）の後ろにも"
                   "文字がありましたが、その文字は読み込んでいません。\n3行目（作付窓2）の"
                   "「青首\"\"」、11行目（作付窓10）の「（桃太郎）」\n\n作付窓には二重引用符の"
                   "内側の野菜名だけが入っています（読み込まなかった文字を作付窓に書き足すと、"
                   "その野菜はチェックされなくなります）。このファイルに「データの保存」で保存し"
                   "直すと、読み込まなかった文字はファイルからなくなります。\nその文字を残したい"
                   "場合は、保存する前にテキストエディターでこのファイルを開き、その文字を別の"
                   "ファイルなどに写しておいてください。"}));
  EXPECT_EQ(state.board.season().index(), 6);
  EXPECT_EQ(state.board.plot(0).crop, note);
  EXPECT_EQ(state.board.plot(1).crop, "大根");
  EXPECT_EQ(state.board.plot(4).crop, "なす");
  EXPECT_EQ(state.board.plot(9).crop, "トマト");

  // A file without such text loads without a word.
  ui.answerOpenFile(path);
  writeBytes(path, seasonBytes(6, {{0, note}, {1, "大根"}}));
  loadSeason(state);
  EXPECT_EQ(ui.takeCalls(), (Strings{"open テキストファイルを開く -> " + path}));
}

TEST_F(LoadSave, FailedOrCancelledLoadChangesNothing) {
  std::string path = dir.file("broken.txt");
  writeBytes(path, "5\r\n\"\"\r\n");
  state.board.setSelectionIndex(SelectionId::Season, 10);
  state.board.setCrop(4, "なす");
  state.board.setCropColour(4, kBlue);
  state.board.syougai(4);
  for (const std::string& answer : {std::string(), path}) {
    ui.answerYesNo(true);  // the plan on the screen is not saved
    ui.answerOpenFile(answer);
    loadSeason(state);
  }
  Strings calls = ui.takeCalls();
  ASSERT_EQ(calls.size(), 5u);
  EXPECT_EQ(calls[4].rfind("message[error] 読込みエラー: 「" + path + "」", 0), 0u) << calls[4];
  EXPECT_EQ(state.board.season().index(), 10);
  EXPECT_EQ(state.board.plot(4).crop, "なす");
  EXPECT_EQ(state.board.plot(4).cropColour, kBlue);
  EXPECT_EQ(state.board.plot(4).label, "なす");
  EXPECT_FALSE(state.board.planSaved());
}

TEST_F(LoadSave, SavedSeasonReadsBackAsItWasOnTheBoard) {
  std::string path = dir.file("9.txt");
  state.board.setSelectionIndex(SelectionId::Season, 9);
  for (PlotIndex p = 0; p < kPlotCount; ++p) state.board.setCrop(p, "作物" + std::to_string(p));
  ui.answerSaveFile(path);
  saveSeason(state);
  SeasonColumn saved;
  for (PlotIndex p = 0; p < kPlotCount; ++p) saved[slot(p)] = state.board.plot(p).crop;

  ScriptedUiServices otherUi;
  PlannerState other{otherUi};
  const std::optional<SeasonRecord> read = inputpsd(other, path);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->season, SeasonIndex(9));
  EXPECT_EQ(read->crops, saved);
  EXPECT_TRUE(read->droppedAfterQuote.empty());
  EXPECT_TRUE(otherUi.calls().empty());
}

}  // namespace
}  // namespace unenowa
