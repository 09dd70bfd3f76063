// Printing a window, with a PDF file as the way out.
#include "ui/shared/window_printer.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>
#include <algorithm>

#include "board/season_messages.h"
#include "domain/texts.h"
#include "ui/shared/qt_text.h"
#include "ui/shared/ui_texts.h"

namespace unenowa {
namespace {

constexpr double kScreenDpi = 96.0;
// As a printer's high resolution.
constexpr int kPdfDpi = 1200;

// Draws the client area on one page of `device`, whose resolution is `dpi`,
// at its screen size, shrunk to fit the page where it is larger. The widgets
// paint themselves on the device, scaled: text goes down as text.
bool drawOnPage(QWidget& client, QPagedPaintDevice& device, int dpi) {
  const QSizeF screenSize = client.size();
  device.setPageOrientation(screenSize.width() > screenSize.height() ? QPageLayout::Landscape
                                                                     : QPageLayout::Portrait);
  QPainter painter;
  if (!painter.begin(&device)) return false;
  const QRect page = painter.viewport();
  const double scale = std::min(
      {dpi / kScreenDpi, page.width() / screenSize.width(), page.height() / screenSize.height()});
  painter.scale(scale, scale);
  client.render(&painter, QPoint(), QRegion(),
                QWidget::DrawWindowBackground | QWidget::DrawChildren);
  return painter.end();
}

void savePdf(const PageDrawing& draw, PrintableWindow window, std::string_view documentName,
             UiServices& ui, const std::vector<std::string>& sources) {
  const FileFilters filters{
      {std::string(ui_texts::kPdfFilterLabel), std::string(ui_texts::kPdfFilterPatterns)}};
  const std::string path = ui.choosePdfFile(ui_texts::kPdfSaveTitle, filters, window, documentName);
  if (path.empty()) return;
  const PdfResult result = writePdf(draw, toQString(path), &ui, NewFile{std::nullopt, sources});
  if (result.written.kind == ReplaceOutcome::Kind::Declined) return;
  if (result) {
    // Made instead of a printout, the file is not where the gardener looks
    // for paper: where it went, in one box.
    const QFileInfo file(toQString(path));
    std::string told = std::string(ui_texts::kPdfSaved) + std::string(ui_texts::kPdfSavedFolder) +
                       toStdString(QDir::toNativeSeparators(file.absolutePath())) + "\n" +
                       std::string(ui_texts::kPdfSavedName) + toStdString(file.fileName());
    if (result.written.file.ownerLost) told += "\n\n" + std::string(texts::kOwnerLost);
    ui.message(told, ui_texts::kPrintTitle, MessageIcon::Information);
    return;
  }
  // Why the file could not be written, as for a season file; a window that
  // could not be drawn has no reason the gardener could act on.
  std::string message = pdfFailureMessage(path, result);
  message += "\n\n";
  if (result.drawn && result.written.file.oldFileKept) message += ui_texts::kPdfOldKept;
  message += ui_texts::kPdfTryAgain;
  ui.message(message, ui_texts::kPrintTitle, MessageIcon::Error);
}

}  // namespace

std::string pdfFailureMessage(const std::string& path, const PdfResult& result) {
  std::string message = unenowa::quoted(path);
  message += ui_texts::kPdfCannotSave;
  if (result.drawn) {
    message += '\n';
    message += fileErrorReason(result.written.file.error);
  }
  return message;
}

bool printWidget(QWidget& client, QPrinter& printer) {
  return drawOnPage(client, printer, printer.resolution()) &&
         printer.printerState() != QPrinter::Error;
}

PdfResult writePdf(QWidget& client, const QString& path) {
  return writePdf(
      [&client](QPagedPaintDevice& device, int dpi) { return drawOnPage(client, device, dpi); },
      path, nullptr, NewFile{});
}

PdfResult writePdf(const PageDrawing& draw, const QString& path, UiServices* ui,
                   const NewFile& what) {
  // The whole document is made first: the PDF writer does not look at what
  // its device answers, so every byte goes to the file in one write whose
  // outcome is checked.
  QByteArray document;
  {
    QBuffer buffer(&document);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setResolution(kPdfDpi);
    if (!draw(pdf, kPdfDpi)) return {};
  }
  return {true, replaceAsking(ui, toStdString(path),
                              std::string_view(document.constData(),
                                               static_cast<std::size_t>(document.size())),
                              what)};
}

void printOrOfferPdf(QWidget& client, const QPrinterInfo& printerInfo, PrintableWindow window,
                     std::string_view documentName, UiServices& ui) {
  printOrOfferPdf(
      [&client](QPagedPaintDevice& device, int dpi) { return drawOnPage(client, device, dpi); },
      printerInfo, window, documentName, ui, {});
}

void printOrOfferPdf(const PageDrawing& draw, const QPrinterInfo& printerInfo,
                     PrintableWindow window, std::string_view documentName, UiServices& ui,
                     const std::vector<std::string>& sources) {
  // The sheet is a document, not a picture of the screen.
  const bool sheet = window == PrintableWindow::Sheet;
  std::string_view question = sheet ? ui_texts::kNoPrinterSheet : ui_texts::kNoPrinter;
  if (!printerInfo.isNull()) {
    QPrinter printer(printerInfo, QPrinter::HighResolution);
    printer.setDocName(documentName.empty() ? toQString(ui_texts::kMainCaption)
                                            : toQString(documentName));
    if (draw(printer, printer.resolution()) && printer.printerState() != QPrinter::Error) return;
    question = sheet ? ui_texts::kPrintFailedSheet : ui_texts::kPrintFailed;
  }
  if (ui.askYesNo(question, ui_texts::kPrintTitle)) {
    savePdf(draw, window, documentName, ui, sources);
  }
}

}  // namespace unenowa
