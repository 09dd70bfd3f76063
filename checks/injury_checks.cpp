// The injury checks and their verdicts.
#include "checks/injury_checks.h"

#include <string>

#include "domain/texts.h"

namespace unenowa {
namespace {

SeasonColumn plan(const PlannerState& s) {
  SeasonColumn crops;
  for (PlotIndex p = 0; p < kPlotCount; ++p) {
    crops[slot(p)] = s.tables.plandata(p, s.tables.jikkounendo);
  }
  return crops;
}

// Marks plots whose planned crop the past season under check injures, each
// with the season and the crop that grew there.
void markInjured(PlannerState& s, CarryOver carryOver) {
  const SeasonColumn past = s.tables.kakodataColumn(s.tables.datanendo);
  for (PlotIndex p : injuredPlots(plan(s), past, carryOver)) {
    s.board.syougai(p, markReason(s.tables.datanendo, past[slot(p)]));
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

void chkrensaku(PlannerState& s) {
  s.board.sikibetu();
  markInjured(s, CarryOver::None);
}

void chkrensaku0(PlannerState& s) {
  if (carryOverBefore(s.tables.jikkounendo) == CarryOver::SpringPlan) {
    chkrensaku1(s);
  } else {
    chkrensaku2(s);
  }
}

void chkrensaku1(PlannerState& s) { markInjured(s, CarryOver::SpringPlan); }

void chkrensaku2(PlannerState& s) { markInjured(s, CarryOver::AutumnPlan); }

void chkune(PlannerState& s) {
  const SeasonColumn past = s.tables.kakodataColumn(s.tables.datanendo);
  for (PlotIndex p : unsuitablePlots(s.board.vegetable().text(), past)) {
    s.board.syougaiune(p, markReason(s.tables.datanendo, past[slot(p)]));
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
