// Folding a typed crop text to the planting-list name it stands for.
#include "domain/spellings.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "domain/crops.h"
#include "domain/utf8.h"

namespace unenowa {
namespace {

using namespace std::string_view_literals;

// Common names a home gardener writes for a listed crop, keyed in their folded
// form (hiragana for kana, no blanks), as fold() leaves them.
constexpr std::array<std::pair<std::string_view, std::string_view>, 46> kCommonNames{{
    {"じゃがいも"sv, "馬鈴薯"sv},
    {"ばれいしょ"sv, "馬鈴薯"sv},
    {"馬鈴しょ"sv, "馬鈴薯"sv},
    {"にんじん"sv, "人参"sv},
    {"だいこん"sv, "大根"sv},
    {"さといも"sv, "里芋"sv},
    {"すいか"sv, "西瓜"sv},
    {"ししとう"sv, "しし唐"sv},
    {"ししとうがらし"sv, "しし唐"sv},
    {"獅子唐"sv, "しし唐"sv},
    {"そらまめ"sv, "そら豆"sv},
    {"空豆"sv, "そら豆"sv},
    {"蚕豆"sv, "そら豆"sv},
    {"はくさい"sv, "白菜"sv},
    {"ほうれんそう"sv, "ほうれん草"sv},
    {"こまつな"sv, "小松菜"sv},
    {"かぶ"sv, "かぶら"sv},
    {"蕪"sv, "かぶら"sv},
    {"玉ねぎ"sv, "たまねぎ"sv},
    {"玉葱"sv, "たまねぎ"sv},
    {"ちんげんさい"sv, "チンゲン菜"sv},
    {"青梗菜"sv, "チンゲン菜"sv},
    {"からしな"sv, "からし菜"sv},
    {"胡瓜"sv, "きゅうり"sv},
    {"茄子"sv, "なす"sv},
    {"なすび"sv, "なす"sv},
    {"南瓜"sv, "かぼちゃ"sv},
    {"牛蒡"sv, "ごぼう"sv},
    {"さつま芋"sv, "さつまいも"sv},
    {"薩摩芋"sv, "さつまいも"sv},
    {"甘藷"sv, "さつまいも"sv},
    {"苺"sv, "いちご"sv},
    {"葱"sv, "ねぎ"sv},
    {"長ねぎ"sv, "ねぎ"sv},
    {"春菊"sv, "しゅんぎく"sv},
    {"みずな"sv, "水菜"sv},
    {"のざわな"sv, "野沢菜"sv},
    {"さんとうさい"sv, "山東菜"sv},
    {"隠元"sv, "いんげん"sv},
    {"いんげんまめ"sv, "いんげん"sv},
    {"豌豆"sv, "えんどう"sv},
    {"すなっくえんどう"sv, "スナック"sv},
    {"すなっぷえんどう"sv, "スナック"sv},
    {"絹さや"sv, "きぬさや"sv},
    {"分葱"sv, "わけぎ"sv},
    {"ぶろっこり"sv, "ブロッコリー"sv},
}};

// Half-width katakana U+FF61..U+FF9F as their full-width forms.
constexpr std::u32string_view kHalfWidthKana =
    U"。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホ"
    U"マミムメモヤユヨラリルレロワン゛゜";
constexpr char32_t kHalfVoiced = 0xFF9E;
constexpr char32_t kHalfSemiVoiced = 0xFF9F;
constexpr std::u32string_view kVoiceable = U"カキクケコサシスセソタチツテトハヒフヘホ";
constexpr std::u32string_view kSemiVoiceable = U"ハヒフヘホ";

bool isBlank(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000'; }

// The text with the blanks around it dropped, half-width katakana made
// full-width (a following sound mark joins its kana) and katakana made
// hiragana: one form for every way of writing the same kana.
std::string fold(std::string_view text) {
  const std::optional<std::u32string> codes = decodeUtf8(text);
  if (!codes) return std::string(text);
  std::u32string_view rest(*codes);
  while (!rest.empty() && isBlank(rest.front())) rest.remove_prefix(1);
  while (!rest.empty() && isBlank(rest.back())) rest.remove_suffix(1);
  std::u32string out;
  for (std::size_t i = 0; i < rest.size(); ++i) {
    char32_t c = rest[i];
    if (c >= 0xFF61 && c <= 0xFF9F) {
      c = kHalfWidthKana[c - 0xFF61];
      const char32_t mark = i + 1 < rest.size() ? rest[i + 1] : 0;
      if (mark == kHalfVoiced && c == U'ウ') {
        c = U'ヴ', ++i;
      } else if (mark == kHalfVoiced && kVoiceable.find(c) != std::u32string_view::npos) {
        c += 1, ++i;
      } else if (mark == kHalfSemiVoiced && kSemiVoiceable.find(c) != std::u32string_view::npos) {
        c += 2, ++i;
      }
    }
    if (c >= 0x30A1 && c <= 0x30F6) c -= 0x60;  // katakana to hiragana
    out += c;
  }
  return encodeUtf8(out);
}

}  // namespace

std::optional<std::string_view> lookalikeCrop(std::string_view text) {
  const std::span<const std::string_view> names = plantingCrops();
  if (std::find(names.begin(), names.end(), text) != names.end()) return std::nullopt;
  const std::string folded = fold(text);
  if (folded.empty()) return std::nullopt;
  for (std::string_view name : names) {
    if (fold(name) == folded) return name;
  }
  for (const auto& [common, name] : kCommonNames) {
    if (common == folded) return name;
  }
  return std::nullopt;
}

}  // namespace unenowa
