// The season-file reader reads in one pass with a table of CP932 characters;
// these tests hold it to the C library's conversion and to a plain reference
// reader, on every short byte sequence and on every small change of the seed
// files the fuzzers start from.
#include <gtest/gtest.h>
#include <iconv.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "files/cp932.h"
#include "fuzz/season_format_reference.h"
#include "tests/support/temp_dir.h"

namespace unenowa {
namespace {

using namespace std::literals;

// The C library's own reading of CP932 bytes, without any table.
std::optional<std::string> libraryFromCp932(std::string_view bytes) {
  iconv_t cd = iconv_open("UTF-8", "CP932");
  EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1));
  std::string out(bytes.size() * 4 + 4, '\0');
  char* in = const_cast<char*>(bytes.data());
  std::size_t inLeft = bytes.size();
  char* to = out.data();
  std::size_t outLeft = out.size();
  const std::size_t rc = iconv(cd, &in, &inLeft, &to, &outLeft);
  iconv_close(cd);
  if (rc == static_cast<std::size_t>(-1)) return std::nullopt;
  out.resize(out.size() - outLeft);
  return out;
}

std::string hex(std::string_view bytes) {
  std::string text;
  for (const char c : bytes) {
    char cell[4];
    std::snprintf(cell, sizeof cell, "%02X ", static_cast<unsigned char>(c));
    text += cell;
  }
  return text;
}

TEST(Cp932Table, DecodesEveryOneAndTwoByteInputAsTheLibraryDoes) {
  std::string bytes;
  for (int a = 0; a < 256; ++a) {
    bytes.assign(1, static_cast<char>(a));
    ASSERT_EQ(fromCp932(bytes), libraryFromCp932(bytes)) << hex(bytes);
    for (int b = 0; b < 256; ++b) {
      bytes.assign({static_cast<char>(a), static_cast<char>(b)});
      ASSERT_EQ(fromCp932(bytes), libraryFromCp932(bytes)) << hex(bytes);
    }
  }
}

TEST(Cp932Table, DecodesLongerTextsAsTheLibraryDoes) {
  // Lead bytes at the end, before the bytes that close a field, between two
  // characters; one-byte characters around two-byte ones.
  const std::string_view cases[] = {
      "\x82\xC8\x82\xB7"sv,
      "\x82\xC8\x82"sv,
      "\x82\""sv,
      "\x82\n"sv,
      "\x82\r\n"sv,
      "\x82,"sv,
      "\xB6\xCC\xDE\x82\xC8"sv,
      "a\x81\x60z"sv,
      "\xFB\xFC\x87\x40"sv,
      "\x80\xA0\xFD\xFE\xFF"sv,
      "\x81\x7F"sv,
      "\x81\xFD"sv,
      "\xEF\xBB\xBF"sv,
      "\xE3\x81\x82"sv,
      "\x82\xC8\x00\x82\xB7"sv,
  };
  for (const std::string_view bytes : cases) {
    EXPECT_EQ(fromCp932(bytes), libraryFromCp932(bytes)) << hex(bytes);
  }
  // A text far longer than a crop name, past the decoder's short buffer.
  std::string longText;
  for (int i = 0; i < 500; ++i) longText += "\x94\x6E\x97\xE9\x8F\x92\xB6";
  EXPECT_EQ(fromCp932(longText), libraryFromCp932(longText));
  longText += '\x82';
  EXPECT_EQ(fromCp932(longText), std::nullopt);
}

std::string describe(const std::variant<SeasonRecord, ParseError>& reading) {
  if (const auto* record = std::get_if<SeasonRecord>(&reading)) {
    std::string text = "season " + std::to_string(record->season.number()) + ":";
    for (const auto& crop : record->crops) text += " [" + crop + "]";
    for (const auto& dropped : record->droppedAfterQuote) {
      text += " dropped " + std::to_string(dropped.at.field) + "/" +
              std::to_string(dropped.at.line) + " [" + dropped.bytes + "]";
    }
    return text;
  }
  const auto& error = std::get<ParseError>(reading);
  return "error " + std::to_string(static_cast<int>(error.kind)) + " found " +
         std::to_string(error.fieldsFound) + " field " + std::to_string(error.faultyField) +
         " line " + std::to_string(error.line) + " text [" + error.text + "]";
}

// Every seed file whole, cut short at each byte, without each byte, and with
// each byte replaced by one that the reader's rules or CP932 treat apart.
TEST(SeasonFileReader, ReadsEverySmallChangeOfTheSeedFilesAsTheReferenceDoes) {
  const std::string_view replacements =
      "\"\r\n, \t\x00"
      "a7-\x81\x82\x9F\xE0\xEF\xFC\xFD\xFF\x80\xA0\xB6\xBB\xBF\xE3\x40\x7F"sv;
  int inputs = 0;
  auto check = [&inputs](const std::string& name, const std::string& bytes) {
    ++inputs;
    const auto fast = parseSeasonFile(bytes);
    const auto plain = reference::parseSeasonFile(bytes);
    EXPECT_TRUE(reference::sameReading(fast, plain))
        << name << ": " << hex(bytes) << "\n fast:  " << describe(fast)
        << "\n plain: " << describe(plain);
  };
  for (const auto& entry : std::filesystem::directory_iterator(UNENOWA_FUZZ_CORPUS)) {
    const std::string name = entry.path().filename().string();
    const std::string bytes = test::readBytes(entry.path().string());
    check(name, bytes);
    for (std::size_t at = 0; at < bytes.size(); ++at) {
      check(name + " cut at " + std::to_string(at), bytes.substr(0, at));
      check(name + " without " + std::to_string(at), bytes.substr(0, at) + bytes.substr(at + 1));
      for (const char c : replacements) {
        std::string changed = bytes;
        changed[at] = c;
        check(name + " changed at " + std::to_string(at), changed);
      }
    }
  }
  EXPECT_GT(inputs, 1000);
}

}  // namespace
}  // namespace unenowa
