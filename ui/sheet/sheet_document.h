// The planting sheet as the gardener reads it: the texts above its table and
// the table's cells for the screen, and the sheet drawn on A4 pages for paper
// and PDF, its text as text.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <vector>

#include "checks/planting_sheet.h"

class QPagedPaintDevice;

namespace unenowa {

// A stretch of a cell's text in one look; no colour is the view's own.
struct SheetRun {
  QString text;
  QColor colour;
  bool bold = false;
};
// A line of a cell: wrapped to its column, or kept whole (the column widens
// for it); small for the bed's name under the window's.
struct SheetLine {
  std::vector<SheetRun> runs;
  bool whole = false;
  bool small = false;
};
using SheetCell = std::vector<SheetLine>;

// The sheet's table: each column's heading, a line each, and its share of
// the width in per cent; one row per planting window in the garden's order.
struct SheetCells {
  std::vector<QStringList> headings;
  std::vector<int> widths;
  std::vector<PlotIndex> plots;
  std::vector<std::vector<SheetCell>> rows;
};
SheetCells sheetCells(const PlantingSheet& sheet);

// Above the table, as HTML: the heading with the season, the rule, the files
// and the plan's verdict.
QString sheetIntroHtml(const PlantingSheet& sheet);
// What the marks ×, ○, ？ and ※ mean.
QString sheetLegendHtml();

// Draws the sheet for paper on A4 landscape pages of `device`, its text as
// text: on the first page the files, the plan's verdict and a plan of the
// garden with every planting window numbered (and its planned crop); then the
// windows as rows and the 18 injury-prone vegetables as columns, a row never
// split across pages, the heading on every page. False when the device
// refuses the page.
bool printSheet(const PlantingSheet& sheet, QPagedPaintDevice& device);

}  // namespace unenowa
