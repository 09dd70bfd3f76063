// The cultivation calendar.
#include "domain/calendar.h"

#include <gtest/gtest.h>

#include "domain/crops.h"

namespace unenowa {
namespace {

TEST(Calendar, EveryPlantingCropHasBothMonthsAndNothingElseHas) {
  for (std::string_view crop : plantingCrops()) {
    EXPECT_TRUE(sowingMonths(crop).has_value()) << crop;
    EXPECT_TRUE(harvestMonths(crop).has_value()) << crop;
  }
  for (std::string_view other : {"", "オクラ", "なす ", " なす"}) {
    EXPECT_FALSE(sowingMonths(other).has_value()) << other;
    EXPECT_FALSE(harvestMonths(other).has_value()) << other;
  }
}

TEST(Calendar, MonthTextsAsTabled) {
  struct Row {
    const char* crop;
    const char* sowing;
    const char* harvest;
  };
  const Row rows[] = {
      {"いちご", "10", "5～6"},
      {"馬鈴薯", "2～3,8", "6,11"},
      {"小松菜", "3～6,9～11", "5～7,10～1"},
      {"しゅんぎく", "3,9～10", "5～6,12～2"},
      {"ほうれん草", "2～5,9～10", "11～3"},
      {"レタス", "8～11", "3～4,11～12"},
      {"わけぎ", "8～9", "11～3"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(sowingMonths(r.crop), r.sowing) << r.crop;
    EXPECT_EQ(harvestMonths(r.crop), r.harvest) << r.crop;
  }
}

TEST(Calendar, RangesUseFullWidthTildeAndRangesAsciiComma) {
  // "～" is U+FF5E (EF BD 9E), not the wave dash U+301C (E3 80 9C).
  EXPECT_EQ(*harvestMonths("いちご"),
            "5\xEF\xBD\x9E"
            "6");
  for (std::string_view crop : plantingCrops()) {
    for (auto text : {*sowingMonths(crop), *harvestMonths(crop)}) {
      EXPECT_EQ(text.find("\xE3\x80\x9C"), std::string_view::npos) << crop;
      EXPECT_EQ(text.find("\xEF\xBC\x8C"), std::string_view::npos) << crop;  // full-width comma
    }
  }
}

}  // namespace
}  // namespace unenowa
