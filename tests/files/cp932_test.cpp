// CP932 conversion: exact bytes, one-way mappings refused, bad bytes refused.
#include "files/cp932.h"

#include <gtest/gtest.h>

namespace unenowa {
namespace {

TEST(Cp932, RoundTripsWithExactBytes) {
  struct Case {
    const char* text;
    const char* bytes;
  };
  const Case cases[] = {
      {"なす", "\x82\xC8\x82\xB7"},
      {"～", "\x81\x60"},  // U+FF5E, the month range sign
      {"7～9",
       "7\x81\x60"
       "9"},
      {"馬鈴薯", "\x94\x6E\x97\xE9\x8F\x92"},
      {"ｶﾌﾞ", "\xB6\xCC\xDE"},     // half-width katakana: one byte each
      {"①Ⅰ", "\x87\x40\x87\x54"},  // NEC special characters
      {"髙", "\xFB\xFC"},          // IBM extension
      {"＼", "\x81\x5F"},
      {"a,b c", "a,b c"},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(toCp932(c.text), std::string(c.bytes)) << c.text;
    EXPECT_EQ(fromCp932(c.bytes), std::string(c.text)) << c.text;
  }
}

TEST(Cp932, CharactersThatWouldNotComeBackHaveNoForm) {
  // Each is encoded by the C library without an error but decodes as another
  // character; U+00A5 and U+203E become plain ASCII.
  for (const char* text : {"〜", "−", "‖", "¢", "£", "¬", "—", "¥", "‾", "なす〜"}) {
    EXPECT_EQ(toCp932(text), std::nullopt) << text;
  }
  for (const char* text : {"🍅", "한", "\xFF\xFE", "\xE3\x81"}) {  // not in CP932, or not UTF-8
    EXPECT_EQ(toCp932(text), std::nullopt) << text;
  }
}

TEST(Cp932, InvalidOrTruncatedBytesAreRefused) {
  for (const char* bytes : {"\x80", "\xA0", "\xFD", "\x82", "\x85\x40", "ok\x82"}) {
    EXPECT_EQ(fromCp932(bytes), std::nullopt) << bytes;
  }
}

}  // namespace
}  // namespace unenowa
