// The seasons the planner can plan: two a year, spring and autumn sowing.
#pragma once

#include <array>
#include <cstddef>
#include <iosfwd>
#include <span>
#include <string_view>

namespace unenowa {

inline constexpr int kSeasonCount = 22;

// A season's place in the list, 0 (平成10年春播き) to 21, or kNoSeason (-1).
// A type of its own, so that a plot's index is never taken for a season's nor
// the other way round. A number written in the code becomes a season as it
// stands, checked while compiling; a number worked out while running, such as
// one read from a file, only through fromNumber. number() gives it back.
class SeasonIndex {
 public:
  constexpr SeasonIndex() = default;
  consteval SeasonIndex(int number) : number_(number) {
    if (number < -1 || number >= kSeasonCount) throw "no such season";
  }
  static constexpr SeasonIndex fromNumber(int number) {
    SeasonIndex k;
    k.number_ = number;
    return k;
  }
  constexpr int number() const { return number_; }
  friend constexpr bool operator==(const SeasonIndex&, const SeasonIndex&) = default;
  friend constexpr auto operator<=>(const SeasonIndex&, const SeasonIndex&) = default;

 private:
  int number_ = 0;
};

// Writes the season's number, as a test's failure shows it.
std::ostream& operator<<(std::ostream& out, SeasonIndex k);

inline constexpr SeasonIndex kNoSeason = -1;

// Whether k is one of the 22 seasons.
constexpr bool isSeason(SeasonIndex k) { return k.number() >= 0 && k.number() < kSeasonCount; }

// A season's place in an array of seasons.
constexpr std::size_t slot(SeasonIndex k) { return static_cast<std::size_t>(k.number()); }

// The 22 seasons in order.
constexpr std::array<SeasonIndex, kSeasonCount> allSeasons() {
  std::array<SeasonIndex, kSeasonCount> all;
  for (int k = 0; k < kSeasonCount; ++k)
    all[static_cast<std::size_t>(k)] = SeasonIndex::fromNumber(k);
  return all;
}

// All 22 season names in index order.
std::span<const std::string_view> seasonNames();

// The name of season k, 0 <= k <= 21.
std::string_view seasonName(SeasonIndex k);

// The season whose name is `name`, or kNoSeason.
SeasonIndex seasonByName(std::string_view name);

constexpr bool isSpring(SeasonIndex k) { return k.number() % 2 == 0; }

// The four seasons before k, oldest first; for k >= 4.
constexpr std::array<SeasonIndex, 4> pastSeasons(SeasonIndex k) {
  const int n = k.number();
  return {SeasonIndex::fromNumber(n - 4), SeasonIndex::fromNumber(n - 3),
          SeasonIndex::fromNumber(n - 2), SeasonIndex::fromNumber(n - 1)};
}

// A check needs the four seasons before the planned one.
constexpr bool isCheckable(SeasonIndex k) { return k.number() >= 4; }

}  // namespace unenowa
