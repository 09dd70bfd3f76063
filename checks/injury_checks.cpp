// The injury checks and their verdicts.
#include "checks/injury_checks.h"

#include <string>

#include "domain/texts.h"

namespace unenowa {
namespace {

// Marks plots whose planned crop the past season under check injures, each
// with the season and the crop that grew there.
void markInjured(PlannerState& s, const SeasonColumn& plan, const PastSeason& past,
                 CarryOver carryOver) {
  for (PlotIndex p : injuredPlots(plan, past.crops, carryOver)) {
    s.board.syougai(p, markReason(past.season, past.crops[slot(p)]));
  }
}

bool anyLabelText(const GardenBoard& board) {
  for (PlotIndex p = 0; p < kPlotCount; ++p) {
    if (!board.plot(p).label.empty()) return true;
  }
  return false;
}

// The list of texts no rule could see, then what to do about them where they
// stand: on the screen, in the past seasons' files, or both.
std::string listWithAdvice(const Uncompared& uncompared) {
  std::string text(uncompared.list);
  text += "\n";
  if (uncompared.onScreen) {
    text += '\n';
    text += texts::kSpellingAdviceScreen;
  }
  if (uncompared.inFiles) {
    text += '\n';
    text += texts::kSpellingAdviceFiles;
  }
  return text;
}

// After an injury verdict: 野菜名の確認.
void listUncompared(PlannerState& s, const Uncompared& uncompared) {
  if (uncompared.count == 0) return;
  std::string text(texts::kSpellingIntro);
  text += '\n';
  text += listWithAdvice(uncompared);
  s.ui.message(text, texts::kSpellingTitle, MessageIcon::Information);
}

// Instead of a clean verdict: first what was not checked, then that the rest
// is clean.
void cleanElsewhere(PlannerState& s, std::string_view elsewhere, const Uncompared& uncompared) {
  std::string text(texts::kUncomparedCountBefore);
  text += std::to_string(uncompared.count);
  text += texts::kUncomparedCountAfter;
  text += elsewhere;
  text += "\n\n";
  text += listWithAdvice(uncompared);
  s.ui.message(text, texts::kResultTitle, MessageIcon::Exclamation);
}

}  // namespace

void chkrensaku(PlannerState& s, const SeasonColumn& plan, const PastSeason& past) {
  s.board.sikibetu();
  markInjured(s, plan, past, CarryOver::None);
}

void chkrensaku0(PlannerState& s, SeasonIndex planned, const SeasonColumn& plan,
                 const PastSeason& past) {
  if (carryOverBefore(planned) == CarryOver::SpringPlan) {
    chkrensaku1(s, plan, past);
  } else {
    chkrensaku2(s, plan, past);
  }
}

void chkrensaku1(PlannerState& s, const SeasonColumn& plan, const PastSeason& past) {
  markInjured(s, plan, past, CarryOver::SpringPlan);
}

void chkrensaku2(PlannerState& s, const SeasonColumn& plan, const PastSeason& past) {
  markInjured(s, plan, past, CarryOver::AutumnPlan);
}

void chkune(PlannerState& s, std::string_view chosen, const PastSeason& past) {
  for (PlotIndex p : unsuitablePlots(chosen, past.crops)) {
    s.board.syougaiune(p, markReason(past.season, past.crops[slot(p)]));
  }
}

void syougaimsg(PlannerState& s, const Uncompared& uncompared) {
  if (anyLabelText(s.board)) {
    s.ui.message(texts::kInjuryFound, texts::kInjuryFoundTitle, MessageIcon::Error);
    listUncompared(s, uncompared);
  } else if (uncompared.count > 0) {
    cleanElsewhere(s, texts::kNoInjuryElsewhere, uncompared);
  } else {
    s.ui.message(texts::kNoInjury, texts::kResultTitle, MessageIcon::Information);
  }
}

void syougaiunemsg(PlannerState& s, const Uncompared& uncompared) {
  if (anyLabelText(s.board)) {
    s.ui.beep();
    s.ui.message(texts::kBedsFound, texts::kInjuryFoundTitle, MessageIcon::Error);
    listUncompared(s, uncompared);
  } else if (uncompared.count > 0) {
    cleanElsewhere(s, texts::kNoBedsElsewhere, uncompared);
  } else {
    s.ui.message(texts::kNoBeds, texts::kResultTitle, MessageIcon::Information);
  }
}

}  // namespace unenowa
