// The check commands: preconditions, then the four past seasons one by one.
#include "checks/check_sequence.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "board/load_save.h"
#include "board/season_file.h"
#include "board/season_messages.h"
#include "checks/injury_checks.h"
#include "domain/spellings.h"
#include "domain/texts.h"

namespace unenowa {
namespace {

// At most this many other spellings are listed in one box.
constexpr std::size_t kMaxSpellingLines = 12;

bool forBeds(const CheckRequest& request) { return request.mode == CheckRequest::Mode::Beds; }

std::string_view checkTitle(const CheckRequest& request) {
  return forBeds(request) ? texts::kPromptBedsTitle : texts::kPromptCheckTitle;
}

// Opens the dialog until the gardener picks the file of season m or cancels.
// A file of another season is read but not used: the gardener is told which
// season it holds and asked again. Nothing when the dialog was cancelled or
// the file could not be read.
std::optional<SeasonRecord> choosePastSeason(PlannerState& s, const CheckRequest& request,
                                             SeasonIndex m) {
  for (;;) {
    const std::string path = FileOpen(s);
    if (path.empty()) return std::nullopt;
    std::optional<SeasonRecord> record =
        readSeasonFile(s, path, forBeds(request) ? texts::kBedCheckStopped : texts::kCheckStopped);
    if (!record || record->season == m) return record;
    std::string message(texts::kWrongSeasonBefore);
    message += quoted(seasonName(record->season));
    message += texts::kWrongSeasonMiddle;
    message += quoted(seasonName(m));
    message += texts::kWrongSeasonEnd;
    s.ui.message(message, checkTitle(request), MessageIcon::Exclamation);
  }
}

// One step of the sequence: asks for season m's file, reads it and checks it,
// the last with the most-recent-season rules. The season read, or nothing when
// the sequence must end (cancelled, or the file could not be read).
std::optional<PastSeason> checkPastSeason(PlannerState& s, const CheckRequest& request,
                                          SeasonIndex m, bool first, bool last) {
  std::string prompt(first ? texts::kPromptFirst : texts::kPromptNext);
  prompt += seasonName(m);
  prompt += texts::kPromptSuffix;
  s.ui.message(prompt, checkTitle(request), MessageIcon::Information);
  std::optional<SeasonRecord> record = choosePastSeason(s, request, m);
  if (!record) return std::nullopt;
  PastSeason past{record->season, std::move(record->crops)};
  if (forBeds(request)) {
    chkune(s, request.vegetable, past);
  } else if (last) {
    chkrensaku0(s, request.season, request.plan, past);
  } else {
    chkrensaku(s, request.plan, past);
  }
  return past;
}

// The texts the check compared that are not list names but spell one another
// way, each with its season and planting window, one line each: at most
// kMaxSpellingLines, then how many more. The checks compare names exactly, so
// these took part in nothing. The obstacle-bed check reads no plan, and of the
// past texts it lists only those whose listed crop would forbid the chosen
// vegetable: the others could not have changed its verdict.
Uncompared otherSpellings(const CheckRequest& request, std::span<const PastSeason> pasts) {
  Uncompared found;
  std::vector<std::string> lines;
  auto collect = [&](SeasonIndex season, const SeasonColumn& crops, bool onScreen) {
    for (PlotIndex p = 0; p < kPlotCount; ++p) {
      const std::string& crop = crops[slot(p)];
      const std::optional<std::string_view> name = lookalikeCrop(crop);
      if (!name) continue;
      if (forBeds(request) && !unsuitableBed(request.vegetable, *name)) continue;
      lines.push_back(uncomparedLine(season, onScreen, p, crop, *name));
      (onScreen ? found.onScreen : found.inFiles) = true;
    }
  };
  if (!forBeds(request)) collect(request.season, request.plan, true);
  for (const PastSeason& past : pasts) collect(past.season, past.crops, false);

  found.count = lines.size();
  for (std::size_t i = 0; i < lines.size() && i < kMaxSpellingLines; ++i) {
    if (i > 0) found.list += '\n';
    found.list += lines[i];
  }
  if (lines.size() > kMaxSpellingLines) {
    found.list += '\n';
    found.list += texts::kSpellingMoreBefore;
    found.list += std::to_string(lines.size() - kMaxSpellingLines);
    found.list += texts::kSpellingMoreAfter;
  }
  return found;
}

void refuse(PlannerState& s, std::string_view text, std::string_view title) {
  s.ui.message(text, title, MessageIcon::Exclamation);
}

}  // namespace

void mae5data(PlannerState& s, const CheckRequest& request) {
  const std::array<SeasonIndex, 4> asked = pastSeasons(request.season);
  std::vector<PastSeason> read;
  for (std::size_t i = 0; i < asked.size(); ++i) {
    std::optional<PastSeason> past =
        checkPastSeason(s, request, asked[i], i == 0, i + 1 == asked.size());
    if (!past) return;
    read.push_back(std::move(*past));
  }
  const Uncompared uncompared = otherSpellings(request, read);
  if (forBeds(request)) {
    syougaiunemsg(s, uncompared);
  } else {
    syougaimsg(s, uncompared);
  }
}

void checkContinuousCropping(PlannerState& s) {
  s.board.delsyougai();
  const SeasonIndex selected = s.board.selectedSeason();
  if (selected == kNoSeason) return refuse(s, texts::kEnterSeason, texts::kEnterSeasonTitle);
  if (!s.board.vegetable().text().empty()) {
    return refuse(s, texts::kClearVegetable, texts::kClearVegetableTitle);
  }
  if (!isCheckable(selected)) {
    s.board.sikibetu();
    return refuse(s, texts::kNoPastForCheck, texts::kNoPastForCheckTitle);
  }
  CheckRequest request{CheckRequest::Mode::Cropping, selected, {}, {}};
  for (PlotIndex p = 0; p < kPlotCount; ++p) request.plan[slot(p)] = s.board.plot(p).crop;
  mae5data(s, request);
}

void checkObstacleBeds(PlannerState& s) {
  s.board.delsyougai();
  const SeasonIndex selected = s.board.selectedSeason();
  if (selected == kNoSeason) return refuse(s, texts::kEnterSeason, texts::kEnterSeasonTitle);
  if (s.board.vegetable().index() == Selection::kNone) {
    return refuse(s, texts::kChooseVegetable, texts::kChooseVegetableTitle);
  }
  if (!isCheckable(selected)) return refuse(s, texts::kNoPastForBeds, texts::kNoPastForBedsTitle);
  mae5data(s, {CheckRequest::Mode::Beds, selected, {}, s.board.vegetable().text()});
}

}  // namespace unenowa
