// The main window as built: every control's place and size, fonts, colours,
// tool tips, menus, Tab order and the state right after start-up.
#include <QAction>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <ostream>
#include <string>

#include "domain/calendar.h"
#include "domain/crops.h"
#include "domain/seasons.h"
#include "tests/ui/main_window_fixture.h"

namespace unenowa::test {
namespace {

constexpr int kFollowsFont = -1;

struct Placement {
  const char* name;
  int left, top, width, height;  // twips; height kFollowsFont for lists
};

// A failing row names its control instead of showing gtest's byte dump.
void PrintTo(const Placement& p, std::ostream* os) {
  *os << p.name << " at " << p.left << ", " << p.top << " size " << p.width << " x "
      << (p.height == kFollowsFont ? std::string("font") : std::to_string(p.height)) << " twips";
}

// Where each control of the window stands, in twips.
constexpr Placement kPlacements[] = {
    {"Label1", 0, 240, 3735, 495},
    {"Label2", 4200, 120, 1575, 375},
    {"Label4", 4320, 600, 1575, 375},
    {"cbojikkou", 5760, 120, 2175, kFollowsFont},
    {"cboyasai", 5760, 600, 2175, kFollowsFont},
    {"cmdrensaku", 8160, 120, 1815, 375},
    {"cmdune", 8160, 600, 1815, 375},
    {"cmdhozon", 8160, 1080, 1815, 375},
    {"cmdcls", 6240, 1080, 1815, 375},
    {"cmdinput", 10080, 120, 1695, 375},
    {"cmdcrop", 10080, 600, 1695, 375},
    {"cmdsowing", 10080, 1080, 1695, 375},
    {"Shape4", 120, 1080, 5655, 1095},
    {"Shape5", 120, 2280, 5655, 1095},
    {"Shape7", 120, 3480, 5655, 1095},
    {"Shape8", 120, 4680, 5655, 1095},
    {"Shape9", 120, 5880, 5655, 1095},
    {"Shape6", 120, 7080, 5655, 1095},
    {"Shape1", 6000, 1680, 975, 6495},
    {"Shape2", 7200, 1680, 975, 6495},
    {"Shape3", 8400, 1680, 975, 6495},
    {"Shape10", 9600, 1680, 975, 6495},
    {"Shape11", 10800, 1680, 975, 6495},
    {"Combo1(0)", 240, 1200, 1935, kFollowsFont},
    {"Label3(0)", 240, 1680, 1695, 375},
    {"Combo1(1)", 1920, 1680, 1935, kFollowsFont},
    {"Label3(1)", 2040, 1200, 1695, 375},
    {"Combo1(2)", 3720, 1200, 1935, kFollowsFont},
    {"Label3(2)", 3960, 1680, 1695, 375},
    {"Combo1(3)", 240, 2400, 1935, kFollowsFont},
    {"Label3(3)", 240, 2880, 1695, 375},
    {"Combo1(4)", 1920, 2880, 1935, kFollowsFont},
    {"Label3(4)", 2160, 2400, 1695, 375},
    {"Combo1(5)", 3720, 2400, 1935, kFollowsFont},
    {"Label3(5)", 3960, 2880, 1695, 375},
    {"Combo1(6)", 240, 3600, 1935, kFollowsFont},
    {"Label3(6)", 240, 4080, 1695, 375},
    {"Combo1(7)", 1920, 4080, 1935, kFollowsFont},
    {"Label3(7)", 2160, 3600, 1695, 375},
    {"Combo1(8)", 3720, 3600, 1935, kFollowsFont},
    {"Label3(8)", 3960, 4080, 1695, 375},
    {"Combo1(9)", 240, 4800, 1935, kFollowsFont},
    {"Label3(9)", 240, 5280, 1695, 375},
    {"Combo1(10)", 1920, 5280, 1935, kFollowsFont},
    {"Label3(10)", 2160, 4800, 1695, 375},
    {"Combo1(11)", 3720, 4800, 1935, kFollowsFont},
    {"Label3(11)", 3840, 5280, 1815, 375},
    {"Combo1(12)", 240, 6000, 1935, kFollowsFont},
    {"Label3(12)", 240, 6480, 1695, 375},
    {"Combo1(13)", 1920, 6480, 1935, kFollowsFont},
    {"Label3(13)", 2160, 6000, 1695, 375},
    {"Combo1(14)", 3720, 6000, 1935, kFollowsFont},
    {"Label3(14)", 3840, 6480, 1695, 375},
    {"Combo1(15)", 240, 7200, 1935, kFollowsFont},
    {"Label3(15)", 240, 7560, 1695, 495},
    {"Combo1(16)", 1920, 7680, 1935, kFollowsFont},
    {"Label3(16)", 2160, 7320, 1695, 375},
    {"Combo1(17)", 3720, 7200, 1935, kFollowsFont},
    {"Label3(17)", 3960, 7680, 1695, 375},
    {"Combo1(18)", 5640, 2640, 1935, kFollowsFont},
    {"Label3(18)", 5760, 2280, 1695, 375},
    {"Combo1(19)", 5640, 4440, 1935, kFollowsFont},
    {"Label3(19)", 5760, 3960, 1695, 375},
    {"Combo1(20)", 5640, 6600, 1935, kFollowsFont},
    {"Label3(20)", 5760, 6120, 1695, 375},
    {"Combo1(21)", 6720, 3480, 1935, kFollowsFont},
    {"Label3(21)", 6960, 3120, 1695, 375},
    {"Combo1(22)", 6720, 5400, 1935, kFollowsFont},
    {"Label3(22)", 6960, 5040, 1695, 375},
    {"Combo1(23)", 6720, 7680, 1935, kFollowsFont},
    {"Label3(23)", 6960, 7320, 1695, 375},
    {"Combo1(24)", 7800, 2280, 1935, kFollowsFont},
    {"Label3(24)", 7920, 1920, 1695, 375},
    {"Combo1(25)", 7800, 4320, 1935, kFollowsFont},
    {"Label3(25)", 7920, 3960, 1695, 375},
    {"Combo1(26)", 7800, 6480, 1935, kFollowsFont},
    {"Label3(26)", 7800, 6120, 1695, 375},
    {"Combo1(27)", 9120, 3120, 1935, kFollowsFont},
    {"Label3(27)", 9240, 2760, 1695, 375},
    {"Combo1(28)", 9120, 5160, 1935, kFollowsFont},
    {"Label3(28)", 9360, 4680, 1695, 375},
    {"Combo1(29)", 9120, 7320, 1935, kFollowsFont},
    {"Label3(29)", 9240, 6960, 1695, 375},
    {"Combo1(30)", 9960, 2160, 1935, kFollowsFont},
    {"Label3(30)", 10440, 1800, 1695, 375},
    {"Combo1(31)", 9960, 4080, 1935, kFollowsFont},
    {"Label3(31)", 10440, 3600, 1695, 375},
    {"Combo1(32)", 9960, 6360, 1935, kFollowsFont},
    {"Label3(32)", 10440, 5880, 1695, 375},
};

int pixels(int twips) { return (twips + 7) / 15; }

class PlacementTest : public MainWindowTest, public ::testing::WithParamInterface<Placement> {};

TEST_P(PlacementTest, StandsInItsPlaceInTheGarden) {
  const Placement& row = GetParam();
  QWidget* widget = child(client(), row.name);
  ASSERT_NE(widget, nullptr);
  const QRect r = widget->geometry();
  EXPECT_EQ(r.left(), pixels(row.left));
  EXPECT_EQ(r.top(), pixels(row.top));
  EXPECT_EQ(r.width(), pixels(row.width));
  if (row.height == kFollowsFont) {
    // As tall as an edit box of its font: the line height and a thin frame.
    EXPECT_EQ(r.height(), widget->fontMetrics().height() + 2);
  } else {
    EXPECT_EQ(r.height(), pixels(row.height));
  }
}

std::string testName(const ::testing::TestParamInfo<Placement>& row) {
  std::string name = row.param.name;
  std::replace(name.begin(), name.end(), '(', '_');
  name.erase(std::remove(name.begin(), name.end(), ')'), name.end());
  return name;
}

INSTANTIATE_TEST_SUITE_P(EveryControl, PlacementTest, ::testing::ValuesIn(kPlacements), testName);

TEST_F(MainWindowTest, ClientAreaLinesAndDateLabelSitAtTheTop) {
  EXPECT_EQ(client()->size(), QSize(794, 556));
  EXPECT_EQ(window->size(), QSize(794, 556 + window->menuBar()->height()));
  EXPECT_EQ(window->minimumSize(), window->maximumSize());
  EXPECT_FALSE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(window->windowTitle(), q("ウネノワ"));

  // Joining lines, 3 px thick, centred on their twips row.
  EXPECT_EQ(child(client(), "Line1")->geometry(), QRect(528, 15, 16, 3));
  EXPECT_EQ(child(client(), "Line3")->geometry(), QRect(520, 47, 32, 3));
  // The sunken separator runs the whole width, and follows the client area's width.
  EXPECT_EQ(child(client(), "Line5")->geometry(), QRect(0, 0, 794, 1));
  EXPECT_EQ(child(client(), "Line6")->geometry(), QRect(0, 1, 794, 1));
  client()->setFixedWidth(700);
  EXPECT_EQ(child(client(), "Line5")->width(), 700);
  EXPECT_EQ(child(client(), "Line6")->width(), 700);

  EXPECT_EQ(child(client(), "Label36")->pos(), QPoint(184, 56));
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

TEST_F(MainWindowTest, FontsAndColoursFollowTheTables) {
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

TEST_F(MainWindowTest, TabVisitsTheControlsInThePlannedOrderAndWraps) {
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
      EXPECT_LE(label->geometry().right(), client()->width() - 1);
      for (std::string_view text : {name, *sowingMonths(name), *harvestMonths(name)}) {
        EXPECT_LE(label->fontMetrics().horizontalAdvance(fromView(text)), label->width()) << p;
      }
    }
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
