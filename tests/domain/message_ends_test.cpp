// The ends of the planner's own messages: each tells the gardener what was
// kept and what to do next, whatever went wrong.
#include <gtest/gtest.h>

#include <string_view>

#include "domain/texts.h"
#include "tests/support/own_message_ends.h"

namespace unenowa {
namespace {

TEST(OwnMessageEnds, EachEndsWithWhatToDoNext) {
  for (std::string_view end : test::kOwnMessageEnds) {
    EXPECT_TRUE(end.ends_with("ください。")) << end;
  }
}

// A file message says, in one phrase, that the screen stayed as it was, after
// a blank line, before it says what to do.
TEST(OwnMessageEnds, EachFileClosingSaysTheScreenIsUnchanged) {
  const std::string_view closings[] = {texts::kLoadStopped,     texts::kCheckStopped,
                                       texts::kBedCheckStopped, texts::kSaveFailedOldKept,
                                       texts::kSaveFailed,      texts::kSaveRefused};
  for (std::string_view closing : closings) {
    EXPECT_TRUE(closing.starts_with("\n\n")) << closing;
    EXPECT_NE(closing.find("画面はそのままです"), std::string_view::npos) << closing;
  }
}

// The way out names the button to press before what to choose in the dialog
// it opens.
TEST(OwnMessageEnds, TheButtonComesBeforeTheChoice) {
  const std::string_view closings[] = {texts::kLoadStopped, texts::kSaveFailedOldKept,
                                       texts::kSaveFailed};
  for (std::string_view closing : closings) {
    const std::size_t press = closing.find("を押して");
    const std::size_t choose = closing.find("選んでください。");
    ASSERT_NE(press, std::string_view::npos) << closing;
    ASSERT_NE(choose, std::string_view::npos) << closing;
    EXPECT_LT(press, choose) << closing;
  }
}

// Advice on names the check could not compare never costs the plan on the
// screen: it is saved, under the planned season's name and not over the
// past season's file the save dialog starts from, before anything is loaded.
TEST(OwnMessageEnds, TheSpellingAdviceSavesThePlanBeforeLoading) {
  const std::string_view advice = texts::kSpellingAdviceFiles;
  const std::size_t save = advice.find(
      "「データの保存」を押し、今の計画を、「実行年度」で選んでいる"
      "作期の名前のファイル");
  const std::size_t rename = advice.find("名前を書き直してください");
  const std::size_t load = advice.find("を「データの読込み」で読み込み");
  ASSERT_NE(save, std::string_view::npos);
  ASSERT_NE(rename, std::string_view::npos);
  ASSERT_NE(load, std::string_view::npos);
  EXPECT_LT(save, rename);
  EXPECT_LT(rename, load);
  EXPECT_NE(advice.find("置き換わります"), std::string_view::npos);
  EXPECT_NE(advice.find("もう一度チェック"), std::string_view::npos);
}

// Text the reader dropped is kept by copying it elsewhere before a save over
// the file; a note added to a planting window would take its crop out of
// every check, so the advice never leads there.
TEST(OwnMessageEnds, TheDroppedTextAdviceKeepsItOutOfThePlantingWindows) {
  const std::string_view advice = texts::kDroppedTextAfter;
  EXPECT_EQ(advice.find("作付窓に書き足してから"), std::string_view::npos);
  const std::size_t lost = advice.find("ファイルからなくなります");
  const std::size_t copy = advice.find("別のファイルなどに写しておいてください");
  ASSERT_NE(lost, std::string_view::npos);
  ASSERT_NE(copy, std::string_view::npos);
  EXPECT_LT(lost, copy);
}

}  // namespace
}  // namespace unenowa
