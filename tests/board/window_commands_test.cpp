// Clear, exit and print: each asks first, and No changes nothing.
#include "board/window_commands.h"

#include <gtest/gtest.h>

#include "tests/support/scripted_ui_services.h"

namespace unenowa {
namespace {

using Strings = std::vector<std::string>;

TEST(WindowCommands, ClearAsksAfterABeepAndEmptiesOnlyTheBoard) {
  test::ScriptedUiServices ui;
  PlannerState state{ui};
  state.board.setSelectionIndex(SelectionId::Season, 5);
  state.board.setSelectionIndex(SelectionId::Vegetable, 2);
  state.board.setCrop(0, "きゅうり");
  state.board.setCropColour(0, kBlue);
  state.board.syougai(0);

  ui.answerYesNo(false);
  clearScreen(state);
  EXPECT_EQ(state.board.plot(0).crop, "きゅうり");
  EXPECT_EQ(state.board.plot(0).label, "きゅうり");
  EXPECT_EQ(state.board.season().index(), 5);

  ui.answerYesNo(true);
  clearScreen(state);
  EXPECT_EQ(state.board.plot(0).crop, "");
  EXPECT_EQ(state.board.plot(0).cropColour, kBlack);
  EXPECT_EQ(state.board.plot(0).label, "");
  EXPECT_EQ(state.board.season().index(), -1);
  EXPECT_EQ(state.board.vegetable().text(), "きゅうり");
  EXPECT_EQ(ui.takeCalls(),
            (Strings{"beep", "yesno クリアー確認: 画面をクリアーしますか？ -> no", "beep",
                     "yesno クリアー確認: 画面をクリアーしますか？ -> yes"}));
}

TEST(WindowCommands, ExitEndsOnlyOnYes) {
  test::ScriptedUiServices ui;
  PlannerState state{ui};
  ui.answerYesNo(false);
  EXPECT_FALSE(confirmExit(state));
  ui.answerYesNo(true);
  EXPECT_TRUE(confirmExit(state));
  EXPECT_EQ(ui.takeCalls(), (Strings{"beep", "yesno 終了確認: 終了しますか？ -> no", "beep",
                                     "yesno 終了確認: 終了しますか？ -> yes"}));
}

// The main window prints under the name of the season chosen in its list; a
// typed season names nothing, and the help is never a season's.
TEST(WindowCommands, PrintingNamesTheChosenSeason) {
  GardenBoard board;
  EXPECT_EQ(printoutName(board, PrintableWindow::Main), "");
  board.setSelectionIndex(SelectionId::Season, 7);
  EXPECT_EQ(printoutName(board, PrintableWindow::Main), "平成13年秋播き");
  EXPECT_EQ(printoutName(board, PrintableWindow::Help), "");
  board.setSelectionText(SelectionId::Season, "平成13年秋播き");
  EXPECT_EQ(printoutName(board, PrintableWindow::Main), "");
}

}  // namespace
}  // namespace unenowa
