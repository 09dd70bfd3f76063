// The ends of the planner's own messages: each tells the gardener what was
// kept and what to do next, whatever went wrong.
#include "board/season_messages.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "board/file_error.h"
#include "domain/texts.h"

namespace unenowa {
namespace {

bool endsWithOneOf(const std::string& message) {
  for (std::string_view end : texts::kOwnMessageEnds) {
    if (message.ends_with(end)) return true;
  }
  return false;
}

TEST(OwnMessageEnds, EachEndsWithWhatToDoNext) {
  for (std::string_view end : texts::kOwnMessageEnds) {
    EXPECT_TRUE(end.ends_with("ください。")) << end;
  }
}

// A file message says what stayed as it was before it says what to do.
TEST(OwnMessageEnds, EachFileClosingSaysWhatWasKept) {
  const std::string_view closings[] = {texts::kLoadStopped, texts::kCheckStopped,
                                       texts::kSaveFailedOldKept, texts::kSaveFailed,
                                       texts::kSaveRefused};
  for (std::string_view closing : closings) {
    const bool keeps = closing.find("そのままです") != std::string_view::npos ||
                       closing.find("消えていません") != std::string_view::npos;
    EXPECT_TRUE(keeps) << closing;
  }
}

TEST(SaveMessages, EveryFailureEndsWithWhatWasKeptAndWhatToDo) {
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
      const std::string message = saveFailureMessage("/田畑/平成12年春播き.txt", error, oldFileKept);
      EXPECT_TRUE(endsWithOneOf(message)) << message;
      EXPECT_EQ(message.find("変更されていません") != std::string::npos, oldFileKept) << message;
    }
  }
}

TEST(SaveMessages, AnUnknownErrorIsWordedWithItsNumberAsAnAddition) {
  EXPECT_EQ(saveFailureMessage("a.txt", {EBADF, std::generic_category()}, false),
            "「a.txt」に保存できませんでした。\n思いがけないエラーが起きました（エラー番号 " +
                std::to_string(EBADF) + "）。" + std::string(texts::kSaveFailed));
}

// A refused board names the text first, as the gardener sees it in the
// window, then the window's number; a line break in it shows as ⏎.
TEST(SaveMessages, ARefusedBoardLeadsWithTheTextAndEndsWithTheWayOut) {
  SeasonColumn crops;
  crops[16] = "なす\nトマト";
  crops[3] = "ナス\r\n";
  const FormatError::Kind kinds[] = {FormatError::Kind::NoCp932Form,
                                     FormatError::Kind::QuoteOrLineBreak,
                                     FormatError::Kind::TooLong, FormatError::Kind::ReadsAsUtf8};
  for (FormatError::Kind kind : kinds) {
    const std::string message = formatErrorMessage({kind, 16}, crops);
    EXPECT_TRUE(message.starts_with("「なす⏎トマト」と入っている作付窓（作付窓17）")) << message;
    EXPECT_TRUE(message.ends_with(texts::kSaveRefused)) << message;
  }
  EXPECT_TRUE(formatErrorMessage({FormatError::Kind::QuoteOrLineBreak, 3}, crops)
                  .starts_with("「ナス⏎」と入っている作付窓（作付窓4）"));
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
       "「f.txt」" + std::string(texts::kMixedLineEndsBefore) + "2行目（作付窓1）" +
           std::string(texts::kMixedLineEndsAfter)},
      {"Empty", {.kind = ParseError::Kind::TooFewFields, .fieldsFound = 0, .line = 0},
       "「f.txt」は作付データファイルではありません。\nファイルが空です。"},
      {"TwoLines", {.kind = ParseError::Kind::TooFewFields, .fieldsFound = 2, .line = 2},
       "「f.txt」は作付データファイルではありません。\nファイルに2行しかありません（1行目の作期の"
       "番号と、33の作付窓の野菜名で34行になります）。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(parseErrorMessage("f.txt", c.error), c.expected);
  }
}

}  // namespace
}  // namespace unenowa
