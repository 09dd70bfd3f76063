// The scripted services must catch a test that forgot to script an answer.
#include "tests/support/scripted_ui_services.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace unenowa::test {
namespace {

TEST(ScriptedUiServices, FailsOnCallsWithoutAnswerAndOnUnusedAnswers) {
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedUiServices ui;
        EXPECT_FALSE(ui.askYesNo("q", "t"));
      },
      "unexpected call with no answer queued: yesno t: q");
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedUiServices ui;
        ui.answerYesNo(true);
        EXPECT_EQ(ui.chooseOpenFile("open", {}), "");  // a yes/no answer is no file
        EXPECT_TRUE(ui.askYesNo("q", "t"));            // ...and it is still there
      },
      "unexpected call with no answer queued: open open");
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedUiServices ui;
        ui.answerSaveFile("/x");
      },
      "1 queued answer(s) never asked for");
}

}  // namespace
}  // namespace unenowa::test
