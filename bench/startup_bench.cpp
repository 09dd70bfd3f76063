// Start-up, memory and idle cost of the planner against the toolkit floor, and
// the core benchmarks, printed as one table.
//
// Run without arguments it is the driver: it starts itself as a child process
// again and again, alternating the planner and the floor, and reads off each
// child the time to its first painted frame (measured from before the child
// was started) and its peak resident memory. "--child planner|floor" builds
// and shows one window and reports when its first frame is painted;
// "--idle SECONDS planner|floor" shows one window and reports the CPU time it
// spends waiting with only a 100 ms timer running: the planner's clock, or an
// empty timer in the floor; "--cycles WARM CYCLES load-save" loads and saves a
// season through the real dialogs and reports the resident memory before and
// after the last CYCLES rounds; "--cycles WARM CYCLES check" checks a plan
// against four season files instead, and "--cycles WARM CYCLES load-check"
// loads the plan and then checks it each round; "--sheet FOLDER" opens the
// planting sheet's window with the four season files and the plan in FOLDER
// and reports its first frame; "--sheet-redraw FOLDER" opens it the same
// way, then saves the plan again as the planner does and reports how long
// the window takes from starting to read the files to its redrawn frame, and
// a bare read of the five files; "--sheet-only RUNS" runs only the sheet's
// two measures, RUNS start-ups of each, and prints them on one line.
#include <fcntl.h>
#include <malloc.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/child_support.h"
#include "bench/session_memory.h"
#include "board/garden_board.h"
#include "domain/crops.h"
#include "domain/seasons.h"
#include "files/season_format.h"
#include "ui/planner/main_window.h"
#include "ui/shared/app_setup.h"
#include "ui/shared/qt_ui_services.h"
#include "ui/sheet/sheet_window.h"

namespace {

using unenowa::bench::endAfter;
using unenowa::bench::runCycles;
using unenowa::bench::utf8;
using Clock = std::chrono::steady_clock;

long long nowMicros() {
  return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch())
      .count();
}

// CPU time of this process so far, from the scheduler's own account in
// nanoseconds: the tick-based counts of getrusage are too coarse for idling.
double cpuSeconds() {
  FILE* file = std::fopen("/proc/self/schedstat", "r");
  unsigned long long runNanos = 0;
  if (file == nullptr || std::fscanf(file, "%llu", &runNanos) != 1) std::exit(2);
  std::fclose(file);
  return static_cast<double>(runNanos) / 1e9;
}

// The toolkit floor: a bare window of the planner's size with as many plain
// combo boxes, labels and buttons, holding the same texts.
QWidget* buildFloor() {
  auto* window = new QWidget;
  window->resize(794, 556);
  QStringList crops;
  for (auto name : unenowa::plantingCrops()) crops << utf8(name);
  for (int i = 0; i < unenowa::kPlotCount; ++i) {
    auto* combo = new QComboBox(window);
    combo->addItems(crops);
    combo->setGeometry(16 + (i % 6) * 130, 80 + (i / 6) * 70, 129, 24);
    auto* label = new QLabel(QStringLiteral("ピーマン"), window);
    label->setGeometry(16 + (i % 6) * 130, 105 + (i / 6) * 70, 113, 25);
  }
  auto* season = new QComboBox(window);
  for (auto name : unenowa::seasonNames()) season->addItem(utf8(name));
  season->setGeometry(384, 8, 145, 24);
  auto* vegetable = new QComboBox(window);
  for (auto name : unenowa::injuryCrops()) vegetable->addItem(utf8(name));
  vegetable->setGeometry(384, 40, 145, 24);
  for (const char* text : {"ウ ネ ノ ワ", "実行年度：", "障害野菜：", "2026/12/12"}) {
    auto* label = new QLabel(QString::fromUtf8(text), window);
    label->move(8, 8);
  }
  const char* captions[] = {"連作障害チェック", "障害畝のチェック", "データの保存",
                            "画面のクリアー",   "データの読込み",   "収穫月表示",
                            "播種定植月表示"};
  int x = 544;
  for (const char* caption : captions) {
    auto* button = new QPushButton(QString::fromUtf8(caption), window);
    button->setGeometry(x, 8 + (x / 10) % 3 * 32, 121, 25);
    x = x >= 660 ? 544 : x + 121;
  }
  return window;
}

// Ends a child's event loop without closing its windows: quit() would close
// them, and the planner's window asks the gardener first.
void endWithoutClosing() { QCoreApplication::exit(0); }

// The season the sheet is timed for, and its past seasons' files, every
// window planted with an injury-prone crop so that every row has reasons.
constexpr unenowa::SeasonIndex kSheetSeason = 7;

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The five files the sheet reads, the plan last: FOLDER/4.txt .. FOLDER/7.txt.
std::vector<std::string> sheetPaths(const std::string& folder) {
  std::vector<std::string> paths;
  for (unenowa::SeasonIndex m : unenowa::pastSeasons(kSheetSeason)) {
    paths.push_back(folder + "/" + std::to_string(m.number()) + ".txt");
  }
  paths.push_back(folder + "/" + std::to_string(kSheetSeason.number()) + ".txt");
  return paths;
}

// Season m's crops: in the past seasons every window an injury-prone crop;
// the plan shifted by `shift`, so that another plan injures other windows.
std::string sheetFileBytes(unenowa::SeasonIndex m, std::size_t shift = 0) {
  const auto crops = unenowa::injuryCrops();
  unenowa::SeasonColumn column;
  for (unenowa::PlotIndex p = 0; p < unenowa::kPlotCount; ++p) {
    column[static_cast<std::size_t>(p)] =
        crops[(static_cast<std::size_t>(p + m.number()) + shift) % crops.size()];
  }
  return std::get<std::string>(unenowa::formatSeasonFile(m, column));
}

void writeWhole(const std::string& path, const std::string& bytes) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
          static_cast<qint64>(bytes.size())) {
    std::exit(2);
  }
}

// Writes the four past seasons' files and the plan into a new folder; its path.
std::string writeSheetFiles() {
  char folder[] = "/tmp/unenowa-bench-XXXXXX";
  if (mkdtemp(folder) == nullptr) std::exit(2);
  for (unenowa::SeasonIndex m : unenowa::pastSeasons(kSheetSeason)) {
    writeWhole(std::string(folder) + "/" + std::to_string(m.number()) + ".txt", sheetFileBytes(m));
  }
  writeWhole(std::string(folder) + "/" + std::to_string(kSheetSeason.number()) + ".txt",
             sheetFileBytes(kSheetSeason));
  return folder;
}

// Microseconds for a plain open, read and close of each of `paths`, the
// median of many rounds: what reading the sheet's files costs at the least.
double bareReadMicros(const std::vector<std::string>& paths) {
  std::vector<double> rounds;
  char buffer[4096];
  for (int round = 0; round < 201; ++round) {
    const auto begin = Clock::now();
    for (const std::string& path : paths) {
      const int fd = open(path.c_str(), O_RDONLY);
      if (fd < 0) std::exit(2);
      while (read(fd, buffer, sizeof buffer) > 0) {
      }
      close(fd);
    }
    rounds.push_back(std::chrono::duration<double, std::micro>(Clock::now() - begin).count());
  }
  return median(rounds);
}

// Reports, on standard output, the moment the window's first frame has been
// painted, then ends the child.
class FirstFrame : public QObject {
 public:
  explicit FirstFrame(QWidget* window) { window->installEventFilter(this); }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      // Runs once the paint that is starting has been flushed.
      QTimer::singleShot(0, [] {
        std::printf("%lld\n", nowMicros());
        std::fflush(stdout);
        endWithoutClosing();
      });
    }
    return false;
  }

 private:
  bool seen_ = false;
};

// Once a paint of `widget` starts with `ready` true, runs `report` when that
// paint has been flushed, then ends the child.
class RedrawnFrame : public QObject {
 public:
  RedrawnFrame(QWidget* widget, std::function<bool()> ready, std::function<void()> report)
      : ready_(std::move(ready)), report_(std::move(report)) {
    widget->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_ && ready_()) {
      seen_ = true;
      QTimer::singleShot(0, [this] {
        report_();
        std::fflush(stdout);
        endWithoutClosing();
      });
    }
    return false;
  }

 private:
  std::function<bool()> ready_;
  std::function<void()> report_;
  bool seen_ = false;
};

int runChild(int argc, char** argv, const std::string& which) {
  endAfter(60);
  QApplication app(argc, argv);
  if (which == "planner") {
    unenowa::configureApplication(app);
    auto* services = new unenowa::QtUiServices;
    auto* window = new unenowa::MainWindow(*services);
    FirstFrame frame(window);
    window->show();
    return app.exec();
  }
  QWidget* window = buildFloor();
  FirstFrame frame(window);
  window->show();
  return app.exec();
}

// Shows the planner, or the floor with an empty 100 ms timer of its own, and
// reports the CPU time spent over `seconds` of waiting. "planner" and "floor"
// wait behind another window, with only their timer running; "planner-front"
// stays the active window, where the text cursor of the focused list blinks.
int runIdle(int argc, char** argv, int seconds, const std::string& which) {
  endAfter(static_cast<unsigned>(seconds) + 60);
  if (which == "sleep") {
    // The machine's own floor: no toolkit, ten wake-ups a second.
    const double start = cpuSeconds();
    for (int i = 0; i < seconds * 10; ++i) poll(nullptr, 0, 100);
    std::printf("%.6f\n", cpuSeconds() - start);
    return 0;
  }
  QApplication app(argc, argv);
  std::unique_ptr<QWidget> window;
  unenowa::QtUiServices services;
  QTimer tick;
  QWidget other;
  if (which == "floor") {
    window.reset(buildFloor());
    tick.start(100);
  } else {
    unenowa::configureApplication(app);
    window = std::make_unique<unenowa::MainWindow>(services);
  }
  window->show();
  if (which != "planner-front") {
    other.resize(100, 100);
    other.show();
    other.activateWindow();
  }
  // Settle first: the first frames and the first clock ticks are start-up.
  QTimer::singleShot(3000, [&] {
    const double start = cpuSeconds();
    QTimer::singleShot(seconds * 1000, [&, start] {
      std::printf("%.6f\n", cpuSeconds() - start);
      std::fflush(stdout);
      endWithoutClosing();
    });
  });
  return app.exec();
}

// The planting sheet's window as the gardener gets it: the season chosen and
// the four files of the seasons before it read, its first frame reported.
int runSheetChild(int argc, char** argv, const std::string& folder) {
  endAfter(60);
  QApplication app(argc, argv);
  unenowa::configureApplication(app);
  auto* services = new unenowa::QtUiServices;
  auto* window = new unenowa::SheetWindow(*services);
  FirstFrame frame(window);
  window->selectSeason(kSheetSeason);
  if (!window->showSheet(sheetPaths(folder))) return 1;
  window->show();
  return app.exec();
}

// The sheet's window as above; once it is shown, the plan is saved again (a
// temporary renamed over it) and the time from the window starting to read
// its files to the first frame of the new sheet is reported in microseconds,
// with the bare read of the five files.
int runSheetRedrawChild(int argc, char** argv, const std::string& folder) {
  endAfter(60);
  QApplication app(argc, argv);
  unenowa::configureApplication(app);
  auto* services = new unenowa::QtUiServices;
  auto* window = new unenowa::SheetWindow(*services);
  window->selectSeason(kSheetSeason);
  const std::vector<std::string> paths = sheetPaths(folder);
  if (!window->showSheet(paths)) return 1;
  auto* follower = window->findChild<unenowa::SheetFollower*>();
  auto* view = window->findChild<QWidget*>(QStringLiteral("txtSheet"));
  if (follower == nullptr || view == nullptr) return 1;
  long long readFrom = 0;
  QObject::connect(follower, &unenowa::SheetFollower::readingStarted,
                   [&readFrom] { readFrom = nowMicros(); });
  const unenowa::PlantingSheet first = *window->sheet();
  RedrawnFrame redrawn(
      static_cast<QAbstractScrollArea*>(view)->viewport(),
      [&] {
        const auto& now = window->sheet()->plan->windows;
        return readFrom != 0 && now[0].planned != first.plan->windows[0].planned;
      },
      [&] {
        const long long took = nowMicros() - readFrom;
        std::printf("%lld %.3f\n", took, bareReadMicros(paths));
      });
  // Saved again once the first frame is up, as the main window saves.
  QTimer::singleShot(300, [&] {
    const std::string temporary = folder + "/.plan.part";
    writeWhole(temporary, sheetFileBytes(kSheetSeason, 5));
    if (std::rename(temporary.c_str(), paths.back().c_str()) != 0) std::exit(2);
  });
  window->show();
  return app.exec();
}

struct ChildResult {
  double millis = 0;
  double peakMiB = 0;
  std::string output;
};

// Starts this program again with `args`, returns what it printed, how long
// from just before the start to the moment it printed, and its peak memory.
ChildResult runSelf(const std::vector<std::string>& args) {
  int pipeFd[2];
  if (pipe(pipeFd) != 0) std::exit(2);
  const long long started = nowMicros();
  pid_t pid = fork();
  if (pid == 0) {
    dup2(pipeFd[1], STDOUT_FILENO);
    int quiet = open("/dev/null", O_WRONLY);  // the offscreen platform's chatter
    dup2(quiet, STDERR_FILENO);
    close(pipeFd[0]);
    close(pipeFd[1]);
    std::vector<char*> argv;
    static char self[] = "/proc/self/exe";
    argv.push_back(self);
    for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    execv("/proc/self/exe", argv.data());
    _exit(127);
  }
  close(pipeFd[1]);
  std::string output;
  char buffer[256];
  for (ssize_t got; (got = read(pipeFd[0], buffer, sizeof buffer)) > 0;)
    output.append(buffer, static_cast<std::size_t>(got));
  close(pipeFd[0]);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || output.empty()) {
    std::string what;
    for (const auto& arg : args) what += " " + arg;
    std::fprintf(stderr, "child%s %s\n", what.c_str(),
                 WIFEXITED(status) && WEXITSTATUS(status) == 3
                     ? "did not report within its deadline"
                     : "failed");
    std::exit(1);
  }
  ChildResult result;
  result.output = output;
  result.millis = static_cast<double>(std::atoll(output.c_str()) - started) / 1000.0;
  result.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
  return result;
}

// Median times to first frame in ms of the sheet's window with its four
// files and of the planner, `runs` start-ups of each, alternating, after one
// of each to warm the file cache.
struct SheetTimes {
  double sheetMs = 0;
  double plannerMs = 0;
  double redrawMs = 0;    // from reading the files again to the new frame
  double bareReadUs = 0;  // a plain read of the five files
};

SheetTimes sheetStartups(int runs) {
  std::string folder = writeSheetFiles();
  std::vector<double> sheet, planner, redraw, bare;
  runSelf({"--sheet", folder});
  runSelf({"--child", "planner"});
  for (int i = 0; i < runs; ++i) {
    sheet.push_back(runSelf({"--sheet", folder}).millis);
    planner.push_back(runSelf({"--child", "planner"}).millis);
  }
  auto removeFolder = [](const std::string& path) {
    for (const std::string& file : sheetPaths(path)) std::remove(file.c_str());
    rmdir(path.c_str());
  };
  for (int i = 0; i < runs; ++i) {
    // Each run saves the plan again: a fresh folder for each.
    removeFolder(folder);
    folder = writeSheetFiles();
    const ChildResult run = runSelf({"--sheet-redraw", folder});
    long long micros = 0;
    double bareUs = 0;
    if (std::sscanf(run.output.c_str(), "%lld %lf", &micros, &bareUs) != 2) std::exit(1);
    redraw.push_back(static_cast<double>(micros) / 1000.0);
    bare.push_back(bareUs);
  }
  removeFolder(folder);
  return {median(sheet), median(planner), median(redraw), median(bare)};
}

// Runs the core benchmarks (a sibling program) and returns the median CPU ns
// of seven repetitions by name.
std::map<std::string, double> coreBenchmarks(const std::string& program) {
  std::map<std::string, double> times;
  std::string command = program +
                        " --benchmark_format=csv --benchmark_repetitions=7"
                        " --benchmark_report_aggregates_only=true 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return times;
  char line[512];
  while (std::fgets(line, sizeof line, pipe)) {
    // name,iterations,real_time,cpu_time,time_unit,...
    std::vector<std::string> cells;
    std::string cell;
    for (const char* c = line; *c && *c != '\n'; ++c) {
      if (*c == ',') {
        cells.push_back(cell);
        cell.clear();
      } else if (*c != '"') {
        cell += *c;
      }
    }
    cells.push_back(cell);
    // Only the median of the repetitions: BM_Name_median.
    const std::string suffix = "_median";
    if (cells.size() < 5 || cells[0].rfind("BM_", 0) != 0 || cells[0].size() <= suffix.size() ||
        cells[0].compare(cells[0].size() - suffix.size(), suffix.size(), suffix) != 0) {
      continue;
    }
    cells[0].resize(cells[0].size() - suffix.size());
    double cpu = std::atof(cells[3].c_str());
    const std::string& unit = cells[4];
    double scale = unit == "us" ? 1e3 : unit == "ms" ? 1e6 : unit == "s" ? 1e9 : 1.0;
    times[cells[0]] = cpu * scale;
  }
  pclose(pipe);
  return times;
}

std::string format(const char* pattern, double value) {
  char text[64];
  std::snprintf(text, sizeof text, pattern, value);
  return text;
}

void row(const std::string& measure, const std::string& planner, const std::string& floor,
         const std::string& ratio, const std::string& target, const std::string& verdict) {
  std::printf("| %-34s | %12s | %12s | %6s | %8s | %-7s |\n", measure.c_str(), planner.c_str(),
              floor.c_str(), ratio.c_str(), target.c_str(), verdict.c_str());
}

int runDriver(const char* self, int runs, int idleSeconds) {
  std::string dir(self);
  dir = dir.substr(0, dir.rfind('/') + 1);
  auto core = coreBenchmarks(dir + "unenowa_core_bench");

  std::vector<double> plannerMs, floorMs, plannerMiB, floorMiB;
  runSelf({"--child", "floor"});  // warm the file cache for both
  runSelf({"--child", "planner"});
  for (int i = 0; i < runs; ++i) {
    ChildResult floor = runSelf({"--child", "floor"});
    ChildResult planner = runSelf({"--child", "planner"});
    floorMs.push_back(floor.millis);
    floorMiB.push_back(floor.peakMiB);
    plannerMs.push_back(planner.millis);
    plannerMiB.push_back(planner.peakMiB);
  }
  const SheetTimes sheet = sheetStartups(runs);
  // Idle costs are tiny and the machine's own noise is not: the median of
  // several runs, the planner's and the floor's taken in turn, so that a
  // stretch of a busier machine falls on both.
  constexpr int kIdleRuns = 5;
  auto idleRun = [idleSeconds](const char* which) {
    const ChildResult idle = runSelf({"--idle", std::to_string(idleSeconds), which});
    return std::atof(idle.output.c_str()) / idleSeconds * 100.0;
  };
  std::vector<double> plannerIdle, floorIdle;
  for (int i = 0; i < kIdleRuns; ++i) {
    plannerIdle.push_back(idleRun("planner"));
    floorIdle.push_back(idleRun("floor"));
  }
  const double idlePercent = median(plannerIdle);
  const double idleFloorPercent = median(floorIdle);
  auto idleCpu = [&idleRun](const char* which) {
    std::vector<double> percents;
    for (int i = 0; i < 3; ++i) percents.push_back(idleRun(which));
    return median(percents);
  };
  const double idleFrontPercent = idleCpu("planner-front");
  const double idleSleepPercent = idleCpu("sleep");
  // Memory that a long session keeps: the median growth of three runs, in
  // rounds of a load and a save, and in checks against four seasons.
  constexpr int kWarmCycles = 50;
  constexpr int kCycles = 500;
  struct Session {
    double warmMiB;
    double growthMiB;
  };
  auto session = [](const char* kind) {
    std::vector<double> growthMiB;
    std::vector<double> warmMiB;
    for (int i = 0; i < 3; ++i) {
      const ChildResult run = runSelf(
          {"--cycles", std::to_string(kWarmCycles), std::to_string(kCycles), std::string(kind)});
      long before = 0, after = 0;
      if (std::sscanf(run.output.c_str(), "%ld %ld", &before, &after) != 2) std::exit(1);
      growthMiB.push_back(static_cast<double>(after - before) / 1024.0);
      warmMiB.push_back(static_cast<double>(before) / 1024.0);
    }
    return Session{median(warmMiB), median(growthMiB)};
  };
  const Session loadSave = session("load-save");
  const Session checks = session("check");
  const Session loadChecks = session("load-check");

  std::printf("| %-34s | %12s | %12s | %6s | %8s | %-7s |\n", "measure", "planner", "floor",
              "ratio", "target", "verdict");
  std::printf("|%s|%s|%s|%s|%s|%s|\n", std::string(36, '-').c_str(), std::string(14, '-').c_str(),
              std::string(14, '-').c_str(), std::string(8, '-').c_str(),
              std::string(10, '-').c_str(), std::string(9, '-').c_str());
  auto ok = [](bool good) { return std::string(good ? "ok" : "MISSED"); };
  double read = core["BM_Inputpsd"], plain = core["BM_PlainRead"];
  row("read a season file (inputpsd)", format("%.2f us", read / 1e3),
      format("%.2f us", plain / 1e3), format("%.2f", read / plain), "<= 3", ok(read <= 3 * plain));
  row("save a season (FileSave, fsync)", format("%.1f us", core["BM_FileSave"] / 1e3), "-", "-",
      "-", "-");
  row("full check, 33 plots x 4 seasons", format("%.2f us", core["BM_FullCheck"] / 1e3), "-", "-",
      "-", "-");
  row("causesInjury, all 39 x 39 pairs", format("%.2f us", core["BM_CausesInjuryAllPairs"] / 1e3),
      "-", "-", "-", "-");
  double pm = median(plannerMs), fm = median(floorMs);
  row("start-up to first frame (median)", format("%.1f ms", pm), format("%.1f ms", fm),
      format("%.2f", pm / fm), "<= 1.3", ok(pm <= 1.3 * fm));
  // The sheet's window, reading its four files and the plan and laying out
  // its whole table first, against the planner's start-up.
  row("sheet: 4 files + plan, first frame", format("%.1f ms", sheet.sheetMs),
      format("%.1f ms", sheet.plannerMs), format("%.2f", sheet.sheetMs / sheet.plannerMs), "<= 1.3",
      ok(sheet.sheetMs <= 1.3 * sheet.plannerMs));
  // Its redraw once the plan is saved again, from the moment it starts
  // reading (after the files have been quiet) to the new frame, against a
  // bare read of the same five files.
  row("sheet: redraw after a file replaced", format("%.1f ms", sheet.redrawMs),
      format("%.1f us", sheet.bareReadUs), format("%.0f", sheet.redrawMs * 1000 / sheet.bareReadUs),
      "<= 50 ms", ok(sheet.redrawMs <= 50));
  double pr = median(plannerMiB), fr = median(floorMiB);
  row("peak resident memory (median)", format("%.1f MiB", pr), format("%.1f MiB", fr),
      format("%.2f", pr / fr), "<= 1.2", ok(pr <= 1.2 * fr));
  row("idle CPU, 100 ms clock (" + std::to_string(idleSeconds) + " s)",
      format("%.3f %%", idlePercent), format("%.3f %%", idleFloorPercent),
      format("%.2f", idlePercent / idleFloorPercent), "<= 1.2",
      ok(idlePercent <= 1.2 * idleFloorPercent));
  row("idle CPU, in front, cursor blinking", format("%.3f %%", idleFrontPercent), "-", "-", "-",
      "-");
  // Against the same window once warmed up; the promise itself is absolute:
  // less than 1 MiB more.
  auto sessionRow = [&](const std::string& what, const Session& run) {
    row("resident after " + std::to_string(kCycles) + " more " + what,
        format("%.1f MiB", run.warmMiB + run.growthMiB), format("%.1f MiB", run.warmMiB),
        format("%.3f", (run.warmMiB + run.growthMiB) / run.warmMiB), "+< 1 MiB",
        ok(run.growthMiB < 1.0));
  };
  sessionRow("load+save", loadSave);
  sessionRow("checks", checks);
  sessionRow("load+check", loadChecks);
  row("idle CPU, plain 100 ms sleeps, no Qt", "-", format("%.3f %%", idleSleepPercent), "-", "-",
      "-");
  std::printf(
      "\nstart-up: %d runs of each, alternating, offscreen; idle: median of %d runs of %d s "
      "each after 3 s to settle (planner and floor alternating; 3 of the others); growth: median "
      "of 3 runs of %d rounds (a load and a save, a "
      "check of four files, or a load then that check) through the real dialogs, each answered "
      "once painted, after %d to "
      "warm up; core: median CPU times of 7 repetitions (Google Benchmark).\n",
      runs, kIdleRuns, idleSeconds, kCycles, kWarmCycles);
  std::printf(
      "sheet: %d start-ups of the planting sheet's window, each reading the four past seasons' "
      "files and the plan, alternating with as many of the planner's (in the floor column); "
      "redraw: %d runs, each saving the plan again once the window is up, timed from the start "
      "of the read after %d ms of quiet to the new frame (floor: a plain read of the five "
      "files).\n",
      runs, runs, unenowa::SheetFollower::kQuietMs);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::strcmp(argv[1], "--child") == 0) return runChild(argc, argv, argv[2]);
  if (argc >= 5 && std::strcmp(argv[1], "--cycles") == 0) {
    return runCycles(argc, argv, std::atoi(argv[2]), std::atoi(argv[3]), argv[4]);
  }
  if (argc >= 3 && std::strcmp(argv[1], "--sheet") == 0) return runSheetChild(argc, argv, argv[2]);
  if (argc >= 3 && std::strcmp(argv[1], "--sheet-redraw") == 0) {
    return runSheetRedrawChild(argc, argv, argv[2]);
  }
  if (argc >= 4 && std::strcmp(argv[1], "--idle") == 0) {
    return runIdle(argc, argv, std::atoi(argv[2]), argv[3]);
  }
  if (argc >= 3 && std::strcmp(argv[1], "--sheet-only") == 0) {
    const SheetTimes sheet = sheetStartups(std::atoi(argv[2]));
    std::printf(
        "sheet first frame %.1f ms / planner %.1f ms = %.2f; redraw %.1f ms (bare read %.1f us)\n",
        sheet.sheetMs, sheet.plannerMs, sheet.sheetMs / sheet.plannerMs, sheet.redrawMs,
        sheet.bareReadUs);
    return 0;
  }
  int runs = argc >= 2 ? std::atoi(argv[1]) : 11;
  int idleSeconds = argc >= 3 ? std::atoi(argv[2]) : 10;
  return runDriver(argv[0], runs, idleSeconds);
}
