// Fixed crop tables and the injury relation over them.
#include "domain/crops.h"

#include <algorithm>
#include <array>

namespace unenowa {
namespace {

using namespace std::string_view_literals;

// The same 39 names as the calendar table, in the same order; plantingCrops hands this array out
// as a span without copying it.
constexpr std::array kPlantingCrops{
    "いちご"sv,   "いんげん"sv,     "えんどう"sv,   "かぶら"sv,       "かぼちゃ"sv,
    "からし菜"sv, "カリフラワー"sv, "きぬさや"sv,   "キャベツ"sv,     "きゅうり"sv,
    "ごぼう"sv,   "小松菜"sv,       "ささげ"sv,     "さつまいも"sv,   "里芋"sv,
    "山東菜"sv,   "しし唐"sv,       "しゅんぎく"sv, "西瓜"sv,         "スナック"sv,
    "そら豆"sv,   "大根"sv,         "たまねぎ"sv,   "チンゲン菜"sv,   "とうもろこし"sv,
    "トマト"sv,   "なす"sv,         "人参"sv,       "ねぎ"sv,         "野沢菜"sv,
    "白菜"sv,     "馬鈴薯"sv,       "ピーマン"sv,   "ブロッコリー"sv, "ほうれん草"sv,
    "水菜"sv,     "メロン"sv,       "レタス"sv,     "わけぎ"sv,
};

// Holds the same 18 names as the mutual and self groups below taken together, so isInjuryCrop
// agrees with membership in this list.
constexpr std::array kInjuryCrops{
    "いんげん"sv, "えんどう"sv, "きゅうり"sv, "ごぼう"sv,     "ささげ"sv, "里芋"sv,
    "しし唐"sv,   "西瓜"sv,     "スナック"sv, "そら豆"sv,     "トマト"sv, "なす"sv,
    "白菜"sv,     "馬鈴薯"sv,   "ピーマン"sv, "ほうれん草"sv, "メロン"sv, "レタス"sv,
};

// Any of these injures any of them, itself included.
constexpr std::array kMutualGroup{"なす"sv, "トマト"sv, "ごぼう"sv, "馬鈴薯"sv, "しし唐"sv};

// Each of these injures only itself.
constexpr std::array kSelfGroup{
    "里芋"sv,   "きゅうり"sv, "白菜"sv,   "ほうれん草"sv, "西瓜"sv,   "いんげん"sv, "ピーマン"sv,
    "レタス"sv, "メロン"sv,   "ささげ"sv, "えんどう"sv,   "そら豆"sv, "スナック"sv,
};

// Tested against the planned crop before a spring plan; ごぼう also stands in the autumn list, so it
// is exempt before either plan.
constexpr std::array kSpringCarryOver{"ごぼう"sv, "えんどう"sv, "そら豆"sv, "ほうれん草"sv,
                                      "レタス"sv};

constexpr std::array kAutumnCarryOver{"なす"sv,     "トマト"sv, "ごぼう"sv, "しし唐"sv,
                                      "ピーマン"sv, "里芋"sv,   "ささげ"sv};

// Plain linear search with byte-for-byte comparison; the lists are short and fixed.
template <std::size_t N>
bool contains(const std::array<std::string_view, N>& list, std::string_view name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

}  // namespace

std::span<const std::string_view> plantingCrops() { return kPlantingCrops; }

std::span<const std::string_view> injuryCrops() { return kInjuryCrops; }

// Membership in either group, compared byte for byte; 大根, in neither group, gives false.
bool isInjuryCrop(std::string_view name) {
  return contains(kMutualGroup, name) || contains(kSelfGroup, name);
}

// A mutual-group plan is injured by any mutual-group past crop, such as トマト after なす. A self-group
// plan is injured only by itself, so いんげん after えんどう is not. Any other plan is never injured.
bool causesInjury(std::string_view planned, std::string_view past) {
  if (contains(kMutualGroup, planned)) return contains(kMutualGroup, past);
  return contains(kSelfGroup, planned) && planned == past;
}

// The flag alone selects between the spring and the autumn list.
bool isCarryOverCrop(std::string_view name, bool spring) {
  return spring ? contains(kSpringCarryOver, name) : contains(kAutumnCarryOver, name);
}

}  // namespace unenowa
