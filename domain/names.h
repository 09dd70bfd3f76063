// How the gardener's messages and the planting sheet name things: a quoted
// text, a planting window and the bed it lies on.
#pragma once

#include <string>
#include <string_view>

#include "domain/plots.h"

namespace unenowa {

// A text in the messages' quotation marks: 「なす」.
std::string quoted(std::string_view text);
// A planting window as the messages and its tool tip name it: 作付窓5.
std::string plotName(PlotIndex p);
// The bed a planting window lies on, as the gardener sees the garden:
// 上から1番目の横の畝, 左から2番目の縦の畝.
std::string bedName(PlotIndex p);

}  // namespace unenowa
