// The names the messages give a text, a planting window and its bed.
#include "domain/names.h"

#include <gtest/gtest.h>

#include <string>

namespace unenowa {
namespace {

TEST(Names, QuotedTextsAndPlantingWindows) {
  EXPECT_EQ(quoted("なす"), "「なす」");
  EXPECT_EQ(quoted(""), "「」");
  EXPECT_EQ(plotName(0), "作付窓1");
  EXPECT_EQ(plotName(32), "作付窓33");
}

// Three windows to a bed: the six beds across, then the five upright ones.
TEST(Names, BedsAsTheGardenerSeesThem) {
  const struct {
    PlotIndex plot;
    const char* bed;
  } cases[] = {
      {0, "上から1番目の横の畝"},  {2, "上から1番目の横の畝"},  {3, "上から2番目の横の畝"},
      {17, "上から6番目の横の畝"}, {18, "左から1番目の縦の畝"}, {20, "左から1番目の縦の畝"},
      {21, "左から2番目の縦の畝"}, {32, "左から5番目の縦の畝"},
  };
  for (const auto& c : cases) EXPECT_EQ(bedName(c.plot), c.bed) << c.plot;
  EXPECT_EQ(bedOf(kPlotCount - 1), kBedCount - 1);
}

}  // namespace
}  // namespace unenowa
