// The plan on the screen is never lost unasked: データの読込み and 終了 ask
// first while it is not what was last saved or loaded, and No leaves the
// board and every file as they were. Colours, marks, month displays and the
// injury vegetable are no part of the plan; the checks' reads never change it.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "board/load_save.h"
#include "board/month_display.h"
#include "board/window_commands.h"
#include "checks/check_sequence.h"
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

// The questions in full: what is not saved, what would be lost, what No keeps.
const std::string kAutumnNotSaved = "画面の「平成13年秋播き」の作付は、保存されていません。\n";
const std::string kNoSeasonNotSaved =
    "画面の作付は、保存されていません（「実行年度」は選ばれていません）。\n";
const std::string kLoadLoses =
    "読み込むと、画面の作付と「実行年度」は読み込んだ作期のものに置き換わり、今の作付はなくなり"
    "ます。\n「いいえ」を押すと、何も読み込まず、画面はそのままです（先に「データの保存」で保存"
    "できます）。\n読み込みますか？";
const std::string kExitLoses =
    "終了すると、今の作付はなくなります。\n「いいえ」を押すと、終了せず、画面はそのままです（先"
    "に「データの保存」で保存できます）。\n終了しますか？";

// Everything the screen shows of the board, one line each.
std::string everything(const PlannerState& s) {
  std::string text;
  for (const Selection* selection : {&s.board.season(), &s.board.vegetable()}) {
    text += std::to_string(selection->index()) + " [" + selection->text() + "]\n";
  }
  for (PlotIndex p = 0; p < kPlotCount; ++p) {
    const Plot& plot = s.board.plot(p);
    text += std::to_string(p) + " [" + plot.crop + "] " + std::to_string(plot.cropColour.rgb) +
            " [" + plot.label + "] " + std::to_string(plot.labelColour.rgb) + " [" + plot.labelTip +
            "]\n";
  }
  return text;
}

std::map<std::string, std::string> files(const TempDir& dir) {
  std::map<std::string, std::string> bytes;
  for (const std::string& name : dir.entries()) bytes[name] = readBytes(dir.file(name));
  return bytes;
}

// The rows below bring the board to their state through it.
class UnsavedPlan : public ::testing::Test {
 public:
  void SetUp() override {
    for (SeasonIndex k : pastSeasons(7)) {
      pastFiles.push_back(dir.file(std::string(seasonName(k)) + ".txt"));
      writeBytes(pastFiles.back(), seasonBytes(k, {{0, "トマト"}, {5, "ごぼう"}}));
    }
  }

  // The gardener's plan for 平成13年秋播き, typed in.
  void plan() {
    state.board.setSelectionIndex(SelectionId::Season, 7);
    state.board.setCrop(0, "なす");
    state.board.setCrop(5, "大根");
  }
  void save(const std::string& name = "平成13年秋播き.txt") {
    ui.answerSaveFile(dir.file(name));
    saveSeason(state);
  }
  void check() {
    for (const std::string& path : pastFiles) ui.answerOpenFile(path);
    checkContinuousCropping(state);
  }

  TempDir dir;
  std::vector<std::string> pastFiles;
  ScriptedUiServices ui;
  PlannerState state{ui};
};

// How the board came to be as it is, whether its plan counts as saved, and
// the first line of the question when it does not.
struct StateRow {
  const char* name;
  std::function<void(UnsavedPlan&)> reach;
  bool saved;
  const std::string* notSaved = nullptr;
};
void PrintTo(const StateRow& row, std::ostream* out) { *out << row.name; }

const StateRow kStates[] = {
    {"StartUp", [](UnsavedPlan&) {}, true},
    {"Saved",
     [](UnsavedPlan& t) {
       t.plan();
       t.save();
     },
     true},
    {"Loaded",
     [](UnsavedPlan& t) {
       t.ui.answerOpenFile(t.pastFiles[2]);
       loadSeason(t.state);
     },
     true},
    {"NotSaved", [](UnsavedPlan& t) { t.plan(); }, false, &kAutumnNotSaved},
    {"CropsWithNoSeasonChosen", [](UnsavedPlan& t) { t.state.board.setCrop(3, "なす"); }, false,
     &kNoSeasonNotSaved},
    {"ChangedAfterTheSave",
     [](UnsavedPlan& t) {
       t.plan();
       t.save();
       t.state.board.setCrop(5, "白菜");
     },
     false, &kAutumnNotSaved},
    {"SavedThenChangedBack",
     [](UnsavedPlan& t) {
       t.plan();
       t.save();
       t.state.board.setCrop(5, "白菜");
       t.state.board.setCrop(5, "大根");
     },
     true},
    // Typed over the chosen season, equal to it: the season is no longer chosen.
    {"SeasonTypedOverTheSavedOne",
     [](UnsavedPlan& t) {
       t.plan();
       t.save();
       t.state.board.setSelectionText(SelectionId::Season, "平成13年秋播き");
     },
     false, &kNoSeasonNotSaved},
    {"SavedThenChecked",
     [](UnsavedPlan& t) {
       t.plan();
       t.save();
       t.check();
     },
     true},
    {"NotSavedThenChecked",
     [](UnsavedPlan& t) {
       t.plan();
       t.check();
     },
     false, &kAutumnNotSaved},
    {"SavedThenMarkedColouredAndMonthsShown",
     [](UnsavedPlan& t) {
       t.plan();
       t.save();
       showSowingMonths(t.state);
       t.state.board.sikibetu();
       t.state.board.syougai(0, "平成12年春播き：トマト");
       t.state.board.setSelectionIndex(SelectionId::Vegetable, 3);
     },
     true},
    {"NotSavedThenCleared",
     [](UnsavedPlan& t) {
       t.plan();
       t.ui.answerYesNo(true);
       clearScreen(t.state);
     },
     true},
    {"ClearAnsweredNo",
     [](UnsavedPlan& t) {
       t.plan();
       t.ui.answerYesNo(false);
       clearScreen(t.state);
     },
     false, &kAutumnNotSaved},
    {"SaveCancelled",
     [](UnsavedPlan& t) {
       t.plan();
       t.ui.answerSaveFile("");
       saveSeason(t.state);
     },
     false, &kAutumnNotSaved},
    {"SaveDeclinedOverAnotherSeason",
     [](UnsavedPlan& t) {
       t.plan();
       t.ui.answerSaveFile(t.pastFiles[3]);  // 平成13年春播き.txt
       t.ui.answerYesNo(false);              // 上書き確認
       saveSeason(t.state);
     },
     false, &kAutumnNotSaved},
};

enum class Command { Load, Exit };
void PrintTo(Command command, std::ostream* out) {
  *out << (command == Command::Load ? "Load" : "Exit");
}

class EveryState : public UnsavedPlan,
                   public ::testing::WithParamInterface<std::tuple<StateRow, Command>> {};

// Each command answered No (or its dialog cancelled, where nothing is asked):
// the question the state calls for, then the board and every file as before.
TEST_P(EveryState, NoLeavesTheBoardAndTheFilesAsTheyWere) {
  const auto& [row, command] = GetParam();
  row.reach(*this);
  ASSERT_EQ(ui.pendingAnswers(), 0u);
  ASSERT_EQ(state.board.planSaved(), row.saved);
  ui.takeCalls();
  const std::string before = everything(state);
  const auto filesBefore = files(dir);

  Strings expected;
  if (command == Command::Load) {
    if (row.saved) {
      ui.answerOpenFile("");
      expected = {"open テキストファイルを開く -> "};
    } else {
      ui.answerYesNo(false);
      expected = {"yesno[no] 読込み確認: " + *row.notSaved + kLoadLoses + " -> no"};
    }
    loadSeason(state);
  } else {
    ui.answerYesNo(false);
    expected = {"beep", row.saved ? "yesno 終了確認: 終了しますか？ -> no"
                                  : "yesno[no] 終了確認: " + *row.notSaved + kExitLoses + " -> no"};
    EXPECT_FALSE(confirmExit(state));
  }
  EXPECT_EQ(ui.takeCalls(), expected);
  EXPECT_EQ(everything(state), before);
  EXPECT_EQ(files(dir), filesBefore);
  EXPECT_EQ(state.board.planSaved(), row.saved);
}

INSTANTIATE_TEST_SUITE_P(Plans, EveryState,
                         ::testing::Combine(::testing::ValuesIn(kStates),
                                            ::testing::Values(Command::Load, Command::Exit)),
                         [](const auto& row) {
                           return std::string(std::get<0>(row.param).name) +
                                  (std::get<1>(row.param) == Command::Load ? "_Load" : "_Exit");
                         });

// Yes loads over the plan, which is then the loaded season's and saved: the
// next load asks nothing. Yes to the exit question ends the program.
TEST_F(UnsavedPlan, YesLoadsOverThePlanAndEndsTheProgram) {
  plan();
  ui.answerYesNo(true);
  EXPECT_TRUE(confirmExit(state));

  ui.answerYesNo(true);
  ui.answerOpenFile(pastFiles[3]);
  loadSeason(state);
  EXPECT_EQ(state.board.season().index(), 6);
  EXPECT_EQ(state.board.plot(0).crop, "トマト");
  EXPECT_EQ(state.board.plot(5).crop, "ごぼう");
  EXPECT_TRUE(state.board.planSaved());
  ui.answerOpenFile(pastFiles[0]);
  loadSeason(state);
  EXPECT_EQ(state.board.season().index(), 3);
  EXPECT_EQ(ui.takeCalls(),
            (Strings{"beep", "yesno[no] 終了確認: " + kAutumnNotSaved + kExitLoses + " -> yes",
                     "yesno[no] 読込み確認: " + kAutumnNotSaved + kLoadLoses + " -> yes",
                     "open テキストファイルを開く -> " + pastFiles[3],
                     "open テキストファイルを開く -> " + pastFiles[0]}));
}

// A Yes followed by a cancelled dialog, or by a file that cannot be read,
// loads nothing: the plan stays, and is still not saved.
TEST_F(UnsavedPlan, AYesThatLoadsNothingKeepsThePlanNotSaved) {
  plan();
  const std::string broken = dir.file("broken.txt");
  writeBytes(broken, "7\r\n\"\"\r\n");
  for (const std::string& answer : {std::string(), broken}) {
    ui.answerYesNo(true);
    ui.answerOpenFile(answer);
    loadSeason(state);
    EXPECT_EQ(state.board.plot(0).crop, "なす");
    EXPECT_FALSE(state.board.planSaved());
  }
  EXPECT_EQ(ui.takeCalls().size(), 5u);  // two questions, two dialogs, one read error
}

// Only a file written makes the plan saved: a save that failed on disk does
// not. The next change is unsaved again.
TEST_F(UnsavedPlan, OnlyAWrittenFileMakesThePlanSaved) {
  plan();
  save("no such folder/平成13年秋播き.txt");
  EXPECT_FALSE(state.board.planSaved());
  save();
  EXPECT_TRUE(state.board.planSaved());
  state.board.setCrop(32, "レタス");
  EXPECT_FALSE(state.board.planSaved());
}

// Both checks read four files, one of them of the wrong season first, for
// the check alone: the plan, saved or not, stays as it was.
TEST_F(UnsavedPlan, TheChecksReadsNeverChangeThePlan) {
  for (bool saved : {false, true}) {
    SCOPED_TRACE(saved ? "saved" : "not saved");
    state.board.newdata();
    state.board.markPlanSaved();
    plan();
    if (saved) save();
    const Plan before = state.board.plan();
    check();
    ui.answerOpenFile(pastFiles[3]);  // 平成13年春播き where 平成11年秋播き is asked for
    for (const std::string& path : pastFiles) ui.answerOpenFile(path);
    state.board.setSelectionIndex(SelectionId::Vegetable, 11);  // なす
    checkObstacleBeds(state);
    ASSERT_EQ(ui.pendingAnswers(), 0u);
    EXPECT_EQ(state.board.plan(), before);
    EXPECT_EQ(state.board.planSaved(), saved);
    state.board.setSelectionText(SelectionId::Vegetable, {});
    ui.takeCalls();
  }
}

}  // namespace
}  // namespace unenowa
