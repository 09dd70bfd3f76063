// The season list.
#include "domain/seasons.h"

#include <algorithm>
#include <ostream>

#include "domain/contract.h"

namespace unenowa {
namespace {

using namespace std::string_view_literals;

// A season's number is its place in this list, so seasonName and seasonByName both rely on the
// names staying in this order.
constexpr std::array<std::string_view, kSeasonCount> kSeasonNames{
    "平成10年春播き"sv, "平成10年秋播き"sv, "平成11年春播き"sv, "平成11年秋播き"sv,
    "平成12年春播き"sv, "平成12年秋播き"sv, "平成13年春播き"sv, "平成13年秋播き"sv,
    "平成14年春播き"sv, "平成14年秋播き"sv, "平成15年春播き"sv, "平成15年秋播き"sv,
    "平成16年春播き"sv, "平成16年秋播き"sv, "平成17年春播き"sv, "平成17年秋播き"sv,
    "平成18年春播き"sv, "平成18年秋播き"sv, "平成19年春播き"sv, "平成19年秋播き"sv,
    "平成20年春播き"sv, "平成20年秋播き"sv,
};

}  // namespace

// Writes the plain number, so kNoSeason shows as -1.
std::ostream& operator<<(std::ostream& out, SeasonIndex k) { return out << k.number(); }

std::span<const std::string_view> seasonNames() { return kSeasonNames; }

std::string_view seasonName(SeasonIndex k) {
  // kNoSeason, or any number outside 0 to 21, fails the contract here instead of indexing outside
  // the list.
  UNENOWA_EXPECTS(isSeason(k));
  return kSeasonNames[slot(k)];
}

// Exact, linear match against the list; the place found becomes the season, so 平成12年春播き gives
// season 4. Any text not in the list gives kNoSeason.
SeasonIndex seasonByName(std::string_view name) {
  const auto found = std::find(kSeasonNames.begin(), kSeasonNames.end(), name);
  return found == kSeasonNames.end()
             ? kNoSeason
             : SeasonIndex::fromNumber(static_cast<int>(found - kSeasonNames.begin()));
}

}  // namespace unenowa
