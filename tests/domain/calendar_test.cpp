// The cultivation calendar.
#include "domain/calendar.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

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

TEST(Calendar, EveryCropHasItsSowingAndHarvestMonths) {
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

// Month numbers 1 to 12 without a leading zero, "～" between the ends of a
// range and an ASCII comma between ranges. The tilde is written as its bytes
// (U+FF5E): the wave dash U+301C looks just like it.
bool isMonthText(std::string_view text) {
  static const std::regex grammar = [] {
    const std::string month = "(1[0-2]|[1-9])";
    const std::string range = month + "(\xEF\xBD\x9E" + month + ")?";
    return std::regex(range + "(," + range + ")*");
  }();
  return std::regex_match(text.begin(), text.end(), grammar);
}

TEST(Calendar, EveryMonthTextFollowsTheGrammar) {
  for (std::string_view crop : plantingCrops()) {
    EXPECT_TRUE(isMonthText(*sowingMonths(crop))) << crop << " sowing " << *sowingMonths(crop);
    EXPECT_TRUE(isMonthText(*harvestMonths(crop))) << crop << " harvest " << *harvestMonths(crop);
  }
}

}  // namespace
}  // namespace unenowa
