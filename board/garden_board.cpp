// The planting board and the operations every command shares.
#include "board/garden_board.h"

#include "board/season_messages.h"
#include "domain/contract.h"
#include "domain/crops.h"

namespace unenowa {
namespace {

bool breaksLine(char c) { return c == '\r' || c == '\n' || c == '\t'; }
bool isControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }

// A planting window and a selection hold one line of what a window can show,
// so that what they show is what is saved and read back. Line breaks (and
// tabs, which a pasted table cell brings) at either end are dropped; inside,
// each becomes one blank. Every other control character is dropped.
std::string oneLine(std::string_view text) {
  std::string kept;
  kept.reserve(text.size());
  for (char c : text) {
    if (!isControl(c) || breaksLine(c)) kept += c;
  }
  std::string_view rest(kept);
  while (!rest.empty() && breaksLine(rest.front())) rest.remove_prefix(1);
  while (!rest.empty() && breaksLine(rest.back())) rest.remove_suffix(1);
  std::string out;
  out.reserve(rest.size());
  for (std::size_t i = 0; i < rest.size(); ++i) {
    // A CR followed by LF inside the text becomes a single blank, so "a\r\nb" gives "a b". Two
    // separate breaks give two blanks: "a\n\nb" gives "a  b".
    if (rest[i] == '\r' && i + 1 < rest.size() && rest[i + 1] == '\n') ++i;
    out += breaksLine(rest[i]) ? ' ' : rest[i];
  }
  return out;
}

}  // namespace

// The entries are copied into owned strings, so the span need not outlive the selection.
Selection::Selection(std::span<const std::string_view> entries)
    : entries_(entries.begin(), entries.end()) {}

GardenBoard::GardenBoard() : season_(seasonNames()), vegetable_(injuryCrops()) {}

const Plot& GardenBoard::plot(PlotIndex p) const {
  UNENOWA_EXPECTS(p >= 0 && p < kPlotCount);
  return plots_[slot(p)];
}

Plot& GardenBoard::mutablePlot(PlotIndex p) {
  UNENOWA_EXPECTS(p >= 0 && p < kPlotCount);
  return plots_[slot(p)];
}

std::span<const std::string_view> GardenBoard::cropEntries() const { return plantingCrops(); }

void GardenBoard::plotChanged(PlotIndex p) {
  // For a plot change the selection field is only filler; the listener runs after the plot is
  // already updated.
  if (listener_) listener_({BoardChange::Kind::Plot, p, SelectionId::Season});
}

void GardenBoard::selectionChanged(SelectionId id) {
  if (listener_) listener_({BoardChange::Kind::Selection, -1, id});
}

void GardenBoard::setCrop(PlotIndex p, std::string text) {
  text = oneLine(text);
  Plot& plot = mutablePlot(p);
  // The comparison is made on the cleaned text, so typing a trailing newline to an unchanged crop
  // notifies nobody.
  if (plot.crop == text) return;
  plot.crop = std::move(text);
  plotChanged(p);
}

void GardenBoard::setCropColour(PlotIndex p, Colour colour) {
  Plot& plot = mutablePlot(p);
  if (plot.cropColour == colour) return;
  plot.cropColour = colour;
  plotChanged(p);
}

void GardenBoard::setLabel(PlotIndex p, std::string text) {
  Plot& plot = mutablePlot(p);
  // A mark whose text equals the new label still counts as a change, because its tip must be
  // emptied and the window told.
  if (plot.label == text && plot.labelTip.empty()) return;
  plot.label = std::move(text);
  plot.labelTip.clear();
  plotChanged(p);
}

void GardenBoard::setLabelColour(PlotIndex p, Colour colour) {
  Plot& plot = mutablePlot(p);
  if (plot.labelColour == colour) return;
  plot.labelColour = colour;
  plotChanged(p);
}

const Selection& GardenBoard::selection(SelectionId id) const {
  return id == SelectionId::Season ? season_ : vegetable_;
}

Selection& GardenBoard::mutableSelection(SelectionId id) {
  return id == SelectionId::Season ? season_ : vegetable_;
}

void GardenBoard::setSelectionIndex(SelectionId id, int index) {
  Selection& s = mutableSelection(id);
  // Index -1 empties the shown text; any other index copies that entry's text. Either way the
  // listener hears of it, even when nothing changed.
  UNENOWA_EXPECTS(index >= -1 && index < static_cast<int>(s.entries_.size()));
  s.index_ = index;
  s.text_ = index < 0 ? std::string() : s.entries_[static_cast<std::size_t>(index)];
  selectionChanged(id);
}

void GardenBoard::setSelectionText(SelectionId id, std::string text) {
  Selection& s = mutableSelection(id);
  // The listener is told on every call, whatever the text was before.
  s.index_ = Selection::kNone;
  s.text_ = oneLine(text);
  selectionChanged(id);
}

void GardenBoard::delsyougai() {
  for (PlotIndex p = 0; p < kPlotCount; ++p) setLabel(p, {});
}

void GardenBoard::mark(PlotIndex p, std::string text, std::string_view why) {
  Plot& plot = mutablePlot(p);
  // The copy lets the listener be told only when the label, its colour or its tip really changed.
  const Plot before = plot;
  // A label sits between two planting windows: the tip names its own first.
  if (plot.label != text || plot.labelColour != kRed || plot.labelTip.empty()) {
    plot.labelTip = plotName(p);
  }
  plot.labelColour = kRed;
  plot.label = std::move(text);
  // A season read twice in one check is named once.
  const std::string line(why);
  // Wrapping both sides in newlines makes only whole lines match. With tip "作付窓1\nA", a second why
  // of "A" is found and skipped, while "AB" would be added.
  if (!line.empty() &&
      ("\n" + plot.labelTip + "\n").find("\n" + line + "\n") == std::string::npos) {
    plot.labelTip += '\n';
    plot.labelTip += line;
  }
  if (plot.label != before.label || plot.labelColour != before.labelColour ||
      plot.labelTip != before.labelTip) {
    plotChanged(p);
  }
}

// The label takes the crop text the plot shows at this moment.
void GardenBoard::syougai(PlotIndex p, std::string_view why) { mark(p, plot(p).crop, why); }

void GardenBoard::syougaiune(PlotIndex p, std::string_view why) { mark(p, vegetable_.text(), why); }

void GardenBoard::sikibetu() {
  for (PlotIndex p = 0; p < kPlotCount; ++p) {
    // Each plot is recoloured through setCropColour, so only plots whose colour changes notify the
    // listener.
    setCropColour(p, isInjuryCrop(plot(p).crop) ? kBlue : kBlack);
  }
}

Plan GardenBoard::plan() const {
  Plan plan{.seasonIndex = season_.index(), .seasonText = season_.text()};
  for (PlotIndex p = 0; p < kPlotCount; ++p) plan.crops[slot(p)] = plot(p).crop;
  return plan;
}

void GardenBoard::newdata() {
  // Labels are emptied but their colours stay. The saved plan is not touched here, so the caller
  // decides whether the cleared board counts as saved.
  setSelectionText(SelectionId::Season, {});
  for (PlotIndex p = 0; p < kPlotCount; ++p) {
    setCrop(p, {});
    setCropColour(p, kBlack);
  }
  delsyougai();
}

}  // namespace unenowa
