// The rule engine: compares the plan, or the chosen vegetable, with the one
// past season in kakodata column datanendo and marks the plots it injures.
#pragma once

#include <string_view>

#include "board/planner_state.h"
#include "domain/injury_rules.h"

namespace unenowa {

// Full continuous-cropping check: colours the board's crops, then marks every
// plot whose planned crop the past crop injures.
void chkrensaku(PlannerState& s);
// Check against the most recent past season, leaving out the crops that may
// still stand from it: the spring or autumn rules by the planned season.
void chkrensaku0(PlannerState& s);
void chkrensaku1(PlannerState& s);
void chkrensaku2(PlannerState& s);
// Obstacle-bed check: marks every plot where the chosen vegetable must not go.
void chkune(PlannerState& s);
// Verdicts over the labels, whoever wrote them. `uncompared` lists, one line
// each, the compared texts that spell a listed crop another way and so took
// part in nothing; empty when there are none. With marks, the injury verdict
// is followed by a box that lists them; without, the clean verdict does not
// stand alone: one box says that only the names that could be compared are
// clean, and which were not.
void syougaimsg(PlannerState& s, std::string_view uncompared = {});
void syougaiunemsg(PlannerState& s, std::string_view uncompared = {});

}  // namespace unenowa
