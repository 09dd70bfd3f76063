// What the file dialogs and the PDF file do around the season files: names
// typed with quotes, files that are not regular, PDF files that cannot be
// written whole, and what the dialogs leave behind over a long session.
#include <sys/resource.h>

#include <QApplication>
#include <QFileDialog>
#include <QPrinterInfo>
#include <QRandomGenerator>
#include <QStyle>
#include <QToolButton>
#include <filesystem>

#include "board/load_save.h"
#include "board/season_file.h"
#include "tests/support/scripted_ui_services.h"
#include "tests/support/temp_dir.h"
#include "tests/ui/widget_driver.h"
#include "ui/file_dialogs.h"
#include "ui/window_printer.h"

namespace unenowa::test {
namespace {

// A dialog built anew draws the same arrows and folders as the last one. Were
// they new pictures, each dialog would leave its drawn copies in the
// application's picture cache for the rest of the session.
TEST(LongSession, EveryFileDialogDrawsTheSameStandardPictures) {
  auto backIcon = [] {
    QFileDialog dialog;
    configureFileDialog(dialog, FileDialogKind::Save, q("保存"), seasonFileFilters(), QString());
    return dialog.findChild<QToolButton*>(QStringLiteral("backButton"))->icon().cacheKey();
  };
  EXPECT_EQ(backIcon(), backIcon());
  QStyle* style = QApplication::style();
  EXPECT_EQ(style->standardIcon(QStyle::SP_DirIcon).cacheKey(),
            style->standardIcon(QStyle::SP_DirIcon).cacheKey());
}

using Strings = std::vector<std::string>;

Strings folderEntries(const TempDir& dir) {
  Strings names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// A window's picture that does not shrink to a few bytes in the PDF.
QImage noisyPicture() {
  QImage image(794, 556, QImage::Format_RGB32);
  QRandomGenerator random(20);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) line[x] = random.generate();
  }
  return image;
}

const std::string kOldPdf = "%PDF-1.4\n% the picture of last spring\n%%EOF\n";

// Prints `picture` without a printer, answers Yes and names `path`; the calls
// made after the dialog.
Strings savePictureAsPdf(const QImage& picture, const std::string& path) {
  ScriptedUiServices services;
  services.answerYesNo(true);
  services.answerPdfFile(path);
  printOrOfferPdf(picture, QPrinterInfo(), PrintableWindow::Main, services);
  Strings calls = services.takeCalls();
  calls.erase(calls.begin(), calls.begin() + std::min<std::ptrdiff_t>(2, std::ssize(calls)));
  return calls;
}

TEST(PdfFile, ReplacesTheOldPdfWholeWithNothingLeftBeside) {
  TempDir dir;
  const std::string path = dir.file("ウネノワ.pdf");
  writeBytes(path, kOldPdf);
  EXPECT_EQ(savePictureAsPdf(noisyPicture(), path), Strings{});
  const std::string written = readBytes(path);
  EXPECT_EQ(written.substr(0, 5), "%PDF-");
  EXPECT_NE(written.find("%%EOF", written.size() - 8), std::string::npos);
  EXPECT_EQ(folderEntries(dir), Strings{"ウネノワ.pdf"});
}

// A disk that fills up half-way, as a file-size limit set in a process that
// ignores the limit's signal, as the program does.
TEST(PdfFile, AWriteThatFailsHalfWayIsReportedAndLeavesTheOldPdfWhole) {
  TempDir dir;
  const std::string path = dir.file("ウネノワ.pdf");
  writeBytes(path, kOldPdf);
  const QImage picture = noisyPicture();
  ignoreFileSizeSignal();
  struct rlimit saved {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  struct rlimit small = saved;
  small.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const Strings calls = savePictureAsPdf(picture, path);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &saved), 0);
  EXPECT_EQ(calls, Strings{"message[error] 印刷: PDFファイルを保存できませんでした。"});
  EXPECT_EQ(readBytes(path), kOldPdf);
  EXPECT_EQ(folderEntries(dir), Strings{"ウネノワ.pdf"});
}

TEST(PdfFile, APathThatIsAFolderIsReported) {
  TempDir dir;
  std::filesystem::create_directory(dir.file("ウネノワ.pdf"));
  EXPECT_EQ(savePictureAsPdf(noisyPicture(), dir.file("ウネノワ.pdf")),
            Strings{"message[error] 印刷: PDFファイルを保存できませんでした。"});
  EXPECT_TRUE(std::filesystem::is_directory(dir.file("ウネノワ.pdf")));
}

}  // namespace
}  // namespace unenowa::test
