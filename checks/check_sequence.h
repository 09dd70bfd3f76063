// The two check commands and the four-file sequence they share.
#pragma once

#include <string>

#include "board/planner_state.h"
#include "domain/plots.h"
#include "domain/seasons.h"

namespace unenowa {

// What the pressed command checks against the four seasons before `season`:
// the plan on the board, as it stood when the check began (連作障害チェック),
// or where `vegetable` must not go (障害畝のチェック).
struct CheckRequest {
  enum class Mode { Cropping, Beds };
  Mode mode = Mode::Cropping;
  SeasonIndex season = 0;
  SeasonColumn plan;      // for Cropping
  std::string vegetable;  // for Beds
};

// 連作障害チェック: checks the plan on the board against the four seasons before it.
void checkContinuousCropping(PlannerState& s);
// 障害畝のチェック: shows where the chosen vegetable must not go.
void checkObstacleBeds(PlannerState& s);

// Asks for, reads and checks the files of the four seasons before the
// request's season, oldest first, then gives the verdict. Ends early, without
// a verdict, when a dialog is cancelled or a file cannot be read.
void mae5data(PlannerState& s, const CheckRequest& request);

}  // namespace unenowa
