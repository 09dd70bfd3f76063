// The window commands that need the gardener's confirmation, and printing.
#pragma once

#include "board/planner_state.h"

namespace unenowa {

// 画面のクリアー: on Yes, empties the board (the chosen vegetable stays); the
// empty plan counts as saved.
void clearScreen(PlannerState& s);
// 終了, closing the main window and the end of the desktop's session: true
// when the gardener confirmed and the program should end. A plan that is not
// saved is named in the question, and only Yes, never Enter alone, loses it.
bool confirmExit(PlannerState& s);
// 印刷: the name a window's printout goes under, the main window's that of the
// season chosen in its list; empty where the printout has no name of its own.
std::string_view printoutName(const GardenBoard& board, PrintableWindow window);

}  // namespace unenowa
