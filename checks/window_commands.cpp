// Clear, exit and print.
#include "checks/window_commands.h"

#include "domain/texts.h"

namespace unenowa {

// Beeps before asking; on No the board is left exactly as it was.
void cmdclsClick(PlannerState& s) {
  s.ui.beep();
  if (s.ui.askYesNo(texts::kAskClear, texts::kAskClearTitle)) s.board.newdata();
}

// Only reports the answer; ending the program is left to the caller.
bool mnuExitClick(PlannerState& s) {
  s.ui.beep();
  return s.ui.askYesNo(texts::kAskExit, texts::kAskExitTitle);
}

void mnuPrintClick(PlannerState& s, PrintableWindow window) { s.ui.printWindow(window); }

}  // namespace unenowa
