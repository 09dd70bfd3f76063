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
// screen: it is saved before anything is loaded.
TEST(OwnMessageEnds, TheSpellingAdviceSavesThePlanBeforeLoading) {
  const std::string_view advice = texts::kSpellingAdviceFiles;
  const std::size_t save = advice.find("「データの保存」で今の計画を保存");
  const std::size_t load = advice.find("を「データの読込み」で読み込み");
  ASSERT_NE(save, std::string_view::npos);
  ASSERT_NE(load, std::string_view::npos);
  EXPECT_LT(save, load);
  EXPECT_NE(advice.find("置き換わります"), std::string_view::npos);
  EXPECT_NE(advice.find("もう一度チェック"), std::string_view::npos);
}

}  // namespace
}  // namespace unenowa
