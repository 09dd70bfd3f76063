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

void printWindowPicture(PlannerState& s, PrintableWindow window) {
  // The garden printed is the plan of the season chosen in its list.
  const SeasonIndex season = s.board.selectedSeason();
  const bool named = window == PrintableWindow::Main && season != kNoSeason;
  s.ui.printWindow(window, named ? seasonName(season) : std::string_view());
}

}  // namespace unenowa
