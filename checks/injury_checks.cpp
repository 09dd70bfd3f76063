// The injury checks and their verdicts.
#include "checks/injury_checks.h"

#include <string>

#include "domain/crops.h"
#include "domain/texts.h"

namespace unenowa {
namespace {

const std::string& planned(const PlannerState& s, PlotIndex p) {
  return s.tables.plandata(p, s.tables.jikkounendo);
}

const std::string& past(const PlannerState& s, PlotIndex p) {
  return s.tables.kakodata(p, s.tables.datanendo);
}

// Which crops may still stand from the past season under check, and so are
// left out of it.
enum class CarryOver { None, SpringPlan, AutumnPlan };

bool standsOver(std::string_view crop, CarryOver carryOver) {
  return carryOver != CarryOver::None && isCarryOverCrop(crop, carryOver == CarryOver::SpringPlan);
}

// Why plot p is marked: the past season under check and what grew there.
std::string markReason(const PlannerState& s, PlotIndex p) {
  std::string why(seasonName(s.tables.datanendo));
  why += texts::kMarkReasonSeparator;
  why += past(s, p);
  return why;
}

// Marks plots whose planned crop the past crop injures.
void markInjured(PlannerState& s, CarryOver carryOver) {
  for (PlotIndex p = 0; p < kPlotCount; ++p) {
    const std::string& crop = planned(s, p);
    if (standsOver(crop, carryOver)) continue;
    if (causesInjury(crop, past(s, p))) s.board.syougai(p, markReason(s, p));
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
  if (isSpring(s.tables.jikkounendo)) {
    chkrensaku1(s);
  } else {
    chkrensaku2(s);
  }
}

void chkrensaku1(PlannerState& s) { markInjured(s, CarryOver::SpringPlan); }

void chkrensaku2(PlannerState& s) { markInjured(s, CarryOver::AutumnPlan); }

void chkune(PlannerState& s) {
  for (PlotIndex p = 0; p < kPlotCount; ++p) {
    // The chosen text is read afresh for every plot.
    if (unsuitableBed(s.board.vegetable().text(), past(s, p))) {
      s.board.syougaiune(p, markReason(s, p));
    }
  }
}

bool unsuitableBed(std::string_view chosen, std::string_view past) {
  // No carry-over exception: the most recent season counts like the older ones.
  return causesInjury(chosen, past);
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
