// Puts the picture of a window on paper, or, where no printer takes it, into a
// PDF file the gardener names.
#pragma once

#include <QImage>
#include <QString>

#include "board/ui_services.h"

class QPrinter;
class QPrinterInfo;

namespace unenowa {

// Draws the image on the printer's page at its screen size, shrunk to fit the
// page where it is larger; false when the printer refuses.
bool printImage(const QImage& image, QPrinter& printer);

// Writes the image as a one-page PDF file at `path`: into a new file beside
// it that then takes its place, so that a file already there stays whole
// unless the new one was written completely. False on any failure.
bool writePdf(const QImage& image, const QString& path);

// Prints the image of `window` on `printer`. Where there is no printer or
// printing fails, asks the gardener through `ui` whether to save it as a PDF
// file instead.
void printOrOfferPdf(const QImage& image, const QPrinterInfo& printer, PrintableWindow window,
                     UiServices& ui);

}  // namespace unenowa
