// The planting sheet's table on the screen: a row per planting window, the
// column headings always in view, each cell's lines in their colours.
#pragma once

#include <QTableView>
#include <memory>
#include <vector>

#include "ui/sheet/sheet_document.h"

namespace unenowa {

class LineSizes;
class SheetModel;

class SheetView : public QTableView {
  Q_OBJECT

 public:
  explicit SheetView(QWidget* parent = nullptr);
  ~SheetView() override;

  // Shows `cells` in place of the table shown, at the same scroll place.
  void setCells(SheetCells cells);
  // Moves planting window p's row to the top of the view, under the headings.
  void goToWindow(PlotIndex p);
  // The text of the cell at `row` and `column`, its lines apart by '\n'.
  QString cellText(int row, int column) const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // Gives each column its share of the width, and no less than its headings
  // and whole lines need; then each row down to the bottom of the view
  // scrolled to `top` the height its cells need. The rows below it follow
  // once the view has been drawn.
  void layOut(int top);
  // Gives the rows their heights down to `bottom`, in pixels from the top.
  void measureDownTo(int bottom);

  SheetModel* model_;
  // The sizes of the lines laid out so far, for every sheet it shows.
  std::unique_ptr<LineSizes> sizes_;
  int laidOutWidth_ = -1;
  std::vector<int> columnWidths_;
  // The rows from the top given their own heights, and how high they are.
  int measured_ = 0;
  int measuredHeight_ = 0;
  bool restComing_ = false;
};

}  // namespace unenowa
