// The season list.
#include "domain/seasons.h"

#include <gtest/gtest.h>

#include <string>

namespace unenowa {
namespace {

TEST(Seasons, NamesFollowTheEraYearAndSowingTime) {
  ASSERT_EQ(seasonNames().size(), 22u);
  EXPECT_EQ(seasonName(0), "平成10年春播き");
  EXPECT_EQ(seasonName(4), "平成12年春播き");
  EXPECT_EQ(seasonName(7), "平成13年秋播き");
  EXPECT_EQ(seasonName(21), "平成20年秋播き");
  ASSERT_EQ(allSeasons().size(), 22u);
  for (int n = 0; n < kSeasonCount; ++n) {
    const SeasonIndex k = allSeasons()[slot(SeasonIndex::fromNumber(n))];
    EXPECT_EQ(k.number(), n);
    // Two seasons to a year, spring on even numbers: n = 7 gives 10 + 7 / 2 = 13 and is odd, so
    // 平成13年秋播き, as checked above.
    std::string expected =
        "平成" + std::to_string(10 + n / 2) + "年" + (n % 2 == 0 ? "春播き" : "秋播き");
    EXPECT_EQ(seasonName(k), expected);
    EXPECT_EQ(isSpring(k), n % 2 == 0);
    EXPECT_EQ(seasonByName(expected), k);
  }
  // Only an exact name is found: a shortened name, an empty one, a year past the list and a
  // trailing blank each give kNoSeason.
  for (const char* other : {"平成13年秋", "", "平成21年春播き", "平成13年秋播き "}) {
    EXPECT_EQ(seasonByName(other), kNoSeason) << other;
  }
}

TEST(Seasons, PastSeasonsAndCheckability) {
  // The four seasons just before the planned one, oldest first; season 4 is the first with four
  // before it, and the first checkable.
  EXPECT_EQ(pastSeasons(4), (std::array<SeasonIndex, 4>{0, 1, 2, 3}));
  EXPECT_EQ(pastSeasons(21), (std::array<SeasonIndex, 4>{17, 18, 19, 20}));
  EXPECT_FALSE(isCheckable(3));
  EXPECT_TRUE(isCheckable(4));
  EXPECT_TRUE(isSpring(20));
  EXPECT_FALSE(isSpring(21));
}

}  // namespace
}  // namespace unenowa
