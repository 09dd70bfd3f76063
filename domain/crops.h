// The crop catalogue: the names the planting windows offer, the injury-prone
// vegetables, the continuous-cropping injury relation and the carry-over crops.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace unenowa {

// The 39 names offered by every planting window, in list order.
std::span<const std::string_view> plantingCrops();

// The 18 injury-prone vegetables, in the order the vegetable selection offers them.
std::span<const std::string_view> injuryCrops();

// Names are compared byte for byte: no trimming, no folding of case, width or kana.
bool isInjuryCrop(std::string_view name);

// True when `planned`, grown where `past` grew, suffers continuous-cropping injury.
bool causesInjury(std::string_view planned, std::string_view past);

// True when `name` may still stand in its plot from the season before a spring
// plan (spring true) or an autumn plan (spring false).
bool isCarryOverCrop(std::string_view name, bool spring);

}  // namespace unenowa
