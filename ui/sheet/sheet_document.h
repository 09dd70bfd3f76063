// The planting sheet as a document: the same rich text on the screen, on
// paper and in a PDF file, A4 with its text as text.
#pragma once

#include <QString>

#include "checks/planting_sheet.h"

class QPagedPaintDevice;

namespace unenowa {

// The anchor of a planting window's row, for moving to it: w1 .. w33.
QString windowAnchor(PlotIndex p);

// The sheet as HTML: heading with the season and the files, the rule, and one
// row per planting window in the garden's order.
QString sheetHtml(const PlantingSheet& sheet);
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
