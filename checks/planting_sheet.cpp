// The planting sheet: choosing its files, working it out and writing it as text.
#include "checks/planting_sheet.h"

#include <algorithm>
#include <map>
#include <utility>

#include "board/season_file.h"
#include "board/season_messages.h"
#include "checks/injury_checks.h"
#include "domain/crops.h"
#include "domain/spellings.h"
#include "domain/texts.h"

namespace unenowa {
namespace {

// Three planting windows lie on each bed: six beds across, top to bottom,
// then five upright, left to right.
constexpr PlotIndex kPlotsPerBed = 3;
constexpr int kBedsAcross = 6;

void refuse(PlannerState& s, const std::string& message) {
  s.ui.message(message, texts::kSheetTitle, MessageIcon::Exclamation);
}

// What is wrong with the files chosen for the four past seasons: the seasons
// no file names and those more than one names, with their files. Empty when
// each past season has exactly one file.
// The planned season may have no file, but not two.
std::string choiceProblems(SeasonIndex planned, const std::array<SeasonIndex, 4>& needed,
                           const std::vector<SheetFile>& files) {
  std::string missing;
  std::string doubled;
  std::vector<SeasonIndex> seasons(needed.begin(), needed.end());
  seasons.push_back(planned);
  for (SeasonIndex m : seasons) {
    std::vector<const SheetFile*> named;
    for (const SheetFile& file : files) {
      if (file.season == m) named.push_back(&file);
    }
    if (named.empty()) {
      if (m == planned) continue;
      missing += '\n';
      missing += texts::kSheetBullet;
      missing += seasonName(m);
    } else if (named.size() > 1) {
      if (!doubled.empty()) doubled += "\n\n";
      doubled += quoted(seasonName(m));
      doubled += texts::kSheetDoubledMiddle;
      for (const SheetFile* file : named) {
        doubled += '\n';
        doubled += texts::kSheetBullet;
        doubled += file->path;
      }
    }
  }
  std::string problems;
  if (!missing.empty()) {
    problems += texts::kSheetMissingIntro;
    problems += missing;
  }
  if (!doubled.empty()) {
    if (!problems.empty()) problems += "\n\n";
    problems += doubled;
  }
  return problems;
}

SheetRow sheetRow(const SeasonTables& tables, const std::array<SheetFile, 4>& used, PlotIndex p) {
  SheetRow window;
  window.plot = p;
  for (std::size_t i = 0; i < used.size(); ++i) {
    const SeasonIndex m = used[i].season;
    window.past[i] = tables.kakodata(p, m);
    if (const auto name = lookalikeCrop(window.past[i])) {
      window.otherSpellings.push_back({m, window.past[i], *name});
    }
  }
  for (std::string_view crop : injuryCrops()) {
    ForbiddenCrop forbidden{crop, {}};
    for (std::size_t i = 0; i < used.size(); ++i) {
      if (unsuitableBed(crop, window.past[i])) {
        forbidden.reasons.push_back({used[i].season, window.past[i]});
      }
    }
    if (forbidden.reasons.empty()) {
      window.allowed.push_back(crop);
    } else {
      window.forbidden.push_back(std::move(forbidden));
    }
  }
  return window;
}

bool listed(const std::vector<SheetFile>& files, const std::string& path) {
  return std::any_of(files.begin(), files.end(),
                     [&](const SheetFile& file) { return file.path == path; });
}

// Services that only keep what the gardener would have been told, for a
// sheet made again while no one asked: its problems show in the window, not
// in a box.
class QuietUiServices final : public UiServices {
 public:
  void message(std::string_view text, std::string_view, MessageIcon) override {
    if (!told.empty()) told += "\n\n";
    told += text;
  }
  using UiServices::askYesNo;
  bool askYesNo(std::string_view, std::string_view, YesNoDefault) override { return false; }
  std::string chooseOpenFile(std::string_view, const FileFilters&) override { return {}; }
  std::vector<std::string> chooseOpenFiles(std::string_view, const FileFilters&) override {
    return {};
  }
  std::string chooseSaveFile(std::string_view, const FileFilters&) override { return {}; }
  std::string choosePdfFile(std::string_view, const FileFilters&, PrintableWindow,
                            std::string_view) override {
    return {};
  }
  void beep() override {}
  void printWindow(PrintableWindow, std::string_view) override {}
  std::string today() override { return {}; }

  std::string told;
};

// The sheet of `season` from files already read, `records[i]` from `files[i]`.
std::optional<PlantingSheet> sheetFromRecords(PlannerState& s, SeasonIndex season,
                                              const std::vector<SheetFile>& files,
                                              std::vector<SeasonRecord>& records) {
  const std::array<SeasonIndex, 4> needed = pastSeasons(season);
  if (std::string problems = choiceProblems(season, needed, files); !problems.empty()) {
    refuse(s, problems + std::string(texts::kSheetChooseAgain));
    return std::nullopt;
  }
  std::array<SheetFile, 4> used;
  std::vector<SheetFile> unused;
  std::optional<std::size_t> plan;
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (files[i].season == season) {
      plan = i;
      continue;
    }
    const auto step = std::find(needed.begin(), needed.end(), files[i].season);
    if (step == needed.end()) {
      unused.push_back(files[i]);
      continue;
    }
    used[static_cast<std::size_t>(step - needed.begin())] = files[i];
    takeSeason(s, std::move(records[i]));
  }
  PlantingSheet sheet = plantingSheet(s.tables, season, used, std::move(unused));
  if (plan) sheet.plan = sheetPlan(sheet, s.tables, files[*plan], records[*plan].crops);
  return sheet;
}

void appendFileLine(std::string& text, std::string_view label, const SheetFile& file) {
  text += label;
  text += seasonName(file.season);
  text += texts::kSheetFileSeparator;
  text += file.path;
  text += '\n';
}

}  // namespace

SeasonIndex seasonByName(std::string_view name) {
  const auto names = seasonNames();
  const auto found = std::find(names.begin(), names.end(), name);
  return found == names.end() ? kNoSeason : static_cast<SeasonIndex>(found - names.begin());
}

std::string bedName(PlotIndex p) {
  const int bed = p / kPlotsPerBed;
  const bool across = bed < kBedsAcross;
  std::string name(across ? texts::kSheetBedTop : texts::kSheetBedLeft);
  name += std::to_string(across ? bed + 1 : bed - kBedsAcross + 1);
  name += across ? texts::kSheetBedAcross : texts::kSheetBedDown;
  return name;
}

PlantingSheet plantingSheet(const SeasonTables& tables, SeasonIndex season,
                            const std::array<SheetFile, 4>& used, std::vector<SheetFile> unused) {
  PlantingSheet sheet;
  sheet.season = season;
  sheet.used = used;
  sheet.unused = std::move(unused);
  for (PlotIndex p = 0; p < kPlotCount; ++p) {
    sheet.rows[static_cast<std::size_t>(p)] = sheetRow(tables, used, p);
  }
  return sheet;
}

std::optional<PlantingSheet> makePlantingSheet(PlannerState& s, SeasonIndex season,
                                               std::span<const std::string> paths) {
  if (season < 0 || season >= kSeasonCount) {
    refuse(s, std::string(texts::kEnterSeason));
    return std::nullopt;
  }
  if (!isCheckable(season)) {
    refuse(s, quoted(seasonName(season)) + std::string(texts::kSheetNoPast));
    return std::nullopt;
  }
  // Every file is read, and so checked, before any is taken into the tables.
  std::vector<SheetFile> files;
  std::vector<SeasonRecord> records;
  for (const std::string& path : paths) {
    if (listed(files, path)) continue;
    std::optional<SeasonRecord> record = readSeasonFile(s, path, texts::kSheetStopped);
    if (!record) return std::nullopt;
    files.push_back({path, record->season});
    records.push_back(std::move(*record));
  }
  return sheetFromRecords(s, season, files, records);
}

SheetRemake remakePlantingSheet(const PlantingSheet& last, std::span<const std::string> added) {
  QuietUiServices quiet;
  PlannerState s(quiet);
  SheetRemake remade;
  std::vector<SheetFile> files(last.used.begin(), last.used.end());
  if (last.plan) files.push_back(last.plan->file);
  files.insert(files.end(), last.unused.begin(), last.unused.end());
  // A new file of the planned season is the plan the gardener saved last:
  // it takes the old plan's place. Other new files are none of the sheet's.
  std::optional<std::pair<SheetFile, SeasonRecord>> newPlan;
  for (const std::string& path : added) {
    if (listed(files, path)) continue;
    std::optional<SeasonRecord> record = readSeasonFile(s, path, {});
    if (record && record->season == last.season) {
      newPlan.emplace(SheetFile{path, record->season}, std::move(*record));
    }
  }
  quiet.told.clear();
  if (newPlan && last.plan) {
    std::erase_if(files, [&](const SheetFile& file) { return file.path == last.plan->file.path; });
  }
  std::vector<SheetFile> read;
  std::vector<SeasonRecord> records;
  for (const SheetFile& file : files) {
    std::optional<SeasonRecord> record = readSeasonFile(s, file.path, texts::kSheetFollowStopped);
    if (!record) {
      remade.problem = quiet.told;
      return remade;
    }
    // A past season's file or the plan now holding another season: the sheet
    // it made would silently lose that season.
    const bool kept = std::any_of(last.used.begin(), last.used.end(),
                                  [&](const SheetFile& used) { return used.path == file.path; }) ||
                      (last.plan && last.plan->file.path == file.path);
    if (kept && record->season != file.season) {
      remade.problem =
          quoted(file.path) + std::string(texts::kHoldsSeasonBefore) +
          quoted(seasonName(record->season)) + std::string(texts::kSheetSeasonChangedMiddle) +
          quoted(seasonName(file.season)) + std::string(texts::kSheetSeasonChangedAfter) +
          std::string(texts::kSheetFollowStopped);
      return remade;
    }
    read.push_back({file.path, record->season});
    records.push_back(std::move(*record));
  }
  if (newPlan) {
    read.push_back(std::move(newPlan->first));
    records.push_back(std::move(newPlan->second));
  }
  quiet.told.clear();
  remade.sheet = sheetFromRecords(s, last.season, read, records);
  if (!remade.sheet) remade.problem = quiet.told;
  return remade;
}

SheetPlan sheetPlan(const PlantingSheet& sheet, const SeasonTables& tables, SheetFile file,
                    const SeasonColumn& crops) {
  std::array<PastSeason, 4> past;
  for (std::size_t i = 0; i < past.size(); ++i) {
    past[i] = {sheet.used[i].season, tables.kakodataColumn(sheet.used[i].season)};
  }
  const auto reasons = continuousCroppingReasons(sheet.season, crops, past);
  SheetPlan plan;
  plan.file = std::move(file);
  bool injured = false;
  bool uncompared = false;
  for (PlotIndex p = 0; p < kPlotCount; ++p) {
    PlanWindow& window = plan.windows[slot(p)];
    window.plot = p;
    window.planned = crops[slot(p)];
    window.listName = lookalikeCrop(window.planned);
    for (const MarkReason& reason : reasons[slot(p)]) {
      window.reasons.push_back({reason.season, reason.pastCrop});
    }
    injured = injured || !window.reasons.empty();
    uncompared = uncompared || window.listName || !sheet.rows[slot(p)].otherSpellings.empty();
  }
  plan.verdict = injured      ? PlanVerdict::Injury
                 : uncompared ? PlanVerdict::NoInjuryAmongCompared
                              : PlanVerdict::NoInjury;
  return plan;
}

std::string forbiddenText(const ForbiddenCrop& crop) {
  std::string text(crop.crop);
  text += texts::kSheetReasonOpen;
  for (std::size_t i = 0; i < crop.reasons.size(); ++i) {
    if (i > 0) text += texts::kSheetReasonSeparator;
    text += seasonName(crop.reasons[i].season);
    text += texts::kMarkReasonSeparator;
    text += crop.reasons[i].pastCrop;
  }
  text += texts::kSheetReasonClose;
  return text;
}

std::string planReasonsText(const PlanWindow& window) {
  std::string text;
  for (const SheetReason& reason : window.reasons) {
    if (!text.empty()) text += texts::kSheetReasonSeparator;
    text += markReason(reason.season, reason.pastCrop);
  }
  return text;
}

std::string planVerdictText(const PlantingSheet& sheet) {
  if (!sheet.plan) return {};
  const SheetPlan& plan = *sheet.plan;
  // What 連作障害チェック could not compare: the plan's texts first, then each
  // past season's, oldest first.
  std::string uncompared;
  for (const PlanWindow& window : plan.windows) {
    if (!window.listName) continue;
    uncompared += '\n';
    uncompared +=
        uncomparedLine(sheet.season, false, window.plot, window.planned, *window.listName);
  }
  for (const SheetFile& file : sheet.used) {
    for (const SheetRow& row : sheet.rows) {
      for (const SheetSpelling& spelling : row.otherSpellings) {
        if (spelling.season != file.season) continue;
        uncompared += '\n';
        uncompared +=
            uncomparedLine(spelling.season, false, row.plot, spelling.text, spelling.listName);
      }
    }
  }
  std::string text;
  switch (plan.verdict) {
    case PlanVerdict::Injury: {
      text = texts::kInjuryFound;
      text += '\n';
      text += texts::kSheetInjuredWindows;
      bool first = true;
      for (const PlanWindow& window : plan.windows) {
        if (window.reasons.empty()) continue;
        if (!first) text += texts::kSheetCropSeparator;
        first = false;
        text += plotName(window.plot);
      }
      if (!uncompared.empty()) {
        text += '\n';
        text += texts::kSpellingIntro;
        text += uncompared;
      }
      break;
    }
    case PlanVerdict::NoInjuryAmongCompared:
      text = texts::kNoInjuryAmongCompared;
      text += '\n';
      text += texts::kUncomparedBut;
      text += texts::kSpellingIntro;
      text += uncompared;
      break;
    case PlanVerdict::NoInjury:
      text = texts::kNoInjury;
      break;
  }
  return text;
}

std::string sheetText(const PlantingSheet& sheet) {
  std::string text(seasonName(sheet.season));
  text += texts::kSheetHeadingAfter;
  text += '\n';
  text += texts::kSheetRuleNote;
  text += '\n';
  for (const SheetFile& file : sheet.used) appendFileLine(text, texts::kSheetUsedFile, file);
  for (const SheetFile& file : sheet.unused) appendFileLine(text, texts::kSheetUnusedFile, file);
  if (sheet.plan) {
    appendFileLine(text, texts::kSheetPlanFile, sheet.plan->file);
    text += texts::kSheetPlanCheck;
    text += planVerdictText(sheet);
    text += '\n';
  }
  std::string spellings;
  for (const SheetRow& window : sheet.rows) {
    text += plotName(window.plot);
    text += '\t';
    for (std::size_t i = 0; i < window.forbidden.size(); ++i) {
      if (i > 0) text += texts::kSheetCropSeparator;
      text += forbiddenText(window.forbidden[i]);
    }
    text += '\n';
    for (const SheetSpelling& spelling : window.otherSpellings) {
      spellings +=
          uncomparedLine(spelling.season, false, window.plot, spelling.text, spelling.listName);
      spellings += '\n';
    }
  }
  if (sheet.plan) {
    for (const PlanWindow& window : sheet.plan->windows) {
      if (window.planned.empty()) continue;
      text += texts::kSheetPlanLine;
      text += '\t';
      text += plotName(window.plot);
      text += '\t';
      text += window.planned;
      text += '\t';
      text += planReasonsText(window);
      text += '\n';
    }
  }
  if (!spellings.empty()) {
    text += texts::kSheetSpellingIntro;
    text += '\n';
    text += spellings;
  }
  return text;
}

}  // namespace unenowa
