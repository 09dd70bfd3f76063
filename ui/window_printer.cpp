// Printing a window's picture, with a PDF file as the way out.
#include "ui/window_printer.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

#include "ui/qt_text.h"
#include "ui/ui_texts.h"

namespace unenowa {
namespace {

constexpr double kScreenDpi = 96.0;

void savePdf(const QImage& image, PrintableWindow window, UiServices& ui) {
  const FileFilters filters{
      {std::string(ui_texts::kPdfFilterLabel), std::string(ui_texts::kPdfFilterPatterns)}};
  const std::string path = ui.choosePdfFile(ui_texts::kPdfSaveTitle, filters, window);
  if (path.empty()) return;
  QPrinter pdf(QPrinter::HighResolution);
  pdf.setOutputFormat(QPrinter::PdfFormat);
  pdf.setOutputFileName(toQString(path));
  if (!printImage(image, pdf)) {
    ui.message(ui_texts::kPdfFailed, ui_texts::kPrintTitle, MessageIcon::Error);
  }
}

}  // namespace

bool printImage(const QImage& image, QPrinter& printer) {
  printer.setPageOrientation(image.width() > image.height() ? QPageLayout::Landscape
                                                            : QPageLayout::Portrait);
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  const QRect page = painter.viewport();
  const QSizeF screenSize = QSizeF(image.size()) / image.devicePixelRatio();
  const double scale =
      std::min({printer.resolution() / kScreenDpi, page.width() / screenSize.width(),
                page.height() / screenSize.height()});
  const QSizeF printed = screenSize * scale;
  painter.drawImage(QRectF(QPointF(0, 0), printed), image);
  const bool ended = painter.end();
  return ended && printer.printerState() != QPrinter::Error;
}

void printOrOfferPdf(const QImage& image, const QPrinterInfo& printerInfo, PrintableWindow window,
                     UiServices& ui) {
  std::string_view question = ui_texts::kNoPrinter;
  if (!printerInfo.isNull()) {
    QPrinter printer(printerInfo, QPrinter::HighResolution);
    if (printImage(image, printer)) return;
    question = ui_texts::kPrintFailed;
  }
  if (ui.askYesNo(question, ui_texts::kPrintTitle)) savePdf(image, window, ui);
}

}  // namespace unenowa
