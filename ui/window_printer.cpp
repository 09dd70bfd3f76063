// Printing a window's picture, with a PDF file as the way out.
#include "ui/window_printer.h"

#include <QBuffer>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <algorithm>

#include "ui/qt_text.h"
#include "ui/ui_texts.h"

namespace unenowa {
namespace {

constexpr double kScreenDpi = 96.0;
// As a printer's high resolution.
constexpr int kPdfDpi = 1200;

// Draws the image on one page of `device`, whose resolution is `dpi`, at its
// screen size, shrunk to fit the page where it is larger.
bool drawOnPage(const QImage& image, QPagedPaintDevice& device, int dpi) {
  device.setPageOrientation(image.width() > image.height() ? QPageLayout::Landscape
                                                           : QPageLayout::Portrait);
  QPainter painter;
  if (!painter.begin(&device)) return false;
  const QRect page = painter.viewport();
  const QSizeF screenSize = QSizeF(image.size()) / image.devicePixelRatio();
  const double scale = std::min({dpi / kScreenDpi, page.width() / screenSize.width(),
                                 page.height() / screenSize.height()});
  const QSizeF printed = screenSize * scale;
  painter.drawImage(QRectF(QPointF(0, 0), printed), image);
  return painter.end();
}

void savePdf(const QImage& image, PrintableWindow window, UiServices& ui) {
  const FileFilters filters{
      {std::string(ui_texts::kPdfFilterLabel), std::string(ui_texts::kPdfFilterPatterns)}};
  const std::string path = ui.choosePdfFile(ui_texts::kPdfSaveTitle, filters, window);
  if (path.empty()) return;
  if (!writePdf(image, toQString(path))) {
    ui.message(ui_texts::kPdfFailed, ui_texts::kPrintTitle, MessageIcon::Error);
  }
}

}  // namespace

bool printImage(const QImage& image, QPrinter& printer) {
  return drawOnPage(image, printer, printer.resolution()) &&
         printer.printerState() != QPrinter::Error;
}

bool writePdf(const QImage& image, const QString& path) {
  // The whole document is made first: the PDF writer does not look at what
  // its device answers, so every byte goes to the file in one write whose
  // outcome is checked.
  QByteArray document;
  {
    QBuffer buffer(&document);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setResolution(kPdfDpi);
    if (!drawOnPage(image, pdf, kPdfDpi)) return false;
  }
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (file.write(document) != document.size() || !file.flush()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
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
