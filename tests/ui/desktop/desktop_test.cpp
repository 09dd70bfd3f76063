// The planner on a real X11 desktop, as the gardener meets it: the captions the
// window manager shows, typed text under real focus changes, the close box,
// where the window opens, and its pixels under light and dark themes and
// under a Japanese and a C locale.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <string_view>
#include <vector>

#include "domain/texts.h"
#include "tests/ui/desktop/x11_desktop.h"
#include "tests/ui/private_home.h"

// Readable QStrings in the failure messages.
inline void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }

namespace unenowa::test {
namespace {

using namespace std::chrono_literals;

// Centres of controls in the garden picture, in pixels from its top left.
constexpr QPoint kSeasonList{440, 17};
constexpr QPoint kVegetableList{440, 50};
constexpr QPoint kCheckButton{604, 20};  // cmdrensaku
constexpr QPoint kBedsButton{604, 52};   // cmdune
constexpr QPoint kLoadButton{728, 20};   // cmdinput
constexpr QPoint kClearButton{476, 84};  // cmdcls
constexpr QPoint kPlantingWindow20{440, 449};
constexpr QRect kSeasonListArea{384, 8, 145, 19};
constexpr QSize kGardenSize{794, 556};

QProcessEnvironment environment(std::initializer_list<std::pair<const char*, const char*>> vars) {
  QProcessEnvironment env;
  for (const auto& [name, value] : vars) {
    env.insert(QString::fromUtf8(name), QString::fromUtf8(value));
  }
  return env;
}

class DesktopTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { desktop_ = new X11Desktop(); }
  static void TearDownTestSuite() {
    delete desktop_;
    desktop_ = nullptr;
  }

  void SetUp() override {
    // Without a desktop nothing here can be shown: that is a failure, not a skip.
    ASSERT_TRUE(desktop_->ok()) << desktop_->error().toStdString();
    ASSERT_TRUE(home_.isValid());
  }

  // The planner with a home of its own, in the given locale and theme,
  // started in `folder` (the test's own when empty).
  std::unique_ptr<PlannerProcess> start(QProcessEnvironment env = {}, const QString& folder = {}) {
    env.insert(QStringLiteral("HOME"), home_.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.filePath(QStringLiteral(".config")));
    if (!env.contains(QStringLiteral("LANG")))
      env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    auto planner = std::make_unique<PlannerProcess>(*desktop_, env, folder);
    EXPECT_TRUE(planner->mainWindow().has_value())
        << planner->output().toStdString() << "; " << planner->startFailure().toStdString();
    return planner;
  }

  // The garden picture's top left within the main window's client area,
  // below the menu bar.
  QPoint garden(xcb_window_t window) const {
    const QRect client = desktop_->clientGeometry(window);
    return QPoint(0, client.height() - kGardenSize.height());
  }

  QImage settledGarden(xcb_window_t window, const QImage& match) const;

  // The ink of planting window 20's text: above about 40 pixels it holds
  // text, below only the text cursor at most.
  int inkOf20(xcb_window_t main) const;

  void clickGarden(xcb_window_t window, QPoint at) const {
    desktop_->click(window, garden(window) + at);
  }

  // The caption of the box the last action opened, after closing it with `close`.
  QString answerBox(const char* caption, const char* close = "Escape") {
    const auto box = desktop_->waitForWindow(QString::fromUtf8(caption), 10s);
    if (!box) {
      return QStringLiteral("none; windows: ") + desktop_->captions().join(QStringLiteral(" | "));
    }
    desktop_->key(QString::fromUtf8(close));
    // A dialog that has just taken the focus from the window manager may not
    // have passed it to its own controls yet, and then lets the first key go
    // by; Escape, which nothing else on the desktop answers, is given again
    // while the dialog is still the active window.
    bool gone = desktop_->waitUntilGone(*box, 2s);
    for (int tries = 1; !gone && tries < 5; ++tries) {
      if (std::string_view(close) == "Escape" && desktop_->activeWindow() == *box) {
        desktop_->key(QString::fromUtf8(close));
      }
      gone = desktop_->waitUntilGone(*box, 2s);
    }
    // Gone from the window manager's list: closed, though Qt may keep the
    // hidden window for the next time.
    return gone ? QString::fromUtf8(caption) : QStringLiteral("open");
  }

  static X11Desktop* desktop_;
  QTemporaryDir home_;
};

X11Desktop* DesktopTest::desktop_ = nullptr;

// Every window, box and dialog shows exactly its own title: nothing added.
TEST_F(DesktopTest, EveryCaptionIsExactlyItsTitle) {
  auto planner = start();
  ASSERT_TRUE(planner->mainWindow());
  const xcb_window_t main = *planner->mainWindow();
  EXPECT_EQ(desktop_->caption(main), QStringLiteral("ウネノワ"));
  EXPECT_EQ(desktop_->windowClass(main), QStringLiteral("unenowa,unenowa"));

  struct Step {
    const char* what;
    std::function<void()> open;
    const char* caption;
    const char* close;
    bool fromTheMainWindow;  // else it follows the box before it
  };
  const Step steps[] = {
      {"check with no season", [&] { clickGarden(main, kCheckButton); }, "年度確認", "Return",
       true},
      {"load", [&] { clickGarden(main, kLoadButton); }, "テキストファイルを開く", "Escape", true},
      {"clear", [&] { clickGarden(main, kClearButton); }, "クリアー確認", "Escape", true},
      {"exit menu", [&] { desktop_->key(QStringLiteral("alt+e")); }, "終了確認", "Escape", true},
      {"print menu", [&] { desktop_->key(QStringLiteral("alt+p")); }, "印刷", "Return", true},
      {"its PDF dialog", [] {}, "PDFファイルの保存", "Escape", false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    if (step.fromTheMainWindow) {
      ASSERT_TRUE(desktop_->activate(main));
    }
    step.open();
    EXPECT_EQ(answerBox(step.caption, step.close), QString::fromUtf8(step.caption));
  }

  // The help and version windows stay open beside the main window.
  for (const auto& [keys, caption] :
       {std::pair{"alt+h", "ヘルプ"}, std::pair{"alt+v", "Version情報"}}) {
    ASSERT_TRUE(desktop_->activate(main));
    desktop_->key(QString::fromUtf8(keys));
    EXPECT_TRUE(desktop_->waitForWindow(QString::fromUtf8(caption), 10s))
        << caption
        << "; windows: " << desktop_->captions().join(QStringLiteral(" | ")).toStdString();
  }
  for (const QString& shown : desktop_->captions()) {
    EXPECT_FALSE(shown.contains(QStringLiteral("—"))) << shown.toStdString();
  }
}

// Typed text that equals an entry stays typed however the edit ends, so the
// checks refuse it: Tab, Enter, a click into another control, or none.
TEST_F(DesktopTest, TypedTextStaysTypedWhenTheFocusMoves) {
  auto planner = start();
  ASSERT_TRUE(planner->mainWindow());
  const xcb_window_t main = *planner->mainWindow();
  const std::pair<const char*, std::function<void()>> endings[] = {
      {"Tab", [&] { desktop_->key(QStringLiteral("Tab")); }},
      {"Enter", [&] { desktop_->key(QStringLiteral("Return")); }},
      {"click elsewhere", [&] { clickGarden(main, kPlantingWindow20); }},
      {"button only", [] {}},
  };
  for (const auto& [how, end] : endings) {
    SCOPED_TRACE(how);
    clickGarden(main, kSeasonList);
    desktop_->key(QStringLiteral("ctrl+a BackSpace"));
    desktop_->type(QStringLiteral("平成13年秋播き"));
    end();
    clickGarden(main, kCheckButton);
    EXPECT_EQ(answerBox("年度確認", "Return"), QStringLiteral("年度確認"));
  }

  // With a season chosen from its list, typed "なす" is not a chosen vegetable.
  clickGarden(main, kSeasonList);
  desktop_->key(QStringLiteral("ctrl+a BackSpace"));
  desktop_->key(QStringLiteral("Down Down Down Down Down Down Down Down"));
  for (const auto& [how, end] : endings) {
    SCOPED_TRACE(how);
    clickGarden(main, kVegetableList);
    desktop_->key(QStringLiteral("ctrl+a BackSpace"));
    desktop_->type(QStringLiteral("なす"));
    end();
    clickGarden(main, kBedsButton);
    EXPECT_EQ(answerBox("野菜選択確認", "Return"), QStringLiteral("野菜選択確認"));
  }
}

QColor at(const QImage& image, QPoint point) { return QColor::fromRgb(image.pixel(point)); }

// Pixels of the garden that differ between two pictures, the season list
// (whose cursor blinks) left out.
int differences(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return a.width() * a.height();
  int count = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (kSeasonListArea.adjusted(-2, -2, 2, 2).contains(x, y)) continue;
      count += a.pixel(x, y) != b.pixel(x, y);
    }
  }
  return count;
}

// The garden once the screen shows it whole: two grabs in a row alike with the
// colour buttons drawn, or, given a picture to match, that picture. The last
// grab when neither comes within the deadline.
QImage settledGarden(const X11Desktop& desktop, xcb_window_t window, QPoint garden,
                     const QImage& match) {
  QImage last;
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < 10000) {
    const QImage client = desktop.grab(window);
    const QImage picture = client.isNull() ? client : client.copy(QRect(garden, kGardenSize));
    if (!picture.isNull()) {
      if (!match.isNull() ? differences(match, picture) == 0
                          : !last.isNull() && differences(last, picture) == 0 &&
                                at(picture, {675, 43}) == QColor::fromRgb(0xFFC080)) {
        return picture;
      }
      last = picture;
    }
    QThread::msleep(50);
  }
  return last;
}

// The garden as the screen shows it: flat button faces, labels clear of the
// planting windows, the whole window centred, and the same picture under a
// dark theme and under any locale (the date label included).
QImage DesktopTest::settledGarden(xcb_window_t window, const QImage& match) const {
  return unenowa::test::settledGarden(*desktop_, window, garden(window), match);
}

TEST_F(DesktopTest, TheGardenLooksTheSameUnderAnyThemeAndLocale) {
  const std::pair<const char*, QProcessEnvironment> desktops[] = {
      {"Japanese locale", environment({{"LANG", "ja_JP.UTF-8"}})},
      {"C locale", environment({{"LANG", "C.UTF-8"}})},
      {"dark GTK theme",
       environment(
           {{"LANG", "C.UTF-8"}, {"QT_QPA_PLATFORMTHEME", "gtk3"}, {"GTK_THEME", "Adwaita:dark"}})},
  };
  QImage first;
  const QString artifacts = QStringLiteral(UNENOWA_UI_ARTIFACTS);
  QDir().mkpath(artifacts);
  for (const auto& [name, env] : desktops) {
    SCOPED_TRACE(name);
    auto planner = start(env);
    ASSERT_TRUE(planner->mainWindow());
    const xcb_window_t main = *planner->mainWindow();

    // Centred as a whole, frame included, on the free area of the screen, once
    // the planner has placed itself in its frame.
    const QRect area = desktop_->workArea();
    waitUntil(10s, [&] {
      const QRect placed = desktop_->frameGeometry(main);
      return placed != desktop_->clientGeometry(main) &&
             std::abs(placed.center().x() - area.center().x()) <= 1 &&
             std::abs(placed.center().y() - area.center().y()) <= 1;
    });
    const QRect frame = desktop_->frameGeometry(main);
    EXPECT_NE(frame, desktop_->clientGeometry(main)) << "the window manager framed it";
    EXPECT_LE(std::abs(frame.center().x() - area.center().x()), 1) << frame.x();
    EXPECT_LE(std::abs(frame.center().y() - area.center().y()), 1) << frame.y();

    const QImage picture = settledGarden(main, first);
    ASSERT_FALSE(picture.isNull());
    picture.save(artifacts +
                 QStringLiteral("/desktop_%1.png")
                     .arg(QString::fromUtf8(name).replace(QLatin1Char(' '), QLatin1Char('_'))));

    // Flat faces in their own colours, the standard face elsewhere.
    EXPECT_EQ(at(picture, {675, 43}), QColor::fromRgb(0xFFC080)) << "cmdcrop";
    EXPECT_EQ(at(picture, {781, 61}), QColor::fromRgb(0xFFC080)) << "cmdcrop";
    EXPECT_EQ(at(picture, {675, 75}), QColor::fromRgb(0x80FF80)) << "cmdsowing";
    EXPECT_EQ(at(picture, {781, 93}), QColor::fromRgb(0x80FF80)) << "cmdsowing";
    // Light planting windows and selections.
    EXPECT_EQ(at(picture, {100, 490}), QColor(Qt::white)) << "Combo1(15)";
    EXPECT_EQ(at(picture, {400, 50}), QColor(Qt::white)) << "cboyasai";
    // Label 15's top row, just below planting window 15, is bed, not list.
    for (int x = 20; x < 125; ++x) {
      EXPECT_EQ(at(picture, {x, 504}), QColor::fromRgb(0xC0FFC0)) << x;
    }

    if (first.isNull()) {
      first = picture;
    } else {
      EXPECT_EQ(differences(first, picture), 0);
    }
  }
}

// Pixels of `image` inside `area` darker than mid grey: the ink of text.
int inkIn(const QImage& image, const QRect& area) {
  int ink = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) ink += qGray(image.pixel(x, y)) < 128;
  }
  return ink;
}

int DesktopTest::inkOf20(xcb_window_t main) const {
  const QRect inside20(kPlantingWindow20 - QPoint(56, 5), QSize(100, 11));
  return inkIn(desktop_->grab(main), inside20.translated(garden(main)));
}

// The wheel over a planting window without the keyboard focus leaves it
// empty; once the gardener has clicked into it, the wheel steps its list.
TEST_F(DesktopTest, TheWheelChangesOnlyTheListWithTheFocus) {
  auto planner = start();
  ASSERT_TRUE(planner->mainWindow());
  const xcb_window_t main = *planner->mainWindow();
  auto ink20 = [&] { return inkOf20(main); };
  // A window just mapped may not be painted yet; look once it shows its picture.
  settledGarden(main, QImage());
  ASSERT_EQ(ink20(), 0);
  const QPoint over = desktop_->clientGeometry(main).topLeft() + garden(main) + kPlantingWindow20;
  const QString x = QString::number(over.x());
  const QString y = QString::number(over.y());
  ASSERT_TRUE(
      desktop_->xdotool({QStringLiteral("mousemove"), x, y, QStringLiteral("click"),
                         QStringLiteral("--repeat"), QStringLiteral("2"), QStringLiteral("5")}));
  // The season list has the focus; once text typed into it shows, the wheel
  // turns before it have been handled too.
  const QRect season = kSeasonListArea.translated(garden(main));
  const int seasonInk = inkIn(desktop_->grab(main), season);
  // Keys of the keyboard map: xdotool types kana by remapping a spare key for
  // a moment, which a busy program may read after the map is back.
  desktop_->type(QStringLiteral("12"));
  EXPECT_TRUE(waitFor(10s, [&] { return inkIn(desktop_->grab(main), season) > seasonInk + 40; }));
  EXPECT_EQ(ink20(), 0) << "the wheel filled a planting window without focus";

  clickGarden(main, kPlantingWindow20);
  ASSERT_TRUE(desktop_->xdotool(
      {QStringLiteral("mousemove"), x, y, QStringLiteral("click"), QStringLiteral("5")}));
  // More ink than the text cursor alone: an entry of the list.
  EXPECT_TRUE(waitFor(10s, [&] { return ink20() > 40; })) << "the wheel did nothing with the focus";
}

// One season file in Shift_JIS with `crop` (already CP932 bytes) in plot 20.
QByteArray seasonFile(int season, const QByteArray& crop) {
  QByteArray bytes = QByteArray::number(season) + "\r\n";
  for (int p = 0; p < 33; ++p) bytes += "\"" + (p == 20 ? crop : QByteArray()) + "\"\r\n";
  return bytes;
}

// After a real check through the real dialogs, hovering over a red mark
// shows its tool tip: its planting window, then one line for each season
// that made it red.
TEST_F(DesktopTest, ARedMarkShowsWhyInItsToolTip) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QByteArray tomato("\x83\x67\x83\x7d\x83\x67");  // トマト
  const QByteArray potato("\x94\x6e\x97\xe9\x8f\x92");  // 馬鈴薯
  const QByteArray contents[] = {seasonFile(0, tomato), seasonFile(1, {}), seasonFile(2, potato),
                                 seasonFile(3, {})};
  QStringList paths;
  for (int k = 0; k < 4; ++k) {
    paths << folder.filePath(QStringLiteral("s%1.txt").arg(k));
    QFile file(paths.back());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents[k]);
  }

  auto planner = start();
  ASSERT_TRUE(planner->mainWindow());
  const xcb_window_t main = *planner->mainWindow();
  clickGarden(main, kSeasonList);  // 平成12年春播き
  desktop_->key(QStringLiteral("ctrl+a BackSpace Down Down Down Down Down"));
  clickGarden(main, kVegetableList);  // なす
  desktop_->key(QStringLiteral("ctrl+a BackSpace") + QStringLiteral(" Down").repeated(12));
  clickGarden(main, kBedsButton);
  for (const QString& path : paths) {
    ASSERT_EQ(answerBox("畝チェック", "Return"), QStringLiteral("畝チェック"));
    const auto dialog = desktop_->waitForWindow(QStringLiteral("テキストファイルを開く"), 10s);
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(desktop_->activate(*dialog));
    desktop_->type(path);
    desktop_->key(QStringLiteral("Return"));
    ASSERT_TRUE(desktop_->waitUntilGone(*dialog, 10s));
  }
  ASSERT_EQ(answerBox("障害メッセージ", "Return"), QStringLiteral("障害メッセージ"));

  // Label 20 lies just above planting window 20 and shows the red なす.
  const QPoint label20 = garden(main) + QPoint(396, 415);
  const QPoint at = desktop_->clientGeometry(main).topLeft() + label20;
  desktop_->xdotool(
      {QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(main)});
  ASSERT_TRUE(desktop_->xdotool({QStringLiteral("mousemove"), QString::number(at.x() - 10),
                                 QString::number(at.y()), QStringLiteral("mousemove"),
                                 QString::number(at.x()), QString::number(at.y())}));
  const QImage before = desktop_->grab(main);
  const QRect below(label20 + QPoint(-40, 4), QSize(300, 90));
  QRect tip;
  EXPECT_TRUE(waitFor(10s, [&] {
    const QImage now = desktop_->grab(main);
    tip = QRect();
    for (int y = below.top(); y <= below.bottom(); ++y) {
      for (int x = below.left(); x <= below.right(); ++x) {
        if (now.pixel(x, y) != before.pixel(x, y)) tip |= QRect(x, y, 1, 1);
      }
    }
    return tip.width() > 100;
  })) << "no tool tip appeared";
  // Its planting window, then two seasons: three lines of text, taller than
  // two (about 32 pixels).
  EXPECT_GE(tip.height(), 42) << tip.height();
  const QString artifacts = QStringLiteral(UNENOWA_UI_ARTIFACTS);
  QDir().mkpath(artifacts);
  desktop_->grab(main).save(artifacts + QStringLiteral("/desktop_mark_tooltip.png"));
}

// The box a check ends with, as the screen shows it: its icon's picture, and
// its text, selected with the mouse and the keys as a gardener would copy it.
struct ShownBox {
  QImage picture;
  QString text;
};

ShownBox readBox(const X11Desktop& desktop, xcb_window_t box) {
  ShownBox shown;
  // Until the box has painted itself, a grab shows whatever was on the screen
  // there before (the file dialog just closed). Only the box's own text,
  // selected in it with the mouse and Ctrl+A as a gardener would copy it,
  // proves it is there: dark ink right of the icon is clicked, and the
  // selection read back, until the selection holds text. Text left in the
  // selection by an earlier field (a planting window's Ctrl+A) is not the
  // box's: only a change proves the box has taken the keys.
  const QString before = desktop.selectionText("PRIMARY", 1s);
  waitFor(30s, [&] {
    const QImage picture = desktop.grab(box);
    QPoint ink;
    for (int y = 0; y < picture.height() && ink.isNull(); ++y) {
      for (int x = 80; x < picture.width() - 10 && ink.isNull(); ++x) {
        if (qGray(picture.pixel(x, y)) < 100) ink = QPoint(x, y);
      }
    }
    if (ink.isNull()) return false;
    desktop.click(box, ink + QPoint(2, 2));
    desktop.key(QStringLiteral("ctrl+a"));
    shown.text = desktop.selectionText("PRIMARY", 1s);
    return !shown.text.isEmpty() && shown.text != before;
  });
  // Painted by now, as it has answered the keys.
  shown.picture = desktop.grab(box);
  return shown;
}

// Pixels of the box's icon (its top left corner, left of the text and of
// its selection's colour) in a hue: yellow for the warning sign, blue for
// information, red for an error.
int iconPixels(const QImage& box, int hueFrom, int hueTo) {
  int count = 0;
  for (int y = 0; y < std::min(box.height(), 80); ++y) {
    for (int x = 0; x < std::min(box.width(), 56); ++x) {
      const QColor c = QColor::fromRgb(box.pixel(x, y));
      count += c.hsvSaturation() > 120 && c.hsvHue() >= hueFrom && c.hsvHue() <= hueTo;
    }
  }
  return count;
}

QString fromText(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The window manager's close request asks first. Over a plan that is not
// saved, the question says so and Enter alone answers No, keeping the
// planner; with the typed text erased again the plan is saved, and the plain
// question's Enter ends the planner.
TEST_F(DesktopTest, CloseBoxAsksBeforeTheProgramEnds) {
  auto planner = start();
  ASSERT_TRUE(planner->mainWindow());
  const xcb_window_t main = *planner->mainWindow();
  clickGarden(main, kPlantingWindow20);
  // Keys of the keyboard map (kana are typed through a remapped key, which a
  // busy program may read after the map is back), and the close asked only
  // once the text shows: the window manager's request would overtake keys
  // the program has not handled yet.
  desktop_->type(QStringLiteral("nasu"));
  ASSERT_TRUE(waitFor(10s, [&] { return inkOf20(main) > 40; }));

  desktop_->requestClose(main);
  auto box = desktop_->waitForWindow(QStringLiteral("終了確認"), 10s);
  ASSERT_TRUE(box) << desktop_->captions().join(QStringLiteral(" | ")).toStdString();
  EXPECT_EQ(readBox(*desktop_, *box).text,
            fromText(texts::kUnsavedPlanNoSeason) + fromText(texts::kAskExitUnsaved));
  desktop_->key(QStringLiteral("Return"));
  EXPECT_TRUE(desktop_->waitUntilGone(*box, 10s));
  EXPECT_FALSE(planner->waitForExit(0ms));
  EXPECT_EQ(desktop_->caption(main), QStringLiteral("ウネノワ"));

  // Still running, the plan as it was: erased, the text leaves the plan saved.
  clickGarden(main, kPlantingWindow20);
  desktop_->key(QStringLiteral("ctrl+a BackSpace"));
  ASSERT_TRUE(waitFor(10s, [&] { return inkOf20(main) < 40; }));
  desktop_->requestClose(main);
  box = desktop_->waitForWindow(QStringLiteral("終了確認"), 10s);
  ASSERT_TRUE(box) << desktop_->captions().join(QStringLiteral(" | ")).toStdString();
  EXPECT_EQ(readBox(*desktop_, *box).text, QStringLiteral("終了しますか？"));
  desktop_->key(QStringLiteral("Return"));
  EXPECT_TRUE(planner->waitForExit(10s));
  EXPECT_EQ(planner->exitCode(), 0) << planner->output().toStdString();
}

// The gardener's case: 馬鈴薯 planned where じゃがいも grew the season before.
// The check cannot compare them, so it does not say "連作障害はありません。"
// alone: one warning box with the verdict's title says what it could and
// could not compare, and no second box follows.
TEST_F(DesktopTest, ACheckOverNamesItCouldNotCompareWarnsInOneBox) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QByteArray jagaimo("\x82\xb6\x82\xe1\x82\xaa\x82\xa2\x82\xe0");  // じゃがいも
  QStringList paths;
  for (int k = 0; k < 4; ++k) {
    paths << folder.filePath(QStringLiteral("s%1.txt").arg(k));
    QFile file(paths.back());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(seasonFile(k, k == 3 ? jagaimo : QByteArray()));
  }

  auto planner = start();
  ASSERT_TRUE(planner->mainWindow());
  const xcb_window_t main = *planner->mainWindow();
  clickGarden(main, kSeasonList);  // 平成12年春播き
  desktop_->key(QStringLiteral("ctrl+a BackSpace Down Down Down Down Down"));
  clickGarden(main, kPlantingWindow20);
  desktop_->type(QStringLiteral("馬鈴薯"));
  clickGarden(main, kCheckButton);
  for (const QString& path : paths) {
    ASSERT_EQ(answerBox("障害チェック", "Return"), QStringLiteral("障害チェック"));
    const auto dialog = desktop_->waitForWindow(QStringLiteral("テキストファイルを開く"), 10s);
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(desktop_->activate(*dialog));
    desktop_->type(path);
    desktop_->key(QStringLiteral("Return"));
    ASSERT_TRUE(desktop_->waitUntilGone(*dialog, 10s));
  }

  const auto box = desktop_->waitForWindow(QStringLiteral("チェック結果"), 10s);
  ASSERT_TRUE(box) << desktop_->captions().join(QStringLiteral(" | ")).toStdString();
  const ShownBox shown = readBox(*desktop_, *box);
  const QString artifacts = QStringLiteral(UNENOWA_UI_ARTIFACTS);
  QDir().mkpath(artifacts);
  shown.picture.save(artifacts + QStringLiteral("/desktop_uncompared_box.png"));
  EXPECT_EQ(shown.text,
            QStringLiteral("一覧の名前と書き方や呼び名が違う野菜名が1か所あり、"
                           "その作付窓はチェックできていません。"
                           "それ以外の作付窓には、連作障害はありません。\n\n"
                           "・平成11年秋播き　作付窓21「じゃがいも」（一覧では「馬鈴薯」）\n\n") +
                fromText(texts::kSpellingAdviceFiles));
  EXPECT_GT(iconPixels(shown.picture, 35, 65), 100) << "no yellow warning sign";
  EXPECT_LT(iconPixels(shown.picture, 180, 260), 20) << "an information sign";

  EXPECT_EQ(answerBox("チェック結果", "Escape"), QStringLiteral("チェック結果"));
  // Nothing follows: the window is the active one again, with no box over it.
  EXPECT_TRUE(waitFor(10s, [&] { return desktop_->activeWindow() == main; }));
  EXPECT_FALSE(desktop_->findWindow(QStringLiteral("野菜名の確認")));
}

// The open dialog asks about season files whose names are still Shift_JIS,
// but never takes keys typed into the dialog as an answer: a file name typed
// with Enter as soon as the dialog shows the folder opens that file, and
// nothing is renamed.
TEST_F(DesktopTest, KeysTypedIntoTheOpenDialogOpenTheTypedFile) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const std::string where = QFile::encodeName(folder.path()).toStdString();
  // s3.txt, and なす.txt and 平成13年秋播き.txt as an old Windows computer names them.
  const std::vector<std::string> names{"s3.txt", "\x82\xC8\x82\xB7.txt",
                                       "\x95\xBD\x90\xAC"
                                       "13\x94N\x8FH\x94"
                                       "d\x82\xAB.txt"};
  const QByteArray season = seasonFile(3, QByteArray("\x83\x67\x83\x7d\x83\x67"));
  for (const std::string& name : names) {
    std::ofstream(where + '/' + name, std::ios::binary) << season.toStdString();
  }
  auto folderEntries = [&] {
    std::vector<std::string> entries;
    for (const auto& entry : std::filesystem::directory_iterator(where)) {
      entries.push_back(entry.path().filename().string());
    }
    std::sort(entries.begin(), entries.end());
    return entries;
  };
  const std::vector<std::string> before = folderEntries();

  // The dialog first shows the folder the planner was started in.
  auto planner = start({}, folder.path());
  ASSERT_TRUE(planner->mainWindow());
  clickGarden(*planner->mainWindow(), kLoadButton);
  const auto dialog = desktop_->waitForWindow(QStringLiteral("テキストファイルを開く"), 10s);
  ASSERT_TRUE(dialog) << desktop_->captions().join(QStringLiteral(" | ")).toStdString();
  // The keys go wherever the focus is, also to a question over the dialog.
  static_cast<void>(desktop_->activate(*dialog));
  desktop_->type(QStringLiteral("s3.txt"));
  desktop_->key(QStringLiteral("Return"));
  EXPECT_TRUE(desktop_->waitUntilGone(*dialog, 20s)) << "the dialog did not open s3.txt";
  EXPECT_FALSE(desktop_->findWindow(QStringLiteral("テキストファイルを開く")))
      << desktop_->captions().join(QStringLiteral(" | ")).toStdString();
  EXPECT_EQ(folderEntries(), before);
}

}  // namespace
}  // namespace unenowa::test

int main(int argc, char** argv) {
  // Openbox, xdotool and the planners started here get a home of their own
  // and no printer.
  QTemporaryDir home;
  if (!home.isValid() || !unenowa::test::usePrivateHome(home.path())) return 1;
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
