// Both checks worked through the real window: choices in the lists, typing in
// the planting windows, a click on the button, four season files answered in
// the open dialog, and the marks, colours and verdict that follow.
#include <QDir>
#include <QImage>
#include <QLineEdit>

#include "tests/support/season_bytes.h"
#include "tests/support/temp_dir.h"
#include "tests/ui/main_window_fixture.h"

namespace unenowa::test {
namespace {

const QColor kRedText(Qt::red);
const QColor kBlueText(Qt::blue);
const QColor kBlackText(Qt::black);

QColor labelColour(QWidget* root, int p) {
  return plotLabel(root, p)->palette().color(QPalette::WindowText);
}

QColor cropColour(QWidget* root, int p) {
  return plotCombo(root, p)->lineEdit()->palette().color(QPalette::Text);
}

class CheckFlowTest : public MainWindowTest {
 protected:
  // Writes the file of `season` and queues it as the next open dialog's answer.
  void answerWithSeason(SeasonIndex season,
                        std::initializer_list<std::pair<PlotIndex, std::string>> crops) {
    const std::string path = dir.file("season" + std::to_string(season.number()) + ".txt");
    writeBytes(path, seasonBytes(season, crops));
    services.answerOpenFile(path);
  }

  std::string path(SeasonIndex season) const {
    return dir.file("season" + std::to_string(season.number()) + ".txt");
  }

  // Plants the autumn 平成13 plan and checks it against its four past seasons.
  void runContinuousCroppingCheck() {
    chooseEntry(child<QComboBox>(client(), "cbojikkou"), 7);  // 平成13年秋播き
    chooseEntry(plotCombo(client(), 0), 26);                  // なす
    typeInto(plotCombo(client(), 5), q("えんどう"));
    typeInto(plotCombo(client(), 7), q("なす"));
    typeInto(plotCombo(client(), 9), q("きゅうり"));
    typeInto(plotCombo(client(), 12), q("大根"));
    typeInto(plotCombo(client(), 31), q("ピーマン"));

    answerWithSeason(3, {{0, "トマト"}});                 // same group as なす
    answerWithSeason(4, {{5, "えんどう"}});               // itself
    answerWithSeason(5, {{31, "ピーマン"}});              // itself, at the right edge
    answerWithSeason(6, {{7, "なす"}, {9, "きゅうり"}});  // なす may still stand in autumn
    click(child(client(), "cmdrensaku"));
  }

  TempDir dir;
};

TEST_F(CheckFlowTest, ContinuousCroppingCheckMarksInjuredPlotsRedAndGivesTheVerdict) {
  runContinuousCroppingCheck();

  EXPECT_EQ(
      withoutClock(services.takeCalls()),
      (std::vector<std::string>{
          "message[information] 障害チェック: 「平成11年秋播き」のデータを読み込んでください。",
          "open テキストファイルを開く -> " + path(3),
          "message[information] 障害チェック: "
          "引続き「平成12年春播き」のデータを読み込んでください。",
          "open テキストファイルを開く -> " + path(4),
          "message[information] 障害チェック: "
          "引続き「平成12年秋播き」のデータを読み込んでください。",
          "open テキストファイルを開く -> " + path(5),
          "message[information] 障害チェック: "
          "引続き「平成13年春播き」のデータを読み込んでください。",
          "open テキストファイルを開く -> " + path(6),
          "message[error] 障害メッセージ: 連作障害です。当該作付をやり直してください。",
      }));

  const std::pair<int, const char*> marked[] = {
      {0, "なす"}, {5, "えんどう"}, {9, "きゅうり"}, {31, "ピーマン"}};
  for (const auto& [p, crop] : marked) {
    EXPECT_EQ(plotLabel(client(), p)->text(), q(crop)) << p;
    EXPECT_EQ(labelColour(client(), p), kRedText) << p;
  }
  EXPECT_TRUE(plotLabel(client(), 7)->text().isEmpty());
  for (int p : {0, 5, 7, 9, 31}) EXPECT_EQ(cropColour(client(), p), kBlueText) << p;
  EXPECT_EQ(cropColour(client(), 12), kBlackText);
}

TEST_F(CheckFlowTest, ObstacleBedCheckShowsWhereTheChosenVegetableMustNotGo) {
  chooseEntry(child<QComboBox>(client(), "cbojikkou"), 4);  // 平成12年春播き
  auto* vegetable = child<QComboBox>(client(), "cboyasai");
  const int gobou = vegetable->findText(q("ごぼう"));
  ASSERT_GE(gobou, 0);
  chooseEntry(vegetable, gobou);

  answerWithSeason(0, {});
  answerWithSeason(1, {{3, "ごぼう"}});
  answerWithSeason(2, {{8, "なす"}});  // same group as ごぼう
  answerWithSeason(3, {{20, "大根"}});
  click(child(client(), "cmdune"));

  const std::vector<std::string> calls = withoutClock(services.takeCalls());
  ASSERT_EQ(calls.size(), 10u);
  EXPECT_EQ(calls[0],
            "message[information] 畝チェック: 「平成10年春播き」のデータを読み込んでください。");
  EXPECT_EQ(calls[8], "beep");
  EXPECT_EQ(calls[9], "message[error] 障害メッセージ: 赤字のところが障害畝です。");
  for (int p = 0; p < 33; ++p) {
    const bool bad = p == 3 || p == 8;
    EXPECT_EQ(plotLabel(client(), p)->text(), bad ? q("ごぼう") : QString()) << p;
    if (bad) {
      EXPECT_EQ(labelColour(client(), p), kRedText);
    }
  }
}

bool isClose(QRgb pixel, QRgb wanted, int tolerance = 8) {
  return std::abs(qRed(pixel) - qRed(wanted)) <= tolerance &&
         std::abs(qGreen(pixel) - qGreen(wanted)) <= tolerance &&
         std::abs(qBlue(pixel) - qBlue(wanted)) <= tolerance;
}

// How many pixels of `area` are close to `colour`.
int countColour(const QImage& image, const QRect& area, QRgb colour) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (isClose(image.pixel(x, y), colour, 40)) ++count;
    }
  }
  return count;
}

TEST_F(CheckFlowTest, RenderedWindowAfterACheckShowsBackgroundBedsAndRedMarks) {
  runContinuousCroppingCheck();
  services.takeCalls();

  const QImage image = window->grab().toImage();
  const QString folder = QString::fromUtf8(UNENOWA_UI_ARTIFACTS);
  ASSERT_TRUE(QDir().mkpath(folder));
  ASSERT_TRUE(image.save(folder + QStringLiteral("/main_window_after_check.png")));

  // Client-area coordinates, below the menu bar.
  const QImage area =
      image.copy(QRect(client()->mapTo(window.get(), QPoint(0, 0)), client()->size()));
  EXPECT_TRUE(isClose(area.pixel(790, 100), 0xFFFFC0)) << "background";
  EXPECT_TRUE(isClose(area.pixel(9, 73), 0x00C000)) << "border of Shape4";
  EXPECT_TRUE(isClose(area.pixel(12, 76), 0xC0FFC0)) << "fill of Shape4";
  EXPECT_TRUE(isClose(area.pixel(13, 76), 0xC0FFC0)) << "fill of Shape4";
  const QRect label0 = plotLabel(client(), 0)->geometry();
  EXPECT_GT(countColour(area, label0, 0xFF0000), 20) << "red なす under plot 0";
  const QRect crop0 = plotCombo(client(), 0)->geometry();
  EXPECT_GT(countColour(area, crop0, 0x0000FF), 20) << "blue なす in plot 0";
  // The label of plot 31 reaches past the right edge: its text is cut there, not moved.
  const QRect label31 = plotLabel(client(), 31)->geometry();
  EXPECT_GT(label31.right(), area.width() - 1);
  EXPECT_GT(countColour(area, label31.intersected(area.rect()), 0xFF0000), 20);
}

}  // namespace
}  // namespace unenowa::test
