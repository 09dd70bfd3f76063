// The rule engine: compares the plan, or the chosen vegetable, with one past
// season and marks the plots it injures.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "board/planner_state.h"
#include "domain/injury_rules.h"

namespace unenowa {

// Full continuous-cropping check: colours the board's crops, then marks every
// plot whose crop in `plan` the past crop injures.
void chkrensaku(PlannerState& s, const SeasonColumn& plan, const PastSeason& past);
// Check against the most recent past season of `planned`, leaving out the
// crops that may still stand from it: the spring or autumn rules by the
// planned season.
void chkrensaku0(PlannerState& s, SeasonIndex planned, const SeasonColumn& plan,
                 const PastSeason& past);
void chkrensaku1(PlannerState& s, const SeasonColumn& plan, const PastSeason& past);
void chkrensaku2(PlannerState& s, const SeasonColumn& plan, const PastSeason& past);
// Obstacle-bed check: marks every plot where `chosen` must not go.
void chkune(PlannerState& s, std::string_view chosen, const PastSeason& past);
// The compared texts that spell a listed crop another way and so took part in
// nothing: how many, the list of them one line each (cut short when long),
// and whether any stands on the screen's planting windows or in a past
// season's file, which decides the advice given with the list.
struct Uncompared {
  std::size_t count = 0;
  std::string list;
  bool onScreen = false;
  bool inFiles = false;
};

// Verdicts over the labels, whoever wrote them. With marks, the injury verdict
// is followed by a box that lists the uncompared texts; without, the clean
// verdict does not stand alone: one box leads with how many planting windows
// went unchecked, says the others are clean, and lists them.
void syougaimsg(PlannerState& s, const Uncompared& uncompared = {});
void syougaiunemsg(PlannerState& s, const Uncompared& uncompared = {});

}  // namespace unenowa
