// The help and version windows, and how the windows open, close and end the program.
#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "tests/support/season_bytes.h"
#include "tests/support/temp_dir.h"
#include "tests/ui/main_window_fixture.h"
#include "ui/planner/help_window.h"
#include "ui/shared/app_icon.h"
#include "ui/shared/ui_texts.h"

namespace unenowa::test {
namespace {

// Searches only the actions on the window's menu bar; a missing one records a failure and gives
// null.
QAction* menuCommand(QMainWindow* window, const char* name) {
  for (QAction* action : window->menuBar()->actions()) {
    if (action->objectName() == QString::fromUtf8(name)) return action;
  }
  ADD_FAILURE() << "no menu command " << name;
  return nullptr;
}

// Hidden windows do not count, so a window that was closed is absent even before it is deleted.
QWidgetList openWindows(const char* name) {
  QWidgetList found;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->objectName() == QString::fromUtf8(name) && widget->isVisible()) found << widget;
  }
  return found;
}

// Runs the deletions posted by deleteLater so far, at once, instead of waiting for the event loop.
void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

class WindowsTest : public MainWindowTest {
 protected:
  void TearDown() override {
    // Windows closed in a test are deleted before the next one looks for them.
    window.reset();
    flushDeletes();
  }
};

TEST_F(WindowsTest, HelpWindowShowsTheGuideFillingItsFixedClientArea) {
  // Asked for twice, to show that the second request opens no second window.
  menuCommand(window.get(), "mnuHelp")->trigger();
  menuCommand(window.get(), "mnuHelp")->trigger();
  const QWidgetList helps = openWindows("frmHelp");
  ASSERT_EQ(helps.size(), 1) << "one help window, however often it is asked for";
  auto* help = qobject_cast<QMainWindow*>(helps.first());
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->parentWidget(), nullptr);
  EXPECT_EQ(help->windowTitle(), q("ヘルプ"));
  // Equal minimum and maximum sizes mean the window cannot be resized.
  EXPECT_EQ(help->minimumSize(), help->maximumSize());
  EXPECT_FALSE(help->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

  auto* text = child<QPlainTextEdit>(help, "txtHelp");
  EXPECT_EQ(help->centralWidget(), text);
  // The text area sits below the menu bar at 692 by 556, and the window is that plus the menu
  // bar's height.
  EXPECT_EQ(text->geometry(), QRect(QPoint(0, help->menuBar()->height()), QSize(692, 556)));
  EXPECT_EQ(help->size(), QSize(692, 556 + help->menuBar()->height()));
  EXPECT_TRUE(text->isReadOnly());
  EXPECT_EQ(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_DOUBLE_EQ(text->font().pointSizeF(), 12);
  EXPECT_EQ(text->font().family(), q("ＭＳ Ｐゴシック"));

  const QString guide = text->toPlainText();
  EXPECT_TRUE(guide.startsWith(q("ウネノワ管理プログラム（tilmarin Ver.1.07）の使用方法\n")));
  EXPECT_TRUE(guide.endsWith(q("以上")));
  int last = 0;
  // A missing point gives -1 and fails, and last keeps the previous position: if "(3)" is missing,
  // "(4)" is still checked against the position of "(2)".
  for (int point = 1; point <= 19; ++point) {
    const int at = guide.indexOf(QStringLiteral("(%1)").arg(point));
    EXPECT_GT(at, last) << "point " << point << " missing or out of order";
    last = std::max(last, at);
  }
  // The last point names the planting sheet and where the gardener finds it.
  const QString sheetPoint = guide.mid(guide.indexOf(QStringLiteral("(19)")));
  for (const char16_t* part : {u"作付表", u"アプリケーションメニュー", u"unenowa-sheet"}) {
    const QString wanted = QString::fromUtf16(part);
    EXPECT_TRUE(sheetPoint.contains(wanted)) << wanted.toStdString();
  }
  EXPECT_GT(guide.size(), 1600);
  // A positive scroll range means the text does not fit in the fixed area.
  EXPECT_GT(text->verticalScrollBar()->maximum(), 0) << "the guide is longer than the window";

  QStringList titles;
  for (QAction* action : help->menuBar()->actions()) titles << action->text();
  EXPECT_EQ(titles, (QStringList{q("戻る(&R)"), q("印刷(&P)")}));

  // No printer here: the PDF offered instead is the help's.
  services.answerYesNo(true);
  // An empty answer to the PDF file dialog; the recorded call's tag "help" tells whose client area
  // was offered.
  services.answerPdfFile("");
  menuCommand(help, "mnuPrint")->trigger();
  EXPECT_EQ(
      withoutClock(services.takeCalls()),
      (std::vector<std::string>{"yesno 印刷: " + std::string(ui_texts::kNoPrinter) + " -> yes",
                                "pdf[help] PDFファイルの保存 -> "}));
  EXPECT_EQ(window->printableClient(PrintableWindow::Help), text);

  // The return command closes the help window, and once it is deleted the Help printable client is
  // null again.
  menuCommand(help, "mnuRtun")->trigger();
  flushDeletes();
  EXPECT_TRUE(openWindows("frmHelp").isEmpty());
  EXPECT_EQ(window->printableClient(PrintableWindow::Help), nullptr);
}

TEST_F(WindowsTest, VersionWindowShowsTitleVersionAndNoticeAndCloses) {
  menuCommand(window.get(), "mnuVersion")->trigger();
  menuCommand(window.get(), "mnuVersion")->trigger();
  const QWidgetList versions = openWindows("frmversion");
  ASSERT_EQ(versions.size(), 1);
  QWidget* version = versions.first();
  EXPECT_EQ(version->windowTitle(), q("Version情報"));
  EXPECT_EQ(version->size(), QSize(316, 309));
  // Unlike the help window, this one can be minimized and resized.
  EXPECT_TRUE(version->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_NE(version->minimumSize(), version->maximumSize()) << "sizable";

  EXPECT_EQ(child<QLabel>(version, "Label1")->text(), q("ウネノワ"));
  EXPECT_EQ(child<QLabel>(version, "Label2")->text(), q("tilmarin-Ver 1.07"));
  auto* notice = child<QLabel>(version, "Label3");
  EXPECT_TRUE(notice->wordWrap());
  const QStringList lines = notice->text().split(QLatin1Char('\n'));
  // Five lines: the first is not checked, the second is a blank separator and the last holds an
  // address.
  ASSERT_EQ(lines.size(), 5);
  EXPECT_TRUE(lines[1].isEmpty());
  EXPECT_EQ(lines[2],
            q("もし得られた結果で不利益等を被ったとしても責任は負えませんのでご了承ください。"));
  EXPECT_EQ(lines[3], q("ご意見,ご質問は下記へお願いします。"));
  EXPECT_TRUE(lines[4].contains(QLatin1Char('@')));
  // Every line of the notice fits in the label's height.
  EXPECT_LE(notice->heightForWidth(notice->width()), notice->height());

  auto* ok = child<QPushButton>(version, "Command1");
  EXPECT_EQ(ok->text(), q("OK"));
  const QRect okPlace = ok->geometry();
  EXPECT_EQ(okPlace, QRect(112, 256, 73, 41));
  // Growing the window leaves the button at (112, 256, 73, 41).
  version->resize(500, 500);
  EXPECT_EQ(ok->geometry(), okPlace) << "resizing moves nothing";

  click(ok);
  // Clicking OK closes the window, and the deletion run here removes it before the check.
  flushDeletes();
  EXPECT_TRUE(openWindows("frmversion").isEmpty());
}

TEST_F(WindowsTest, ExitOnYesClosesEveryWindowAndOnNoNothing) {
  menuCommand(window.get(), "mnuHelp")->trigger();
  menuCommand(window.get(), "mnuVersion")->trigger();

  // No leaves the main window and the help window open; the log below shows a beep before each
  // question.
  services.answerYesNo(false);
  menuCommand(window.get(), "mnuExit")->trigger();
  flushDeletes();
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(openWindows("frmHelp").size(), 1);

  services.answerYesNo(true);
  // Yes closes the help and version windows along with the main one.
  menuCommand(window.get(), "mnuExit")->trigger();
  flushDeletes();
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(openWindows("frmHelp").isEmpty());
  EXPECT_TRUE(openWindows("frmversion").isEmpty());
  EXPECT_EQ(withoutClock(services.takeCalls()),
            (std::vector<std::string>{"beep", "yesno 終了確認: 終了しますか？ -> no", "beep",
                                      "yesno 終了確認: 終了しますか？ -> yes"}));
}

TEST_F(WindowsTest, AltWithTheUnderlinedLetterRunsTheMenuCommand) {
  // Alt+H goes to the focused widget, which must run the help command rather than type into the
  // year list, whose text stays empty.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::AltModifier);
  EXPECT_EQ(openWindows("frmHelp").size(), 1);
  EXPECT_TRUE(child<QComboBox>(window->centralWidget(), "cbojikkou")->currentText().isEmpty());
}

// The exit question over a plan that is not saved: what is not saved, what
// would be lost, what No keeps; Enter alone answers No.
const std::string kNotSavedNoSeason =
    "yesno[no] 終了確認: 画面の作付は、保存されていません（「実行年度」は選ばれていません）。\n"
    "終了すると、今の作付はなくなります。\n「いいえ」を押すと、終了せず、画面はそのままです（先"
    "に「データの保存」で保存できます）。\n終了しますか？";
// The plan names the season chosen in the year list; the "[no]" tag marks No as the default
// answer.
const std::string kNotSavedAutumn =
    "yesno[no] 終了確認: 画面の「平成13年秋播き」の作付は、保存されていません。\n"
    "終了すると、今の作付はなくなります。\n「いいえ」を押すと、終了せず、画面はそのままです（先"
    "に「データの保存」で保存できます）。\n終了しますか？";
// Over a saved plan only the plain question is asked, with no default mark.
const std::string kSaved = "yesno 終了確認: 終了しますか？";

// The close box asks as the exit command does. No keeps the window and the
// plan; Yes closes the main window only, the others stay open.
TEST_F(WindowsTest, ClosingTheMainWindowAsksAndLeavesTheOthersOpen) {
  menuCommand(window.get(), "mnuHelp")->trigger();
  // Setting a crop on plot 3 straight on the board leaves the plan not saved without touching a
  // control.
  window->state().board.setCrop(3, "なす");

  services.answerYesNo(false);
  // close() is false when the close is refused, and the crop stays.
  EXPECT_FALSE(window->close());
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->state().board.plot(3).crop, "なす");

  services.answerYesNo(true);
  EXPECT_TRUE(window->close());
  flushDeletes();
  EXPECT_FALSE(window->isVisible());
  // Only the main window closes; the help window stays visible.
  EXPECT_EQ(openWindows("frmHelp").size(), 1);
  EXPECT_EQ(withoutClock(services.takeCalls()),
            (std::vector<std::string>{"beep", kNotSavedNoSeason + " -> no", "beep",
                                      kNotSavedNoSeason + " -> yes"}));
}

TEST_F(WindowsTest, ExitOverAPlanNotSavedNamesItAndEndsOnlyOnYes) {
  // Choosing the season alone, with no plots filled, is enough for the question to name it.
  chooseEntry(child<QComboBox>(client(), "cbojikkou"), 7);  // 平成13年秋播き
  services.answerYesNo(false);
  menuCommand(window.get(), "mnuExit")->trigger();
  flushDeletes();
  EXPECT_TRUE(window->isVisible());
  services.answerYesNo(true);
  menuCommand(window.get(), "mnuExit")->trigger();
  flushDeletes();
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(withoutClock(services.takeCalls()),
            (std::vector<std::string>{"beep", kNotSavedAutumn + " -> no", "beep",
                                      kNotSavedAutumn + " -> yes"}));
}

// How the gardener brought the window to its state, through its controls,
// and the question its close box then asks.
struct CloseRow {
  // Used as the test's name suffix and in failure output.
  const char* name;
  // Brings the window to the state through its controls, answering any dialogs with the services.
  std::function<void(ScriptedUiServices&, QWidget* client, const TempDir&)> reach;
  // The expected question, without the " -> no" that the answer adds.
  const std::string* question;
};
// gtest then prints a row by its name instead of its bytes.
void PrintTo(const CloseRow& row, std::ostream* out) { *out << row.name; }

// Answers the four open dialogs of a check of 平成13年秋播き and presses its button.
void checkAutumn(ScriptedUiServices& services, QWidget* client, const TempDir& dir) {
  for (SeasonIndex k : pastSeasons(7)) {
    // Each past season gets a file "past<number>.txt" with トマト in plot 0, queued as the answer to
    // the next open dialog in turn.
    const std::string path = dir.file("past" + std::to_string(k.number()) + ".txt");
    writeBytes(path, seasonBytes(k, {{0, "トマト"}}));
    services.answerOpenFile(path);
  }
  click(child(client, "cmdrensaku"));
}

void loadAutumn(ScriptedUiServices& services, QWidget* client, const TempDir& dir) {
  // A saved autumn season with なす in plot 0 and 大根 in plot 5, read through the load button.
  const std::string path = dir.file("平成13年秋播き.txt");
  writeBytes(path, seasonBytes(7, {{0, "なす"}, {5, "大根"}}));
  services.answerOpenFile(path);
  click(child(client, "cmdinput"));
}

// Loading, or checking after loading, keeps the plan saved; checking after only choosing the
// season does not save it.
const CloseRow kCloseRows[] = {
    {"StartUp", [](ScriptedUiServices&, QWidget*, const TempDir&) {}, &kSaved},
    {"Typed",
     [](ScriptedUiServices&, QWidget* client, const TempDir&) {
       typeInto(plotCombo(client, 5), q("大根"));
     },
     &kNotSavedNoSeason},
    {"TypedThenErased",
     [](ScriptedUiServices&, QWidget* client, const TempDir&) {
       typeInto(plotCombo(client, 5), q("大根"));
       QTest::keyClick(plotCombo(client, 5)->lineEdit(), Qt::Key_Backspace);
       // Two backspaces erase both characters of 大根, so the board is back at its start and the
       // plan counts as saved.
       QTest::keyClick(plotCombo(client, 5)->lineEdit(), Qt::Key_Backspace);
     },
     &kSaved},
    {"Loaded", loadAutumn, &kSaved},
    {"LoadedThenChanged",
     [](ScriptedUiServices& services, QWidget* client, const TempDir& dir) {
       loadAutumn(services, client, dir);
       typeInto(plotCombo(client, 5), q("白菜"));
     },
     &kNotSavedAutumn},
    {"LoadedThenChecked",
     [](ScriptedUiServices& services, QWidget* client, const TempDir& dir) {
       loadAutumn(services, client, dir);
       checkAutumn(services, client, dir);
     },
     &kSaved},
    {"ChosenThenChecked",
     [](ScriptedUiServices& services, QWidget* client, const TempDir& dir) {
       chooseEntry(child<QComboBox>(client, "cbojikkou"), 7);
       checkAutumn(services, client, dir);
     },
     &kNotSavedAutumn},
    {"TypedThenCleared",
     [](ScriptedUiServices& services, QWidget* client, const TempDir&) {
       typeInto(plotCombo(client, 5), q("大根"));
       // Yes to the clear button's question, which empties the board.
       services.answerYesNo(true);
       click(child(client, "cmdcls"));
     },
     &kSaved},
};

class ClosingInEveryState : public WindowsTest, public ::testing::WithParamInterface<CloseRow> {};

// The close box over each state: the question it calls for, and No keeps the
// window and everything on it.
TEST_P(ClosingInEveryState, AsksAsThePlanCallsForAndNoKeepsIt) {
  TempDir dir;
  GetParam().reach(services, client(), dir);
  // Every queued answer was used, so each dialog that was expected did open.
  ASSERT_EQ(services.pendingAnswers(), 0u);
  // Drops the calls made while reaching the state, so that only the close's calls are compared.
  services.takeCalls();
  // A snapshot of the plan and its saved flag, to show that No changes neither.
  const Plan plan = board().plan();
  const bool saved = board().planSaved();
  services.answerYesNo(false);
  EXPECT_FALSE(window->close());
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(withoutClock(services.takeCalls()),
            (std::vector<std::string>{"beep", *GetParam().question + " -> no"}));
  EXPECT_EQ(board().plan(), plan);
  EXPECT_EQ(board().planSaved(), saved);
}

// Tests are named after the row, for example
// "States/ClosingInEveryState.AsksAsThePlanCallsForAndNoKeepsIt/Typed".
INSTANTIATE_TEST_SUITE_P(States, ClosingInEveryState, ::testing::ValuesIn(kCloseRows),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(WindowsTest, PrintMenuPrintsTheMainWindowsClientArea) {
  // No printer here: the PDF offered instead is the main window's.
  services.answerYesNo(true);
  services.answerPdfFile("");
  menuCommand(window.get(), "mnuPrint")->trigger();
  EXPECT_EQ(
      withoutClock(services.takeCalls()),
      (std::vector<std::string>{"yesno 印刷: " + std::string(ui_texts::kNoPrinter) + " -> yes",
                                "pdf[main] PDFファイルの保存 -> "}));
  // The main window's printable client is its whole central widget.
  EXPECT_EQ(window->printableClient(PrintableWindow::Main), window->centralWidget());
}

TEST(AppIcon, IsAGreenTreeOnATransparentGroundInThreeSizes) {
  const QList<QSize> sizes = appIcon().availableSizes();
  for (int size : {16, 32, 256}) EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
  const QImage tree = drawFirTree(256);
  // The 256-pixel tree is written to the artifacts folder so it can be looked at after the run.
  ASSERT_TRUE(QDir().mkpath(QString::fromUtf8(UNENOWA_UI_ARTIFACTS)));
  tree.save(QString::fromUtf8(UNENOWA_UI_ARTIFACTS) + QStringLiteral("/icon_256.png"));
  // The top corners are transparent.
  EXPECT_EQ(qAlpha(tree.pixel(0, 0)), 0);
  EXPECT_EQ(qAlpha(tree.pixel(255, 0)), 0);
  const QRgb middle = tree.pixel(128, 180);
  // At (128, 180) green must exceed twice the larger of red and blue.
  EXPECT_GT(qGreen(middle), 2 * std::max(qRed(middle), qBlue(middle))) << "green branches";
  // The application's window icon carries the same sizes as appIcon.
  EXPECT_EQ(QApplication::windowIcon().availableSizes(), sizes);
}

// Drawn by another renderer, the scalable icon must be the tree the program
// draws: differences only where the two smooth edges differently.
TEST(AppIcon, ScalableIconIsTheSameTree) {
  const QString rsvgConvert = QStandardPaths::findExecutable(QStringLiteral("rsvg-convert"));
  // The test is skipped, not failed, where the renderer is not installed.
  if (rsvgConvert.isEmpty()) GTEST_SKIP() << "skipped: rsvg-convert not found (librsvg2-bin)";
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString svgPath = folder.filePath(QStringLiteral("tree.svg"));
  const QString pngPath = folder.filePath(QStringLiteral("tree.png"));
  QFile svg(svgPath);
  ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
  svg.write(firTreeSvg());
  svg.close();
  // The SVG is rendered to 256 by 256, and rsvg-convert must exit with 0.
  ASSERT_EQ(QProcess::execute(rsvgConvert,
                              {QStringLiteral("-w"), QStringLiteral("256"), QStringLiteral("-h"),
                               QStringLiteral("256"), QStringLiteral("-o"), pngPath, svgPath}),
            0);

  const QImage rendered = QImage(pngPath).convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const QImage drawn = drawFirTree(256);
  ASSERT_EQ(rendered.size(), drawn.size());
  int differing = 0;
  for (int y = 0; y < 256; ++y) {
    for (int x = 0; x < 256; ++x) {
      const QRgb a = rendered.pixel(x, y);
      const QRgb b = drawn.pixel(x, y);
      // The largest difference over the four channels of one pixel; above 48 the pixel counts as
      // differing.
      const int most = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                 std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
      if (most > 48) ++differing;
    }
  }
  // Integer division gives 65536 / 1000 = 65, so at most 64 pixels, about 0.1%, may differ.
  EXPECT_LT(differing, 256 * 256 / 1000) << differing << " pixels differ";
}

}  // namespace
}  // namespace unenowa::test
