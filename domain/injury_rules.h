// The injury rules as functions of values: a planned crop, or the one chosen
// vegetable, against what grew in the same plot in the seasons before. The
// checks mark the board with what they return, and the planting sheet lists
// it; neither holds a rule of its own.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "domain/plots.h"
#include "domain/seasons.h"

namespace unenowa {

// Which crops may still stand in their plots from the past season under check,
// and so are left out of it: none for an older season, the spring or autumn
// carry-over crops for the most recent one.
enum class CarryOver { None, SpringPlan, AutumnPlan };

// The carry-over rules for the most recent past season of `planned`.
CarryOver carryOverBefore(SeasonIndex planned);

// The continuous-cropping rule for one plot: `planned` suffers where `past`
// grew, unless it may still stand there from that season.
bool injuresPlanned(std::string_view planned, std::string_view past, CarryOver carryOver);

// The obstacle-bed rule: `chosen` must not go where `past` grew. No carry-over
// exception: the most recent season counts like the older ones.
bool unsuitableBed(std::string_view chosen, std::string_view past);

// The plots, 0 to 32, whose planned crop one past season injures.
std::vector<PlotIndex> injuredPlots(const SeasonColumn& plan, const SeasonColumn& past,
                                    CarryOver carryOver);

// The plots, 0 to 32, where one past season forbids the chosen vegetable.
std::vector<PlotIndex> unsuitablePlots(std::string_view chosen, const SeasonColumn& past);

// Why a plot is marked: the past season and what grew there, 平成12年春播き：トマト.
std::string markReason(SeasonIndex season, std::string_view pastCrop);

// One past season's crops, as a season file holds them.
struct PastSeason {
  SeasonIndex season = 0;
  SeasonColumn crops;
};

// A past season and crop that mark a plot.
struct MarkReason {
  SeasonIndex season = 0;
  std::string pastCrop;
  friend bool operator==(const MarkReason&, const MarkReason&) = default;
};

// For each plot, every past season that injures its planned crop, oldest
// first: the four seasons before `planned`, the last with its carry-over
// rules, as the continuous-cropping check compares them.
std::array<std::vector<MarkReason>, kPlotCount> continuousCroppingReasons(
    SeasonIndex planned, const SeasonColumn& plan, std::span<const PastSeason, 4> past);

}  // namespace unenowa
