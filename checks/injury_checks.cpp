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

// The texts no rule could see, under the sentence that says so, and what to do.
std::string uncomparedList(std::string_view uncompared) {
  std::string text(texts::kSpellingIntro);
  text += '\n';
  text += uncompared;
  text += "\n\n";
  text += texts::kSpellingAdvice;
  return text;
}

// After an injury verdict: 野菜名の確認.
void listUncompared(PlannerState& s, std::string_view uncompared) {
  if (uncompared.empty()) return;
  s.ui.message(uncomparedList(uncompared), texts::kSpellingTitle, MessageIcon::Information);
}

// Instead of a clean verdict: clean only among the names that were compared.
void cleanAmongCompared(PlannerState& s, std::string_view verdict, std::string_view uncompared) {
  std::string text(verdict);
  text += '\n';
  text += texts::kUncomparedBut;
  text += uncomparedList(uncompared);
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

void syougaimsg(PlannerState& s, std::string_view uncompared) {
  if (anyLabelText(s.board)) {
    s.ui.message(texts::kInjuryFound, texts::kInjuryFoundTitle, MessageIcon::Error);
    listUncompared(s, uncompared);
  } else if (!uncompared.empty()) {
    cleanAmongCompared(s, texts::kNoInjuryAmongCompared, uncompared);
  } else {
    s.ui.message(texts::kNoInjury, texts::kResultTitle, MessageIcon::Information);
  }
}

void syougaiunemsg(PlannerState& s, std::string_view uncompared) {
  if (anyLabelText(s.board)) {
    s.ui.beep();
    s.ui.message(texts::kBedsFound, texts::kInjuryFoundTitle, MessageIcon::Error);
    listUncompared(s, uncompared);
  } else if (!uncompared.empty()) {
    cleanAmongCompared(s, texts::kNoBedsAmongCompared, uncompared);
  } else {
    s.ui.message(texts::kNoBeds, texts::kResultTitle, MessageIcon::Information);
  }
}

}  // namespace unenowa
