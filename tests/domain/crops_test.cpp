// The crop catalogue and the injury relation, checked against the catalogue
// written out here a second time, name by name with its injury group.
#include "domain/crops.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace unenowa {
namespace {

// Models the injury relation the tests expect: None crops never injure, any Mutual crop after any
// Mutual crop injures, and a Self crop injures only after the same crop.
enum class Group { None, Mutual, Self };

// The catalogue as a table of name and injury group, in planting-list order.
const std::vector<std::pair<std::string, Group>>& catalogue() {
  // Built once on first call and shared by every test; entry i must match plantingCrops()[i], so
  // reordering rows breaks the order test.
  static const std::vector<std::pair<std::string, Group>> table{
      {"いちご", Group::None},       {"いんげん", Group::Self},   {"えんどう", Group::Self},
      {"かぶら", Group::None},       {"かぼちゃ", Group::None},   {"からし菜", Group::None},
      {"カリフラワー", Group::None}, {"きぬさや", Group::None},   {"キャベツ", Group::None},
      {"きゅうり", Group::Self},     {"ごぼう", Group::Mutual},   {"小松菜", Group::None},
      {"ささげ", Group::Self},       {"さつまいも", Group::None}, {"里芋", Group::Self},
      {"山東菜", Group::None},       {"しし唐", Group::Mutual},   {"しゅんぎく", Group::None},
      {"西瓜", Group::Self},         {"スナック", Group::Self},   {"そら豆", Group::Self},
      {"大根", Group::None},         {"たまねぎ", Group::None},   {"チンゲン菜", Group::None},
      {"とうもろこし", Group::None}, {"トマト", Group::Mutual},   {"なす", Group::Mutual},
      {"人参", Group::None},         {"ねぎ", Group::None},       {"野沢菜", Group::None},
      {"白菜", Group::Self},         {"馬鈴薯", Group::Mutual},   {"ピーマン", Group::Self},
      {"ブロッコリー", Group::None}, {"ほうれん草", Group::Self}, {"水菜", Group::None},
      {"メロン", Group::Self},       {"レタス", Group::Self},     {"わけぎ", Group::None},
  };
  return table;
}

// Linear search by exact text, so any name not in the table, such as one with a trailing blank,
// gets None and is expected never to injure.
Group groupOf(const std::string& name) {
  for (const auto& [n, g] : catalogue()) {
    if (n == name) return g;
  }
  return Group::None;
}

TEST(CropCatalogue, PlantingListIsTheCatalogueInOrder) {
  auto crops = plantingCrops();
  // Asserting the size first stops the test before the loop could index past the end of either
  // list.
  ASSERT_EQ(crops.size(), catalogue().size());
  for (std::size_t i = 0; i < crops.size(); ++i) EXPECT_EQ(crops[i], catalogue()[i].first) << i;
}

TEST(CropCatalogue, InjuryListIsTheEighteenTargetsInItsOwnOrder) {
  const std::vector<std::string> expected{
      "いんげん", "えんどう", "きゅうり", "ごぼう",     "ささげ", "里芋",
      "しし唐",   "西瓜",     "スナック", "そら豆",     "トマト", "なす",
      "白菜",     "馬鈴薯",   "ピーマン", "ほうれん草", "メロン", "レタス"};
  auto list = injuryCrops();
  // Comparing whole vectors checks the order of the injury list as well as its members.
  ASSERT_EQ(std::vector<std::string>(list.begin(), list.end()), expected);
  for (const auto& [name, group] : catalogue()) {
    // An injury crop is one whose group is Mutual or Self.
    EXPECT_EQ(isInjuryCrop(name), group != Group::None) << name;
  }
}

TEST(CropCatalogue, CausesInjuryMatchesTheGroupsForEveryPair) {
  std::vector<std::string> names;
  for (const auto& row : catalogue()) names.push_back(row.first);
  // Texts outside the catalogue: empty, typed okra, なす with a trailing blank,
  // and a half-width katakana tomato.
  names.insert(names.end(), {"", "オクラ", "なす ", "ﾄﾏﾄ"});
  // Every ordered pair is checked, including the four outside texts, so 42 names give 1764 checks.
  for (const auto& planned : names) {
    for (const auto& past : names) {
      Group gp = groupOf(planned);
      // For example ごぼう after 馬鈴薯 is Mutual after Mutual, so true; ピーマン after なす is Self after a
      // different crop, so false; ピーマン after ピーマン is true.
      bool expected = (gp == Group::Mutual && groupOf(past) == Group::Mutual) ||
                      (gp == Group::Self && planned == past);
      EXPECT_EQ(causesInjury(planned, past), expected) << planned << " after " << past;
    }
  }
}

TEST(CropCatalogue, NamedInjuryCases) {
  struct Case {
    const char* planned;
    const char* past;
    bool injured;
  };
  // These expectations are written out by hand rather than derived through groupOf, so they also
  // check the group table.
  const Case cases[] = {
      {"馬鈴薯", "ごぼう", true},      {"ごぼう", "なす", true},
      {"ピーマン", "なす", false},     {"なす", "ピーマン", false},
      {"ピーマン", "ピーマン", true},  {"きぬさや", "きぬさや", false},
      {"えんどう", "スナック", false}, {"なす ", "なす", false},
      {"なす", "なす ", false},        {"", "", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(causesInjury(c.planned, c.past), c.injured) << c.planned << " after " << c.past;
  }
}

TEST(CropCatalogue, CarryOverLists) {
  const std::set<std::string> spring{"ごぼう", "えんどう", "そら豆", "ほうれん草", "レタス"};
  const std::set<std::string> autumn{"なす",     "トマト", "ごぼう", "しし唐",
                                     "ピーマン", "里芋",   "ささげ"};
  for (const auto& [name, group] : catalogue()) {
    // The flag picks the spring list when true and the autumn list when false; ごぼう is in both.
    EXPECT_EQ(isCarryOverCrop(name, true), spring.count(name) == 1) << name;
    EXPECT_EQ(isCarryOverCrop(name, false), autumn.count(name) == 1) << name;
  }
  // Matching is exact, so a trailing blank makes the name unknown.
  EXPECT_FALSE(isCarryOverCrop("ごぼう ", true));
  EXPECT_FALSE(isCarryOverCrop("", false));
}

}  // namespace
}  // namespace unenowa
