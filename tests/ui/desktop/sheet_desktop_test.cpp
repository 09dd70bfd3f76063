// The planting sheet's window on a real X11 desktop: its caption and class as
// the window manager reads them, its pixels before and after the gardener
// moves to 作付窓17 with the keyboard, and the sheet following its plan file
// as the main window saves it again.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <variant>

#include "files/season_format.h"
#include "tests/ui/desktop/x11_desktop.h"

namespace unenowa::test {
namespace {

using namespace std::chrono_literals;

// Pixels of the forbidden vegetables' red in `image`.
int redPixels(const QImage& image) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      count += c.red() > 150 && c.green() < 80 && c.blue() < 80;
    }
  }
  return count;
}

// Pixels of the amber of undecided vegetables and other spellings in `image`.
int amberPixels(const QImage& image) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      count += c.red() > 130 && c.green() > 50 && c.green() < 110 && c.blue() < 40;
    }
  }
  return count;
}

// Pixels of the sheet's light paper in `image`: none before the window is drawn.
int lightPixels(const QImage& image) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += qGray(image.pixel(x, y)) > 200;
  }
  return count;
}

// Pixels of the warning behind the line that says the sheet is old.
int warningPixels(const QImage& image) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      count +=
          c.red() > 240 && c.green() > 200 && c.green() < 230 && c.blue() > 140 && c.blue() < 180;
    }
  }
  return count;
}

class SheetDesktopTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { desktop_ = new X11Desktop(); }
  static void TearDownTestSuite() {
    delete desktop_;
    desktop_ = nullptr;
  }
  void SetUp() override {
    ASSERT_TRUE(desktop_->ok()) << desktop_->error().toStdString();
    ASSERT_TRUE(folder_.isValid());
  }

  // The four seasons before 平成13年秋播き; only 作付窓17 grew injury-prone
  // crops under their listed names, and 作付窓2 ナス, which is not compared.
  QStringList seasonFiles() {
    QStringList paths;
    const char* crops[] = {"なす", "白菜", "トマト", "ピーマン"};
    const std::array<SeasonIndex, 4> past = pastSeasons(7);
    for (std::size_t i = 0; i < past.size(); ++i) {
      const SeasonIndex m = past[i];
      SeasonColumn column;
      column[16] = crops[i];
      column[0] = "大根";
      if (m == 4) column[1] = "ナス";
      const auto bytes = std::get<std::string>(formatSeasonFile(m, column));
      const QString path = folder_.filePath(QStringLiteral("season%1.txt").arg(m.number()));
      QFile file(path);
      EXPECT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(bytes.data(), static_cast<qint64>(bytes.size()));
      paths << path;
    }
    return paths;
  }

  // Writes `bytes` beside `path` and renames it over, as the planner saves.
  static void replace(const QString& path, const std::string& bytes) {
    const QString part = path + QStringLiteral(".part");
    QFile file(part);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    file.close();
    // rename(2) replaces the old file in one step, as the planner's save does.
    ASSERT_EQ(std::rename(QFile::encodeName(part).constData(), QFile::encodeName(path).constData()),
              0);
  }
  static std::string planBytes(const char* cropIn17) {
    SeasonColumn column;
    column[0] = "大根";
    column[16] = cropIn17;
    return std::get<std::string>(formatSeasonFile(7, column));
  }

  // The sheet's program on this desktop in the Latin locale, with `extra`
  // in its environment.
  QProcessEnvironment sheetEnvironment(
      std::initializer_list<std::pair<const char*, const char*>> extra = {}) const {
    QProcessEnvironment env;
    env.insert(QStringLiteral("HOME"), folder_.path());
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    for (const auto& [name, value] : extra) {
      env.insert(QString::fromUtf8(name), QString::fromUtf8(value));
    }
    return env;
  }

  // The window once drawn and settled: two grabs alike, a third of it paper.
  static QImage settled(xcb_window_t window) {
    QImage last;
    const bool done = waitFor(10s, [&] {
      const QImage now = desktop_->grab(window);
      const bool same =
          !now.isNull() && now == last && lightPixels(now) > now.width() * now.height() / 3;
      last = now;
      return same;
    });
    return done ? last : QImage();
  }

  static X11Desktop* desktop_;
  QTemporaryDir folder_;
};

X11Desktop* SheetDesktopTest::desktop_ = nullptr;

TEST_F(SheetDesktopTest, ShowsTheSheetAndMovesToAWindowByItsNumber) {
  const QString caption = QStringLiteral("作付表 - ウネノワ");
  PlannerProcess sheet(
      *desktop_, sheetEnvironment(), QStringLiteral(UNENOWA_SHEET_PROGRAM),
      QStringList{QStringLiteral("--season"), QStringLiteral("平成13年秋播き")} + seasonFiles(),
      caption);
  ASSERT_TRUE(sheet.mainWindow()) << sheet.output().toStdString() << "; "
                                  << sheet.startFailure().toStdString();
  const xcb_window_t window = *sheet.mainWindow();
  EXPECT_TRUE(desktop_->caption(window).contains(QStringLiteral("作付表")));
  EXPECT_EQ(desktop_->windowClass(window), QStringLiteral("unenowa-sheet,unenowa-sheet"));
  ASSERT_TRUE(desktop_->activate(window));

  // The top of the sheet, drawn and settled: heading, the marks explained,
  // files, the first windows, none forbidding anything; 作付窓2's vegetables
  // undecided in amber. Only the × of the explanation is red.
  const QImage top = settled(window);
  ASSERT_FALSE(top.isNull());
  EXPECT_LT(redPixels(top), 200);
  EXPECT_GT(amberPixels(top), 200);

  // Alt+W goes to the list of planting windows; sixteen steps down is 作付窓17,
  // whose forbidden vegetables come into view in red.
  ASSERT_TRUE(desktop_->key(QStringLiteral("alt+w")));
  QStringList downs;
  for (int i = 0; i < 16; ++i) downs << QStringLiteral("Down");
  ASSERT_TRUE(desktop_->key(downs.join(QLatin1Char(' '))));
  QImage moved;
  EXPECT_TRUE(waitFor(10s, [&] {
    moved = desktop_->grab(window);
    return redPixels(moved) > 200;
  })) << "no forbidden vegetable in view after moving to 作付窓17";
  const QString artifacts = QStringLiteral(UNENOWA_UI_ARTIFACTS);
  QDir().mkpath(artifacts);
  top.save(artifacts + QStringLiteral("/desktop_sheet_top.png"));
  moved.save(artifacts + QStringLiteral("/desktop_sheet_window17.png"));
}

TEST_F(SheetDesktopTest, FollowsThePlanAsItIsSavedAgain) {
  const QString plan = folder_.filePath(QStringLiteral("計画.txt"));
  {
    QFile file(plan);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const std::string bytes = planBytes("いちご");
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
  }
  PlannerProcess sheet(*desktop_, sheetEnvironment(), QStringLiteral(UNENOWA_SHEET_PROGRAM),
                       QStringList{QStringLiteral("--season"), QStringLiteral("平成13年秋播き")} +
                           seasonFiles() + QStringList{plan},
                       QStringLiteral("作付表 - ウネノワ"));
  ASSERT_TRUE(sheet.mainWindow()) << sheet.output().toStdString();
  const xcb_window_t window = *sheet.mainWindow();
  ASSERT_TRUE(desktop_->activate(window));
  // The top of the sheet: the plan's clean verdict, no red but the key's ×.
  const QImage top = settled(window);
  ASSERT_FALSE(top.isNull());
  const int keyRed = redPixels(top);
  EXPECT_LT(keyRed, 200);

  // Saved again with なす in 作付窓17, where なす grew: the verdict turns red in time.
  replace(plan, planBytes("なす"));
  QImage injured;
  EXPECT_TRUE(waitFor(2s, [&] {
    injured = desktop_->grab(window);
    return redPixels(injured) > keyRed + 200;
  })) << "the plan saved again did not show within two seconds";
  EXPECT_EQ(warningPixels(injured), 0);

  // Damaged: a warning above the old sheet, no box; mended: the sheet again.
  replace(plan, "7\r\n\"なす\r\n");
  QImage old;
  EXPECT_TRUE(waitFor(2s, [&] {
    old = desktop_->grab(window);
    return warningPixels(old) > 2000;
  })) << "no warning after the plan was damaged";
  EXPECT_EQ(desktop_->captions().filter(QStringLiteral("作付表")).size(), 1);
  replace(plan, planBytes("なす"));
  QImage mended;
  EXPECT_TRUE(waitFor(2s, [&] {
    mended = desktop_->grab(window);
    return warningPixels(mended) == 0 && redPixels(mended) > keyRed + 200;
  })) << "the sheet did not come back once the plan was mended";

  const QString artifacts = QStringLiteral(UNENOWA_UI_ARTIFACTS);
  QDir().mkpath(artifacts);
  injured.save(artifacts + QStringLiteral("/desktop_sheet_plan_injured.png"));
  old.save(artifacts + QStringLiteral("/desktop_sheet_plan_damaged.png"));
}

// Under a dark desktop theme the sheet stays the same light page, its marks
// in the colours chosen for it and its headings in black: only the controls
// above it take the desktop's colours.
TEST_F(SheetDesktopTest, StaysTheSameLightPageUnderADarkTheme) {
  const QStringList files = seasonFiles();
  const QString artifacts = QStringLiteral(UNENOWA_UI_ARTIFACTS);
  QDir().mkpath(artifacts);
  QImage pictures[2];
  const std::pair<const char*, QProcessEnvironment> desktops[] = {
      {"light", sheetEnvironment()},
      {"dark", sheetEnvironment({{"QT_QPA_PLATFORMTHEME", "gtk3"}, {"GTK_THEME", "Adwaita:dark"}})},
  };
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(desktops[i].first);
    PlannerProcess sheet(
        *desktop_, desktops[i].second, QStringLiteral(UNENOWA_SHEET_PROGRAM),
        QStringList{QStringLiteral("--season"), QStringLiteral("平成13年秋播き")} + files,
        QStringLiteral("作付表 - ウネノワ"));
    ASSERT_TRUE(sheet.mainWindow()) << sheet.output().toStdString();
    ASSERT_TRUE(desktop_->activate(*sheet.mainWindow()));
    pictures[i] = settled(*sheet.mainWindow());
    ASSERT_FALSE(pictures[i].isNull()) << "the sheet did not settle as a light page";
    pictures[i].save(
        artifacts +
        QStringLiteral("/desktop_sheet_%1.png").arg(QString::fromUtf8(desktops[i].first)));
  }
  const QImage& light = pictures[0];
  const QImage& dark = pictures[1];
  ASSERT_EQ(light.size(), dark.size());
  // The theme took: the menu's row is dark.
  const auto meanGrey = [](const QImage& image, const QRect& rows) {
    long long sum = 0;
    for (int y = rows.top(); y <= rows.bottom(); ++y) {
      for (int x = rows.left(); x <= rows.right(); ++x) sum += qGray(image.pixel(x, y));
    }
    return sum / (static_cast<long long>(rows.width()) * rows.height());
  };
  const QRect menuRow(0, 0, light.width(), 16);
  EXPECT_GT(meanGrey(light, menuRow), 180);
  EXPECT_LT(meanGrey(dark, menuRow), 100);
  // Below the controls and inside the window's own margins, the sheet is the
  // same picture, pixel for pixel.
  constexpr int kMargin = 16;
  const QRect page(kMargin, light.height() / 5, light.width() - 2 * kMargin,
                   light.height() - light.height() / 5 - kMargin);
  int differing = 0;
  for (int y = page.top(); y <= page.bottom(); ++y) {
    for (int x = page.left(); x <= page.right(); ++x)
      differing += light.pixel(x, y) != dark.pixel(x, y);
  }
  EXPECT_EQ(differing, 0);
}

// Many large files chosen: a box over the window counts them off while they
// are read, and Escape (中止) stops the reading, the window still there.
TEST_F(SheetDesktopTest, ReadingManyFilesShowsABoxThatStopsIt) {
  // Four files near the largest the planner writes, each chosen hundreds of
  // times through links: seconds of reading, long enough for the box.
  std::string text;
  for (int i = 0; i < 15000; ++i) text += "な";
  SeasonColumn column;
  column.fill(text);
  QStringList four;
  for (const SeasonIndex m : pastSeasons(7)) {
    const auto bytes = std::get<std::string>(formatSeasonFile(m, column));
    four << folder_.filePath(QStringLiteral("large%1.txt").arg(m.number()));
    QFile file(four.back());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
  }
  QStringList chosen;
  for (int i = 0; i < 750; ++i) {
    for (const QString& path : four) {
      chosen << folder_.filePath(QStringLiteral("%1_%2").arg(i).arg(chosen.size() % 4));
      ASSERT_TRUE(QFile::link(path, chosen.back()));
    }
  }
  PlannerProcess sheet(
      *desktop_, sheetEnvironment(), QStringLiteral(UNENOWA_SHEET_PROGRAM),
      QStringList{QStringLiteral("--season"), QStringLiteral("平成13年秋播き")} + chosen,
      QStringLiteral("作付表 - ウネノワ"));
  ASSERT_TRUE(sheet.mainWindow()) << sheet.output().toStdString();
  const xcb_window_t window = *sheet.mainWindow();

  const auto box = desktop_->waitForWindow(QStringLiteral("作付表"), 30s);
  ASSERT_TRUE(box) << desktop_->captions().join(QStringLiteral(" | ")).toStdString();
  // The box belongs to the sheet's window, which takes no input meanwhile.
  EXPECT_EQ(desktop_->transientFor(*box), window);
  EXPECT_FALSE(desktop_->grab(*box).isNull());

  ASSERT_TRUE(desktop_->activate(*box));
  desktop_->key(QStringLiteral("Escape"));
  EXPECT_TRUE(desktop_->waitUntilGone(*box, 10s)) << "中止 did not stop the reading";
  EXPECT_FALSE(sheet.waitForExit(0ms));
  EXPECT_EQ(desktop_->caption(window), QStringLiteral("作付表 - ウネノワ"));
}

}  // namespace
}  // namespace unenowa::test
