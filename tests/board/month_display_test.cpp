// The month displays.
#include "board/month_display.h"

#include <gtest/gtest.h>

#include "tests/support/scripted_ui_services.h"

namespace unenowa {
namespace {

// Plots 1 and 2 hold crops of their own, yet only plot 0's label is expected to be filled; every
// other label, including the old marks on plots 1 and 3, must end up empty.
TEST(MonthDisplay, WritesMonthsInTheButtonColourAndClearsEverythingElse) {
  test::ScriptedUiServices ui;
  PlannerState state{ui};
  state.board.setCrop(0, "馬鈴薯");
  state.board.setCrop(1, "オクラ");
  state.board.setCrop(2, "なす ");
  state.board.setLabel(1, "old mark");
  state.board.setLabel(3, "old mark");

  struct Display {
    void (*command)(PlannerState&);
    const char* months;  // of plot 0's 馬鈴薯
    Colour colour;
  };
  // Both commands run on the same state in turn, so the second must also overwrite the months the
  // first wrote and clear everything else again.
  for (const Display& d : {Display{showHarvestMonths, "6,11", kOrange},
                           Display{showSowingMonths, "2～3,8", kDarkGreen}}) {
    SCOPED_TRACE(d.months);
    d.command(state);
    EXPECT_EQ(state.board.plot(0).label, d.months);
    for (PlotIndex p = 0; p < kPlotCount; ++p) {
      EXPECT_EQ(state.board.plot(p).labelColour, d.colour);
      if (p > 0) {
        EXPECT_EQ(state.board.plot(p).label, "") << p;
      }
    }
  }
  EXPECT_TRUE(ui.calls().empty());
}

}  // namespace
}  // namespace unenowa
