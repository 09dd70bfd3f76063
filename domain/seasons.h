// The seasons the planner can plan: two a year, spring and autumn sowing.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace unenowa {

using SeasonIndex = int;

inline constexpr SeasonIndex kNoSeason = -1;
inline constexpr int kSeasonCount = 22;

// All 22 season names in index order.
std::span<const std::string_view> seasonNames();

// The name of season k, 0 <= k <= 21.
std::string_view seasonName(SeasonIndex k);

// The season whose name is `name`, or kNoSeason.
SeasonIndex seasonByName(std::string_view name);

constexpr bool isSpring(SeasonIndex k) { return k % 2 == 0; }

// The four seasons before k, oldest first; for k >= 4.
constexpr std::array<SeasonIndex, 4> pastSeasons(SeasonIndex k) {
  return {k - 4, k - 3, k - 2, k - 1};
}

// A check needs the four seasons before the planned one.
constexpr bool isCheckable(SeasonIndex k) { return k >= 4; }

}  // namespace unenowa
