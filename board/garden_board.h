// The planting board: the 33 plots with their crop texts and labels, and the
// season and injury-vegetable selections. The board is the one record of what
// the gardener entered and what the checks found; the window only shows it.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "domain/colours.h"
#include "domain/plots.h"
#include "domain/seasons.h"

namespace unenowa {

struct Plot {
  std::string crop;            // what the planting window shows
  Colour cropColour = kBlack;  // text colour of the planting window
  std::string label;           // what the label beside it shows
  Colour labelColour = kRed;
  // A red mark's tip: its planting window ("作付窓1"), then why the mark is
  // there, one line for each past season that made it ("平成12年春播き：トマト");
  // empty for every label that is not a mark.
  std::string labelTip;
};

// An editable drop-down selection. The index is kNone whenever the shown text
// was typed or set by program, even if it equals an entry.
class Selection {
 public:
  // No entry chosen from the list; for the season list this is kNoSeason.
  static constexpr int kNone = -1;
  static_assert(kNone == kNoSeason.number());

  explicit Selection(std::span<const std::string_view> entries);

  const std::vector<std::string>& entries() const { return entries_; }
  int index() const { return index_; }
  const std::string& text() const { return text_; }

 private:
  friend class GardenBoard;
  std::vector<std::string> entries_;
  int index_ = kNone;
  std::string text_;
};

enum class SelectionId { Season, Vegetable };

// What a season file keeps of the board, and so what saving keeps and a load
// or the end of the program would lose: the season selection and the 33 crop
// texts. Colours, labels and the injury-vegetable selection are no part of it.
struct Plan {
  int seasonIndex = Selection::kNone;
  std::string seasonText;
  std::array<std::string, kPlotCount> crops{};
  friend bool operator==(const Plan&, const Plan&) = default;
};

struct BoardChange {
  enum class Kind { Plot, Selection };
  Kind kind;
  PlotIndex plot = -1;                          // for Kind::Plot
  SelectionId selection = SelectionId::Season;  // for Kind::Selection
};

class GardenBoard {
 public:
  using Listener = std::function<void(const BoardChange&)>;

  // The start-up board: empty plots, black crops, empty red labels, both
  // selections filled with their entries and nothing selected.
  GardenBoard();

  // One listener (the window) hears of every change, after it is made.
  void setListener(Listener listener) { listener_ = std::move(listener); }

  const Plot& plot(PlotIndex p) const;
  std::span<const std::string_view> cropEntries() const;

  // Line breaks and tabs at either end of `text` are dropped and each one
  // inside becomes a blank; other control characters are dropped. The same
  // in setSelectionText.
  void setCrop(PlotIndex p, std::string text);
  void setCropColour(PlotIndex p, Colour colour);
  // A label written here is no mark: its tip is emptied.
  void setLabel(PlotIndex p, std::string text);
  void setLabelColour(PlotIndex p, Colour colour);

  const Selection& selection(SelectionId id) const;
  const Selection& season() const { return season_; }
  // The season chosen from the season list, or kNoSeason.
  SeasonIndex selectedSeason() const { return SeasonIndex::fromNumber(season_.index()); }
  const Selection& vegetable() const { return vegetable_; }
  // Choosing an entry (or setting the index by program) shows its text; -1 empties it.
  void setSelectionIndex(SelectionId id, int index);
  // The shown text was typed by the gardener or set by program: the index
  // becomes -1 whatever the text, even one equal to an entry.
  void setSelectionText(SelectionId id, std::string text);

  // All label texts and their tips empty; label colours stay.
  void delsyougai();
  // Marks plot p as injured with its current crop text, in red, and adds
  // `why` (the past season and crop that injure it) as a line of its tip.
  void syougai(PlotIndex p, std::string_view why = {});
  // Marks plot p as an obstacle bed with the vegetable selection's shown
  // text, in red, and adds `why` as a line of its tip.
  void syougaiune(PlotIndex p, std::string_view why = {});
  // Injury-prone crops blue, every other crop text black.
  void sikibetu();
  // Clears the season selection, every crop text (black again) and every label.
  void newdata();

  // The plan as the board holds it now.
  Plan plan() const;
  // Whether the plan is the one last saved or loaded (before either, the empty
  // plan of start-up). Compared by content: a plan changed and changed back is
  // saved again, and no change made by program can be missed.
  bool planSaved() const { return plan() == savedPlan_; }
  // The plan as it stands has just been saved, loaded or cleared.
  void markPlanSaved() { savedPlan_ = plan(); }

 private:
  Plot& mutablePlot(PlotIndex p);
  Selection& mutableSelection(SelectionId id);
  void mark(PlotIndex p, std::string text, std::string_view why);
  void plotChanged(PlotIndex p);
  void selectionChanged(SelectionId id);

  std::array<Plot, kPlotCount> plots_;
  Selection season_;
  Selection vegetable_;
  Plan savedPlan_;
  Listener listener_;
};

}  // namespace unenowa
