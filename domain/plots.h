// The 33 planting windows as the core counts them: a plot's index, and one
// text for each plot, as a season file holds them.
#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace unenowa {

// 0..32, one planting window with its label; loops over plots run 0 to 32.
using PlotIndex = int;
inline constexpr int kPlotCount = 33;

// A plot's place in an array of plots.
constexpr std::size_t slot(PlotIndex p) { return static_cast<std::size_t>(p); }

using SeasonColumn = std::array<std::string, kPlotCount>;

// The beds the planting windows lie on, three to a bed in plot order: six
// beds across, top to bottom, then five upright, left to right.
inline constexpr int kPlotsPerBed = 3;
inline constexpr int kBedsAcross = 6;
inline constexpr int kBedsUpright = 5;
inline constexpr int kBedCount = kBedsAcross + kBedsUpright;
static_assert(kBedCount * kPlotsPerBed == kPlotCount);

// The bed plot p lies on, 0 to 10: the beds across first.
constexpr int bedOf(PlotIndex p) { return p / kPlotsPerBed; }

}  // namespace unenowa
