// Binds the planting board to the widgets that show it: the board speaks, the
// widgets follow; the gardener's edits and choices go straight back to the board.
#pragma once

#include <QObject>
#include <array>

#include "board/garden_board.h"

class QComboBox;
class QLabel;

namespace unenowa {

struct BoardWidgets {
  QComboBox* season = nullptr;                 // cbojikkou
  QComboBox* vegetable = nullptr;              // cboyasai
  std::array<QComboBox*, kPlotCount> crops{};  // Combo1
  std::array<QLabel*, kPlotCount> labels{};    // Label3
};

class BoardBinding : public QObject {
  Q_OBJECT

 public:
  // Shows the board in the widgets, listens to it, and reports the gardener's edits.
  BoardBinding(GardenBoard& board, const BoardWidgets& widgets, QObject* parent = nullptr);
  ~BoardBinding() override;
  BoardBinding(const BoardBinding&) = delete;
  BoardBinding& operator=(const BoardBinding&) = delete;

 private:
  QComboBox* selectionCombo(SelectionId id) const;
  void bindSelection(SelectionId id);
  void bindPlot(PlotIndex p);
  void showSelection(SelectionId id);
  void showPlot(PlotIndex p);

  GardenBoard& board_;
  BoardWidgets widgets_;
};

}  // namespace unenowa
