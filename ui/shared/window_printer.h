// Puts a window's client area on paper, or, where no printer takes it, into a
// PDF file the gardener names. The window is drawn afresh on the printer or
// the PDF at their own resolution, so that its text is text there, sharp at
// any size, in the layout and colours of the screen.
#pragma once

#include <QString>
#include <functional>
#include <string_view>
#include <vector>

#include "board/file_replace.h"
#include "board/ui_services.h"

class QPagedPaintDevice;
class QPrinter;
class QPrinterInfo;
class QWidget;

namespace unenowa {

// Draws a printout on the pages of `device`, whose resolution is `dpi`; false
// when the device refuses.
using PageDrawing = std::function<bool(QPagedPaintDevice& device, int dpi)>;

// Draws `client` on the printer's page at its screen size, shrunk to fit the
// page where it is larger; false when the printer refuses.
bool printWidget(QWidget& client, QPrinter& printer);

// What became of a PDF: whether the window could be drawn, and then how
// writing the file went.
struct PdfResult {
  bool drawn = false;
  ReplaceOutcome written;
  explicit operator bool() const { return drawn && written.kind == ReplaceOutcome::Kind::Written; }
};

// Why the PDF at `path` was not saved, in both programs' words:
// 「path」にPDFファイルを保存できませんでした。 and, where the printout was
// drawn, a line with the reason as a season file's message gives it.
std::string pdfFailureMessage(const std::string& path, const PdfResult& result);

// Writes `client` as a one-page PDF file at `path`, replaced whole as a
// season file is (replaceAsking with no one to ask), with the same refusals:
// a file already there stays whole unless the new one was written completely.
PdfResult writePdf(QWidget& client, const QString& path);
// Any printout, made whole first, then written through replaceAsking: with
// `ui`, a file already there is replaced only after the gardener's Yes;
// without, never a season file or one of `what`'s sources.
PdfResult writePdf(const PageDrawing& draw, const QString& path, UiServices* ui,
                   const NewFile& what);

// Prints `client`, the client area of `window`, on `printer`. Where there is
// no printer or printing fails, asks the gardener through `ui` whether to
// save it as a PDF file instead.
// `documentName` names the print job and the PDF offered; empty for the usual.
void printOrOfferPdf(QWidget& client, const QPrinterInfo& printer, PrintableWindow window,
                     std::string_view documentName, UiServices& ui);
// The same for any printout, such as the planting sheet's document, made
// from the files `sources`, which its PDF file replaces only after asking.
void printOrOfferPdf(const PageDrawing& draw, const QPrinterInfo& printer, PrintableWindow window,
                     std::string_view documentName, UiServices& ui,
                     const std::vector<std::string>& sources = {});

}  // namespace unenowa
