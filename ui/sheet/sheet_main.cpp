// unenowa-sheet: the planting sheet's program. With --text or --pdf it writes
// the sheet without a display; otherwise it opens the sheet's window.
#include <QApplication>
#include <QPagedPaintDevice>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/season_messages.h"
#include "checks/planting_sheet.h"
#include "domain/texts.h"
#include "files/atomic_write.h"
#include "ui/shared/app_setup.h"
#include "ui/shared/qt_text.h"
#include "ui/shared/qt_ui_services.h"
#include "ui/shared/ui_texts.h"
#include "ui/shared/window_printer.h"
#include "ui/sheet/sheet_console.h"
#include "ui/sheet/sheet_document.h"
#include "ui/sheet/sheet_window.h"

namespace unenowa {
namespace {

// The exit statuses, the same in both modes: the files refused or the
// output not written; a mistake on the command line, an unknown season too.
constexpr int kRefused = 1;
constexpr int kUsageError = 2;

struct Options {
  bool help = false;
  bool text = false;
  std::optional<std::string> pdf;
  std::optional<std::string> season;
  std::vector<std::string> files;
};

void printError(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fputc('\n', stderr);
}

// The toolkit's own notes, in English and about the session it runs in (no
// XDG_RUNTIME_DIR, no display), say nothing to someone who asked for a sheet
// on standard output or in a PDF; only a fatal one, before the end, is shown.
void quietToolkit(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtFatalMsg) printError(message.toStdString());
}

// The options as given, or a message on standard error and nothing.
std::optional<Options> parseOptions(int argc, char* argv[]) {
  Options options;
  bool onlyFiles = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (onlyFiles || !arg.starts_with("-") || arg == "-") {
      options.files.emplace_back(arg);
    } else if (arg == "--") {
      onlyFiles = true;
    } else if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--text") {
      if (options.text) {
        printError(std::string(arg) + ' ' + std::string(ui_texts::kSheetOptionTwice));
        return std::nullopt;
      }
      options.text = true;
    } else if (arg == "--season" || arg == "--pdf") {
      std::optional<std::string>& value = arg == "--season" ? options.season : options.pdf;
      // The last of two would be taken without a word.
      if (value) {
        printError(std::string(arg) + ' ' + std::string(ui_texts::kSheetOptionTwice));
        return std::nullopt;
      }
      if (i + 1 >= argc) {
        printError(std::string(arg) + ' ' + std::string(ui_texts::kSheetMissingValue));
        return std::nullopt;
      }
      value = argv[++i];
    } else {
      printError(std::string(ui_texts::kSheetUnknownOption) + std::string(arg));
      return std::nullopt;
    }
  }
  return options;
}

// The season named, or a message on standard error and kNoSeason: also for
// a season without four past seasons, which no sheet can be made for.
SeasonIndex seasonOption(const std::string& name) {
  const SeasonIndex season = seasonByName(name);
  if (season == kNoSeason) {
    printError(quoted(name) + std::string(texts::kSheetUnknownSeason) +
               std::string(ui_texts::kSheetSeasonExample));
  } else if (!isCheckable(season)) {
    printError(quoted(name) + std::string(texts::kSheetNoPast));
    return kNoSeason;
  }
  return season;
}

// --text and --pdf: the sheet without a display, or the reason on standard error.
int writeSheet(const Options& options, int argc, char* argv[]) {
  qInstallMessageHandler(quietToolkit);
  if (!options.season) {
    printError(ui_texts::kSheetNeedsSeason);
    return kUsageError;
  }
  const SeasonIndex season = seasonOption(*options.season);
  if (season == kNoSeason) return kUsageError;
  ConsoleUiServices console;
  PlannerState state(console);
  const std::optional<PlantingSheet> sheet = makePlantingSheet(state, season, options.files);
  if (!sheet) return kRefused;
  if (options.text) {
    const std::string text = sheetText(*sheet);
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() ||
        std::fflush(stdout) != 0) {
      // A full disk or a closed pipe: said, since nothing else shows it.
      const int error = errno != 0 ? errno : EIO;
      printError(std::string(ui_texts::kSheetStdoutFailed) +
                 fileErrorReason(std::error_code(error, std::generic_category())));
      return kRefused;
    }
    return 0;
  }
  // Fonts are needed for the PDF, a display is not.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
  }
  QApplication app(argc, argv);
  configureApplication(app);
  // Never over a season file, nor over the files the sheet is made from;
  // there is no one here to ask.
  const PdfResult written =
      writePdf([&sheet](QPagedPaintDevice& device, int) { return printSheet(*sheet, device); },
               toQString(*options.pdf), nullptr, NewFile{std::nullopt, options.files});
  if (written.written.kind == ReplaceOutcome::Kind::Refused) {
    printError(pdfRefusal(*options.pdf, written.written.held));
    return kRefused;
  }
  if (!written) {
    // Why, in the window's words; a file there before is left as it was.
    printError(pdfFailureMessage(*options.pdf, written));
    return kRefused;
  }
  if (written.written.file.ownerLost) printError(ownerLostMessage(*options.pdf));
  return 0;
}

int openWindow(const Options& options, int argc, char* argv[]) {
  SeasonIndex season = kNoSeason;
  if (options.season) {
    season = seasonOption(*options.season);
    if (season == kNoSeason) return kUsageError;
  }
  QApplication app(argc, argv);
  configureApplication(app);
  // Its own name and menu entry, so that the desktop tells it from the planner.
  QCoreApplication::setApplicationName(QStringLiteral("unenowa-sheet"));
  QGuiApplication::setDesktopFileName(QStringLiteral(UNENOWA_APP_ID ".sheet"));

  QtUiServices services;
  SheetWindow window(services);
  if (season != kNoSeason) window.selectSeason(season);
  if (!options.files.empty()) window.rememberFolderOf(options.files.front());
  window.show();
  if (season != kNoSeason && !options.files.empty()) window.showSheet(options.files);
  return app.exec();
}

}  // namespace
}  // namespace unenowa

int main(int argc, char* argv[]) {
  using namespace unenowa;
  ignoreFileSizeSignal();
  const std::optional<Options> options = parseOptions(argc, argv);
  if (!options) {
    printError(ui_texts::kSheetSeeHelp);
    return kUsageError;
  }
  if (options->help) {
    std::fwrite(ui_texts::kSheetUsage.data(), 1, ui_texts::kSheetUsage.size(), stdout);
    return 0;
  }
  if (options->text && options->pdf) {
    printError(ui_texts::kSheetTextAndPdf);
    return kUsageError;
  }
  if (options->text || options->pdf) return writeSheet(*options, argc, argv);
  return openWindow(*options, argc, argv);
}
