// What the gardener sees whatever the desktop: labels not hidden under the
// planting windows, the same picture under a dark theme, readable text in
// every window, Japanese dates and file lists, and names for screen readers.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeView>
#include <algorithm>
#include <cmath>
#include <map>

#include "tests/ui/main_window_fixture.h"
#include "ui/planner/help_window.h"
#include "ui/planner/version_window.h"
#include "ui/shared/app_setup.h"
#include "ui/shared/file_dialogs.h"
#include "ui/shared/qt_ui_services.h"
#include "ui/shared/window_printer.h"

namespace unenowa::test {
namespace {

// Pixels that are clearly the red of a label's text, whatever lies behind it.
int redInk(const QImage& image, const QRect& area) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QRgb c = image.pixel(x, y);
      count += qRed(c) > 200 && qGreen(c) < 90 && qBlue(c) < 90;
    }
  }
  return count;
}

// Tall glyphs, top and bottom: kana with marks high up, and month texts.
const char* const kTallTexts[] = {"ほうれん草", "11～3", "7～8", "じゃがいも"};

TEST_F(MainWindowTest, NoPlantingWindowHidesTheInkOfALabel) {
  // The same picture with the planting windows and selections taken away
  // shows each label as nothing covers it. Labels 30 to 32 run past the
  // window's right edge; these short texts stay inside it.
  QWidget* lists = child(client(), "listLayer");
  for (const char* text : kTallTexts) {
    for (int p = 0; p < kPlotCount; ++p) board().setLabel(p, text);
    QApplication::processEvents();
    const QImage shown = client()->grab().toImage();
    lists->hide();
    const QImage uncovered = client()->grab().toImage();
    lists->show();
    for (int p = 0; p < kPlotCount; ++p) {
      const QRect area = plotLabel(client(), p)->geometry().intersected(client()->rect());
      const int expected = redInk(uncovered, area);
      ASSERT_GT(expected, 30) << text;
      EXPECT_EQ(redInk(shown, area), expected) << "label " << p << " with " << text;
    }
  }
}

QPalette darkPalette() {
  QPalette dark;
  const QColor window(0x35, 0x35, 0x35), base(0x20, 0x20, 0x20), light(0xEE, 0xEE, 0xEE);
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    dark.setColor(group, QPalette::Window, window);
    dark.setColor(group, QPalette::WindowText, light);
    dark.setColor(group, QPalette::Base, base);
    dark.setColor(group, QPalette::AlternateBase, window);
    dark.setColor(group, QPalette::Text, light);
    dark.setColor(group, QPalette::Button, window);
    dark.setColor(group, QPalette::ButtonText, light);
    dark.setColor(group, QPalette::Light, QColor(0x50, 0x50, 0x50));
    dark.setColor(group, QPalette::Dark, QColor(0x18, 0x18, 0x18));
    dark.setColor(group, QPalette::Highlight, QColor(0x2A, 0x82, 0xDA));
    dark.setColor(group, QPalette::HighlightedText, Qt::black);
  }
  return dark;
}

double luminance(QColor c) {
  auto channel = [](double v) {
    v /= 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double contrast(QColor a, QColor b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The most common colour of an image: a control's background as drawn.
QColor dominantColour(const QImage& image) {
  std::map<QRgb, int> counts;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y) | 0xFF000000u];
  }
  return QColor::fromRgb(std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                           return a.second < b.second;
                         })->first);
}

class DarkThemeTest : public MainWindowTest {
 protected:
  void TearDown() override {
    QApplication::setPalette(saved_);
    MainWindowTest::TearDown();
  }
  QPalette saved_ = QApplication::palette();
};

// The date appears with the first tick of a window's clock, a tenth of a
// second or more after it opens: a picture taken earlier lacks it, and one
// taken on a busy machine may well be.
void waitForTheDate(const MainWindow& window) {
  const auto* date = window.findChild<QLabel*>(QStringLiteral("Label36"));
  ASSERT_NE(date, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([date] { return !date->text().isEmpty(); }, 10000));
}

// The garden is a fixed picture: a dark desktop theme, set before or after the
// window opens, changes not one pixel of it, the date included.
TEST_F(DarkThemeTest, TheMainWindowLooksTheSameUnderADarkTheme) {
  board().setCrop(0, "なす");
  board().setCropColour(0, kBlue);
  board().setCrop(1, "オクラ");
  window->setFocus();
  waitForTheDate(*window);
  QApplication::processEvents();
  const QImage light = client()->grab().toImage();

  QApplication::setPalette(darkPalette());
  QApplication::processEvents();
  EXPECT_EQ(client()->grab().toImage(), light) << "after the theme changed";

  MainWindow fresh(services);
  fresh.state().board.setCrop(0, "なす");
  fresh.state().board.setCropColour(0, kBlue);
  fresh.state().board.setCrop(1, "オクラ");
  fresh.show();
  fresh.setFocus();
  waitForTheDate(fresh);
  QApplication::processEvents();
  EXPECT_EQ(fresh.centralWidget()->grab().toImage(), light) << "opened under the dark theme";
}

TEST_F(DarkThemeTest, EveryTextIsReadableUnderADarkTheme) {
  QApplication::setPalette(darkPalette());
  board().setCropColour(1, kBlue);
  QApplication::processEvents();
  for (QComboBox* list : client()->findChildren<QComboBox*>()) {
    const QPalette colours = list->palette();
    EXPECT_GE(contrast(colours.color(QPalette::Text), colours.color(QPalette::Base)), 4.5)
        << list->objectName().toStdString();
  }
  for (QPushButton* button : client()->findChildren<QPushButton*>()) {
    const QColor face = dominantColour(button->grab().toImage());
    EXPECT_GE(contrast(button->palette().color(QPalette::ButtonText), face), 4.5)
        << button->objectName().toStdString();
  }

  // The help and version windows take the desktop's colours and stay readable.
  HelpWindow help([] {});
  auto* guide = help.findChild<QPlainTextEdit*>(QStringLiteral("txtHelp"));
  ASSERT_NE(guide, nullptr);
  EXPECT_GE(
      contrast(guide->palette().color(QPalette::Text), guide->palette().color(QPalette::Base)),
      4.5);
  VersionWindow version;
  for (QLabel* label : version.findChildren<QLabel*>()) {
    EXPECT_GE(contrast(label->palette().color(QPalette::WindowText),
                       version.palette().color(QPalette::Window)),
              4.5)
        << label->objectName().toStdString();
  }
  auto* ok = version.findChild<QPushButton*>(QStringLiteral("Command1"));
  EXPECT_GE(
      contrast(ok->palette().color(QPalette::ButtonText), dominantColour(ok->grab().toImage())),
      4.5);
}

// On paper the window keeps its text as text, drawn at the printer's own
// resolution: the PDF carries fonts, not only a picture of the screen. The
// PDF is kept beside the other pictures for looking at (pdftoppm -r 300).
TEST_F(MainWindowTest, APrintedWindowKeepsItsTextAsText) {
  board().setSelectionIndex(SelectionId::Season, 7);
  board().setCrop(0, "なす");
  board().setCrop(20, "トマト");
  board().syougai(20, "平成12年春播き：トマト");
  const QString artifacts = QStringLiteral(UNENOWA_UI_ARTIFACTS);
  QDir().mkpath(artifacts);
  for (PrintableWindow which : {PrintableWindow::Main, PrintableWindow::Help}) {
    if (which == PrintableWindow::Help) QTest::keyClick(window.get(), Qt::Key_H, Qt::AltModifier);
    QWidget* client = window->printableClient(which);
    ASSERT_NE(client, nullptr);
    const QString path =
        artifacts + (which == PrintableWindow::Main ? QStringLiteral("/printed_main_window.pdf")
                                                    : QStringLiteral("/printed_help_window.pdf"));
    ASSERT_TRUE(writePdf(*client, path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    EXPECT_TRUE(pdf.contains("/FontDescriptor")) << "no font in the PDF: the text is a picture";
    EXPECT_TRUE(pdf.contains("/MediaBox")) << pdf.left(200).toStdString();
  }
}

TEST_F(MainWindowTest, ControlsCarryJapaneseNamesForScreenReaders) {
  const std::pair<QWidget*, const char*> named[] = {
      {plotCombo(client(), 0), "作付窓1"},
      {plotCombo(client(), 32), "作付窓33"},
      {plotLabel(client(), 0), "作付窓1の表示"},
      {plotLabel(client(), 16), "作付窓17の表示"},
      {child(client(), "cbojikkou"), "実行年度"},
      {child(client(), "cboyasai"), "障害野菜"},
      {child(client(), "cmdrensaku"), "連作障害チェック"},
      {child(client(), "cmdsowing"), "播種定植月表示"},
      {child(client(), "Label1"), "ウネノワ"},
      {child(client(), "Label36"), "今日の日付"},
      {child(client(), "Label2"), "実行年度："},
  };
  for (const auto& [widget, name] : named) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    ASSERT_NE(accessible, nullptr) << name;
    EXPECT_EQ(accessible->text(QAccessible::Name), q(name));
  }
  // Every control the gardener works with has a name of its own.
  QSet<QString> names;
  for (QWidget* widget : client()->findChildren<QWidget*>()) {
    if (!qobject_cast<QComboBox*>(widget) && !qobject_cast<QPushButton*>(widget) &&
        !qobject_cast<QLabel*>(widget)) {
      continue;
    }
    const QString name = widget->accessibleName();
    EXPECT_FALSE(name.isEmpty()) << widget->objectName().toStdString();
    EXPECT_FALSE(names.contains(name)) << name.toStdString();
    names << name;
  }
}

// Run under the C locale as well as the Japanese one (see the test list).
TEST(JapaneseUnderAnyLocale, DateLabelShowsTheJapaneseShortDate) {
  QtUiServices services;
  EXPECT_EQ(services.today(),
            QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")).toStdString());
}

// A clock the test sets: the wall clock and the steady clock move together.
struct FakeClock {
  QDateTime now;
  qint64 steady = 0;
  void advance(qint64 ms) {
    now = now.addMSecs(ms);
    steady += ms;
  }
  Clock clock() {
    return {[this] { return now; }, [this] { return steady; }};
  }
};

TEST(DateLabel, TurnsToTheNewDateAtMidnight) {
  FakeClock fake{QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59, 900))};
  QtUiServices services(fake.clock());
  MainWindow window(services);
  window.show();
  auto* date = child<QLabel>(window.centralWidget(), "Label36");
  EXPECT_TRUE(QTest::qWaitFor([&] { return date->text() == q("2026/12/31"); }, 2000));
  fake.advance(50);
  QTest::qWait(250);
  EXPECT_EQ(date->text(), q("2026/12/31"));
  fake.advance(100);
  EXPECT_TRUE(QTest::qWaitFor([&] { return date->text() == q("2027/01/01"); }, 2000))
      << date->text().toStdString();
  EXPECT_EQ(date->size(), date->sizeHint());
}

TEST(JapaneseUnderAnyLocale, FileDialogListsKindsSizesAndDatesInJapanese) {
  QTemporaryDir home;
  ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("sub")));
  QFile file(home.filePath(QStringLiteral("平成13年秋播き.txt")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QByteArray(3000, 'x'));
  file.close();

  QFileDialog dialog;
  configureFileDialog(dialog, FileDialogKind::Open, q("テキストファイルを開く"),
                      {{"すべてのファイル(*.*)", "*.*"}}, QString());
  dialog.setDirectory(home.path());
  dialog.setViewMode(QFileDialog::Detail);
  auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  ASSERT_NE(view, nullptr);
  QAbstractItemModel* model = view->model();
  const QModelIndex root = view->rootIndex();
  ASSERT_TRUE(QTest::qWaitFor([&] { return model->rowCount(root) == 2; }, 5000));
  QMap<QString, QStringList> rows;
  for (int row = 0; row < 2; ++row) {
    QStringList columns;
    for (int column = 0; column < 4; ++column) {
      columns << model->index(row, column, root).data().toString();
    }
    rows[columns.first()] = columns;
  }
  const QString today = QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd"));
  EXPECT_EQ(rows[q("sub")].value(2), q("フォルダー"));
  EXPECT_TRUE(rows[q("sub")].value(3).startsWith(today)) << rows[q("sub")].value(3).toStdString();
  EXPECT_EQ(rows[q("平成13年秋播き.txt")].value(1), q("2.9 KB"));
  EXPECT_TRUE(rows[q("平成13年秋播き.txt")].value(3).startsWith(today));
}

// Qt's Japanese catalogue writes フォルダ; the file dialog says フォルダー, as
// every other text of the planner does.
TEST(JapaneseUnderAnyLocale, FileDialogSaysFolderAsThePlannerDoes) {
  QFileDialog dialog;
  configureFileDialog(dialog, FileDialogKind::Save, q("テキストファイルの保存"),
                      {{"すべてのファイル(*.*)", "*.*"}}, QString());
  auto* newFolder = dialog.findChild<QToolButton*>(QStringLiteral("newFolderButton"));
  ASSERT_NE(newFolder, nullptr);
  EXPECT_EQ(newFolder->toolTip(), q("新しいフォルダーの作成"));
  auto* action = dialog.findChild<QAction*>(QStringLiteral("qt_new_folder_action"));
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(action->text(), q("新しいフォルダー(&N)"));
}

}  // namespace
}  // namespace unenowa::test
