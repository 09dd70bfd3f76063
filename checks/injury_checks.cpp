// The injury checks and their verdicts.
#include "checks/injury_checks.h"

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

// Marks plots whose planned crop the past crop injures, except crops that may
// still stand from that season.
void markInjured(PlannerState& s, bool skipCarryOver, bool spring) {
  for (PlotIndex p = 0; p < kPlotCount; ++p) {
    const std::string& crop = planned(s, p);
    if (skipCarryOver && isCarryOverCrop(crop, spring)) continue;
    if (causesInjury(crop, past(s, p))) s.board.syougai(p);
  }
}

bool anyLabelText(const GardenBoard& board) {
  for (PlotIndex p = 0; p < kPlotCount; ++p) {
    if (!board.plot(p).label.empty()) return true;
  }
  return false;
}

}  // namespace

void chkrensaku(PlannerState& s) {
  s.board.sikibetu();
  markInjured(s, false, false);
}

void chkrensaku0(PlannerState& s) {
  if (isSpring(s.tables.jikkounendo)) {
    chkrensaku1(s);
  } else {
    chkrensaku2(s);
  }
}

void chkrensaku1(PlannerState& s) { markInjured(s, true, true); }

void chkrensaku2(PlannerState& s) { markInjured(s, true, false); }

void chkune(PlannerState& s) {
  for (PlotIndex p = 0; p < kPlotCount; ++p) {
    // The chosen text is read afresh for every plot.
    if (causesInjury(s.board.vegetable().text(), past(s, p))) s.board.syougaiune(p);
  }
}

void syougaimsg(PlannerState& s) {
  if (anyLabelText(s.board)) {
    s.ui.message(texts::kInjuryFound, texts::kInjuryFoundTitle, MessageIcon::Error);
  } else {
    s.ui.message(texts::kNoInjury, texts::kResultTitle, MessageIcon::Information);
  }
}

void syougaiunemsg(PlannerState& s) {
  if (anyLabelText(s.board)) {
    s.ui.beep();
    s.ui.message(texts::kBedsFound, texts::kInjuryFoundTitle, MessageIcon::Error);
  } else {
    s.ui.message(texts::kNoBeds, texts::kResultTitle, MessageIcon::Information);
  }
}

}  // namespace unenowa
