// The widgets and the board agree: the gardener's choices and typing reach the
// board at once, and every change of the board shows in the widgets.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTimer>
#include <QWheelEvent>
#include <functional>

#include "tests/support/season_bytes.h"
#include "tests/support/temp_dir.h"
#include "tests/ui/main_window_fixture.h"

namespace unenowa::test {
namespace {

TEST_F(MainWindowTest, ChoosingFromAListSetsTheIndexAndTypingClearsIt) {
  auto* season = child<QComboBox>(client(), "cbojikkou");
  chooseEntry(season, 7);
  EXPECT_EQ(board().season().index(), 7);
  EXPECT_EQ(board().season().text(), "平成13年秋播き");

  // Typing, even the very text of an entry, leaves no entry selected.
  season->lineEdit()->clear();
  typeInto(season, q("平成13年秋播き"));
  EXPECT_EQ(board().season().index(), -1);
  EXPECT_EQ(board().season().text(), "平成13年秋播き");

  // The same entry chosen again counts as a choice.
  chooseEntry(season, 7);
  EXPECT_EQ(board().season().index(), 7);

  auto* vegetable = child<QComboBox>(client(), "cboyasai");
  chooseEntry(vegetable, 0);
  EXPECT_EQ(board().vegetable().index(), 0);
  typeInto(vegetable, q("オクラ"));
  EXPECT_EQ(board().vegetable().index(), -1);
  EXPECT_EQ(board().vegetable().text(), board().vegetable().entries()[0] + "オクラ");
}

// Typed text that equals an entry stays typed text: finishing the edit by
// Enter, Tab or a click elsewhere never turns it into a choice, so the checks
// refuse as they do for any typed text.
struct FinishTyping {
  const char* how;
  std::function<void(QComboBox*, QWidget* client)> finish;
};

const FinishTyping kFinishes[] = {
    {"Enter",
     [](QComboBox* combo, QWidget*) { QTest::keyClick(combo->lineEdit(), Qt::Key_Return); }},
    {"Tab", [](QComboBox* combo, QWidget*) { QTest::keyClick(combo->lineEdit(), Qt::Key_Tab); }},
    {"focus elsewhere",
     [](QComboBox*, QWidget* client) { plotCombo(client, 20)->setFocus(Qt::MouseFocusReason); }},
    {"nothing", [](QComboBox*, QWidget*) {}},
};

TEST_F(MainWindowTest, TypedSeasonEqualToAnEntryIsRefusedHoweverTheEditEnds) {
  auto* season = child<QComboBox>(client(), "cbojikkou");
  for (const FinishTyping& finish : kFinishes) {
    SCOPED_TRACE(finish.how);
    season->setFocus(Qt::MouseFocusReason);
    season->lineEdit()->clear();
    typeInto(season, q("平成13年秋播き"));
    finish.finish(season, client());
    QApplication::processEvents();
    EXPECT_EQ(board().season().index(), -1);
    EXPECT_EQ(season->currentIndex(), -1);
    EXPECT_EQ(season->currentText(), q("平成13年秋播き"));
    click(child(client(), "cmdrensaku"));
    EXPECT_EQ(
        withoutClock(services.takeCalls()),
        (std::vector<std::string>{"message[exclamation] 年度確認: 実行年度を入れてください。"}));
  }
}

TEST_F(MainWindowTest, TypedVegetableEqualToAnEntryIsRefusedHoweverTheEditEnds) {
  chooseEntry(child<QComboBox>(client(), "cbojikkou"), 7);
  auto* vegetable = child<QComboBox>(client(), "cboyasai");
  for (const FinishTyping& finish : kFinishes) {
    SCOPED_TRACE(finish.how);
    vegetable->setFocus(Qt::MouseFocusReason);
    vegetable->lineEdit()->clear();
    typeInto(vegetable, q("なす"));
    finish.finish(vegetable, client());
    QApplication::processEvents();
    EXPECT_EQ(board().vegetable().index(), -1);
    EXPECT_EQ(vegetable->currentIndex(), -1);
    click(child(client(), "cmdune"));
    EXPECT_EQ(
        withoutClock(services.takeCalls()),
        (std::vector<std::string>{"message[exclamation] 野菜選択確認: 野菜を選択してください。"}));
  }
}

// A window closed while a list holds typed text that equals an entry: the
// focus leaving the list on the way out must not reach the board, which the
// window takes with it. It asserts nothing of its own: a use after free shows
// only under the sanitizer build (make test-asan), where this test then fails.
TEST(MainWindowLifetime, DestroyingAVisibleWindowWithTypedTextInAListIsSafe) {
  ScriptedUiServices services;
  for (const char* name : {"cbojikkou", "cboyasai"}) {
    SCOPED_TRACE(name);
    auto window = std::make_unique<MainWindow>(services);
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    auto* combo = child<QComboBox>(window.get(), name);
    combo->setFocus(Qt::MouseFocusReason);
    const QString typed = std::string_view(name) == "cbojikkou" ? q("平成13年秋播き") : q("なす");
    typeInto(combo, typed);
    // A platform may finish the edit while the window comes down (the focus
    // leaving with it) and the list then reports a choice: let it, after the
    // board is gone and before the lists are (the beds go first).
    QObject::connect(child(window.get(), "Shape4"), &QObject::destroyed,
                     [combo, typed] { emit combo->activated(combo->findText(typed)); });
    window.reset();
  }
}

TEST_F(MainWindowTest, PlantingWindowsReportChoicesAndTypingAtOnce) {
  chooseEntry(plotCombo(client(), 0), 26);
  EXPECT_EQ(board().plot(0).crop, "なす");
  typeInto(plotCombo(client(), 16), q("オクラ"));
  EXPECT_EQ(board().plot(16).crop, "オクラ");
  // Enter keeps the typed text out of the list.
  QTest::keyClick(plotCombo(client(), 16)->lineEdit(), Qt::Key_Return);
  EXPECT_EQ(plotCombo(client(), 16)->count(), 39);
  EXPECT_EQ(board().plot(16).crop, "オクラ");
}

// The wheel over a list without the keyboard focus changes nothing; the list
// with the focus steps through its entries as lists do.
TEST_F(MainWindowTest, TheWheelChangesOnlyTheListWithTheFocus) {
  auto turnWheel = [](QComboBox* combo) {
    QWidget* target = combo;
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    for (int notch = 0; notch < 2; ++notch) {
      QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(target, &wheel);
    }
  };
  auto* season = child<QComboBox>(client(), "cbojikkou");
  auto* vegetable = child<QComboBox>(client(), "cboyasai");
  season->setFocus(Qt::OtherFocusReason);
  for (QComboBox* combo : {plotCombo(client(), 20), plotCombo(client(), 0), vegetable}) {
    SCOPED_TRACE(combo->objectName().toStdString());
    EXPECT_EQ(combo->focusPolicy(), Qt::StrongFocus) << "a wheel turn must not take the focus";
    turnWheel(combo);
    EXPECT_EQ(combo->currentText(), QString());
  }
  for (PlotIndex p = 0; p < kPlotCount; ++p) EXPECT_EQ(board().plot(p).crop, "") << p;
  EXPECT_EQ(board().vegetable().index(), -1);

  plotCombo(client(), 20)->setFocus(Qt::MouseFocusReason);
  turnWheel(plotCombo(client(), 20));
  EXPECT_NE(board().plot(20).crop, "");
  EXPECT_EQ(plotCombo(client(), 20)->currentText(), q(board().plot(20).crop.c_str()));
}

// Text pasted from several lines is one line in the planting window and in
// the board, without the line break a copied cell ends with: what the
// gardener sees is what is saved.
TEST_F(MainWindowTest, PastedLineBreaksBecomeBlanks) {
  const std::pair<const char*, const char*> pastes[] = {
      {"なす\r\nトマト\nきゅうり", "なす トマト きゅうり"},
      {"白菜\r\n", "白菜"},
  };
  for (const auto& [pasted, held] : pastes) {
    QApplication::clipboard()->setText(q(pasted));
    for (QComboBox* combo : {plotCombo(client(), 5), child<QComboBox>(client(), "cboyasai")}) {
      SCOPED_TRACE(combo->objectName().toStdString() + " " + held);
      combo->setFocus(Qt::MouseFocusReason);
      combo->lineEdit()->selectAll();
      QTest::keyClick(combo->lineEdit(), Qt::Key_V, Qt::ControlModifier);
      EXPECT_EQ(combo->currentText(), q(held));
    }
    EXPECT_EQ(board().plot(5).crop, held);
    EXPECT_EQ(board().vegetable().text(), held);
  }
}

// A red mark tells whose it is and why it is there in its tool tip; other
// label texts have none.
TEST_F(MainWindowTest, MarksExplainThemselvesInTheirToolTips) {
  board().setCrop(4, "なす");
  board().syougai(4, "平成12年春播き：トマト");
  board().syougai(4, "平成12年秋播き：馬鈴薯");
  EXPECT_EQ(plotLabel(client(), 4)->toolTip(),
            q("作付窓5\n平成12年春播き：トマト\n平成12年秋播き：馬鈴薯"));
  // The mouse over the mark reaches the label, not the layer of lists above it.
  for (PlotIndex p = 0; p < kPlotCount; ++p) {
    QLabel* label = plotLabel(client(), p);
    const QPoint inside(label->geometry().center().x(), label->geometry().top() + 4);
    EXPECT_EQ(label->parentWidget()->childAt(inside), label) << p;
  }
  EXPECT_EQ(plotLabel(client(), 5)->toolTip(), QString());
  board().setLabel(4, "7～9");
  EXPECT_EQ(plotLabel(client(), 4)->toolTip(), QString());
}

// A planting window cuts nothing short: neither what the gardener types nor a
// loaded text, however long (a line edit's own limit is 32767 characters).
TEST_F(MainWindowTest, APlantingWindowKeepsEveryTextWhole) {
  const QString note =
      q("ミニトマト（支柱あり、わき芽かきは週に一度、雨の前に。実が割れたら収穫を早めに）");
  typeInto(plotCombo(client(), 5), note);
  EXPECT_EQ(plotCombo(client(), 5)->currentText(), note);
  EXPECT_EQ(board().plot(5).crop, note.toStdString());

  std::string loaded;
  for (int i = 0; i < 40000; ++i) loaded += "な";
  board().setCrop(6, loaded);
  EXPECT_EQ(plotCombo(client(), 6)->currentText().toStdString(), loaded);
  EXPECT_EQ(board().plot(6).crop, loaded);
}

TEST_F(MainWindowTest, EveryChangeOfTheBoardShows) {
  board().setCrop(4, "トマト");
  board().setCropColour(4, kBlue);
  board().setLabel(4, "7～9");
  board().setLabelColour(4, kOrange);
  EXPECT_EQ(plotCombo(client(), 4)->currentText(), q("トマト"));
  EXPECT_EQ(plotCombo(client(), 4)->lineEdit()->palette().color(QPalette::Text),
            QColor::fromRgb(0x0000FF));
  EXPECT_EQ(plotLabel(client(), 4)->text(), q("7～9"));
  EXPECT_EQ(plotLabel(client(), 4)->palette().color(QPalette::WindowText),
            QColor::fromRgb(0xFF8000));

  board().setSelectionIndex(SelectionId::Season, 5);
  auto* season = child<QComboBox>(client(), "cbojikkou");
  EXPECT_EQ(season->currentIndex(), 5);
  EXPECT_EQ(season->currentText(), q("平成12年秋播き"));
  board().setSelectionText(SelectionId::Season, {});
  EXPECT_EQ(season->currentIndex(), -1);
  EXPECT_TRUE(season->currentText().isEmpty());
}

TEST_F(MainWindowTest, LoadingASeasonFileFillsTheWindowWithBlackCrops) {
  TempDir dir;
  const std::string path = dir.file("平成13年春播き.txt");
  writeBytes(path, seasonBytes(6, {{0, "なす"}, {32, "レタス"}}));
  board().setLabel(3, "ごぼう");
  services.answerOpenFile(path);
  click(child(client(), "cmdinput"));

  EXPECT_EQ(child<QComboBox>(client(), "cbojikkou")->currentText(), q("平成13年春播き"));
  EXPECT_EQ(plotCombo(client(), 0)->currentText(), q("なす"));
  EXPECT_EQ(plotCombo(client(), 32)->currentText(), q("レタス"));
  EXPECT_EQ(plotCombo(client(), 0)->lineEdit()->palette().color(QPalette::Text), QColor(Qt::black));
  EXPECT_TRUE(plotLabel(client(), 3)->text().isEmpty());
}

TEST_F(MainWindowTest, MonthButtonsWriteMonthsInTheirColours) {
  chooseEntry(plotCombo(client(), 0), 31);  // 馬鈴薯
  click(child(client(), "cmdcrop"));
  EXPECT_EQ(plotLabel(client(), 0)->text(), q("6,11"));
  EXPECT_EQ(plotLabel(client(), 0)->palette().color(QPalette::WindowText),
            QColor::fromRgb(0xFF8000));
  click(child(client(), "cmdsowing"));
  EXPECT_EQ(plotLabel(client(), 0)->text(), q("2～3,8"));
  EXPECT_EQ(plotLabel(client(), 0)->palette().color(QPalette::WindowText),
            QColor::fromRgb(0x006000));
}

TEST_F(MainWindowTest, ClearScreenAsksThenEmptiesPlotsAndSeasonButKeepsTheVegetable) {
  chooseEntry(child<QComboBox>(client(), "cbojikkou"), 4);
  chooseEntry(child<QComboBox>(client(), "cboyasai"), 2);
  typeInto(plotCombo(client(), 9), q("白菜"));
  board().setCropColour(9, kBlue);

  services.answerYesNo(false);
  click(child(client(), "cmdcls"));
  EXPECT_EQ(plotCombo(client(), 9)->currentText(), q("白菜"));

  services.answerYesNo(true);
  click(child(client(), "cmdcls"));
  EXPECT_TRUE(plotCombo(client(), 9)->currentText().isEmpty());
  EXPECT_EQ(plotCombo(client(), 9)->lineEdit()->palette().color(QPalette::Text), QColor(Qt::black));
  EXPECT_TRUE(child<QComboBox>(client(), "cbojikkou")->currentText().isEmpty());
  EXPECT_EQ(child<QComboBox>(client(), "cboyasai")->currentIndex(), 2);
  EXPECT_EQ(
      withoutClock(services.takeCalls()),
      (std::vector<std::string>{"beep", "yesno クリアー確認: 画面をクリアーしますか？ -> no",
                                "beep", "yesno クリアー確認: 画面をクリアーしますか？ -> yes"}));
}

TEST_F(MainWindowTest, ClockShowsTodayAfterItsFirstTickSizedToTheText) {
  auto* date = child<QLabel>(client(), "Label36");
  auto* timer = child<QTimer>(window.get(), "Timer1");
  EXPECT_EQ(timer->interval(), 100);
  EXPECT_TRUE(timer->isActive());
  services.setToday("2026/12/24");
  EXPECT_TRUE(QTest::qWaitFor([&] { return date->text() == q("2026/12/24"); }, 2000));
  EXPECT_EQ(date->size(), date->sizeHint());
  EXPECT_EQ(date->pos(), QPoint(184, 56));
}

// Ten ticks a second must cost nothing while the date stays the same: no new
// text, no repaint and no new size for the label.
TEST_F(MainWindowTest, ClockLeavesAnUnchangedDateAlone) {
  auto* date = child<QLabel>(client(), "Label36");
  auto* timer = child<QTimer>(window.get(), "Timer1");
  struct Counter : QObject {
    int events = 0;
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
      const auto type = event->type();
      paints += type == QEvent::Paint;
      events += type == QEvent::Paint || type == QEvent::Resize || type == QEvent::LayoutRequest;
      return false;
    }
  } counter;
  date->installEventFilter(&counter);
  services.setToday("2026/12/24");
  // The new text is shown once; only then does an unchanged date count.
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return date->text() == q("2026/12/24") && counter.paints > 0; }, 5000));
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();

  counter.events = 0;
  int ticks = 0;
  const auto tick = QObject::connect(timer, &QTimer::timeout, [&] { ++ticks; });
  ASSERT_TRUE(QTest::qWaitFor([&] { return ticks >= 6; }, 10000));
  QObject::disconnect(tick);
  // A repaint the last tick asked for would be waiting among the posted events.
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
  date->removeEventFilter(&counter);
  EXPECT_EQ(counter.events, 0);
}

}  // namespace
}  // namespace unenowa::test
