// The sequence fuzzer's gardener: it answers every dialog and question from
// the fuzzer's input with names of the scratch folder, and meanwhile lets
// other programs change the file chosen. It records what each command did and
// fails where a refused read changed the planner.
#pragma once

#include <fcntl.h>
#include <fuzzer/FuzzedDataProvider.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/planner_state.h"
#include "board/ui_services.h"
#include "domain/crops.h"
#include "domain/texts.h"
#include "fuzz/scratch_folder.h"
#include "fuzz/sequence_common.h"

namespace unenowa::fuzz {

// The planner's state, for comparing.
struct PlannerSnapshot {
  std::vector<std::string> texts;
  std::vector<std::uint32_t> colours;
  std::vector<int> numbers;
  friend bool operator==(const PlannerSnapshot&, const PlannerSnapshot&) = default;
};

inline PlannerSnapshot boardSnapshot(const GardenBoard& board) {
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
    // The question before a load over a plan that is not saved, and its answer.
    bool loadAsked = false;
    bool loadAgreed = false;
    SaveMust must = SaveMust::Either;
  };
  Step& step() { return step_; }
  // The folder as the command may leave it: changed only by what the gardener
  // did meanwhile, and by a save.
  FolderState& expectedFolder() { return expected_; }

  void message(std::string_view, std::string_view title, MessageIcon) override {
    if (title == texts::kReadErrorTitle) {
      if (!readSnapshot_) fail("a read error without an open dialog");
      if (boardSnapshot(state_->board) != *readSnapshot_)
        fail("a refused read changed the planner");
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
    if (title == texts::kAskLoadTitle) {
      step_.loadAsked = true;
      step_.loadAgreed = yes;
    }
    return yes;
  }

  // No command of the main window chooses several files.
  std::vector<std::string> chooseOpenFiles(std::string_view title, const FileFilters&,
                                           std::string_view) override {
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
    readSnapshot_ = boardSnapshot(state_->board);
    return path(name);
  }

  std::string chooseSaveFile(std::string_view, const FileFilters&) override {
    readSnapshot_.reset();
    if (input_.ConsumeIntegralInRange(0, 7) == 0) return {};
    const std::string name = kPool[input_.ConsumeIntegralInRange<std::size_t>(0, kPool.size() - 1)];
    step_.saved = name;
    // Judged before the save; a board the file cannot hold never gets here.
    step_.must = saveMust(reachedBy(name));
    return path(name);
  }

  std::string choosePdfFile(std::string_view, const FileFilters&, PrintableWindow,
                            std::string_view) override {
    return {};
  }
  void beep() override {}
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

inline std::string cropText(FuzzedDataProvider& input) {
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

}  // namespace unenowa::fuzz
