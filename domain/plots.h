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

}  // namespace unenowa
