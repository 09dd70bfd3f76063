// The planting sheet as a document: the same rich text on the screen, on
// paper and in a PDF file, A4 with its text as text.
#pragma once

#include <QString>

#include "checks/planting_sheet.h"

class QPagedPaintDevice;
class QTextDocument;

namespace unenowa {

// The anchor of a planting window's row, for moving to it: w1 .. w33.
QString windowAnchor(PlotIndex p);

// The sheet as HTML: heading with the season and the files, the rule, and one
// row per planting window in the garden's order.
QString sheetHtml(const PlantingSheet& sheet);
// What the marks ×, ○, ？ and ※ mean.
QString sheetLegendHtml();

// Lays `document` out on A4 landscape pages of `device` and draws it there.
bool printSheetDocument(const QTextDocument& document, QPagedPaintDevice& device);

}  // namespace unenowa
