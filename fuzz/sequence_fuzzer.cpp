// Plays random sequences of the planner's commands against a scripted gardener
// (fuzz_gardener.h) whose dialogs answer with real files in a scratch folder
// (scratch_folder.h): good season files, editor-damaged ones, missing files,
// folders, a FIFO, links, protected files and folders, and files changed
// between the dialog and the read. After every step it checks what the planner
// promises: a refused read or save changes nothing, a saved file reads back as
// the board it was saved from, and no file but the one chosen in a save dialog
// is ever written or removed, except the temporaries of saves killed mid-way,
// which the next save into their folder must remove.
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

#include "board/file_replace.h"
#include "board/load_save.h"
#include "board/month_display.h"
#include "board/season_file.h"
#include "board/window_commands.h"
#include "checks/check_sequence.h"
#include "domain/crops.h"
#include "domain/texts.h"
#include "files/atomic_write.h"
#include "fuzz/fuzz_gardener.h"
#include "fuzz/scratch_folder.h"
#include "fuzz/sequence_common.h"

using namespace unenowa;
using namespace unenowa::fuzz;

namespace unenowa::fuzz {

void fail(const std::string& what) {
  std::fprintf(stderr, "sequence fuzzer: %s\n", what.c_str());
  std::abort();
}

Outcomes outcomes;

void printOutcomes() {
  if (std::getenv("UNENOWA_SEQUENCE_STATS") == nullptr) return;
  std::fprintf(stderr,
               "sequence fuzzer: %ld loads shown, %ld reads refused, %ld saves written, %ld "
               "saves refused, %ld files changed between dialog and read, %ld saves killed, "
               "%ld leftovers cleared\n",
               outcomes.loads, outcomes.refusedReads, outcomes.saves, outcomes.refusedSaves,
               outcomes.changedBeforeRead, outcomes.killedSaves, outcomes.clearedLeftovers);
}

}  // namespace unenowa::fuzz

namespace {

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
  const std::string target = reachedBy(*step.saved).value();
  auto written = after.find(target);
  if (written == after.end() || !S_ISREG(written->second.mode)) {
    fail("a save reported no problem but wrote no file: " + target);
  }
  auto parsed = parseSeasonFile(written->second.content);
  const auto* record = std::get_if<SeasonRecord>(&parsed);
  if (record == nullptr) fail("a saved file does not read back: " + target);
  if (record->season != s.board.selectedSeason()) fail("a saved file holds another season");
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
    return isLeftover(name) && S_ISREG(entry.mode) &&
           isLeftoverContent(entry.content, plannerLeftovers());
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
    static_cast<void>(replaceFileWhole(full, bytes, plannerLeftovers()));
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
      case 0: {
        // A plan that is not saved is replaced only after a Yes; a saved one
        // without a question.
        const bool saved = state.board.planSaved();
        const Plan plan = state.board.plan();
        loadSeason(state);
        const FuzzGardener::Step& step = gardener.step();
        if (saved == step.loadAsked) fail("a load asked about a saved plan, or not about another");
        if (!saved && !step.loadAgreed && state.board.plan() != plan) {
          fail("a load replaced a plan that is not saved against a No");
        }
        break;
      }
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
      auto file = expected.find(reachedBy(step.reads.back()).value_or(""));
      if (file == expected.end()) fail("a file that was not there was read");
      auto parsed = parseSeasonFile(file->second.content);
      const auto* record = std::get_if<SeasonRecord>(&parsed);
      if (record == nullptr) fail("a file that cannot be read was loaded");
      auto damaged = mustRefuse.find(step.reads.back());
      if (damaged != mustRefuse.end() && damaged->second == file->second.content) {
        fail("a damaged file was loaded: " + step.reads.back());
      }
      if (state.board.selectedSeason() != record->season) fail("a load shows another season");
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
