// The injury rules over values.
#include "domain/injury_rules.h"

#include "domain/crops.h"
#include "domain/texts.h"

namespace unenowa {

CarryOver carryOverBefore(SeasonIndex planned) {
  return isSpring(planned) ? CarryOver::SpringPlan : CarryOver::AutumnPlan;
}

// The carry-over exemption tests the planned crop, not the past one. Before a spring plan, ごぼう
// after なす is therefore not injured, though causesInjury alone says it is.
bool injuresPlanned(std::string_view planned, std::string_view past, CarryOver carryOver) {
  if (carryOver != CarryOver::None &&
      isCarryOverCrop(planned, carryOver == CarryOver::SpringPlan)) {
    return false;
  }
  return causesInjury(planned, past);
}

bool unsuitableBed(std::string_view chosen, std::string_view past) {
  return causesInjury(chosen, past);
}

// Returns plot indices in ascending order, each looked up through slot in both columns.
std::vector<PlotIndex> injuredPlots(const SeasonColumn& plan, const SeasonColumn& past,
                                    CarryOver carryOver) {
  std::vector<PlotIndex> plots;
  for (PlotIndex p = 0; p < kPlotCount; ++p) {
    if (injuresPlanned(plan[slot(p)], past[slot(p)], carryOver)) plots.push_back(p);
  }
  return plots;
}

std::vector<PlotIndex> unsuitablePlots(std::string_view chosen, const SeasonColumn& past) {
  std::vector<PlotIndex> plots;
  for (PlotIndex p = 0; p < kPlotCount; ++p) {
    if (unsuitableBed(chosen, past[slot(p)])) plots.push_back(p);
  }
  return plots;
}

// Joins the season's name, kMarkReasonSeparator and the past crop, with no checks on either part.
std::string markReason(SeasonIndex season, std::string_view pastCrop) {
  std::string why(seasonName(season));
  why += texts::kMarkReasonSeparator;
  why += pastCrop;
  return why;
}

std::array<std::vector<MarkReason>, kPlotCount> continuousCroppingReasons(
    SeasonIndex planned, const SeasonColumn& plan, std::span<const PastSeason, 4> past) {
  std::array<std::vector<MarkReason>, kPlotCount> reasons;
  for (std::size_t i = 0; i < past.size(); ++i) {
    // Only the last of the four past seasons, the one just before the plan, gets the carry-over
    // exemption; the three older ones are judged by causesInjury alone.
    const CarryOver carryOver = i + 1 == past.size() ? carryOverBefore(planned) : CarryOver::None;
    for (PlotIndex p : injuredPlots(plan, past[i].crops, carryOver)) {
      // Reasons gather in the order of `past`, so when `past` is given oldest first, each plot's
      // list also runs oldest first.
      reasons[slot(p)].push_back({past[i].season, past[i].crops[slot(p)]});
    }
  }
  return reasons;
}

}  // namespace unenowa
