// Clear, exit and print.
#include "board/window_commands.h"

#include "board/season_messages.h"
#include "domain/texts.h"

namespace unenowa {

void clearScreen(PlannerState& s) {
  s.ui.beep();
  if (!s.ui.askYesNo(texts::kAskClear, texts::kAskClearTitle)) return;
  s.board.newdata();
  s.board.markPlanSaved();
}

bool confirmExit(PlannerState& s) {
  s.ui.beep();
  if (s.board.planSaved()) return s.ui.askYesNo(texts::kAskExit, texts::kAskExitTitle);
  return s.ui.askYesNo(unsavedPlanQuestion(s.board, texts::kAskExitUnsaved), texts::kAskExitTitle,
                       YesNoDefault::No);
}

std::string_view printoutName(const GardenBoard& board, PrintableWindow window) {
  // The garden printed is the plan of the season chosen in its list.
  const SeasonIndex season = board.selectedSeason();
  const bool named = window == PrintableWindow::Main && season != kNoSeason;
  return named ? seasonName(season) : std::string_view();
}

}  // namespace unenowa
