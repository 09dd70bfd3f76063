// The main window as built: how the beds, planting windows, labels and
// buttons lie in the client area and beside each other, fonts, colours, tool
// tips, menus, Tab order and the state right after start-up.
#include <QAction>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "domain/calendar.h"
#include "domain/crops.h"
#include "domain/plots.h"
#include "domain/seasons.h"
#include "tests/ui/main_window_fixture.h"

namespace unenowa::test {
namespace {

// A control's rectangle in client-area pixels, wherever its parent lies.
QRect placed(QWidget* client, QWidget* widget) {
  return QRect(widget->mapTo(client, QPoint(0, 0)), widget->size());
}

QRect placed(QWidget* client, const std::string& name) {
  QWidget* widget = child(client, name.c_str());
  EXPECT_NE(widget, nullptr) << name;
  return widget == nullptr ? QRect() : placed(client, widget);
}

std::string plotName(const char* kind, int p) {
  return std::string(kind) + "(" + std::to_string(p) + ")";
}

const char* const kButtons[] = {"cmdrensaku", "cmdune",  "cmdhozon", "cmdcls",
                                "cmdinput",   "cmdcrop", "cmdsowing"};
const char* const kSelections[] = {"cbojikkou", "cboyasai"};

// The beds as drawn: the wide ones top to bottom, then the tall ones left to right.
std::vector<QRect> bedsInPlotOrder(QWidget* client) {
  std::vector<QRect> wide, tall;
  for (QWidget* widget : client->findChildren<QWidget*>()) {
    if (!widget->objectName().startsWith(QStringLiteral("Shape"))) continue;
    const QRect r = placed(client, widget);
    (r.width() > r.height() ? wide : tall).push_back(r);
  }
  std::sort(wide.begin(), wide.end(), [](QRect a, QRect b) { return a.top() < b.top(); });
  std::sort(tall.begin(), tall.end(), [](QRect a, QRect b) { return a.left() < b.left(); });
  wide.insert(wide.end(), tall.begin(), tall.end());
  return wide;
}

double distance(QPoint a, QPoint b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); }

TEST_F(MainWindowTest, ElevenBedsLieApartInsideTheClientArea) {
  const std::vector<QRect> beds = bedsInPlotOrder(client());
  ASSERT_EQ(beds.size(), static_cast<std::size_t>(kBedCount));
  for (std::size_t i = 0; i < beds.size(); ++i) {
    EXPECT_TRUE(client()->rect().contains(beds[i])) << "bed " << i;
    EXPECT_EQ(beds[i].width() > beds[i].height(), i < static_cast<std::size_t>(kBedsAcross))
        << "six wide beds, then five tall ones";
    for (std::size_t j = i + 1; j < beds.size(); ++j) {
      EXPECT_FALSE(beds[i].intersects(beds[j])) << "beds " << i << " and " << j;
    }
  }
}

// A plot's number is its line in the season file, so the planting windows must
// run in reading order: three to a bed, the wide beds top to bottom and left to
// right along each, then the tall beds left to right and top to bottom along each.
TEST_F(MainWindowTest, PlantingWindowsLieOnTheirBedsInReadingOrder) {
  const std::vector<QRect> beds = bedsInPlotOrder(client());
  ASSERT_EQ(beds.size(), static_cast<std::size_t>(kBedCount));
  for (int p = 0; p < kPlotCount; ++p) {
    SCOPED_TRACE("plot " + std::to_string(p));
    const QRect bed = beds[static_cast<std::size_t>(bedOf(p))];
    const QPoint list = placed(client(), plotName("Combo1", p)).center();
    EXPECT_TRUE(bed.contains(list));
    EXPECT_TRUE(bed.contains(placed(client(), plotName("Label3", p)).center()));
    if (p % kPlotsPerBed == 0) continue;
    const QPoint before = placed(client(), plotName("Combo1", p - 1)).center();
    if (bedOf(p) < kBedsAcross) {
      EXPECT_GT(list.x(), before.x());
    } else {
      EXPECT_GT(list.y(), before.y());
    }
  }
}

// Each label stands just above or below its own planting window, nearer to it
// than to any other, so that a red mark is read against the right plot.
TEST_F(MainWindowTest, EachLabelStandsBesideItsOwnPlantingWindow) {
  std::vector<QRect> windows;
  for (int p = 0; p < kPlotCount; ++p) windows.push_back(placed(client(), plotName("Combo1", p)));
  for (int p = 0; p < kPlotCount; ++p) {
    SCOPED_TRACE("plot " + std::to_string(p));
    const QRect label = placed(client(), plotName("Label3", p));
    const QRect own = windows[slot(p)];
    const bool above = label.center().y() < own.top();
    const bool below = label.center().y() > own.bottom();
    EXPECT_TRUE(above || below);
    EXPECT_GE(std::min(label.right(), own.right()) - std::max(label.left(), own.left()),
              label.width() / 2)
        << "most of the label lies over or under its window";
    for (int other = 0; other < kPlotCount; ++other) {
      if (other == p) continue;
      EXPECT_LT(distance(label.center(), own.center()),
                distance(label.center(), windows[static_cast<std::size_t>(other)].center()))
          << "nearer to plot " << other;
    }
  }
  // The labels of one wide bed take turns: below, above, below.
  for (int p = 0; p < 18; ++p) {
    const QRect label = placed(client(), plotName("Label3", p));
    EXPECT_EQ(label.top() > windows[slot(p)].top(), p % 3 != 1) << p;
  }
}

// Buttons and the two selections sit above the garden and clear of each other,
// so no click on one can land on another and no plot hides behind them.
TEST_F(MainWindowTest, ButtonsAndSelectionsCoverNothingElse) {
  std::vector<std::string> front(std::begin(kButtons), std::end(kButtons));
  front.insert(front.end(), std::begin(kSelections), std::end(kSelections));
  std::vector<std::string> others = front;
  for (int p = 0; p < kPlotCount; ++p) {
    others.push_back(plotName("Combo1", p));
    others.push_back(plotName("Label3", p));
  }
  for (const std::string& name : front) {
    const QRect r = placed(client(), name);
    for (const std::string& other : others) {
      if (other == name) continue;
      EXPECT_FALSE(r.intersects(placed(client(), other))) << name << " " << other;
    }
  }
}

// Everything lies inside the client area but the labels of the three plots
// at the right edge, which start inside it and are cut there.
TEST_F(MainWindowTest, EveryControlLiesInsideTheClientAreaButTheRightmostLabels) {
  std::vector<std::string> names = {"Label1", "Label2", "Label4"};
  names.insert(names.end(), std::begin(kButtons), std::end(kButtons));
  names.insert(names.end(), std::begin(kSelections), std::end(kSelections));
  for (int p = 0; p < kPlotCount; ++p) {
    names.push_back(plotName("Combo1", p));
    if (p < 30) names.push_back(plotName("Label3", p));
  }
  for (const std::string& name : names) {
    EXPECT_TRUE(client()->rect().contains(placed(client(), name))) << name;
  }
  for (int p = 30; p < kPlotCount; ++p) {
    const QRect label = placed(client(), plotName("Label3", p));
    EXPECT_TRUE(client()->rect().contains(label.topLeft())) << p;
    EXPECT_GT(label.right(), client()->rect().right()) << p;
  }
}

TEST_F(MainWindowTest, ClientAreaLinesAndDateLabelSitAtTheTop) {
  EXPECT_EQ(client()->size(), QSize(794, 556));
  EXPECT_EQ(window->size(), QSize(794, 556 + window->menuBar()->height()));
  EXPECT_EQ(window->minimumSize(), window->maximumSize());
  EXPECT_FALSE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(window->windowTitle(), q("ウネノワ"));

  // Each joining line, 3 px thick, runs from its selection to its button and
  // lies within the height of both.
  for (const auto& [line, from, to] : {std::tuple{"Line1", "cbojikkou", "cmdrensaku"},
                                       std::tuple{"Line3", "cboyasai", "cmdune"}}) {
    const QRect r = placed(client(), line), a = placed(client(), from), b = placed(client(), to);
    EXPECT_EQ(r.height(), 3) << line;
    EXPECT_LE(r.left(), a.right() + 1) << line;
    EXPECT_GE(r.right() + 1, b.left()) << line;
    EXPECT_TRUE(a.contains(a.left(), r.top()) && a.contains(a.left(), r.bottom())) << line;
    EXPECT_TRUE(b.contains(b.left(), r.top()) && b.contains(b.left(), r.bottom())) << line;
  }
  // The sunken separator runs the whole width, and follows the client area's width.
  EXPECT_EQ(child(client(), "Line5")->geometry(), QRect(0, 0, 794, 1));
  EXPECT_EQ(child(client(), "Line6")->geometry(), QRect(0, 1, 794, 1));
  client()->setFixedWidth(700);
  EXPECT_EQ(child(client(), "Line5")->width(), 700);
  EXPECT_EQ(child(client(), "Line6")->width(), 700);

  // The date, once the clock has shown it, sits under the title inside the
  // client area and clear of the header's other controls.
  auto* dateLabel = child<QLabel>(client(), "Label36");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !dateLabel->text().isEmpty(); }, 5000));
  const QRect date = placed(client(), dateLabel);
  EXPECT_TRUE(client()->rect().contains(date));
  EXPECT_GT(date.top(), placed(client(), "Label1").top());
  for (const char* other : {"Label1", "Label2", "Label4", "cbojikkou", "cboyasai", "cmdcls"}) {
    EXPECT_FALSE(date.intersects(placed(client(), other))) << other;
  }
}

struct Looks {
  const char* name;
  double points;
  bool bold;
  QRgb text;  // text colour
  QRgb face;  // background or button face; 0 for none
};

constexpr QRgb kNone = 0;

constexpr Looks kLooks[] = {
    {"Label1", 20.25, true, 0xFF00C000, kNone},
    {"Label36", 11.25, true, 0xFF0000FF, kNone},
    {"Label2", 14.25, true, 0xFF000000, 0xFFFFFFC0},
    {"Label4", 14.25, true, 0xFF000000, kNone},
    {"cbojikkou", 12, true, 0xFF000000, kNone},
    {"cboyasai", 14, true, 0xFF000000, kNone},
    {"cmdrensaku", 11.25, false, 0xFF000000, kNone},
    {"cmdcrop", 11.25, false, 0xFF000000, 0xFFFFC080},
    {"cmdsowing", 11.25, false, 0xFF000000, 0xFF80FF80},
    {"Combo1(0)", 14, true, 0xFF000000, kNone},
    {"Combo1(32)", 14, true, 0xFF000000, kNone},
    {"Label3(0)", 14.25, true, 0xFFFF0000, kNone},
    {"Label3(2)", 14.25, true, 0xFFFF0000, 0xFFC0FFC0},
    {"Label3(3)", 14.25, true, 0xFFFF0000, 0xFFC0FFC0},
    {"Label3(4)", 14.25, true, 0xFFFF0000, 0xFFC0FFC0},
    {"Label3(5)", 14.25, true, 0xFFFF0000, kNone},
};

TEST_F(MainWindowTest, EachControlHasItsFontAndColours) {
  for (const Looks& looks : kLooks) {
    SCOPED_TRACE(looks.name);
    QWidget* widget = child(client(), looks.name);
    ASSERT_NE(widget, nullptr);
    const QFont font = widget->font();
    EXPECT_EQ(font.family(), q("ＭＳ Ｐゴシック"));
    EXPECT_DOUBLE_EQ(font.pointSizeF(), looks.points);
    EXPECT_EQ(font.bold(), looks.bold);
    // Where the requested face is missing, a Japanese face stands in, never a Latin one.
    const QString used = QFontInfo(font).family();
    EXPECT_TRUE(QFontDatabase::writingSystems(used).contains(QFontDatabase::Japanese))
        << used.toStdString();

    const bool isButton = qobject_cast<QPushButton*>(widget) != nullptr;
    const bool isList = qobject_cast<QComboBox*>(widget) != nullptr;
    const QPalette::ColorRole textRole = isList     ? QPalette::Text
                                         : isButton ? QPalette::ButtonText
                                                    : QPalette::WindowText;
    if (!isButton) {
      EXPECT_EQ(widget->palette().color(textRole).rgba(), looks.text);
    }
    if (looks.face != kNone && isButton) {
      // The face as drawn: one flat colour from the frame to the caption.
      const QImage face = widget->grab().toImage();
      for (const QPoint at : {QPoint(4, 4), QPoint(4, face.height() / 2),
                              QPoint(face.width() - 5, face.height() - 5)}) {
        EXPECT_EQ(face.pixel(at), looks.face) << at.x() << "," << at.y();
      }
    } else if (looks.face != kNone) {
      EXPECT_EQ(widget->palette().color(QPalette::Window).rgba(), looks.face);
      EXPECT_TRUE(widget->autoFillBackground());
    } else if (!isButton && !isList) {
      EXPECT_FALSE(widget->autoFillBackground()) << "should be transparent";
    }
  }
}

TEST_F(MainWindowTest, ButtonsAndSelectionsCarryTheirToolTips) {
  const std::pair<const char*, const char*> tips[] = {
      {"cbojikkou", "実行年度を選択してください。"},
      {"cboyasai", "障害畝の野菜を選択してください。"},
      {"cmdrensaku", "作付後に連作障害をチェックします。"},
      {"cmdune", "選択した野菜の障害畝をチェックします。"},
      {"cmdhozon", "畝の作付データを保存します。"},
      {"cmdcls", "現在の画面をクリアーします。"},
      {"cmdinput", "ファイルから作付データを読み込みます。"},
      {"cmdcrop", "作付野菜の収穫月を表示します。"},
      {"cmdsowing", "作付野菜の播種定植月を表示します。"},
  };
  for (const auto& [name, tip] : tips) EXPECT_EQ(child(client(), name)->toolTip(), q(tip)) << name;
}

// A message names a planting window by the number its tool tip shows.
TEST_F(MainWindowTest, EachPlantingWindowShowsTheNumberTheMessagesUse) {
  chooseEntry(child<QComboBox>(client(), "cbojikkou"), 7);
  for (const PlotIndex p : {0, 16, 32}) {
    SCOPED_TRACE(p);
    QComboBox* combo = plotCombo(client(), p);
    typeInto(combo, q("7〜9"));  // no Shift_JIS form: the save names the window
    click(child(client(), "cmdhozon"));
    const std::vector<std::string> calls = withoutClock(services.takeCalls());
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_NE(calls[0].find("（" + combo->toolTip().toStdString() + "）"), std::string::npos)
        << calls[0];
    EXPECT_EQ(combo->toolTip(), q("作付窓") + QString::number(p + 1));
    combo->lineEdit()->selectAll();
    typeInto(combo, q("なす"));
  }
  const std::pair<const char*, const char*> captions[] = {
      {"cmdrensaku", "連作障害チェック"}, {"cmdune", "障害畝のチェック"},
      {"cmdhozon", "データの保存"},       {"cmdcls", "画面のクリアー"},
      {"cmdinput", "データの読込み"},     {"cmdcrop", "収穫月表示"},
      {"cmdsowing", "播種定植月表示"},
  };
  for (const auto& [name, caption] : captions) {
    auto* button = child<QPushButton>(client(), name);
    EXPECT_EQ(button->text(), q(caption));
    EXPECT_FALSE(button->autoDefault() || button->isDefault()) << name << " reacts to Enter";
  }
}

TEST_F(MainWindowTest, MenuBarCarriesFourCommandsWithAccessKeys) {
  QStringList titles;
  QStringList names;
  for (QAction* action : window->menuBar()->actions()) {
    titles << action->text();
    names << action->objectName();
    EXPECT_EQ(action->menu(), nullptr) << "a command, not a menu";
  }
  EXPECT_EQ(titles,
            (QStringList{q("印刷(&P)"), q("終了(&E)"), q("バージョン情報(&V)"), q("ヘルプ(&H)")}));
  EXPECT_EQ(names, (QStringList{q("mnuPrint"), q("mnuExit"), q("mnuVersion"), q("mnuHelp")}));
}

TEST_F(MainWindowTest, TabVisitsEveryControlOnceInItsOrderAndWraps) {
  std::vector<std::string> expected = {"cbojikkou", "cmdrensaku", "cmdhozon", "cmdune"};
  for (int p = 0; p <= 15; ++p) expected.push_back("Combo1(" + std::to_string(p) + ")");
  expected.push_back("Combo1(17)");
  expected.push_back("Combo1(16)");
  for (int p = 18; p <= 32; ++p) expected.push_back("Combo1(" + std::to_string(p) + ")");
  for (const char* name : {"cmdinput", "cmdcls", "cmdcrop", "cboyasai", "cmdsowing", "cbojikkou"}) {
    expected.push_back(name);
  }

  std::vector<std::string> visited = {focusName()};
  for (std::size_t i = 1; i < expected.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited.push_back(focusName());
  }
  EXPECT_EQ(visited, expected);
}

TEST_F(MainWindowTest, StartsEmptyWithFilledListsAndTheFocusInTheSeasonSelection) {
  EXPECT_EQ(focusName(), "cbojikkou");
  auto* season = child<QComboBox>(client(), "cbojikkou");
  auto* vegetable = child<QComboBox>(client(), "cboyasai");
  EXPECT_EQ(season->count(), 22);
  EXPECT_EQ(season->itemText(0), q("平成10年春播き"));
  EXPECT_EQ(vegetable->count(), 18);
  for (QComboBox* selection : {season, vegetable}) {
    EXPECT_EQ(selection->currentIndex(), -1);
    EXPECT_TRUE(selection->currentText().isEmpty());
    EXPECT_TRUE(selection->isEditable());
  }
  for (int p = 0; p < 33; ++p) {
    QComboBox* crop = plotCombo(client(), p);
    EXPECT_EQ(crop->count(), 39) << p;
    EXPECT_EQ(crop->itemText(38), q("わけぎ"));
    EXPECT_TRUE(crop->currentText().isEmpty()) << p;
    EXPECT_TRUE(plotLabel(client(), p)->text().isEmpty()) << p;
  }
  for (QWidget* widget : client()->findChildren<QWidget*>()) {
    EXPECT_TRUE(widget->isEnabled()) << widget->objectName().toStdString();
  }
}

QString fromView(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The width a list's edit field leaves for its text.
int textRoom(QComboBox* list) { return list->lineEdit()->contentsRect().width() - 4; }

TEST_F(MainWindowTest, TextsTheLayoutMeansToShowAreNotCut) {
  for (std::string_view season : seasonNames()) {
    auto* list = child<QComboBox>(client(), "cbojikkou");
    EXPECT_LE(list->lineEdit()->fontMetrics().horizontalAdvance(fromView(season)), textRoom(list));
  }
  for (std::string_view vegetable : injuryCrops()) {
    auto* list = child<QComboBox>(client(), "cboyasai");
    EXPECT_LE(list->lineEdit()->fontMetrics().horizontalAdvance(fromView(vegetable)),
              textRoom(list));
  }
  // Every crop in its window, and every crop name and month text in the labels
  // that lie wholly inside the window (those of plots 30..32 are cut on purpose).
  QComboBox* crop = plotCombo(client(), 0);
  for (std::string_view name : plantingCrops()) {
    SCOPED_TRACE(name);
    EXPECT_LE(crop->lineEdit()->fontMetrics().horizontalAdvance(fromView(name)), textRoom(crop));
    for (int p = 0; p < 30; ++p) {
      QLabel* label = plotLabel(client(), p);
      EXPECT_LE(label->fontMetrics().height(), label->height()) << p;
      for (std::string_view text : {name, *sowingMonths(name), *harvestMonths(name)}) {
        EXPECT_LE(label->fontMetrics().horizontalAdvance(fromView(text)), label->width()) << p;
      }
    }
  }
  // A list is as tall as a line of its font and a thin frame, whatever the font.
  for (QComboBox* list : client()->findChildren<QComboBox*>()) {
    EXPECT_GE(list->height(), list->fontMetrics().height() + 2) << list->objectName().toStdString();
  }
  for (QPushButton* button : client()->findChildren<QPushButton*>()) {
    EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()) + 8, button->width())
        << button->objectName().toStdString();
  }
  for (const char* name : {"Label1", "Label2", "Label4"}) {
    auto* label = child<QLabel>(client(), name);
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width()) << name;
    EXPECT_LE(label->fontMetrics().height(), label->height()) << name;
  }
  EXPECT_GT(plotLabel(client(), 30)->geometry().right(), client()->width() - 1);
}

}  // namespace
}  // namespace unenowa::test
