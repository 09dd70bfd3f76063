// The season file's bytes: exactly what the writer writes, the reader's
// field and season-line rules, texts a gardener types that are never taken for
// UTF-8, and the season a damaged file's first line names.
#include "files/season_format.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "domain/crops.h"
#include "domain/utf8.h"
#include "files/cp932.h"
#include "files/utf8_sniff.h"
#include "tests/support/season_bytes.h"

namespace unenowa {
namespace {

using test::column;
using test::emptyPlots;
using Strings = std::vector<std::string>;

std::string emptyLines(int count) {
  std::string lines;
  for (int i = 0; i < count; ++i) lines += "\r\n";
  return lines;
}

TEST(SeasonFileFormat, WritesTheExactCp932Bytes) {
  auto bytes = formatSeasonFile(4, column({{0, "なす"}, {2, "7～9"}, {32, "a,b"}}));
  std::string expected =
      "4\r\n\"\x82\xC8\x82\xB7\"\r\n\"\"\r\n\"7\x81\x60"
      "9\"\r\n" +
      emptyPlots(29) + "\"a,b\"\r\n";
  EXPECT_EQ(std::get<std::string>(bytes), expected);

  auto empty = formatSeasonFile(21, SeasonColumn{});
  EXPECT_EQ(std::get<std::string>(empty), "21\r\n" + emptyPlots(33));
}

TEST(SeasonFileFormat, RefusesTextsTheFileCannotHold) {
  struct Case {
    const char* text;
    FormatError::Kind kind;
  };
  const Case cases[] = {
      {"な\"す", FormatError::Kind::QuoteOrLineBreak},
      {"な\r\nす", FormatError::Kind::QuoteOrLineBreak},
      {"なす\n", FormatError::Kind::QuoteOrLineBreak},
      {"7〜9", FormatError::Kind::NoCp932Form},
      {"トマト🍅", FormatError::Kind::NoCp932Form},
      {"¥", FormatError::Kind::NoCp932Form},
  };
  for (const Case& c : cases) {
    auto result = formatSeasonFile(5, column({{0, "なす"}, {17, c.text}}));
    ASSERT_TRUE(std::holds_alternative<FormatError>(result)) << c.text;
    EXPECT_EQ(std::get<FormatError>(result).kind, c.kind) << c.text;
    EXPECT_EQ(std::get<FormatError>(result).plot, 17) << c.text;
  }
}

TEST(SeasonFileParse, ReadsBackWhatWasWritten) {
  SeasonColumn crops =
      column({{0, "なす"}, {1, " 前後に空白 "}, {5, "a,b"}, {9, "ｶﾌﾞ①"}, {32, "7～9"}});
  auto parsed = parseSeasonFile(std::get<std::string>(formatSeasonFile(9, crops)));
  ASSERT_TRUE(std::holds_alternative<SeasonRecord>(parsed));
  EXPECT_EQ(std::get<SeasonRecord>(parsed).season, SeasonIndex(9));
  EXPECT_EQ(std::get<SeasonRecord>(parsed).crops, crops);
  EXPECT_EQ(std::get<SeasonRecord>(parsed).crops[0], "なす");  // equal to the catalogue's name
}

// Each row: the text after the season line (written in CP932), and the first
// plots it gives. Empty lines are added after each body, so missing plots read
// as empty texts. Line ends are CR LF throughout; other kinds are in LineEnds.
TEST(SeasonFileParse, FieldRules) {
  struct Case {
    std::string body;
    Strings plots;
  };
  const Case cases[] = {
      {"\"なす\"", {"なす"}},
      {"  \t \"なす\"", {"なす"}},  // blanks and tabs before a field
      {"\"なす\"  junk\r\n\"トマト\"",
       {"なす", "トマト"}},                         // the rest of a quoted field is dropped
      {"\"a,b\"", {"a,b"}},                         // a comma inside quotes
      {"  なす   \r\nトマト", {"なす", "トマト"}},  // unquoted: trailing blanks go
      {"なす\t", {"なす\t"}},                       // ...but not a trailing tab
      {"　なす", {"　なす"}},                       // a full-width blank is text
      {"\r\n\"\"\r\nx", {"", "", "x"}},             // an empty line is an empty text
      // A quoted field runs to the next quote, and the rest of its line is
      // dropped, quotes and all: what the writer once wrote for 大根"青首.
      {"\"大根\"青首\"\"\r\n\"なす\"", {"大根", "なす"}},
      {"\"大根\"青首\"\r\n\"なす\"", {"大根", "なす"}},
      {"\"a\"b\"x\"\r\nd", {"a", "d"}},  // a quote after a line's only field
      {"\"a\"\"b\"", {"a"}},
      // No limit on a text's length.
      {"\"" + std::string(41, 'a') + "\"", {std::string(41, 'a')}},
      {"ミニトマト（支柱あり、わき芽かきは週に一度、雨の前に。実が割れたら収穫を早めに）",
       {"ミニトマト（支柱あり、わき芽かきは週に一度、雨の前に。実が割れたら収穫を早めに）"}},
  };
  for (const Case& c : cases) {
    auto parsed = parseSeasonFile("7\r\n" + toCp932(c.body).value() + "\r\n" + emptyLines(40));
    ASSERT_TRUE(std::holds_alternative<SeasonRecord>(parsed)) << c.body;
    const SeasonRecord& record = std::get<SeasonRecord>(parsed);
    EXPECT_EQ(record.season, SeasonIndex(7));
    Strings got(record.crops.begin(), record.crops.begin() + static_cast<long>(c.plots.size()));
    EXPECT_EQ(got, c.plots) << c.body;
    for (std::size_t p = c.plots.size(); p < record.crops.size(); ++p) {
      EXPECT_EQ(record.crops[p], "") << c.body << " plot " << p;
    }
  }
}

TEST(SeasonFileParse, SeasonLineForms) {
  struct Case {
    std::string first;
    SeasonIndex season;  // kNoSeason (-1): refused
  };
  const Case cases[] = {{"0", 0},
                        {"21", 21},
                        {"04", 4},
                        {"  5  ", 5},
                        {"\"6\"", 6},
                        {"22", -1},
                        {"-1", -1},
                        {"4.0", -1},
                        {"4.5", -1},
                        {"", -1},
                        {"+4", -1},
                        {"四", -1},
                        {"99999999999999999999999", -1}};
  for (const Case& c : cases) {
    auto parsed = parseSeasonFile(c.first + "\r\n" + emptyPlots(33));
    if (c.season < 0) {
      EXPECT_TRUE(std::holds_alternative<ParseError>(parsed)) << c.first;
    } else {
      ASSERT_TRUE(std::holds_alternative<SeasonRecord>(parsed)) << c.first;
      EXPECT_EQ(std::get<SeasonRecord>(parsed).season, c.season);
    }
  }
}

TEST(SeasonFileParse, IgnoresEverythingAfterTheLastPlot) {
  auto parsed =
      parseSeasonFile("3\r\n" + emptyPlots(32) + "\"last\"\r\n\"extra\"\r\n\x80\x82 junk\",");
  ASSERT_TRUE(std::holds_alternative<SeasonRecord>(parsed));
  EXPECT_EQ(std::get<SeasonRecord>(parsed).crops[32], "last");

  // Without a final line end the last field still counts.
  auto unterminated = parseSeasonFile("3\r\n" + emptyPlots(32) + "\"\x82\xC8\x82\xB7\"");
  ASSERT_TRUE(std::holds_alternative<SeasonRecord>(unterminated));
  EXPECT_EQ(std::get<SeasonRecord>(unterminated).crops[32], "なす");
}

// Texts a gardener types or picks: a file the planner wrote with any of them
// reads back, never taken for UTF-8.
struct PlannerText {
  std::string name;
  std::string text;
};
void PrintTo(const PlannerText& c, std::ostream* out) { *out << c.name; }

class PlannerFileIsNotUtf8 : public ::testing::TestWithParam<PlannerText> {};

// The text in pieces of a crop name's length, one a plot from `first` on,
// every `step` plots.
SeasonColumn spread(const std::string& text, PlotIndex first, PlotIndex step) {
  constexpr std::size_t kPieceLength = 40;
  SeasonColumn crops;
  std::size_t p = static_cast<std::size_t>(first);
  for (std::size_t i = 0; i < text.size(); p += static_cast<std::size_t>(step)) {
    const std::size_t end = i + utf8Offset(std::string_view(text).substr(i), kPieceLength);
    crops.at(p) = text.substr(i, end - i);
    i = end;
  }
  return crops;
}

TEST_P(PlannerFileIsNotUtf8, ReadsBackAsWritten) {
  const std::string& text = GetParam().text;
  for (const SeasonColumn& crops : {spread(text, 0, 1), spread(text, 7, 5)}) {
    const std::string bytes = std::get<std::string>(formatSeasonFile(12, crops));
    EXPECT_FALSE(looksLikeUtf8(bytes));
    auto parsed = parseSeasonFile(bytes);
    ASSERT_TRUE(std::holds_alternative<SeasonRecord>(parsed));
    EXPECT_EQ(std::get<SeasonRecord>(parsed).crops, crops);
  }
}

std::vector<PlannerText> plannerTexts() {
  std::vector<PlannerText> rows = {
      {"Hiragana",
       "ぁあぃいぅうぇえぉおかがきぎくぐけげこごさざしじすずせぜそぞただちぢっつづてでとど"
       "なにぬねのはばぱひびぴふぶぷへべぺほぼぽまみむめもゃやゅゆょよらりるれろゎわゐゑをん"},
      {"Katakana",
       "ァアィイゥウェエォオカガキギクグケゲコゴサザシジスズセゼソゾタダチヂッツヅテデトド"
       "ナニヌネノハバパヒビピフブプヘベペホボポマミムメモャヤュユョヨラリルレロヮワヰヱヲンヴヵヶ"
       "ー"},
      {"TypedKana", "きゃべつ"},
      {"Kanji", "茄子胡瓜南瓜玉葱人参牛蒡蕪韮葱蒟蒻茗荷蕗薤苺蓮根"},
      {"KanjiAndDigits", "大根2列目"},
      {"HalfWidthNasu", "ﾅｽ"},
      {"HalfWidthTomato", "ﾄﾏﾄ"},
      {"HalfWidthKabu", "ｶﾌﾞ"},
      {"HalfWidthDegree", "ﾂｰ"},
      {"HalfWidthAll", "｡｢｣､･ｦｧｨｩｪｫｬｭｮｯｰｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾅﾆﾇﾈﾉﾊﾋﾌﾍﾎﾏﾐﾑﾒﾓﾔﾕﾖﾗﾘﾙﾚﾛﾜﾝﾞﾟ"},
      {"NecSpecial", "①②⑳ⅠⅡⅩ㈱㈲№℡∑"},
      {"IbmExtension", "髙﨑德彅ⅰⅱ￢"},
      {"Symbols", "×÷±°§¶ΑΩαωАЯая"},
      {"FullWidth", "ＡＢＣ１２３（）"},
      {"Ascii", "tomato 1"},
  };
  std::size_t i = 0;
  for (std::string_view crop : plantingCrops()) {
    rows.push_back({"Catalogue" + std::to_string(i++), std::string(crop)});
  }
  return rows;
}

INSTANTIATE_TEST_SUITE_P(GardenerTexts, PlannerFileIsNotUtf8, ::testing::ValuesIn(plannerTexts()),
                         [](const ::testing::TestParamInfo<PlannerText>& row) {
                           return row.param.name;
                         });

// Every character CP932 has, alone, doubled, and before the characters that
// most often follow one, as the field of a written file.
TEST(PlannerFileIsNotUtf8Exhaustive, NoCp932CharacterOrCommonPairIsTakenForUtf8) {
  std::vector<std::string> characters;
  for (int b = 0xA1; b <= 0xDF; ++b) characters.push_back(std::string(1, static_cast<char>(b)));
  for (int lead = 0x81; lead <= 0xFC; ++lead) {
    if (lead > 0x9F && lead < 0xE0) continue;
    for (int trail = 0x40; trail <= 0xFC; ++trail) {
      if (trail == 0x7F) continue;
      std::string bytes{static_cast<char>(lead), static_cast<char>(trail)};
      std::optional<std::string> text = fromCp932(bytes);
      if (text && toCp932(*text) == bytes) characters.push_back(bytes);
    }
  }
  ASSERT_GT(characters.size(), 9000u);
  const std::string followers[] = {"",
                                   toCp932("ー").value(),
                                   toCp932("あ").value(),
                                   toCp932("ア").value(),
                                   toCp932("菜").value(),
                                   toCp932("①").value(),
                                   "1"};
  int mistaken = 0;
  for (const std::string& c : characters) {
    for (const std::string& next : followers) {
      for (const std::string& field : {c + next, c + c + next}) {
        if (looksLikeUtf8("\"" + field + "\"\r\n") && ++mistaken <= 5) {
          ADD_FAILURE() << "taken for UTF-8: " << fromCp932(field).value_or("?");
        }
      }
    }
  }
  EXPECT_EQ(mistaken, 0);
}

// --- Line ends -----------------------------------------------------------
// The season a file was meant to hold, read from its first line alone,
// whatever else is wrong with it; nothing for a first line that names none.
TEST(FirstLineSeason, NamesTheSeasonOfADamagedFileOnly) {
  const struct {
    const char* name;
    std::string bytes;
    std::optional<SeasonIndex> season;
  } cases[] = {
      {"a whole file", test::seasonBytes(7, {{0, "なす"}}), SeasonIndex(7)},
      {"too few lines", "6\r\n", SeasonIndex(6)},
      {"an unclosed quote", "12\r\n\"\x82\xC8\x82\xB7\r\n", SeasonIndex(12)},
      {"UTF-8 with a byte-order mark",
       "\xEF\xBB\xBF"
       "5\n\"なす\"\n",
       SeasonIndex(5)},
      {"LF line ends", "21\n", SeasonIndex(21)},
      {"the number in quotes", "\"3\"\r\n", SeasonIndex(3)},
      {"out of range", "22\r\n", std::nullopt},
      {"negative", "-1\r\n", std::nullopt},
      {"a memo", "7月の予定\n", std::nullopt},
      {"a number and more", "7,8\r\n", std::nullopt},
      {"empty", "", std::nullopt},
      {"an empty first line", "\r\n4\r\n", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(firstLineSeason(c.bytes), c.season) << c.name;
  }
}

}  // namespace
}  // namespace unenowa
