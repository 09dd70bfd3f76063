// The month displays.
#include "board/month_display.h"

#include <optional>
#include <string_view>

#include "domain/calendar.h"

namespace unenowa {
namespace {

// Clears the board with delsyougai, then colours every plot's label before writing any text. Only
// plots for which `months` returns a text get a new label; a crop with no months gets no text.
void showMonths(PlannerState& s, Colour colour,
                std::optional<std::string_view> (*months)(std::string_view)) {
  s.board.delsyougai();
  for (PlotIndex p = 0; p < kPlotCount; ++p) s.board.setLabelColour(p, colour);
  for (PlotIndex p = 0; p < kPlotCount; ++p) {
    if (auto text = months(s.board.plot(p).crop)) s.board.setLabel(p, std::string(*text));
  }
}

}  // namespace

void showHarvestMonths(PlannerState& s) { showMonths(s, kOrange, harvestMonths); }

void showSowingMonths(PlannerState& s) { showMonths(s, kDarkGreen, sowingMonths); }

}  // namespace unenowa
