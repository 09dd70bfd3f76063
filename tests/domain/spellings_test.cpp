// Other spellings of listed crops: which list name a typed text looks like.
#include "domain/spellings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "domain/crops.h"

namespace unenowa {
namespace {

struct SpellingCase {
  const char* name;  // the row's name in the test output
  std::string typed;
  std::string listName;  // empty: looks like no listed crop
};

void PrintTo(const SpellingCase& c, std::ostream* os) { *os << c.name; }

const SpellingCase kSpellingCases[] = {
    {"Katakana", "ナス", "なす"},
    {"Hiragana", "とまと", "トマト"},
    {"HalfWidthKatakana", "ﾄﾏﾄ", "トマト"},
    {"HalfWidthVoicedMarks", "ｷｬﾍﾞﾂ", "キャベツ"},
    {"HalfWidthSemiVoiced", "ﾋﾟｰﾏﾝ", "ピーマン"},
    {"TrailingBlank", "なす ", "なす"},
    {"LeadingFullWidthBlank", "\u3000白菜", "白菜"},
    {"BlanksAndKana", " ｲﾝｹﾞﾝ\t", "いんげん"},
    {"CommonName", "じゃがいも", "馬鈴薯"},
    {"CommonNameInKatakana", "ジャガイモ", "馬鈴薯"},
    {"CommonNameHalfWidth", "ﾆﾝｼﾞﾝ", "人参"},
    {"KanjiName", "茄子", "なす"},
    {"LongerName", "ホウレンソウ", "ほうれん草"},
    {"SnapPea", "スナップエンドウ", "スナック"},
    {"ListNameItself", "なす", ""},
    {"ListNameInKatakana", "トマト", ""},
    {"Empty", "", ""},
    {"OnlyBlanks", " \u3000", ""},
    {"UnlistedOkra", "オクラ", ""},
    {"UnlistedBitterMelon", "ゴーヤ", ""},
    {"InnerBlankIsAnotherName", "な す", ""},
    {"NotUtf8", "\x82\xC8\x82\xB7", ""},
};

class Spellings : public ::testing::TestWithParam<SpellingCase> {};

TEST_P(Spellings, LookLikeTheirListName) {
  const std::optional<std::string_view> name = lookalikeCrop(GetParam().typed);
  EXPECT_EQ(name.value_or(""), GetParam().listName);
}

INSTANTIATE_TEST_SUITE_P(Typed, Spellings, ::testing::ValuesIn(kSpellingCases),
                         [](const ::testing::TestParamInfo<SpellingCase>& row) {
                           return std::string(row.param.name);
                         });

// Every listed crop spelt in the other kana points back to itself, and never
// to another list name.
TEST(SpellingsOfTheList, EveryNameInTheOtherKanaIsItsOwn) {
  for (std::string_view name : plantingCrops()) {
    std::u32string swapped;
    std::string typed;
    for (std::size_t i = 0; i < name.size();) {
      const auto lead = static_cast<unsigned char>(name[i]);
      const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
      std::string ch(name.substr(i, length));
      // ぁ..ゖ and ァ..ヶ sit 0x60 apart; in UTF-8 both start with E3.
      if (ch.size() == 3 && ch[0] == '\xE3') {
        const unsigned code = ((static_cast<unsigned char>(ch[1]) & 0x3Fu) << 6) |
                              (static_cast<unsigned char>(ch[2]) & 0x3Fu);
        unsigned other = code;
        if (code >= 0x041 && code <= 0x096) other = code + 0x60;
        if (code >= 0x0A1 && code <= 0x0F6) other = code - 0x60;
        ch[1] = static_cast<char>(0x80 | (other >> 6));
        ch[2] = static_cast<char>(0x80 | (other & 0x3F));
      }
      typed += ch;
      i += length;
    }
    SCOPED_TRACE(typed);
    if (typed == name) continue;  // kanji only
    EXPECT_EQ(lookalikeCrop(typed).value_or(""), name);
  }
}

}  // namespace
}  // namespace unenowa
