// The window commands that need the gardener's confirmation, and printing.
#pragma once

#include "board/planner_state.h"

namespace unenowa {

// 画面のクリアー: on Yes, empties the board (season tables and the chosen
// vegetable stay).
void cmdclsClick(PlannerState& s);
// 終了: true when the gardener confirmed and the program should end.
bool mnuExitClick(PlannerState& s);
// 印刷: prints the given window.
void mnuPrintClick(PlannerState& s, PrintableWindow window);

}  // namespace unenowa
