// The check commands: preconditions, then the four past seasons one by one.
#include "checks/check_sequence.h"

#include <string>

#include "board/load_save.h"
#include "board/season_file.h"
#include "checks/injury_checks.h"
#include "domain/texts.h"

namespace unenowa {
namespace {

bool vegetableChosen(const PlannerState& s) { return s.board.vegetable().index() != -1; }

// One step of the sequence: asks for season m's file, reads it and checks it.
// False when the sequence must end (cancelled, or the file could not be read).
bool checkPastSeason(PlannerState& s, SeasonIndex m, bool first, bool last) {
  std::string prompt(first ? texts::kPromptFirst : texts::kPromptNext);
  prompt += seasonName(m);
  prompt += texts::kPromptSuffix;
  s.ui.message(prompt, vegetableChosen(s) ? texts::kPromptBedsTitle : texts::kPromptCheckTitle,
               MessageIcon::Information);
  FileOpen(s);
  if (s.tables.fname.empty()) return false;
  if (!inputpsd(s)) return false;
  if (!vegetableChosen(s)) {
    if (last) {
      chkrensaku0(s);
      syougaimsg(s);
    } else {
      chkrensaku(s);
    }
  } else {
    chkune(s);
    if (last) syougaiunemsg(s);
  }
  return true;
}

void refuse(PlannerState& s, std::string_view text, std::string_view title) {
  s.ui.message(text, title, MessageIcon::Exclamation);
}

}  // namespace

void mae5data(PlannerState& s) {
  const auto steps = pastSeasons(s.board.season().index());
  s.tables.mae4nendo = steps[0];
  s.tables.mae3nendo = steps[1];
  s.tables.mae2nendo = steps[2];
  s.tables.mae1nendo = steps[3];
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (!checkPastSeason(s, steps[i], i == 0, i + 1 == steps.size())) return;
  }
}

void checkContinuousCropping(PlannerState& s) {
  s.board.delsyougai();
  const SeasonIndex selected = s.board.season().index();
  if (selected == kNoSeason) return refuse(s, texts::kEnterSeason, texts::kEnterSeasonTitle);
  if (!s.board.vegetable().text().empty()) {
    return refuse(s, texts::kClearVegetable, texts::kClearVegetableTitle);
  }
  s.tables.snapshotPlan(s.board, selected);
  if (!isCheckable(selected)) {
    s.board.sikibetu();
    return refuse(s, texts::kNoPastForCheck, texts::kNoPastForCheckTitle);
  }
  mae5data(s);
}

void checkObstacleBeds(PlannerState& s) {
  s.board.delsyougai();
  const SeasonIndex selected = s.board.season().index();
  if (selected == kNoSeason) return refuse(s, texts::kEnterSeason, texts::kEnterSeasonTitle);
  if (!vegetableChosen(s)) {
    return refuse(s, texts::kChooseVegetable, texts::kChooseVegetableTitle);
  }
  if (!isCheckable(selected)) return refuse(s, texts::kNoPastForBeds, texts::kNoPastForBedsTitle);
  mae5data(s);
}

}  // namespace unenowa
