// The plan check over four past seasons as one function: which seasons mark
// which plots, and where the most recent season's carry-over crops are spared.
#include "domain/injury_rules.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace unenowa {
namespace {

struct ReasonsRow {
  const char* name;
  SeasonIndex planned;
  std::string plannedCrop;
  std::array<std::string, 4> pastCrops;  // plot 0 of the four past seasons, oldest first
  std::vector<int> markingSeasons;       // offsets 0..3 into the four, oldest first
};

class PlanReasons : public testing::TestWithParam<ReasonsRow> {};

TEST_P(PlanReasons, MarkPlotZeroWithTheSeasonsThatInjureIt) {
  const ReasonsRow& row = GetParam();
  const auto seasons = pastSeasons(row.planned);
  std::array<PastSeason, 4> past;
  for (std::size_t i = 0; i < past.size(); ++i) {
    past[i].season = seasons[i];
    past[i].crops[0] = row.pastCrops[i];
  }
  SeasonColumn plan;
  plan[0] = row.plannedCrop;
  const auto reasons = continuousCroppingReasons(row.planned, plan, past);

  std::vector<MarkReason> expected;
  for (int i : row.markingSeasons) {
    expected.push_back(
        {seasons[static_cast<std::size_t>(i)], row.pastCrops[static_cast<std::size_t>(i)]});
  }
  EXPECT_EQ(reasons[0], expected);
  for (PlotIndex p = 1; p < kPlotCount; ++p) EXPECT_TRUE(reasons[slot(p)].empty()) << p;
}

// 平成13年秋播き (7) is an autumn plan, 平成14年春播き (8) a spring one.
INSTANTIATE_TEST_SUITE_P(
    Rules, PlanReasons,
    testing::Values(
        ReasonsRow{"PotatoAfterBurdockEverySeason",
                   7,
                   "馬鈴薯",
                   {"ごぼう", "ごぼう", "ごぼう", "ごぼう"},
                   {0, 1, 2, 3}},
        ReasonsRow{"SpringBurdockSparedOnlyInTheLastSeason",
                   8,
                   "ごぼう",
                   {"ごぼう", "", "", "ごぼう"},
                   {0}},
        ReasonsRow{
            "AutumnAubergineAfterSpringTomatoSpared", 7, "なす", {"", "", "トマト", "トマト"}, {2}},
        ReasonsRow{
            "AutumnPotatoAfterSpringAubergineMarked", 7, "馬鈴薯", {"", "", "", "なす"}, {3}},
        ReasonsRow{
            "PeasNeverInjure", 8, "きぬさや", {"きぬさや", "きぬさや", "きぬさや", "きぬさや"}, {}},
        ReasonsRow{"EmptyPlanMarksNothing", 8, "", {"なす", "なす", "なす", "なす"}, {}},
        ReasonsRow{"OtherSpellingIsNotCompared", 8, "ナス", {"なす", "ナス", "なす", "ナス"}, {}}),
    [](const testing::TestParamInfo<ReasonsRow>& row) { return row.param.name; });

TEST(UnsuitablePlots, ListsEveryPlotTheChosenVegetableMustAvoid) {
  SeasonColumn past;
  past[4] = "馬鈴薯";
  past[9] = "しし唐";
  past[10] = "ナス";
  EXPECT_EQ(unsuitablePlots("しし唐", past), (std::vector<PlotIndex>{4, 9}));
  EXPECT_EQ(markReason(2, "トマト"), "平成11年春播き：トマト");
}

}  // namespace
}  // namespace unenowa
