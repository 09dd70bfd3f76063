// The window commands that need the gardener's confirmation, and printing.
#pragma once

#include "board/planner_state.h"

namespace unenowa {

// 画面のクリアー: on Yes, empties the board (season tables and the chosen
// vegetable stay).
void clearScreen(PlannerState& s);
// 終了: true when the gardener confirmed and the program should end.
bool confirmExit(PlannerState& s);
// 印刷: prints the given window, the main window under the name of the season
// chosen in its list.
void printWindowPicture(PlannerState& s, PrintableWindow window);

}  // namespace unenowa
