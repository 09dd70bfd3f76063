// The planting sheet's window with the scripted services, its printout as a
// PDF of text, and the program's command line run as a script would run it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QPrinterInfo>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <cstdio>
#include <optional>

#include "board/season_messages.h"
#include "checks/planting_sheet.h"
#include "domain/texts.h"
#include "files/season_format.h"
#include "tests/support/scripted_ui_services.h"
#include "tests/support/season_bytes.h"
#include "tests/support/temp_dir.h"
#include "ui/shared/qt_text.h"
#include "ui/shared/ui_texts.h"
#include "ui/shared/window_printer.h"
#include "ui/sheet/sheet_document.h"
#include "ui/sheet/sheet_view.h"
#include "ui/sheet/sheet_window.h"

namespace unenowa {
namespace {

using test::readBytes;
using test::ScriptedUiServices;
using test::seasonBytes;
using test::TempDir;
using test::writeBytes;
using Strings = std::vector<std::string>;

// The four files before 平成13年秋播き and one of another season, named so
// that no name tells which season a file holds.
struct SeasonFiles {
  TempDir dir;
  Strings paths;
  SeasonFiles() {
    const std::pair<SeasonIndex, std::string> files[] = {
        {SeasonIndex(9), seasonBytes(9, {{0, "なす"}})},
        {SeasonIndex(3), seasonBytes(3, {{16, "なす"}, {0, "ごぼう"}})},
        {SeasonIndex(4), seasonBytes(4, {{16, "白菜"}, {20, "ナス"}})},
        {SeasonIndex(5), seasonBytes(5, {{16, "トマト"}})},
        {SeasonIndex(6), seasonBytes(6, {{16, "ピーマン"}, {2, "レタス"}})},
    };
    int n = 0;
    for (const auto& [season, bytes] : files) {
      paths.push_back(dir.file("畑" + std::to_string(++n) + ".txt"));
      writeBytes(paths.back(), bytes);
    }
  }
};

// A PDF whose text is text: fonts and no picture.
void expectTextPdf(const std::string& bytes) {
  EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
  EXPECT_NE(bytes.find("/Font"), std::string::npos);
  EXPECT_EQ(bytes.find("/Subtype /Image"), std::string::npos);
  EXPECT_EQ(bytes.find("/Subtype/Image"), std::string::npos);
}

SheetView* sheetView(const SheetWindow& window) {
  return window.findChild<SheetView*>(QStringLiteral("txtSheet"));
}

// The plain text of one of the texts above the table.
QString labelText(const SheetWindow& window, const char* name) {
  return window.findChild<QTextEdit*>(QString::fromLatin1(name))->toPlainText();
}

// What the window shows as text: above the table, then its cells row by row.
QString shownText(const SheetWindow& window) {
  QString text = labelText(window, "txtSheetIntro") + QLatin1Char('\n') +
                 labelText(window, "txtSheetLegend") + QLatin1Char('\n');
  const SheetView* view = sheetView(window);
  for (int r = 0; r < view->model()->rowCount(); ++r) {
    for (int c = 0; c < view->model()->columnCount(); ++c)
      text += view->cellText(r, c) + QLatin1Char('\n');
  }
  return text;
}

// The text of the sheet's table cell at `row` (the headings are row 0) and `column`.
QString cellText(const SheetWindow& window, int row, int column) {
  const SheetView* view = sheetView(window);
  return row == 0 ? view->model()->headerData(column, Qt::Horizontal).toString()
                  : view->cellText(row - 1, column);
}

// Reading a long list of files shows how far it has come over the window,
// which takes no input meanwhile; 中止 stops it, keeping the sheet shown
// before and telling nothing more.
TEST(SheetWindowTest, ReadingShowsItsProgressAndCanBeStopped) {
  SeasonFiles files;
  ScriptedUiServices ui;
  SheetWindow window(ui);
  window.show();
  window.selectSeason(7);
  ASSERT_TRUE(window.showSheet(files.paths));
  const std::optional<PlantingSheet> before = window.sheet();
  ASSERT_TRUE(ui.takeCalls().empty());

  window.setProgressAfter(std::chrono::milliseconds(0));
  Strings many;
  for (int i = 0; i < 40; ++i) many.insert(many.end(), files.paths.begin(), files.paths.end());
  QString label;
  bool modal = false;
  // Runs at the first step that lets events through: the box is up then.
  QTimer::singleShot(0, &window, [&] {
    auto* box = window.findChild<QProgressDialog*>(QStringLiteral("dlgWorkProgress"));
    ASSERT_TRUE(box);
    label = box->labelText();
    modal = box->isVisible() && box->windowModality() == Qt::WindowModal;
    auto* stop = box->findChild<QPushButton*>();
    ASSERT_TRUE(stop);
    EXPECT_EQ(stop->text(), QStringLiteral("中止"));
    stop->click();
  });
  EXPECT_FALSE(window.showSheet(many));
  EXPECT_TRUE(label.startsWith(QStringLiteral("作付データファイルを読み込んでいます（")));
  EXPECT_TRUE(label.endsWith(QStringLiteral("／200）"))) << label.toStdString();
  EXPECT_TRUE(modal);
  EXPECT_TRUE(ui.takeCalls().empty());
  ASSERT_TRUE(window.sheet());
  EXPECT_EQ(sheetText(*window.sheet()), sheetText(*before));
  EXPECT_FALSE(window.findChild<QProgressDialog*>(QStringLiteral("dlgWorkProgress")));

  // Not stopped, the same files make their sheet with the box shown.
  EXPECT_TRUE(window.showSheet(many));
  EXPECT_EQ(sheetText(*window.sheet()), sheetText(*before));
}

// A refusal after a long read is shown without the reading's box or busy
// pointer behind it.
TEST(SheetWindowTest, ARefusalComesAfterTheReadingsBoxIsGone) {
  struct Watching : ScriptedUiServices {
    std::vector<bool> boxOrBusy;
    QWidget* window = nullptr;
    void message(std::string_view text, std::string_view title, MessageIcon icon) override {
      boxOrBusy.push_back(window->findChild<QProgressDialog*>() != nullptr ||
                          QApplication::overrideCursor() != nullptr);
      ScriptedUiServices::message(text, title, icon);
    }
  };
  SeasonFiles files;
  Watching ui;
  SheetWindow window(ui);
  ui.window = &window;
  window.show();
  window.selectSeason(7);
  window.setProgressAfter(std::chrono::milliseconds(0));
  // Without the file of 平成12年秋播き: the missing season is refused.
  Strings three;
  for (int i = 0; i < 40; ++i) {
    for (const std::string& path : files.paths) {
      if (path != files.paths[3]) three.push_back(path);
    }
  }
  EXPECT_FALSE(window.showSheet(three));
  EXPECT_EQ(ui.boxOrBusy, std::vector<bool>{false});
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A verdict listing many names to check scrolls on its own above the table,
// which keeps most of the window; a short one takes only the room it needs.
TEST(SheetWindowTest, TextsAboveTheTableLeaveItMostOfTheWindow) {
  SeasonFiles files;
  SeasonColumn everywhere;
  everywhere.fill("すいか");
  Strings chosen = files.paths;
  chosen.push_back(files.dir.file("計画.txt"));
  writeBytes(chosen.back(), std::get<std::string>(formatSeasonFile(7, everywhere)));
  ScriptedUiServices ui;
  SheetWindow window(ui);
  window.resize(1180, 760);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  window.selectSeason(7);
  auto* intro = window.findChild<QTextEdit*>(QStringLiteral("txtSheetIntro"));
  ASSERT_TRUE(intro);

  ASSERT_TRUE(window.showSheet(chosen));
  EXPECT_TRUE(QTest::qWaitFor([&] { return intro->verticalScrollBar()->maximum() > 0; }));
  EXPECT_LE(intro->height(), window.height() * 35 / 100);
  EXPECT_GE(sheetView(window)->height(), window.height() / 2);
  // Taller, the window gives the texts more room.
  window.resize(1180, 1000);
  EXPECT_TRUE(QTest::qWaitFor([&] { return intro->height() > 760 * 35 / 100; }));

  ASSERT_TRUE(window.showSheet(files.paths));
  EXPECT_TRUE(QTest::qWaitFor([&] { return intro->verticalScrollBar()->maximum() == 0; }));
  EXPECT_EQ(intro->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

// On a dark desktop the sheet stays a light page with black text, the
// colours its marks are chosen for; its headings too.
TEST(SheetWindowTest, StaysALightPageOnADarkDesktop) {
  const QPalette desktop = QApplication::palette();
  QApplication::setPalette(QPalette(QColor(0x30, 0x30, 0x30), QColor(0x20, 0x20, 0x20)));
  SeasonFiles files;
  ScriptedUiServices ui;
  SheetWindow window(ui);
  window.selectSeason(7);
  ASSERT_TRUE(window.showSheet(files.paths));
  const QPalette intro = window.findChild<QTextEdit*>(QStringLiteral("txtSheetIntro"))->palette();
  const QPalette headings = window.pinnedHeadings().palette();
  QApplication::setPalette(desktop);
  EXPECT_GT(qGray(intro.color(QPalette::Base).rgb()), 200);
  EXPECT_LT(qGray(intro.color(QPalette::Text).rgb()), 60);
  EXPECT_GT(qGray(headings.color(QPalette::Button).rgb()), 200);
  EXPECT_LT(qGray(headings.color(QPalette::ButtonText).rgb()), 60);
}

TEST(SheetWindowTest, ChoosesTheFilesInOneDialogAndShowsEveryWindow) {
  SeasonFiles files;
  ScriptedUiServices ui;
  SheetWindow window(ui);
  EXPECT_TRUE(window.windowTitle().contains(QStringLiteral("作付表")));
  auto* choose = window.findChild<QPushButton*>(QStringLiteral("cmdSheetFiles"));
  auto* season = window.findChild<QComboBox*>(QStringLiteral("cboSheetSeason"));
  ASSERT_TRUE(choose && season);
  // Only the seasons with four past seasons in the list are offered.
  EXPECT_EQ(season->count(), 18);
  EXPECT_EQ(season->itemText(0), QStringLiteral("平成12年春播き"));
  window.selectSeason(3);
  EXPECT_EQ(window.selectedSeason(), kNoSeason);

  // Before any sheet, the start text already says what the marks mean.
  const QString start = shownText(window);
  EXPECT_TRUE(start.contains(QStringLiteral("？ 植えてよいか決められない障害野菜")));
  EXPECT_TRUE(start.contains(QStringLiteral("× 植えてはいけない障害野菜")));

  // No season yet: the gardener is asked for one before any dialog opens.
  choose->click();
  EXPECT_EQ(ui.takeCalls(),
            (Strings{"message[exclamation] 作付表: 「計画する作期」を選んでください。"}));

  window.selectSeason(7);
  EXPECT_EQ(season->currentText(), QStringLiteral("平成13年秋播き"));
  ui.answerOpenFiles(files.paths);
  choose->click();
  const Strings calls = ui.takeCalls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_TRUE(calls[0].starts_with("open several 前の4作期のファイルを選ぶ")) << calls[0];
  EXPECT_EQ(ui.dialogFilters().back()[0].label, "テキストファイル（*.txt,*.ini)");
  ASSERT_TRUE(window.sheet());

  const QString text = shownText(window);
  for (PlotIndex p = 0; p < kPlotCount; ++p) {
    EXPECT_TRUE(text.contains(QStringLiteral("作付窓%1").arg(p + 1))) << p;
  }
  EXPECT_TRUE(text.contains(QStringLiteral("平成13年秋播きの作付表")));
  EXPECT_TRUE(
      text.contains(QStringLiteral("前の作期から残っている野菜も、ここでは除外していません")));
  EXPECT_TRUE(text.contains(QString::fromStdString(files.paths[0])));  // listed as not used
  EXPECT_TRUE(text.contains(
      QStringLiteral("一覧の「なす」と書き方や呼び名が違うため、チェックしていません")));
  // Vegetables forbidden for the same reasons share a line.
  EXPECT_TRUE(text.contains(QStringLiteral(
      "× ごぼう、しし唐、トマト、なす、馬鈴薯（平成11年秋播き：なす／平成12年秋播き：トマト）")));
  EXPECT_TRUE(text.contains(QStringLiteral("○ いんげん")));
  // The marks are explained above the table.
  for (const char* mark :
       {"× 植えてはいけない障害野菜（", "○ 植えてよい障害野菜\n",
        "？ 植えてよいか決められない障害野菜。", "※ 一覧の名前と書き方や呼び名が違うため"}) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(mark))) << mark;
  }

  // Moving to 作付窓33 scrolls the sheet down to its row.
  SheetView* view = sheetView(window);
  window.resize(900, 500);
  window.show();
  ASSERT_TRUE(view);
  window.goToWindow(32);
  EXPECT_GT(view->verticalScrollBar()->value(), 0);
}

TEST(SheetWindowTest, AnUndecidedVegetableIsNeitherForbiddenNorAllowed) {
  SeasonFiles files;
  ScriptedUiServices ui;
  SheetWindow window(ui);
  window.selectSeason(7);
  ASSERT_TRUE(window.showSheet(files.paths));
  // 作付窓21 held ナス in 平成12年春播き: the group of なす is undecided there.
  const QString forbidden = cellText(window, 21, 5);
  const QString allowed = cellText(window, 21, 6);
  EXPECT_TRUE(forbidden.contains(
      QStringLiteral("？ ごぼう、しし唐、トマト、なす、馬鈴薯（平成12年春播き：「ナス」は一覧の"
                     "「なす」と書き方や呼び名が違うため、チェックしていません）")))
      << forbidden.toStdString();
  for (const char* crop : {"なす", "トマト", "ごぼう", "馬鈴薯", "しし唐"}) {
    EXPECT_FALSE(allowed.contains(QString::fromUtf8(crop))) << crop;
  }
  EXPECT_FALSE(forbidden.contains(QStringLiteral("ありません"))) << forbidden.toStdString();
  EXPECT_FALSE(forbidden.contains(QStringLiteral("すべて植えられます")));
  EXPECT_TRUE(allowed.contains(QStringLiteral("○ いんげん")));
  // A window with nothing in its past: the past and the forbidden list are
  // not both called なし.
  EXPECT_EQ(cellText(window, 2, 1), QStringLiteral("記録なし"));
  EXPECT_EQ(cellText(window, 2, 5),
            QStringLiteral("植えてはいけない障害野菜はありません（18種すべて植えられます）"));
  // Each season heading keeps its words whole: year, then sowing.
  EXPECT_EQ(cellText(window, 0, 1), QStringLiteral("平成11年\n秋播き"));
}

TEST(SheetWindowTest, TheColumnHeadingsStayInViewWhileTheRowsScroll) {
  SeasonFiles files;
  ScriptedUiServices ui;
  SheetWindow window(ui);
  window.resize(900, 500);
  window.show();
  window.selectSeason(7);
  ASSERT_TRUE(window.showSheet(files.paths));
  SheetView* view = sheetView(window);
  ASSERT_TRUE(view);
  const QHeaderView& headings = window.pinnedHeadings();
  // Over the rows, every column's heading whole: two lines where it has two.
  auto headingsOverTheRows = [&] {
    EXPECT_TRUE(headings.isVisible());
    EXPECT_EQ(headings.mapTo(view, QPoint(0, headings.height())).y(), view->viewport()->y());
    EXPECT_GT(headings.height(), 2 * headings.fontMetrics().height());
    for (int c = 0; c < view->model()->columnCount(); ++c) {
      for (const QString& line : cellText(window, 0, c).split(QLatin1Char('\n'))) {
        EXPECT_LE(headings.fontMetrics().horizontalAdvance(line), headings.sectionSize(c))
            << line.toStdString();
      }
    }
  };
  headingsOverTheRows();
  // Every row is as tall as its text, the rows below the view too once the
  // view has been drawn: no line of a cell is cut off.
  auto rowsFit = [&] {
    for (int r = 0; r < view->model()->rowCount(); ++r) {
      int lines = 0;
      for (int c = 0; c < view->model()->columnCount(); ++c) {
        lines =
            std::max(lines, static_cast<int>(view->cellText(r, c).count(QLatin1Char('\n'))) + 1);
      }
      if (view->rowHeight(r) < lines * view->fontMetrics().height() * 8 / 10) return false;
    }
    return true;
  };
  EXPECT_TRUE(QTest::qWaitFor(rowsFit, 5000));
  window.goToWindow(20);
  ASSERT_GT(view->verticalScrollBar()->value(), 0);
  headingsOverTheRows();
  // 作付窓21 comes to the top, just below the headings, not under them.
  EXPECT_EQ(view->visualRect(view->model()->index(20, 0)).top(), 0);
  EXPECT_TRUE(cellText(window, 21, 0).startsWith(QStringLiteral("作付窓21\n")));
}

TEST(SheetWindowTest, TheDialogOpensWhereTheFilesWereChosenLast) {
  SeasonFiles files;
  const std::string folder = files.dir.path().string();
  {
    ScriptedUiServices ui;
    SheetWindow window(ui);
    window.selectSeason(7);
    ui.answerOpenFiles(files.paths);
    window.findChild<QPushButton*>(QStringLiteral("cmdSheetFiles"))->click();
    EXPECT_EQ(window.filesFolder(), folder);
  }
  // Remembered across runs: a new window starts there.
  ScriptedUiServices ui;
  SheetWindow window(ui);
  window.selectSeason(7);
  ui.answerOpenFiles({});
  window.findChild<QPushButton*>(QStringLiteral("cmdSheetFiles"))->click();
  EXPECT_EQ(ui.takeCalls(),
            (Strings{"open several 前の4作期のファイルを選ぶ（いくつでも選べます） in " + folder +
                     " ->"}));
  // Files named on the command line set it too.
  TempDir other;
  window.rememberFolderOf(other.file("平成12年春播き.txt"));
  ui.answerOpenFiles({});
  window.findChild<QPushButton*>(QStringLiteral("cmdSheetFiles"))->click();
  EXPECT_NE(ui.takeCalls()[0].find(" in " + other.path().string() + " ->"), std::string::npos);
}

TEST(SheetWindowTest, ARefusedChoiceLeavesTheSheetUnmade) {
  SeasonFiles files;
  ScriptedUiServices ui;
  SheetWindow window(ui);
  window.selectSeason(7);
  ui.answerOpenFiles({files.paths[1], files.paths[2]});
  window.findChild<QPushButton*>(QStringLiteral("cmdSheetFiles"))->click();
  const Strings calls = ui.takeCalls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_NE(calls[1].find("・平成12年秋播き\n・平成13年春播き"), std::string::npos) << calls[1];
  EXPECT_FALSE(window.sheet());
  EXPECT_FALSE(window.findChild<QAction*>(QStringLiteral("mnuPrint"))->isEnabled());
  // A cancelled dialog does nothing.
  ui.answerOpenFiles({});
  window.findChild<QPushButton*>(QStringLiteral("cmdSheetFiles"))->click();
  EXPECT_EQ(ui.takeCalls().size(), 1u);
}

TEST(SheetWindowTest, PrintsThroughTheServicesUnderTheSeasonsName) {
  SeasonFiles files;
  ScriptedUiServices ui;
  SheetWindow window(ui);
  window.selectSeason(7);
  ASSERT_TRUE(window.showSheet(files.paths));
  // No printer here: the PDF offered instead is the sheet's, under its name.
  ui.answerYesNo(true);
  ui.answerPdfFile("");
  window.findChild<QAction*>(QStringLiteral("mnuPrint"))->trigger();
  EXPECT_EQ(ui.takeCalls(),
            (Strings{"yesno 印刷: " + std::string(ui_texts::kNoPrinterSheet) + " -> yes",
                     "pdf[sheet 平成13年秋播きの作付表] PDFファイルの保存 -> "}));
}

TEST(SheetWindowTest, WithoutAPrinterTheSheetGoesToAPdfOfText) {
  SeasonFiles files;
  ScriptedUiServices ui;
  SheetWindow window(ui);
  window.selectSeason(7);
  ASSERT_TRUE(window.showSheet(files.paths));
  const PageDrawing draw = [&window](QPagedPaintDevice& device, int) {
    return window.drawSheet(device);
  };
  const std::string pdf = files.dir.file("平成13年秋播き.pdf");
  ui.answerYesNo(true);
  ui.answerPdfFile(pdf);
  printOrOfferPdf(draw, QPrinterInfo(), PrintableWindow::Sheet, "平成13年秋播き", ui);
  EXPECT_EQ(ui.takeCalls(),
            (Strings{"yesno 印刷: 既定のプリンターが見つからないため印刷できません。\n"
                     "作付表をPDFファイルとして保存しますか？ -> yes",
                     "pdf[sheet 平成13年秋播き] PDFファイルの保存 -> " + pdf,
                     "message[information] 印刷: 印刷の代わりに、PDFファイルを保存しました。\n"
                     "フォルダー：" +
                         files.dir.path().string() + "\nファイル名：平成13年秋播き.pdf"}));
  expectTextPdf(readBytes(pdf));

  // Written as the main window's PDF is: a failure leaves nothing and says so alike.
  const std::string nowhere = files.dir.file("no-such-folder/作付表.pdf");
  ui.answerYesNo(true);
  ui.answerPdfFile(nowhere);
  printOrOfferPdf(draw, QPrinterInfo(), PrintableWindow::Sheet, "平成13年秋播き", ui);
  EXPECT_EQ(ui.takeCalls().back(),
            "message[error] 印刷: 「" + nowhere + "」にPDFファイルを保存できませんでした。\n" +
                std::string(texts::kNotFound) +
                "\n\n画面はそのままです。もう一度メニューの「印刷」を選んで、別のフォルダーか"
                "別の名前で保存してください。");
}

// The text of each page of the PDF at `path`, through poppler's pdftotext.
std::optional<std::vector<QString>> pdfPages(const std::string& path) {
  std::vector<QString> pages;
  for (int page = 1;; ++page) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                   QString::number(page), toQString(path), QStringLiteral("-")});
    if (!process.waitForFinished(60'000)) return std::nullopt;
    if (process.exitCode() != 0) break;  // past the last page
    pages.push_back(QString::fromUtf8(process.readAllStandardOutput()));
    if (page > 20) break;
  }
  return pages;
}

TEST(SheetWindowTest, PaperKeepsEveryRowWholeUnderTheHeadingOnEveryPage) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
    GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  }
  SeasonFiles files;
  const std::string plan = files.dir.file("計画.txt");
  writeBytes(plan, seasonBytes(7, {{16, "なす"}, {4, "大根"}}));
  Strings chosen = files.paths;
  chosen.push_back(plan);
  struct Case {
    const char* name;
    bool longTexts;
  };
  for (const Case& c : {Case{"a season on two pages", false}, Case{"long texts", true}}) {
    SCOPED_TRACE(c.name);
    if (c.longTexts) {
      SeasonColumn crops;
      for (PlotIndex p = 0; p < kPlotCount; ++p) {
        crops[slot(p)] = "とても長い名前の野菜をここに書いておきます、まだ続きます、ここで終わり" +
                         std::to_string(p + 1);
      }
      writeBytes(files.paths[4], std::get<std::string>(formatSeasonFile(6, crops)));
    }
    ScriptedUiServices ui;
    SheetWindow window(ui);
    window.selectSeason(7);
    ASSERT_TRUE(window.showSheet(chosen));
    const std::string pdf = files.dir.file(std::string(c.name) + ".pdf");
    ASSERT_TRUE(
        writePdf([&window](QPagedPaintDevice& device, int) { return window.drawSheet(device); },
                 toQString(pdf), nullptr, NewFile{std::nullopt, chosen}));
    expectTextPdf(readBytes(pdf));
    const auto pages = pdfPages(pdf);
    ASSERT_TRUE(pages);
    // Taller rows take more pages; never fewer.
    if (c.longTexts) {
      ASSERT_GT(static_cast<int>(pages->size()), 2);
    } else {
      ASSERT_EQ(pages->size(), 2u);
    }
    const int count = static_cast<int>(pages->size());
    for (std::size_t i = 0; i < pages->size(); ++i) {
      const QString& page = (*pages)[i];
      EXPECT_TRUE(page.contains(QStringLiteral("平成13年秋播きの作付表"))) << i;
      EXPECT_TRUE(page.contains(QStringLiteral("%1 / %2 ページ").arg(i + 1).arg(count))) << i;
    }
    // The first page: the verdict and the garden, each window numbered, the
    // injured one with its crop.
    EXPECT_TRUE((*pages)[0].contains(QStringLiteral("障害のある作付窓：作付窓17")));
    EXPECT_TRUE((*pages)[0].contains(QStringLiteral("17 × なす")));
    EXPECT_TRUE((*pages)[0].contains(QStringLiteral("5 大根")));
    // Each window's row on exactly one page, whole: its last words beside it.
    for (PlotIndex p = 0; p < kPlotCount; ++p) {
      const QRegularExpression name(QStringLiteral("作付窓%1(?!\\d)").arg(p + 1));
      const QRegularExpression end(QStringLiteral("ここで終わり%1(?!\\d)").arg(p + 1));
      int on = 0;
      for (std::size_t i = 1; i < pages->size(); ++i) {
        if (!(*pages)[i].contains(name)) continue;
        ++on;
        if (c.longTexts) {
          EXPECT_TRUE((*pages)[i].contains(end)) << p;
        }
      }
      EXPECT_EQ(on, 1) << p;
    }
  }
}

// Replaces the file at `path` whole as the planner saves: a new file renamed over it.
void replaceByRename(const std::string& path, const std::string& bytes) {
  const std::string temporary = path + ".part";
  writeBytes(temporary, bytes);
  ASSERT_EQ(std::rename(temporary.c_str(), path.c_str()), 0);
}

TEST(SheetWindowTest, FollowsItsFilesAndKeepsThePlace) {
  SeasonFiles files;
  const std::string plan = files.dir.file("計画.txt");
  writeBytes(plan, seasonBytes(7, {{0, "大根"}}));
  Strings chosen = files.paths;
  chosen.push_back(plan);
  ScriptedUiServices ui;
  SheetWindow window(ui);
  window.selectSeason(7);
  window.resize(900, 500);
  window.show();
  ASSERT_TRUE(window.showSheet(chosen));
  ASSERT_TRUE(window.sheet()->plan);
  EXPECT_EQ(window.sheet()->plan->verdict, PlanVerdict::NoInjuryElsewhere);
  SheetView* view = sheetView(window);
  auto* status = window.findChild<QLabel*>(QStringLiteral("lblSheetStatus"));
  ASSERT_TRUE(view && status);
  EXPECT_TRUE(status->isHidden());
  window.goToWindow(20);
  const int place = view->verticalScrollBar()->value();
  ASSERT_GT(place, 0);

  // The plan saved again with なす after なす in 作付窓17.
  replaceByRename(plan, seasonBytes(7, {{16, "なす"}}));
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return window.sheet()->plan->verdict == PlanVerdict::Injury; }, 2000));
  EXPECT_FALSE(window.sheetIsOld());
  EXPECT_TRUE(status->isVisible());
  EXPECT_TRUE(status->text().contains(QStringLiteral("「%1」を読み直し").arg(toQString(plan))))
      << status->text().toStdString();
  EXPECT_EQ(view->verticalScrollBar()->value(), place);
  EXPECT_TRUE(shownText(window).contains(QStringLiteral("障害のある作付窓：作付窓17")));

  // Damaged: the window says so and keeps the last good sheet, marked as old.
  replaceByRename(plan, "7\r\n\"なす\r\n");
  ASSERT_TRUE(QTest::qWaitFor([&] { return window.sheetIsOld(); }, 2000));
  EXPECT_TRUE(status->text().contains(QStringLiteral("作り直せませんでした")));
  EXPECT_TRUE(status->text().contains(toQString(plan)));
  EXPECT_EQ(window.sheet()->plan->verdict, PlanVerdict::Injury);
  // Mended: a sheet again, and no box was ever shown.
  replaceByRename(plan, seasonBytes(7, {{0, "大根"}}));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !window.sheetIsOld(); }, 2000));
  EXPECT_EQ(window.sheet()->plan->verdict, PlanVerdict::NoInjuryElsewhere);

  // A new plan saved beside the files is taken up.
  const std::string newPlan = files.dir.file("計画2.txt");
  replaceByRename(newPlan, seasonBytes(7, {{2, "レタス"}}));
  ASSERT_TRUE(QTest::qWaitFor([&] { return window.sheet()->plan->file.path == newPlan; }, 2000));
  EXPECT_EQ(window.sheet()->plan->verdict, PlanVerdict::Injury);
  EXPECT_TRUE(ui.calls().empty());
}

// --- The program as a script runs it ----------------------------------------

struct ProgramRun {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// Runs unenowa-sheet with no display at all.
ProgramRun runSheet(const QStringList& arguments) {
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove(QStringLiteral("DISPLAY"));
  env.remove(QStringLiteral("WAYLAND_DISPLAY"));
  env.remove(QStringLiteral("QT_QPA_PLATFORM"));
  // As under a plain login on a console, where the toolkit notes its absence.
  env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
  process.setProcessEnvironment(env);
  process.start(QStringLiteral(UNENOWA_SHEET_PROGRAM), arguments);
  EXPECT_TRUE(process.waitForFinished(60'000));
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          process.readAllStandardOutput().toStdString(),
          process.readAllStandardError().toStdString()};
}

QStringList withFiles(QStringList arguments, const Strings& paths) {
  for (const std::string& path : paths) arguments << toQString(path);
  return arguments;
}

TEST(SheetProgram, TextFormHasOneLinePerWindow) {
  SeasonFiles files;
  const ProgramRun run = runSheet(withFiles(
      {QStringLiteral("--season"), QStringLiteral("平成13年秋播き"), QStringLiteral("--text")},
      files.paths));
  EXPECT_EQ(run.exitCode, 0) << run.err;
  Strings lines;
  std::size_t start = 0;
  while (start < run.out.size()) {
    const std::size_t end = run.out.find('\n', start);
    const std::string line = run.out.substr(start, end - start);
    if (line.starts_with("作付窓")) lines.push_back(line);
    start = end + 1;
  }
  ASSERT_EQ(lines.size(), 33u);
  EXPECT_EQ(lines[0],
            "作付窓1\tごぼう（平成11年秋播き：ごぼう）、しし唐（平成11年秋播き：ごぼう）、"
            "トマト（平成11年秋播き：ごぼう）、なす（平成11年秋播き：ごぼう）、"
            "馬鈴薯（平成11年秋播き：ごぼう）\t");
  EXPECT_EQ(lines[1], "作付窓2\t\t");
  EXPECT_EQ(lines[2], "作付窓3\tレタス（平成13年春播き：レタス）\t");
  EXPECT_EQ(lines[20],
            "作付窓21\t\tごぼう（平成12年春播き：ナス）、しし唐（平成12年春播き：ナス）、"
            "トマト（平成12年春播き：ナス）、なす（平成12年春播き：ナス）、"
            "馬鈴薯（平成12年春播き：ナス）");
  EXPECT_EQ(lines[16],
            "作付窓17\tごぼう（平成11年秋播き：なす／平成12年秋播き：トマト）、"
            "しし唐（平成11年秋播き：なす／平成12年秋播き：トマト）、"
            "トマト（平成11年秋播き：なす／平成12年秋播き：トマト）、"
            "なす（平成11年秋播き：なす／平成12年秋播き：トマト）、"
            "白菜（平成12年春播き：白菜）、"
            "馬鈴薯（平成11年秋播き：なす／平成12年秋播き：トマト）、"
            "ピーマン（平成13年春播き：ピーマン）\t");
}

TEST(SheetProgram, AWholeFolderMakesTheSheet) {
  SeasonFiles files;
  const std::string memo = files.dir.file("メモ.txt");
  writeBytes(memo, "トマトの苗を買う\n");
  const std::string copy = files.dir.file("写し.txt");
  writeBytes(copy, readBytes(files.paths[1]));
  Strings all = files.paths;
  all.push_back(memo);
  all.push_back(copy);
  const ProgramRun run = runSheet(withFiles(
      {QStringLiteral("--season"), QStringLiteral("平成13年秋播き"), QStringLiteral("--text")},
      all));
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");
  for (const std::string& line :
       {"使わなかったファイル：ほかの作期（平成14年秋播き）　" + files.paths[0] + "\n",
        "使わなかったファイル：作付データファイルではありません　" + memo + "\n",
        "使わなかったファイル：同じ内容の写し（平成11年秋播き）　" + copy + "\n"}) {
    EXPECT_NE(run.out.find(line), std::string::npos) << line;
  }
}

TEST(SheetProgram, RefusalsGoToStandardErrorOnly) {
  SeasonFiles files;
  const std::string broken = files.dir.file("壊れた.txt");
  writeBytes(broken, "6\r\n");
  const std::string differs = files.dir.file("違う.txt");
  writeBytes(differs, seasonBytes(3, {{16, "なす"}, {0, "ごぼう"}, {4, "白菜"}}));
  struct Case {
    const char* name;
    Strings paths;
    std::string inError;
  };
  const Case cases[] = {
      {"a season missing", {files.paths[1], files.paths[2], files.paths[3]}, "平成13年春播き"},
      {"a season twice, differing",
       {files.paths[1], differs, files.paths[2], files.paths[3], files.paths[4]},
       "「平成11年秋播き」のファイルが2つあり、中身が違います。"},
      {"a damaged file of a past season",
       {files.paths[1], broken, files.paths[2], files.paths[3], files.paths[4]},
       "「" + broken + "」"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ProgramRun run = runSheet(withFiles(
        {QStringLiteral("--season"), QStringLiteral("平成13年秋播き"), QStringLiteral("--text")},
        c.paths));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(c.inError), std::string::npos) << run.err;
  }
  const ProgramRun unknown =
      runSheet({QStringLiteral("--season"), QStringLiteral("平成13年"), QStringLiteral("--text")});
  EXPECT_NE(unknown.exitCode, 0);
  EXPECT_EQ(unknown.out, "");
  EXPECT_NE(unknown.err.find("「平成13年」は作期の一覧にありません。"), std::string::npos);
  // A season without four past seasons is refused before anything is read.
  for (const QString& mode : {QStringLiteral("--text"), QStringLiteral("--season")}) {
    const QStringList arguments =
        mode == QStringLiteral("--text")
            ? QStringList{QStringLiteral("--season"), QStringLiteral("平成11年秋播き"), mode}
            : QStringList{QStringLiteral("--season"), QStringLiteral("平成11年秋播き")};
    const ProgramRun early = runSheet(withFiles(arguments, files.paths));
    EXPECT_NE(early.exitCode, 0);
    EXPECT_EQ(early.out, "");
    EXPECT_NE(early.err.find("「平成11年秋播き」の前の4作期は作期の一覧にないため"),
              std::string::npos)
        << early.err;
  }
}

// A mistake on the command line: said on standard error in Japanese and
// nothing else (no note of the toolkit's), the same status 2 in the text form
// and for the window.
TEST(SheetProgram, CommandLineMistakesAreStatusTwoInBothModes) {
  const std::string seeHelp = std::string(ui_texts::kSheetSeeHelp) + "\n";
  const std::string unknownSeason =
      "「平成13年」は作期の一覧にありません。" + std::string(ui_texts::kSheetSeasonExample) + "\n";
  const std::string twice = std::string(ui_texts::kSheetOptionTwice) + "\n" + seeHelp;
  const struct {
    Strings arguments;
    std::string err;
  } cases[] = {
      {{"--season", "平成13年", "--text", "a.txt"}, unknownSeason},
      {{"--season", "平成13年", "a.txt"}, unknownSeason},
      {{"--season", "平成13年秋播き", "--season", "平成12年秋播き", "--text"}, "--season " + twice},
      {{"--season", "平成13年秋播き", "--season", "平成12年秋播き"}, "--season " + twice},
      {{"--season", "平成13年秋播き", "--pdf", "a.pdf", "--pdf", "b.pdf"}, "--pdf " + twice},
      {{"--text", "--season", "平成13年秋播き", "--text"}, "--text " + twice},
      {{"--season"}, "--season のあとに値が指定されていません。\n" + seeHelp},
      {{"--bogus"}, "不明なオプションです：--bogus\n" + seeHelp},
      {{"--text", "a.txt"}, std::string(ui_texts::kSheetNeedsSeason) + "\n"},
  };
  for (const auto& c : cases) {
    const QStringList arguments = withFiles({}, c.arguments);
    SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
    const ProgramRun run = runSheet(arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.err);
  }
}

// A write to standard output that fails is an error, with its reason.
TEST(SheetProgram, AFailedWriteToStandardOutputIsSaid) {
  SeasonFiles files;
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
  process.setProcessEnvironment(env);
  process.setStandardOutputFile(QStringLiteral("/dev/full"));
  process.start(QStringLiteral(UNENOWA_SHEET_PROGRAM),
                withFiles({QStringLiteral("--season"), QStringLiteral("平成13年秋播き"),
                           QStringLiteral("--text")},
                          files.paths));
  ASSERT_TRUE(process.waitForFinished(60'000));
  EXPECT_EQ(process.exitCode(), 1);
  EXPECT_EQ(process.readAllStandardError().toStdString(),
            std::string(ui_texts::kSheetStdoutFailed) +
                fileErrorReason(std::error_code(ENOSPC, std::generic_category())) + "\n");
}

// The largest file the planner's writer accepts: every planting window full
// of な, as many as fit under the reader's limit.
std::string largestSeasonFile(SeasonIndex season, std::size_t& perWindow) {
  SeasonColumn crops;
  perWindow = (kMaxSeasonFileSize - 3 - 4 * kPlotCount) / (2 * kPlotCount);
  std::string text;
  for (std::size_t i = 0; i < perWindow; ++i) text += "な";
  crops.fill(text);
  const auto written = formatSeasonFile(season, crops);
  EXPECT_TRUE(std::holds_alternative<std::string>(written));
  // One character more in every window and the writer refuses it.
  crops.fill(text + "な");
  EXPECT_TRUE(std::holds_alternative<FormatError>(formatSeasonFile(season, crops)));
  return std::holds_alternative<std::string>(written) ? std::get<std::string>(written) : "";
}

// Long texts never freeze the sheet: a cell shows a long past or planned
// text shortened, with its length, on the screen and on paper, and the PDF
// of the largest files the writer accepts is made in about the time of an
// ordinary one, on about as many pages.
TEST(SheetProgram, TheLargestFileMakesItsPdfAsFastAsAnOrdinaryOne) {
  SeasonFiles ordinary;
  SeasonFiles large;
  std::size_t perWindow = 0;
  writeBytes(large.paths[2], largestSeasonFile(4, perWindow));
  large.paths.push_back(large.dir.file("計画.txt"));
  writeBytes(large.paths.back(), largestSeasonFile(7, perWindow));
  ordinary.paths.push_back(ordinary.dir.file("計画.txt"));
  writeBytes(ordinary.paths.back(), seasonBytes(7, {{16, "なす"}}));

  ScriptedUiServices ui;
  PlannerState state(ui);
  const auto sheet = makePlantingSheet(state, 7, large.paths);
  ASSERT_TRUE(sheet) << ui.takeCalls().front();
  ASSERT_TRUE(sheet->plan);
  QString cells;
  for (const auto& row : sheetCells(*sheet).rows) {
    for (const SheetCell& cell : row) {
      for (const SheetLine& line : cell) {
        for (const SheetRun& run : line.runs) cells += run.text;
      }
    }
  }
  const QString cut = QString(40, QChar(0x306A)) + QStringLiteral("…");
  const QString length = toQString(ui_texts::kSheetLongText).arg(perWindow);
  // The past season's text and the plan's, in every window.
  EXPECT_EQ(cells.count(QStringLiteral("「") + cut + QStringLiteral("」") + length),
            2 * kPlotCount);
  EXPECT_FALSE(cells.contains(QString(41, QChar(0x306A))));

  auto timedPdf = [](const SeasonFiles& files) {
    const std::string pdf = files.dir.file("作付表.pdf");
    QElapsedTimer clock;
    clock.start();
    const ProgramRun run =
        runSheet(withFiles({QStringLiteral("--season"), QStringLiteral("平成13年秋播き"),
                            QStringLiteral("--pdf"), toQString(pdf)},
                           files.paths));
    const qint64 took = clock.elapsed();
    EXPECT_EQ(run.exitCode, 0) << run.err;
    expectTextPdf(readBytes(pdf));
    return took;
  };
  const qint64 ordinaryTook = timedPdf(ordinary);
  const qint64 largeTook = timedPdf(large);
  const auto ordinaryPages = pdfPages(ordinary.dir.file("作付表.pdf"));
  const auto largePages = pdfPages(large.dir.file("作付表.pdf"));
  if (ordinaryPages && largePages) {
    // Two lines to a long text's row at most: one page more, not a page a row.
    EXPECT_LE(largePages->size(), ordinaryPages->size() + 1);
    QString paper;
    for (const QString& page : *largePages) paper += page;
    EXPECT_TRUE(paper.contains(length)) << paper.left(2000).toStdString();
    EXPECT_FALSE(paper.contains(QString(41, QChar(0x306A))));
  }
  // Before, 34 s for a quarter of this file; the program's start is most of
  // an ordinary run, so wide slack covers a busy machine.
  EXPECT_LT(largeTook, 5 * ordinaryTook + 10000) << ordinaryTook << " ms for an ordinary file";
}

// A PDF the command line cannot save is told in the window's words, the
// reason on a line of its own, and nothing more.
TEST(SheetProgram, APdfThatCannotBeSavedSaysWhyAsTheWindowDoes) {
  SeasonFiles files;
  const std::string nowhere = files.dir.file("no-such-folder/作付表.pdf");
  const ProgramRun run =
      runSheet(withFiles({QStringLiteral("--season"), QStringLiteral("平成13年秋播き"),
                          QStringLiteral("--pdf"), toQString(nowhere)},
                         files.paths));
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "「" + nowhere + "」にPDFファイルを保存できませんでした。\n" +
                         std::string(texts::kNotFound) + "\n");
}

TEST(SheetProgram, PdfAndHelp) {
  SeasonFiles files;
  const std::string pdf = files.dir.file("作付表.pdf");
  const ProgramRun run =
      runSheet(withFiles({QStringLiteral("--season"), QStringLiteral("平成13年秋播き"),
                          QStringLiteral("--pdf"), toQString(pdf)},
                         files.paths));
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "");
  expectTextPdf(readBytes(pdf));

  EXPECT_EQ(run.err, "") << "no note of the toolkit's";

  const ProgramRun help = runSheet({QStringLiteral("-h")});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.out.find("--help, -h"), std::string::npos);
  EXPECT_NE(help.out.find("--text"), std::string::npos);
  EXPECT_NE(help.out.find("作付窓"), std::string::npos);
  EXPECT_NE(help.out.find("標準エラー出力"), std::string::npos);
}

// `--pdf` never names a season file, nor one of the sheet's own files: the
// program, which has no one to ask, refuses, naming the file and its season,
// and leaves it byte for byte. Any other file there is replaced.
TEST(SheetProgram, PdfIsNeverWrittenOverASeasonFile) {
  SeasonFiles files;
  const std::string other = files.dir.file("平成10年春播き.txt");
  writeBytes(other, seasonBytes(0, {{0, "なす"}}));
  const std::string oldPdf = files.dir.file("作付表.pdf");
  writeBytes(oldPdf, "%PDF-1.4\n% last year's sheet\n%%EOF\n");
  const std::string memo = files.dir.file("memo.txt");
  writeBytes(memo, "買い物メモ\r\n");
  struct Case {
    const char* name;
    std::string pdf;
    std::string season;  // the season named in the refusal; "" where written
  };
  const Case cases[] = {
      {"one of its own files", files.paths[4], "平成13年春播き"},
      {"its own file, not used for this season", files.paths[0], "平成14年秋播き"},
      {"a season file it did not read", other, "平成10年春播き"},
      {"an old PDF", oldPdf, ""},
      {"a text that is no season file", memo, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string before = readBytes(c.pdf);
    const ProgramRun run =
        runSheet(withFiles({QStringLiteral("--season"), QStringLiteral("平成13年秋播き"),
                            QStringLiteral("--pdf"), toQString(c.pdf)},
                           files.paths));
    EXPECT_EQ(run.out, "");
    if (c.season.empty()) {
      EXPECT_EQ(run.exitCode, 0) << run.err;
      expectTextPdf(readBytes(c.pdf));
    } else {
      EXPECT_EQ(run.exitCode, 1);
      EXPECT_EQ(run.err, "「" + c.pdf + "」には「" + c.season +
                             "」のデータが入っているため、PDFファイルで置き換えませんでした。\n"
                             "--pdf には別のファイル名を指定してください。\n");
      EXPECT_EQ(readBytes(c.pdf), before);
    }
  }
  EXPECT_EQ(files.dir.entries().size(), 8u);
}

}  // namespace
}  // namespace unenowa
