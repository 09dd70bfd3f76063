// The one UTF-8 decoder: what it takes, what it refuses, and the counting.
#include "domain/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace unenowa {
namespace {

struct Row {
  const char* name;
  std::string bytes;
  bool utf8;
};

class Utf8Decoding : public testing::TestWithParam<Row> {};

TEST_P(Utf8Decoding, TakesOnlyWellFormedUtf8) {
  const Row& row = GetParam();
  const auto codes = decodeUtf8(row.bytes);
  EXPECT_EQ(codes.has_value(), row.utf8);
  EXPECT_EQ(isUtf8(row.bytes), row.utf8);
  if (codes) {
    EXPECT_EQ(encodeUtf8(*codes), row.bytes);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Utf8Decoding,
    testing::Values(
        Row{"empty", "", true}, Row{"ascii", "abc", true}, Row{"kana_and_kanji", "なす大根", true},
        Row{"four_bytes", "\xF0\x9F\x8D\x85", true}, Row{"stray_continuation", "\x80", false},
        Row{"lead_never_used", "\xF8\x88\x80\x80\x80", false},
        Row{"overlong_slash", "\xC0\xAF", false}, Row{"overlong_three", "\xE0\x80\xAF", false},
        Row{"surrogate", "\xED\xA0\x80", false}, Row{"past_unicode", "\xF4\x90\x80\x80", false},
        Row{"cut_short", "\xE3\x81", false}, Row{"shift_jis_nasu", "\x82\xC8\x82\xB7", false}),
    [](const testing::TestParamInfo<Row>& row) { return std::string(row.param.name); });

TEST(Utf8Counting, CountsCharactersAndFindsWhereTheyStart) {
  EXPECT_EQ(utf8Length(""), 0u);
  EXPECT_EQ(utf8Length("aなす"), 3u);
  EXPECT_EQ(utf8Offset("aなす", 0), 0u);
  EXPECT_EQ(utf8Offset("aなす", 2), 4u);
  EXPECT_EQ(utf8Offset("aなす", 3), std::string("aなす").size());
  EXPECT_EQ(utf8Offset("aなす", 99), std::string("aなす").size());
}

// One line of output each: nothing in the escaped text ends a line, starts
// one, holds a tab or is not UTF-8, and the backslash itself is escaped so
// that the form reads back one way.
TEST(Utf8Escaping, KeepsEachTextOnItsLine) {
  const std::pair<std::string_view, std::string_view> rows[] = {
      {"", ""},
      {"なす.txt", "なす.txt"},
      {"x\n作付窓1\tなす.txt", "x\\n作付窓1\\tなす.txt"},
      {"a\r\nb", "a\\r\\nb"},
      {"C:\\畑\\s3.txt", "C:\\\\畑\\\\s3.txt"},
      {"\x01\x1F\x7F", "\\x01\\x1F\\x7F"},
      // Shift_JIS なす: C8 82 in its middle happens to be UTF-8 (U+0202).
      {"\x82\xC8\x82\xB7.txt", "\\x82\xC8\x82\\xB7.txt"},
      {"\xE3\x81"
       "A",
       "\\xE3\\x81A"},             // cut short
      {"\xC0\xAF", "\\xC0\\xAF"},  // overlong
      {"a\u2028b\u2029c\u0085d", "a\\u2028b\\u2029c\\u0085d"},
      {"\xF0\x9F\x8D\x85", "\xF0\x9F\x8D\x85"},
  };
  for (const auto& [text, escaped] : rows) {
    EXPECT_EQ(escapedForLine(text), escaped) << text;
    EXPECT_TRUE(isUtf8(escapedForLine(text))) << text;
  }
}

}  // namespace
}  // namespace unenowa
