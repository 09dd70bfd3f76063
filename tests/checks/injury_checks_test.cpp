// The rule engine: full, most-recent and obstacle-bed checks and the verdicts.
#include "checks/injury_checks.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "domain/crops.h"
#include "tests/support/scripted_ui_services.h"

namespace unenowa {
namespace {

using test::ScriptedUiServices;
using Strings = std::vector<std::string>;

// A fixture that holds one board wired to scripted UI services, plus the plan column and one past
// season; pair and use fill them in, full, mostRecent and beds run a check, and marked reads back
// the result.
class InjuryChecks : public ::testing::Test {
 protected:
  // Puts `planned` in plot p of the plan under check (season `plan`) and
  // `past` in plot p of past season `pastSeason`.
  void pair(PlotIndex p, const std::string& planned, const std::string& past) {
    // The planned crop goes on the board as well as into plan_, so that crop colours and labels
    // can be read from the board after a check.
    state.board.setCrop(p, planned);
    plan_[slot(p)] = planned;
    past_.crops[slot(p)] = past;
  }
  void use(SeasonIndex plan, SeasonIndex pastSeason) {
    planned_ = plan;
    past_.season = pastSeason;
  }
  void full() { chkrensaku(state, plan_, past_); }
  void mostRecent() { chkrensaku0(state, planned_, plan_, past_); }
  // The chosen vegetable is read from the board's Vegetable selection, so it is whatever
  // setSelectionIndex or setSelectionText last put there.
  void beds() { chkune(state, state.board.vegetable().text(), past_); }
  // A plot counts as marked whenever its label is non-empty, so a label set before a check also
  // counts.
  std::set<PlotIndex> marked() const {
    std::set<PlotIndex> plots;
    for (PlotIndex p = 0; p < kPlotCount; ++p) {
      if (!state.board.plot(p).label.empty()) plots.insert(p);
    }
    return plots;
  }

  ScriptedUiServices ui;
  PlannerState state{ui};
  SeasonIndex planned_ = 0;
  SeasonColumn plan_{};
  PastSeason past_{};
};

// Every planting crop, plus the empty text, a name the list lacks and "なす " with a trailing blank,
// which no rule may match.
Strings allTexts() {
  Strings names(plantingCrops().begin(), plantingCrops().end());
  names.insert(names.end(), {"", "オクラ", "なす "});
  return names;
}

using Check = void (*)(PlannerState&, SeasonIndex planned, const SeasonColumn& plan,
                       const PastSeason& past);

void full(PlannerState& s, SeasonIndex, const SeasonColumn& plan, const PastSeason& past) {
  chkrensaku(s, plan, past);
}
void spring(PlannerState& s, SeasonIndex, const SeasonColumn& plan, const PastSeason& past) {
  chkrensaku1(s, plan, past);
}
void autumn(PlannerState& s, SeasonIndex, const SeasonColumn& plan, const PastSeason& past) {
  chkrensaku2(s, plan, past);
}
void mostRecent(PlannerState& s, SeasonIndex planned, const SeasonColumn& plan,
                const PastSeason& past) {
  chkrensaku0(s, planned, plan, past);
}

// Runs `check` for every (planned, past) pair and returns the marked pairs.
std::set<std::pair<std::string, std::string>> markedPairs(SeasonIndex plan, Check check) {
  std::set<std::pair<std::string, std::string>> result;
  for (const std::string& planned : allTexts()) {
    ScriptedUiServices ui;
    PlannerState s{ui};
    // One planned crop against every past text, one plot each.
    Strings pasts = allTexts();
    // The past texts are dealt out kPlotCount per round, so plot p takes pasts[i + slot(p)]; plots
    // beyond the end get "" and are padding.
    for (std::size_t i = 0; i < pasts.size(); i += kPlotCount) {
      // The same board is reused for every round, so delsyougai runs first to keep labels from the
      // last round from being counted again.
      s.board.delsyougai();
      SeasonColumn crops;
      // Only the latest past season is used, because that is the one the most-recent check
      // compares against.
      PastSeason past{pastSeasons(plan).back(), {}};
      for (PlotIndex p = 0; p < kPlotCount; ++p) {
        std::size_t at = i + slot(p);
        s.board.setCrop(p, planned);
        crops[slot(p)] = planned;
        past.crops[slot(p)] = at < pasts.size() ? pasts[at] : "";
      }
      check(s, plan, crops, past);
      for (PlotIndex p = 0; p < kPlotCount; ++p) {
        std::size_t at = i + slot(p);
        // at < pasts.size() keeps the padding plots out of the result.
        if (!s.board.plot(p).label.empty() && at < pasts.size()) {
          EXPECT_EQ(s.board.plot(p).label, planned);
          EXPECT_EQ(s.board.plot(p).labelColour, kRed);
          result.insert({planned, pasts[at]});
        }
      }
    }
    // No check may talk to the UI; messages come only from the verdict functions.
    EXPECT_TRUE(ui.calls().empty());
  }
  return result;
}

// Each mutualPlanned crop is paired with all five mutual-group crops, and each selfPlanned crop
// with itself; for example, {"馬鈴薯"} yields five pairs.
std::set<std::pair<std::string, std::string>> expectedPairs(const Strings& mutualPlanned,
                                                            const Strings& selfPlanned) {
  const Strings mutual{"なす", "トマト", "ごぼう", "馬鈴薯", "しし唐"};
  std::set<std::pair<std::string, std::string>> pairs;
  for (const auto& planned : mutualPlanned) {
    for (const auto& past : mutual) pairs.insert({planned, past});
  }
  for (const auto& crop : selfPlanned) pairs.insert({crop, crop});
  return pairs;
}

TEST(InjuryRules, FullCheckMarksExactlyTheInjuryRelation) {
  auto expected =
      expectedPairs({"なす", "トマト", "ごぼう", "馬鈴薯", "しし唐"},
                    {"里芋", "きゅうり", "白菜", "ほうれん草", "西瓜", "いんげん", "ピーマン",
                     "レタス", "メロン", "ささげ", "えんどう", "そら豆", "スナック"});
  EXPECT_EQ(markedPairs(8, full), expected);
}

TEST(InjuryRules, SpringMostRecentCheckLeavesOutSpringCarryOver) {
  auto expected = expectedPairs(
      {"なす", "トマト", "馬鈴薯", "しし唐"},
      {"里芋", "きゅうり", "白菜", "西瓜", "いんげん", "ピーマン", "メロン", "ささげ", "スナック"});
  EXPECT_EQ(markedPairs(8, spring), expected);
  EXPECT_EQ(markedPairs(8, mostRecent), expected);
}

TEST(InjuryRules, AutumnMostRecentCheckLeavesOutAutumnCarryOver) {
  auto expected = expectedPairs({"馬鈴薯"}, {"きゅうり", "白菜", "ほうれん草", "西瓜", "いんげん",
                                             "レタス", "メロン", "えんどう", "そら豆", "スナック"});
  EXPECT_EQ(markedPairs(9, autumn), expected);
  EXPECT_EQ(markedPairs(9, mostRecent), expected);
}

TEST_F(InjuryChecks, FullCheckColoursTheBoardAndMarksWithTheCrop) {
  use(8, 5);
  pair(0, "馬鈴薯", "ごぼう");
  pair(1, "きぬさや", "きぬさや");
  pair(2, "", "なす");
  pair(3, "なす", "");
  // Plot 1 starts blue and ends black, while plot 3 ends blue without being set: the full check
  // repaints crop colours itself.
  state.board.setCropColour(1, kBlue);
  full();
  // Plot 2 has a past crop but nothing planned, and plot 3 has a planned crop but no past one, so
  // neither is marked.
  EXPECT_EQ(marked(), (std::set<PlotIndex>{0}));
  EXPECT_EQ(state.board.plot(0).label, "馬鈴薯");
  EXPECT_EQ(state.board.plot(0).labelColour, kRed);
  EXPECT_EQ(state.board.plot(0).cropColour, kBlue);
  EXPECT_EQ(state.board.plot(1).cropColour, kBlack);
  EXPECT_EQ(state.board.plot(3).cropColour, kBlue);
}

TEST_F(InjuryChecks, MostRecentChecksNeitherColourNorClear) {
  use(8, 7);
  pair(0, "ごぼう", "ごぼう");  // spring carry-over: left alone
  pair(1, "きゅうり", "きゅうり");
  // Plot 5's earlier label survives, which shows that the most-recent check does not clear marks.
  state.board.setLabel(5, "earlier mark");
  mostRecent();
  EXPECT_EQ(marked(), (std::set<PlotIndex>{1, 5}));
  EXPECT_EQ(state.board.plot(1).cropColour, kBlack);  // no sikibetu

  // The same pair in an older season is marked by the full check.
  use(8, 4);
  pair(0, "ごぼう", "ごぼう");
  full();
  EXPECT_TRUE(marked().count(0));
}

TEST_F(InjuryChecks, AutumnMostRecentExamples) {
  use(9, 8);
  // なす after トマト falls under the mutual rule in the full check, but the autumn most-recent
  // relation keeps only 馬鈴薯 there, so plot 0 stays unmarked.
  pair(0, "なす", "トマト");
  pair(1, "馬鈴薯", "なす");
  mostRecent();
  EXPECT_EQ(marked(), (std::set<PlotIndex>{1}));
}

TEST_F(InjuryChecks, ObstacleBedCheckMarksWithTheChosenVegetable) {
  use(8, 5);
  state.board.setSelectionIndex(SelectionId::Vegetable, 6);  // しし唐
  // The mark takes the chosen vegetable's name whatever was planned: plot 4 and the unplanted plot
  // 5 are marked, and plot 6, with past ピーマン, is not.
  pair(4, "大根", "馬鈴薯");
  pair(5, "", "しし唐");
  pair(6, "しし唐", "ピーマン");
  beds();
  EXPECT_EQ(marked(), (std::set<PlotIndex>{4, 5}));
  EXPECT_EQ(state.board.plot(4).label, "しし唐");
  EXPECT_EQ(state.board.plot(4).labelColour, kRed);
  EXPECT_EQ(state.board.plot(4).cropColour, kBlack);  // no colouring
}

TEST_F(InjuryChecks, ObstacleBedCheckIgnoresCarryOverAndTypedNames) {
  use(9, 8);  // the most recent season of an autumn plan
  state.board.setSelectionIndex(SelectionId::Vegetable, 11);  // なす, an autumn carry-over crop
  pair(0, "", "トマト");
  beds();
  // トマト still counts here even though the autumn most-recent check would leave it out.
  EXPECT_EQ(marked(), (std::set<PlotIndex>{0}));

  state.board.delsyougai();
  // A typed text with a trailing blank matches no listed crop, so nothing is marked.
  state.board.setSelectionText(SelectionId::Vegetable, "なす ");
  beds();
  EXPECT_TRUE(marked().empty());
}

TEST_F(InjuryChecks, VerdictsJudgeAnyLabelText) {
  // No plot carries a label, so both verdicts are information messages.
  syougaimsg(state);
  syougaiunemsg(state);
  EXPECT_EQ(ui.takeCalls(), (Strings{"message[information] チェック結果: 連作障害はありません。",
                                     "message[information] チェック結果: 障害畝はありません。"}));

  state.board.setLabel(32, "7～9");  // a month text counts as well
  syougaimsg(state);
  syougaiunemsg(state);
  // Any non-empty label turns both verdicts into errors, and a beep comes between the two
  // messages.
  EXPECT_EQ(ui.takeCalls(),
            (Strings{"message[error] 障害メッセージ: 連作障害です。当該作付をやり直してください。",
                     "beep", "message[error] 障害メッセージ: 赤字のところが障害畝です。"}));
}

}  // namespace
}  // namespace unenowa
