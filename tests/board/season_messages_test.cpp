// Wording the season-file messages: what is named, in which order, and how
// each message ends.
#include "board/season_messages.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "domain/texts.h"
#include "files/file_error.h"
#include "tests/support/own_message_ends.h"

namespace unenowa {
namespace {

// Accepts a message that ends with any one of the endings in test::kOwnMessageEnds, tried in turn,
// and returns false when none of them matches.
bool endsWithOneOf(const std::string& message) {
  for (std::string_view end : test::kOwnMessageEnds) {
    if (message.ends_with(end)) return true;
  }
  return false;
}

TEST(SaveMessages, EveryFailureEndsWithWhatWasKeptAndWhatToDo) {
  // The program's own FileFault codes and plain errno values are both covered; EBADF stands for a
  // code with no wording of its own, as the next test shows.
  const std::error_code errors[] = {
      make_error_code(FileFault::NotRegularFile), make_error_code(FileFault::TooLarge),
      make_error_code(FileFault::ReadOnly),       {ELOOP, std::generic_category()},
      {ENOENT, std::generic_category()},          {EACCES, std::generic_category()},
      {EISDIR, std::generic_category()},          {ENOSPC, std::generic_category()},
      {ENAMETOOLONG, std::generic_category()},    {EIO, std::generic_category()},
      {EBADF, std::generic_category()},           make_error_code(FileFault::UnsafeLink),
  };
  for (const std::error_code& error : errors) {
    for (bool oldFileKept : {false, true}) {
      const std::string message =
          saveFailureMessage("/田畑/平成12年春播き.txt", error, oldFileKept);
      EXPECT_TRUE(endsWithOneOf(message)) << message;
      // The phrase saying the old file was not changed must appear exactly when oldFileKept is
      // true, and must be absent in the other case.
      EXPECT_EQ(message.find("変更されていません") != std::string::npos, oldFileKept) << message;
    }
  }
}

// EBADF gets the general unexpected-problem sentence instead of its errno number, then
// kSaveFailed, because oldFileKept is false.
TEST(SaveMessages, AnUnknownErrorIsWordedWithoutItsNumber) {
  EXPECT_EQ(saveFailureMessage("a.txt", {EBADF, std::generic_category()}, false),
            "「a.txt」に保存できませんでした。\n思いがけない問題が起きました。" +
                std::string(texts::kSaveFailed));
}

// A refused board names the text first, as the gardener sees it in the
// window, then the window's number; a line break in it shows as ⏎. The way
// out names the window again, and for a quote says to take it out.
TEST(SaveMessages, ARefusedBoardLeadsWithTheTextAndEndsWithTheWayOut) {
  // Indices are zero-based, so slot 16 is named 作付窓17, slot 3 is named 作付窓4 and slot 21 is named
  // 作付窓22.
  SeasonColumn crops;
  crops[16] = "なす\nトマト";
  // A CR LF pair is expected to show as a single ⏎, not as two.
  crops[3] = "ナス\r\n";
  crops[21] = "な\"す";
  // This is the ending for a text with no quote. It is expected for every kind, QuoteOrLineBreak
  // included, since slot 16 holds only a line break.
  const std::string mend =
      "\n\n何も保存していません。画面はそのままです。作付窓17の野菜名を直して"
      "から、もう一度「データの保存」を押してください。";
  const FormatError::Kind kinds[] = {
      FormatError::Kind::NoCp932Form,  FormatError::Kind::QuoteOrLineBreak,
      FormatError::Kind::NulCharacter, FormatError::Kind::TooLarge,
      FormatError::Kind::ReadsAsUtf8,  FormatError::Kind::ReadsBackOtherwise};
  for (FormatError::Kind kind : kinds) {
    const std::string message = formatErrorMessage({kind, 16}, crops);
    EXPECT_TRUE(message.starts_with("「なす⏎トマト」（作付窓17）")) << message;
    EXPECT_TRUE(message.ends_with(mend)) << message;
  }
  EXPECT_TRUE(formatErrorMessage({FormatError::Kind::QuoteOrLineBreak, 3}, crops)
                  .starts_with("「ナス⏎」（作付窓4）"));
  // With a quote in the text, the ending switches to telling the gardener to delete the quote, so
  // the way out depends on the text as well as on the kind.
  EXPECT_EQ(formatErrorMessage({FormatError::Kind::QuoteOrLineBreak, 21}, crops),
            "「な\"す」（作付窓22）" + std::string(texts::kQuoteOrLineBreak) +
                "\n\n何も保存していません。画面はそのままです。"
                "作付窓22の野菜名から二重引用符（\"）を消してから、"
                "もう一度「データの保存」を押してください。");
}

// Read messages end where the caller adds its closing: each kind names the
// line as an editor shows it next to the planting window, and a kind the
// gardener can mend in an editor says how.
TEST(ReadMessages, ALineIsNamedAsTheEditorAndTheWindowShowIt) {
  struct Case {
    const char* name;
    ParseError error;
    std::string expected;
  };
  const Case cases[] = {
      {"BadBytesInAPlot",
       {.kind = ParseError::Kind::BadBytes, .faultyField = 5, .line = 6},
       "「f.txt」の6行目（作付窓5）" + std::string(texts::kBadBytes)},
      {"BadBytesInTheSeasonLine",
       {.kind = ParseError::Kind::BadBytes, .faultyField = 0, .line = 1},
       "「f.txt」の1行目（作期の番号）" + std::string(texts::kBadBytes)},
      {"MixedLineEnds",
       {.kind = ParseError::Kind::MixedLineEnds, .faultyField = 1, .line = 2},
       "「f.txt」は、改行コードがそろっていません。2行目（作付窓1）の行末が、それより前の行と"
       "違います。\nテキストエディターで改行コードを「CRLF（Windows）」にそろえて保存し直して"
       "ください。"},
      {"Empty",
       {.kind = ParseError::Kind::TooFewFields, .fieldsFound = 0, .line = 0},
       "「f.txt」は作付データファイルではありません。\nファイルが空です。"},
      {"NoNumberOnTheFirstLine",
       {.kind = ParseError::Kind::NotWholeNumber, .text = "なす"},
       "「f.txt」は作付データファイルではありません。\n1行目が「なす」で、作期の番号（0から21"
       "までの数）になっていません。"},
      {"SeasonNameOnTheFirstLine",
       {.kind = ParseError::Kind::NotWholeNumber, .text = "平成12年春播き"},
       "「f.txt」は作付データファイルではありません。\n1行目が「平成12年春播き」で、作期の番号"
       "（0から21までの数）になっていません。\n「平成12年春播き」の作期の番号は「4」です。"
       "テキストエディターで1行目を「4」に直して保存し直してください。"},
      {"LastSeasonNameOnTheFirstLine",
       {.kind = ParseError::Kind::NotWholeNumber, .text = "平成20年秋播き"},
       "「f.txt」は作付データファイルではありません。\n1行目が「平成20年秋播き」で、作期の番号"
       "（0から21までの数）になっていません。\n「平成20年秋播き」の作期の番号は「21」です。"
       "テキストエディターで1行目を「21」に直して保存し直してください。"},
      {"EmptyFirstLine",
       {.kind = ParseError::Kind::NotWholeNumber, .text = ""},
       "「f.txt」は作付データファイルではありません。\n1行目が空で、作期の番号（0から21までの"
       "数）になっていません。"},
      {"TwoLines",
       {.kind = ParseError::Kind::TooFewFields, .fieldsFound = 2, .line = 2},
       "「f.txt」は作付データファイルではありません。\nファイルに2行しかありません（1行目の作期の"
       "番号と、33の作付窓の野菜名で34行になります）。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Only the file name and the error are passed, and the message is compared whole, so any extra
    // ending would fail the case.
    EXPECT_EQ(parseErrorMessage("f.txt", c.error), c.expected);
  }
}

// The places of dropped text: a dozen, then how many more.
TEST(ReadMessages, DroppedTextNamesADozenPlacesThenHowManyMore) {
  // Each case pairs a count of places with the tail expected after the named ones: 13 places leave
  // 1 unnamed, and 33 leave 21.
  const struct {
    int places;
    const char* more;
  } cases[] = {
      {1, ""}, {12, ""}, {13, "\nほかに1か所あります。"}, {33, "\nほかに21か所あります。"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.places);
    std::vector<DroppedText> places;
    std::string named;
    // Field f sits on line f+1, after the season line. Only the first 12 places are named in the
    // expected text, joined by 、, and the rest are only counted.
    for (int f = 1; f <= c.places; ++f) {
      places.push_back({.at = {.field = f, .line = f + 1}, .bytes = "x"});
      if (f > 12) continue;
      if (f > 1) named += "、";
      named += std::to_string(f + 1) + "行目（作付窓" + std::to_string(f) + "）の「x」";
    }
    EXPECT_EQ(droppedTextMessage("f.txt", places),
              "「f.txt」" + std::string(texts::kDroppedTextBefore) + named + c.more +
                  std::string(texts::kDroppedTextAfter));
  }
}

}  // namespace
}  // namespace unenowa
