// The two check commands and the four-file sequence they share.
#pragma once

#include "board/planner_state.h"

namespace unenowa {

// 連作障害チェック: checks the plan on the board against the four seasons before it.
void checkContinuousCropping(PlannerState& s);
// 障害畝のチェック: shows where the chosen vegetable must not go.
void checkObstacleBeds(PlannerState& s);

// Asks for, reads and checks the files of the four seasons before the selected
// one, oldest first, then gives the verdict. Ends early, without a verdict,
// when a dialog is cancelled or a file cannot be read.
void mae5data(PlannerState& s);

}  // namespace unenowa
