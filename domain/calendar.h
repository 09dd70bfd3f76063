// Sowing/planting and harvest months of every crop of the planting list.
#pragma once

#include <optional>
#include <string_view>

namespace unenowa {

// Month texts such as "7～9" (full-width tilde between range ends, ASCII comma
// between ranges). Nothing for a text that is not in the planting list.
std::optional<std::string_view> sowingMonths(std::string_view crop);
std::optional<std::string_view> harvestMonths(std::string_view crop);

}  // namespace unenowa
