// Plays random sequences of the planner's commands against a scripted gardener
// whose dialogs answer with real files in a scratch folder: good season files,
// editor-damaged ones, missing files, folders, a FIFO, links, protected files
// and folders, and files changed between the dialog and the read. After every
// step it checks what the planner promises: a refused read or save changes
// nothing, a saved file reads back as the board it was saved from, and no file
// but the one chosen in a save dialog is ever written or removed, except the
// temporaries of saves killed mid-way, which the next save into their folder
// must remove.
#include <fcntl.h>
#include <fuzzer/FuzzedDataProvider.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "files/atomic_write.h"
#include "board/load_save.h"
#include "board/month_display.h"
#include "board/season_file.h"
#include "board/window_commands.h"
#include "checks/check_sequence.h"
#include "domain/crops.h"
#include "domain/texts.h"

using namespace unenowa;

namespace {

[[noreturn]] void fail(const std::string& what) {
  std::fprintf(stderr, "sequence fuzzer: %s\n", what.c_str());
  std::abort();
}

// How often each outcome came up, printed at the end when
// UNENOWA_SEQUENCE_STATS is set, to see that the checks are not idle.
struct Outcomes {
  long loads = 0, refusedReads = 0, saves = 0, refusedSaves = 0, changedBeforeRead = 0;
  long killedSaves = 0, clearedLeftovers = 0;
} outcomes;

void printOutcomes() {
  if (std::getenv("UNENOWA_SEQUENCE_STATS") == nullptr) return;
  std::fprintf(stderr,
               "sequence fuzzer: %ld loads shown, %ld reads refused, %ld saves written, %ld "
               "saves refused, %ld files changed between dialog and read, %ld saves killed, "
               "%ld leftovers cleared\n",
               outcomes.loads, outcomes.refusedReads, outcomes.saves, outcomes.refusedSaves,
               outcomes.changedBeforeRead, outcomes.killedSaves, outcomes.clearedLeftovers);
}

// --- The scratch folder ------------------------------------------------------

const std::string& scratch() {
  static const std::string path = [] {
    char name[] = "/tmp/unenowa-sequence-XXXXXX";
    if (::mkdtemp(name) == nullptr) fail("cannot make a scratch folder");
    return std::string(name);
  }();
  return path;
}

bool isDirectory(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Follows links; false for anything missing or unreachable.
bool isRegularFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

void makeWritable(const std::filesystem::path& dir) {
  ::chmod(dir.c_str(), 0755);
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (isDirectory(entry.path())) makeWritable(entry.path());
  }
}

void emptyScratch() {
  makeWritable(scratch());
  for (const auto& entry : std::filesystem::directory_iterator(scratch())) {
    std::filesystem::remove_all(entry.path());
  }
}

void removeScratch() {
  makeWritable(scratch());
  std::filesystem::remove_all(scratch());
}

std::string path(const std::string& name) { return scratch() + "/" + name; }

void writeFile(const std::string& name, const std::string& bytes, mode_t mode = 0644) {
  int fd = ::open(path(name).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) fail("cannot write " + name);
  if (::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
    fail("short write of " + name);
  }
  ::close(fd);
  ::chmod(path(name).c_str(), mode);
}

std::string seasonFile(SeasonIndex season, const SeasonColumn& crops) {
  auto formatted = formatSeasonFile(season, crops);
  if (!std::holds_alternative<std::string>(formatted)) fail("a seed season cannot be written");
  return std::get<std::string>(formatted);
}

SeasonColumn someCrops(std::size_t offset) {
  SeasonColumn crops;
  const auto names = plantingCrops();
  for (std::size_t p = 0; p < crops.size(); p += 2) crops[p] = names[(p + offset) % names.size()];
  return crops;
}

std::string utf8File(SeasonIndex season, const SeasonColumn& crops, bool bom) {
  std::string out = bom ? "\xEF\xBB\xBF" : "";
  out += std::to_string(season) + "\r\n";
  for (const std::string& crop : crops) out += "\"" + crop + "\"\r\n";
  return out;
}

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
    text.replace(at, from.size(), to);
    at += to.size();
  }
  return text;
}

const std::string kLongName = std::string(251, 'n') + ".txt";

// The names a dialog may answer with; some exist, some do not.
const std::vector<std::string> kPool = {
    "good_a.txt",           "good_b.txt",    "utf8.txt",       "bom.txt",
    "crcrlf.txt",           "mixed.txt",     "bad_bytes.txt",  "short.txt",
    "custom.txt",           "missing.txt",   "folder",         "fifo.txt",
    "protected.txt",        "locked/in.txt", "locked/new.txt", "live_link.txt",
    "dangling_link.txt",    "loop_link.txt", "new.txt",        kLongName,
    "folder/missing/x.txt",
};

std::string folderStateOf(const std::string& name) {
  std::string bytes;
  int fd = ::open(path(name).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) fail("cannot read " + name);
  char buffer[4096];
  for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;) {
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return bytes;
}

// The files an editor damaged and other files no read may accept, as written
// at the start of each input.
std::map<std::string, std::string> mustRefuse;

void fillScratch(const std::string& custom) {
  emptyScratch();
  const std::string goodA = seasonFile(4, someCrops(0));
  writeFile("good_a.txt", goodA);
  writeFile("good_b.txt", seasonFile(6, someCrops(7)));
  writeFile("utf8.txt", utf8File(5, someCrops(3), false));
  writeFile("bom.txt", utf8File(5, someCrops(3), true));
  writeFile("crcrlf.txt", replaceAll(goodA, "\r\n", "\r\r\n"));
  writeFile("mixed.txt", replaceAll(goodA, "\"\r\n\"\"", "\"\n\"\""));
  writeFile("bad_bytes.txt", "7\r\n\"\x85\x40\"\r\n");
  writeFile("short.txt", "7\r\n\"\"\r\n");
  if (mustRefuse.empty()) {
    for (const char* name :
         {"utf8.txt", "bom.txt", "crcrlf.txt", "mixed.txt", "bad_bytes.txt", "short.txt"}) {
      mustRefuse[name] = folderStateOf(name);
    }
  }
  writeFile("custom.txt", custom);
  ::mkdir(path("folder").c_str(), 0755);
  ::mkfifo(path("fifo.txt").c_str(), 0644);
  writeFile("protected.txt", seasonFile(8, someCrops(11)), 0444);
  ::mkdir(path("locked").c_str(), 0755);
  writeFile("locked/in.txt", seasonFile(9, someCrops(2)));
  ::chmod(path("locked").c_str(), 0555);
  ::symlink("good_b.txt", path("live_link.txt").c_str());
  ::symlink("made_by_link.txt", path("dangling_link.txt").c_str());
  ::symlink("loop_link.txt", path("loop_link.txt").c_str());
}

// --- What the folder holds ----------------------------------------------------

struct Entry {
  mode_t mode = 0;
  std::string content;  // a file's bytes, or a link's target
  friend bool operator==(const Entry&, const Entry&) = default;
};
using FolderState = std::map<std::string, Entry>;

void snapshot(const std::string& dir, const std::string& prefix, FolderState& out) {
  for (const auto& item : std::filesystem::directory_iterator(dir)) {
    const std::string name = prefix + item.path().filename().string();
    struct stat st {};
    if (::lstat(item.path().c_str(), &st) != 0) fail("cannot look at " + name);
    Entry entry{st.st_mode, {}};
    if (S_ISLNK(st.st_mode)) {
      std::string target(4096, '\0');
      ssize_t length = ::readlink(item.path().c_str(), target.data(), target.size());
      entry.content = target.substr(0, static_cast<std::size_t>(std::max<ssize_t>(length, 0)));
    } else if (S_ISREG(st.st_mode)) {
      int fd = ::open(item.path().c_str(), O_RDONLY | O_CLOEXEC);
      if (fd < 0) fail("cannot read " + name);
      char buffer[4096];
      for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;) {
        entry.content.append(buffer, static_cast<std::size_t>(got));
      }
      ::close(fd);
    } else if (S_ISDIR(st.st_mode)) {
      snapshot(item.path().string(), name + "/", out);
    }
    out[name] = std::move(entry);
  }
}

FolderState folderState() {
  FolderState state;
  snapshot(scratch(), "", state);
  return state;
}

// The entry a read or save through `name` reaches: the end of its links;
// nothing for links that go round in a circle.
std::optional<std::string> saveTarget(std::string name) {
  for (int hops = 0; hops < 40; ++hops) {
    std::string target(4096, '\0');
    ssize_t length = ::readlink(path(name).c_str(), target.data(), target.size());
    if (length < 0) return name;
    target.resize(static_cast<std::size_t>(length));
    std::size_t slash = name.rfind('/');
    name = slash == std::string::npos ? target : name.substr(0, slash + 1) + target;
  }
  return std::nullopt;
}

// What a save to `target` must come to, judged from the folder alone: refused
// for a file that is protected (no write bit, or not writable by this
// process), written where the folder exists and may be written and the file
// is new or writable. Anything else may go either way.
enum class SaveMust { Succeed, BeRefused, Either };

SaveMust saveMust(const std::optional<std::string>& target) {
  if (!target) return SaveMust::BeRefused;
  const std::string full = path(*target);
  struct stat st {};
  if (::lstat(full.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode)) return SaveMust::BeRefused;
    if ((st.st_mode & 0222) == 0 || ::access(full.c_str(), W_OK) != 0) return SaveMust::BeRefused;
  } else if (errno != ENOENT) {
    return SaveMust::Either;
  }
  const std::size_t slash = full.rfind('/');
  const std::string folder = full.substr(0, slash);
  if (!isDirectory(folder)) return SaveMust::BeRefused;
  return ::access(folder.c_str(), W_OK) == 0 ? SaveMust::Succeed : SaveMust::Either;
}

// --- The planner's state, for comparing -------------------------------------

struct PlannerSnapshot {
  std::vector<std::string> texts;
  std::vector<std::uint32_t> colours;
  std::vector<int> numbers;
  friend bool operator==(const PlannerSnapshot&, const PlannerSnapshot&) = default;
};

PlannerSnapshot boardSnapshot(const GardenBoard& board) {
  PlannerSnapshot out;
  for (PlotIndex p = 0; p < kPlotCount; ++p) {
    out.texts.push_back(board.plot(p).crop);
    out.texts.push_back(board.plot(p).label);
    out.colours.push_back(board.plot(p).cropColour.rgb);
    out.colours.push_back(board.plot(p).labelColour.rgb);
  }
  for (const Selection* selection : {&board.season(), &board.vegetable()}) {
    out.texts.push_back(selection->text());
    out.numbers.push_back(selection->index());
  }
  return out;
}

// Everything but fname, which keeps whatever the last dialog returned.
PlannerSnapshot fullSnapshot(const PlannerState& s) {
  PlannerSnapshot out = boardSnapshot(s.board);
  for (PlotIndex p = 0; p < kTablePlots; ++p) {
    for (SeasonIndex k = 0; k < kTableSeasons; ++k) {
      out.texts.push_back(s.tables.kakodata(p, k));
      out.texts.push_back(s.tables.plandata(p, k));
    }
  }
  const SeasonTables& t = s.tables;
  for (int n : {t.datanendo, t.jikkounendo, t.mae1nendo, t.mae2nendo, t.mae3nendo, t.mae4nendo}) {
    out.numbers.push_back(n);
  }
  return out;
}

// --- The scripted gardener ---------------------------------------------------

class FuzzGardener : public UiServices {
 public:
  FuzzGardener(FuzzedDataProvider& input, const std::string& custom)
      : input_(input), custom_(custom) {}
  void attach(PlannerState& state) { state_ = &state; }

  // What happened during one command.
  struct Step {
    std::vector<std::string> reads;  // names answered in open dialogs
    std::optional<std::string> saved;
    bool readRefused = false;
    bool saveRefused = false;
    SaveMust must = SaveMust::Either;
  };
  Step& step() { return step_; }
  // The folder as the command may leave it: changed only by what the gardener
  // did meanwhile, and by a save.
  FolderState& expectedFolder() { return expected_; }

  void message(std::string_view, std::string_view title, MessageIcon) override {
    if (title == texts::kReadErrorTitle) {
      if (!readSnapshot_) fail("a read error without an open dialog");
      if (fullSnapshot(*state_) != *readSnapshot_) fail("a refused read changed the planner");
      step_.readRefused = true;
      ++outcomes.refusedReads;
    }
    if (title == texts::kSaveErrorTitle) {
      step_.saveRefused = true;
      ++outcomes.refusedSaves;
    }
    readSnapshot_.reset();
  }

  bool askYesNo(std::string_view, std::string_view title, YesNoDefault) override {
    const bool yes = input_.ConsumeBool();
    // A save declined over another season's file must leave the folder as it was.
    if (title == texts::kReplaceTitle && !yes) step_.saved.reset();
    return yes;
  }

  // No command of the main window chooses several files.
  std::vector<std::string> chooseOpenFiles(std::string_view title, const FileFilters&) override {
    fail(std::string("several files asked for: ") + std::string(title));
  }

  std::string chooseOpenFile(std::string_view, const FileFilters&) override {
    if (input_.ConsumeIntegralInRange(0, 7) == 0) return {};
    const std::string name = kPool[input_.ConsumeIntegralInRange<std::size_t>(0, kPool.size() - 1)];
    // The gardener's other programs at work between the dialog and the read.
    // Each may fail, as it would for them, on a protected file or folder.
    const std::string full = path(name);
    switch (input_.ConsumeIntegralInRange(0, 9)) {
      case 1:
        ::unlink(full.c_str());
        break;
      case 2:
        if (isRegularFile(full)) {
          int fd = ::open(full.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
          if (fd >= 0) {
            static_cast<void>(::write(fd, custom_.data(), custom_.size()));
            ::close(fd);
          }
        }
        break;
      case 3: {
        struct stat st {};
        if (::stat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
          static_cast<void>(::truncate(full.c_str(), st.st_size / 2));
        }
        break;
      }
      default:
        break;
    }
    FolderState now = folderState();
    if (now != expected_) ++outcomes.changedBeforeRead;
    expected_ = std::move(now);
    step_.reads.push_back(name);
    readSnapshot_ = fullSnapshot(*state_);
    return path(name);
  }

  std::string chooseSaveFile(std::string_view, const FileFilters&) override {
    readSnapshot_.reset();
    if (input_.ConsumeIntegralInRange(0, 7) == 0) return {};
    const std::string name = kPool[input_.ConsumeIntegralInRange<std::size_t>(0, kPool.size() - 1)];
    step_.saved = name;
    // Judged before the save; a board the file cannot hold never gets here.
    step_.must = saveMust(saveTarget(name));
    return path(name);
  }

  std::string choosePdfFile(std::string_view, const FileFilters&, PrintableWindow,
                            std::string_view) override {
    return {};
  }
  void beep() override {}
  void printWindow(PrintableWindow, std::string_view) override {}
  std::string today() override { return "2026/12/13"; }

  void startStep() {
    step_ = {};
    readSnapshot_.reset();
    expected_ = folderState();
  }

 private:
  FuzzedDataProvider& input_;
  const std::string& custom_;
  PlannerState* state_ = nullptr;
  Step step_;
  std::optional<PlannerSnapshot> readSnapshot_;
  FolderState expected_;
};

std::string cropText(FuzzedDataProvider& input) {
  switch (input.ConsumeIntegralInRange(0, 3)) {
    case 0:
      return std::string(plantingCrops()[input.ConsumeIntegralInRange<std::size_t>(
          0, plantingCrops().size() - 1)]);
    case 1:
      return std::string(
          injuryCrops()[input.ConsumeIntegralInRange<std::size_t>(0, injuryCrops().size() - 1)]);
    case 2: {
      static const char* const odd[] = {"", "ト\"マト", "7〜9", "ﾅｽ", "①", "a,b", "なす\r\n"};
      return odd[input.ConsumeIntegralInRange<std::size_t>(0, std::size(odd) - 1)];
    }
    default:
      return input.ConsumeRandomLengthString(24);
  }
}

// After a save: a refused one leaves every file as it was; one that went
// through wrote the chosen file (or the file its links lead to), nothing else,
// and that file reads back as the board it was saved from.
void checkSave(FuzzGardener& gardener, const PlannerState& s, const FolderState& before,
               SaveMust must) {
  const FuzzGardener::Step& step = gardener.step();
  FolderState after = folderState();
  if (step.saved && must == SaveMust::Succeed && step.saveRefused) {
    fail("a save to a place that takes it was refused: " + *step.saved);
  }
  if (step.saved && must == SaveMust::BeRefused && !step.saveRefused) {
    fail("a save to a protected or unreachable place went through: " + *step.saved);
  }
  if (step.saveRefused || !step.saved) {
    if (after != before) fail("a refused or cancelled save changed the folder");
    return;
  }
  const std::string target = saveTarget(*step.saved).value();
  auto written = after.find(target);
  if (written == after.end() || !S_ISREG(written->second.mode)) {
    fail("a save reported no problem but wrote no file: " + target);
  }
  auto parsed = parseSeasonFile(written->second.content);
  const auto* record = std::get_if<SeasonRecord>(&parsed);
  if (record == nullptr) fail("a saved file does not read back: " + target);
  if (record->season != s.board.season().index()) fail("a saved file holds another season");
  for (PlotIndex p = 0; p < kPlotCount; ++p) {
    if (record->crops[slot(p)] != s.board.plot(p).crop) {
      fail("a saved file holds another crop for plot " + std::to_string(p));
    }
  }
  ++outcomes.saves;
  // The save cleared what saves killed mid-way left in its folder.
  const std::string folder = target.substr(0, target.rfind('/') + 1);
  auto isLeftover = [&](const std::string& name) {
    return name.starts_with(folder) && name.find('/', folder.size()) == std::string::npos &&
           isSaveTemporaryName(name.substr(folder.size()));
  };
  // Every temporary here was left long ago by a killed save, so each is a
  // leftover if it holds what a save writes.
  auto cleared = [&](const std::string& name, const Entry& entry) {
    return isLeftover(name) && S_ISREG(entry.mode) && isLeftoverContent(entry.content);
  };
  for (const auto& [name, entry] : after) {
    if (cleared(name, entry)) fail("a save left a temporary behind: " + name);
  }
  FolderState rest = after;
  rest.erase(target);
  FolderState expected = before;
  expected.erase(target);
  outcomes.clearedLeftovers += static_cast<long>(
      std::erase_if(expected, [&](const auto& item) { return cleared(item.first, item.second); }));
  if (rest != expected) fail("a save changed a file other than the chosen one");
}

// A save killed while it writes, as a crash or a power cut would end it (here
// by a file-size limit `cutAt` bytes into the file): whatever it leaves is
// made old, as a crash long ago would leave it, for the next save to clear.
void killedSave(FuzzGardener& gardener, const std::string& name, std::size_t cutAt) {
  const std::string full = path(name);
  const std::string folder = full.substr(0, full.rfind('/'));
  const std::string bytes = seasonFile(4, someCrops(0));
  const pid_t saver = ::fork();
  if (saver < 0) fail("cannot start a save to kill");
  if (saver == 0) {
    const rlim_t cut = static_cast<rlim_t>(cutAt);
    const struct rlimit noCore = {0, 0}, limit = {cut, cut};
    ::signal(SIGXFSZ, SIG_DFL);
    if (::setrlimit(RLIMIT_CORE, &noCore) != 0 || ::setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(2);
    static_cast<void>(replaceFileWhole(full, bytes));
    _exit(0);
  }
  ::waitpid(saver, nullptr, 0);
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    if (!isSaveTemporaryName(it->path().filename().string())) continue;
    struct timespec times[2] = {{0, UTIME_OMIT}, {0, 0}};
    times[1].tv_sec = ::time(nullptr) - kLeftoverAgeSeconds - 60;
    ::utimensat(AT_FDCWD, it->path().c_str(), times, AT_SYMLINK_NOFOLLOW);
  }
  gardener.expectedFolder() = folderState();
  ++outcomes.killedSaves;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  scratch();
  std::atexit(removeScratch);
  std::atexit(printOutcomes);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const std::string custom = input.ConsumeRandomLengthString(2048);
  fillScratch(custom);
  FuzzGardener gardener(input, custom);
  PlannerState state{gardener};
  gardener.attach(state);

  for (int steps = 0; steps < 32 && input.remaining_bytes() > 0; ++steps) {
    gardener.startStep();
    const FolderState before = gardener.expectedFolder();
    const PlannerSnapshot boardBefore = boardSnapshot(state.board);
    const int command = input.ConsumeIntegralInRange(0, 12);
    switch (command) {
      case 0:
        loadSeason(state);
        break;
      case 1:
        saveSeason(state);
        checkSave(gardener, state, before, gardener.step().must);
        if (boardSnapshot(state.board) != boardBefore) fail("saving changed the board");
        continue;
      case 2:
        checkContinuousCropping(state);
        break;
      case 3:
        checkObstacleBeds(state);
        break;
      case 4:
        showHarvestMonths(state);
        break;
      case 5:
        showSowingMonths(state);
        break;
      case 6:
        clearScreen(state);
        break;
      case 7:
        state.board.setSelectionIndex(SelectionId::Season,
                                      input.ConsumeIntegralInRange(-1, kSeasonCount - 1));
        break;
      case 8:
        state.board.setSelectionText(SelectionId::Season, input.ConsumeRandomLengthString(16));
        break;
      case 9:
        state.board.setSelectionIndex(
            SelectionId::Vegetable,
            input.ConsumeIntegralInRange(-1, static_cast<int>(injuryCrops().size()) - 1));
        break;
      case 10:
        state.board.setSelectionText(SelectionId::Vegetable, cropText(input));
        break;
      case 11:
        killedSave(gardener, kPool[input.ConsumeIntegralInRange<std::size_t>(0, kPool.size() - 1)],
                   input.ConsumeIntegralInRange<std::size_t>(0, 1200));
        continue;
      default:
        state.board.setCrop(input.ConsumeIntegralInRange(0, kPlotCount - 1), cropText(input));
        break;
    }
    // Reading never writes: the folder is as the gardener's other programs
    // left it at the last dialog.
    if (folderState() != gardener.expectedFolder()) fail("a command changed a file it only reads");
    // A load that went through shows exactly the season of the bytes it read.
    const FuzzGardener::Step& step = gardener.step();
    if (command == 0 && !step.readRefused && !step.reads.empty()) {
      const auto& expected = gardener.expectedFolder();
      auto file = expected.find(saveTarget(step.reads.back()).value_or(""));
      if (file == expected.end()) fail("a file that was not there was read");
      auto parsed = parseSeasonFile(file->second.content);
      const auto* record = std::get_if<SeasonRecord>(&parsed);
      if (record == nullptr) fail("a file that cannot be read was loaded");
      auto damaged = mustRefuse.find(step.reads.back());
      if (damaged != mustRefuse.end() && damaged->second == file->second.content) {
        fail("a damaged file was loaded: " + step.reads.back());
      }
      if (state.board.season().index() != record->season) fail("a load shows another season");
      for (PlotIndex p = 0; p < kPlotCount; ++p) {
        if (state.board.plot(p).crop != record->crops[slot(p)]) {
          fail("a load shows another crop");
        }
      }
      ++outcomes.loads;
    }
  }
  return 0;
}
