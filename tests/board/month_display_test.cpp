// The month displays.
#include "board/month_display.h"

#include <gtest/gtest.h>

#include "tests/support/scripted_ui_services.h"

namespace unenowa {
namespace {

TEST(MonthDisplay, WritesMonthsInTheButtonColourAndClearsEverythingElse) {
  testing::ScriptedUiServices ui;
  PlannerState state{ui};
  state.board.setCrop(0, "馬鈴薯");
  state.board.setCrop(1, "オクラ");
  state.board.setCrop(2, "なす ");
  state.board.setLabel(1, "old mark");
  state.board.setLabel(3, "old mark");

  cmdcropClick(state);
  EXPECT_EQ(state.board.plot(0).label, "6,11");
  for (PlotIndex p = 0; p < kPlotCount; ++p) {
    EXPECT_EQ(state.board.plot(p).labelColour, kOrange);
    if (p > 0) {
      EXPECT_EQ(state.board.plot(p).label, "") << p;
    }
  }

  cmdsowingClick(state);
  EXPECT_EQ(state.board.plot(0).label, "2～3,8");
  for (PlotIndex p = 0; p < kPlotCount; ++p) {
    EXPECT_EQ(state.board.plot(p).labelColour, kDarkGreen);
    if (p > 0) {
      EXPECT_EQ(state.board.plot(p).label, "") << p;
    }
  }
  EXPECT_TRUE(ui.calls().empty());
}

}  // namespace
}  // namespace unenowa
