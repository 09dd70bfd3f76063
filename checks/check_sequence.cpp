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

bool vegetableChosen(const PlannerState& s) {
  return s.board.vegetable().index() != Selection::kNone;
}

std::string_view checkTitle(const PlannerState& s) {
  return vegetableChosen(s) ? texts::kPromptBedsTitle : texts::kPromptCheckTitle;
}

// Opens the dialog until the gardener picks the file of season m or cancels.
// A file of another season is read but not used: the gardener is told which
// season it holds and asked again. Nothing when the dialog was cancelled or
// the file could not be read.
std::optional<SeasonRecord> choosePastSeason(PlannerState& s, SeasonIndex m) {
  for (;;) {
    FileOpen(s);
    if (s.tables.fname.empty()) return std::nullopt;
    std::optional<SeasonRecord> record = readSeasonFile(
        s, s.tables.fname, vegetableChosen(s) ? texts::kBedCheckStopped : texts::kCheckStopped);
    if (!record || record->season == m) return record;
    std::string message(texts::kWrongSeasonBefore);
    message += quoted(seasonName(record->season));
    message += texts::kWrongSeasonMiddle;
    message += quoted(seasonName(m));
    message += texts::kWrongSeasonEnd;
    s.ui.message(message, checkTitle(s), MessageIcon::Exclamation);
  }
}

// One step of the sequence: asks for season m's file, reads it and checks it,
// the last with the most-recent-season rules. False when the sequence must
// end (cancelled, or the file could not be read).
bool checkPastSeason(PlannerState& s, SeasonIndex m, bool first, bool last) {
  std::string prompt(first ? texts::kPromptFirst : texts::kPromptNext);
  prompt += seasonName(m);
  prompt += texts::kPromptSuffix;
  s.ui.message(prompt, checkTitle(s), MessageIcon::Information);
  std::optional<SeasonRecord> record = choosePastSeason(s, m);
  if (!record) return false;
  takeSeason(s, std::move(*record));
  if (vegetableChosen(s)) {
    chkune(s);
  } else if (last) {
    chkrensaku0(s);
  } else {
    chkrensaku(s);
  }
  return true;
}

// The texts the check compared that are not list names but spell one another
// way, each with its season and planting window, one line each: at most
// kMaxSpellingLines, then how many more. The checks compare names exactly, so
// these took part in nothing. The obstacle-bed check reads no plan, and of the
// past texts it lists only those whose listed crop would forbid the chosen
// vegetable: the others could not have changed its verdict.
Uncompared otherSpellings(const PlannerState& s, std::span<const SeasonIndex> pastSeasons) {
  Uncompared found;
  std::vector<std::string> lines;
  auto collect = [&](SeasonIndex season, const SeasonColumn& crops, bool onScreen) {
    for (PlotIndex p = 0; p < kPlotCount; ++p) {
      const std::string& crop = crops[slot(p)];
      const std::optional<std::string_view> name = lookalikeCrop(crop);
      if (!name) continue;
      if (vegetableChosen(s) && !unsuitableBed(s.board.vegetable().text(), *name)) continue;
      lines.push_back(uncomparedLine(season, onScreen, p, crop, *name));
      (onScreen ? found.onScreen : found.inFiles) = true;
    }
  };
  if (!vegetableChosen(s)) {
    SeasonColumn plan;
    for (PlotIndex p = 0; p < kPlotCount; ++p) {
      plan[slot(p)] = s.tables.plandata(p, s.tables.jikkounendo);
    }
    collect(s.tables.jikkounendo, plan, true);
  }
  for (SeasonIndex m : pastSeasons) collect(m, s.tables.kakodataColumn(m), false);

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

void mae5data(PlannerState& s) {
  const auto steps = pastSeasons(s.board.season().index());
  s.tables.mae4nendo = steps[0];
  s.tables.mae3nendo = steps[1];
  s.tables.mae2nendo = steps[2];
  s.tables.mae1nendo = steps[3];
  const std::array asked{s.tables.mae4nendo, s.tables.mae3nendo, s.tables.mae2nendo,
                         s.tables.mae1nendo};
  for (std::size_t i = 0; i < asked.size(); ++i) {
    if (!checkPastSeason(s, asked[i], i == 0, i + 1 == asked.size())) return;
  }
  const Uncompared uncompared = otherSpellings(s, asked);
  if (vegetableChosen(s)) {
    syougaiunemsg(s, uncompared);
  } else {
    syougaimsg(s, uncompared);
  }
}

void checkContinuousCropping(PlannerState& s) {
  s.board.delsyougai();
  const SeasonIndex selected = s.board.season().index();
  if (selected == kNoSeason) return refuse(s, texts::kEnterSeason, texts::kEnterSeasonTitle);
  if (!s.board.vegetable().text().empty()) {
    return refuse(s, texts::kClearVegetable, texts::kClearVegetableTitle);
  }
  s.tables.snapshotPlan(s.board, selected);
  if (!isCheckable(selected)) {
    s.board.sikibetu();
    return refuse(s, texts::kNoPastForCheck, texts::kNoPastForCheckTitle);
  }
  mae5data(s);
}

void checkObstacleBeds(PlannerState& s) {
  s.board.delsyougai();
  const SeasonIndex selected = s.board.season().index();
  if (selected == kNoSeason) return refuse(s, texts::kEnterSeason, texts::kEnterSeasonTitle);
  if (!vegetableChosen(s)) {
    return refuse(s, texts::kChooseVegetable, texts::kChooseVegetableTitle);
  }
  if (!isCheckable(selected)) return refuse(s, texts::kNoPastForBeds, texts::kNoPastForBedsTitle);
  mae5data(s);
}

}  // namespace unenowa
