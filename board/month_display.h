// The month displays: harvest or sowing/planting months beside each plot.
#pragma once

#include "board/planner_state.h"

namespace unenowa {

// 収穫月表示: harvest months in orange.
void showHarvestMonths(PlannerState& s);
// 播種定植月表示: sowing/planting months in dark green.
void showSowingMonths(PlannerState& s);

}  // namespace unenowa
