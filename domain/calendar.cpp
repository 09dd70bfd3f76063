// The cultivation calendar, one row per crop of the planting list.
#include "domain/calendar.h"

#include <algorithm>
#include <array>

namespace unenowa {
namespace {

// One calendar entry; sowing and harvest are month texts kept as written and never parsed, so a
// range such as 11～3 reaches the caller unchanged.
struct CalendarRow {
  std::string_view crop;
  std::string_view sowing;
  std::string_view harvest;
};

// The rows follow the planting list's order, one for each of its 39 names, so every name a
// planting window offers has a row here.
constexpr std::array<CalendarRow, 39> kCalendar{{
    {"いちご", "10", "5～6"},
    {"いんげん", "4,8", "6～7,10"},
    {"えんどう", "10～11", "5～6"},
    {"かぶら", "3～5,9～10", "5～7,10～12"},
    {"かぼちゃ", "5", "7～8"},
    {"からし菜", "3～5,9～10", "5～7,11～2"},
    {"カリフラワー", "7～8", "11～12"},
    {"きぬさや", "10～11", "5～6"},
    {"キャベツ", "8～10", "11～3"},
    {"きゅうり", "5", "7～8"},
    {"ごぼう", "5,9", "9～12"},
    {"小松菜", "3～6,9～11", "5～7,10～1"},
    {"ささげ", "5～6", "7～9"},
    {"さつまいも", "5", "9～10"},
    {"里芋", "3～4", "9～11"},
    {"山東菜", "4～6,9～11", "5～7,10～12"},
    {"しし唐", "5", "7～9"},
    {"しゅんぎく", "3,9～10", "5～6,12～2"},
    {"西瓜", "4～5", "7～8"},
    {"スナック", "10～11", "5～6"},
    {"そら豆", "10～11", "5～6"},
    {"大根", "3,9～10", "5～6,11～1"},
    {"たまねぎ", "9～10", "5～6"},
    {"チンゲン菜", "4～8", "5～11"},
    {"とうもろこし", "4～5", "7～8"},
    {"トマト", "5", "7～9"},
    {"なす", "5", "7～9"},
    {"人参", "3,8～9", "6～7,11～1"},
    {"ねぎ", "3～5", "7～8,11～12"},
    {"野沢菜", "9～10", "11～12"},
    {"白菜", "8～9", "11～12"},
    {"馬鈴薯", "2～3,8", "6,11"},
    {"ピーマン", "5", "7～9"},
    {"ブロッコリー", "7～8", "11～12"},
    {"ほうれん草", "2～5,9～10", "11～3"},
    {"水菜", "8～9", "11～2"},
    {"メロン", "5", "7～8"},
    {"レタス", "8～11", "3～4,11～12"},
    {"わけぎ", "8～9", "11～3"},
}};

// Linear search for the first row whose name equals `crop` byte for byte; a name spelled another
// way, ナス for なす, finds nothing. The pointer refers to the static table, so it stays valid for the
// whole run.
const CalendarRow* findRow(std::string_view crop) {
  auto it = std::find_if(kCalendar.begin(), kCalendar.end(),
                         [crop](const CalendarRow& row) { return row.crop == crop; });
  return it == kCalendar.end() ? nullptr : &*it;
}

}  // namespace

// The returned view points into the table's literals and so never dangles; nothing means the name
// has no row.
std::optional<std::string_view> sowingMonths(std::string_view crop) {
  if (const CalendarRow* row = findRow(crop)) return row->sowing;
  return std::nullopt;
}

std::optional<std::string_view> harvestMonths(std::string_view crop) {
  if (const CalendarRow* row = findRow(crop)) return row->harvest;
  return std::nullopt;
}

}  // namespace unenowa
