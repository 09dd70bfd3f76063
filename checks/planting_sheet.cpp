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
#include "domain/utf8.h"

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
std::string choiceProblems(const std::array<SeasonIndex, 4>& needed,
                           const std::vector<SheetFile>& files) {
  std::string missing;
  std::string doubled;
  std::size_t listed = 0;
  for (SeasonIndex m : needed) {
    std::vector<const SheetFile*> named;
    for (const SheetFile& file : files) {
      if (file.season == m) named.push_back(&file);
    }
    if (named.empty()) {
      missing += '\n';
      missing += texts::kSheetBullet;
      missing += seasonName(m);
    } else if (named.size() > 1) {
      if (!doubled.empty()) doubled += "\n\n";
      doubled += quoted(seasonName(m));
      doubled += texts::kSheetDoubledMiddle;
      // A dozen files in all, however many seasons are doubled: a box as
      // tall as 300 names has its OK button off the screen.
      std::size_t left = named.size();
      for (const SheetFile* file : named) {
        if (listed == kListedAtMost) break;
        doubled += '\n';
        doubled += texts::kSheetBullet;
        doubled += file->path;
        ++listed;
        --left;
      }
      if (left > 0) {
        doubled += '\n';
        doubled += texts::kSheetBullet;
        doubled += moreFilesLine(left);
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

void appendFileLine(std::string& text, std::string_view label, const SheetFile& file) {
  text += label;
  text += seasonName(file.season);
  text += texts::kSheetFileSeparator;
  text += escapedForLine(file.path);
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
    const bool seen = std::any_of(files.begin(), files.end(),
                                  [&](const SheetFile& file) { return file.path == path; });
    if (seen) continue;
    std::optional<SeasonRecord> record = readSeasonFile(s, path, texts::kSheetStopped);
    if (!record) return std::nullopt;
    files.push_back({path, record->season});
    records.push_back(std::move(*record));
  }
  const std::array<SeasonIndex, 4> needed = pastSeasons(season);
  if (std::string problems = choiceProblems(needed, files); !problems.empty()) {
    refuse(s, problems + std::string(texts::kSheetChooseAgain));
    return std::nullopt;
  }
  std::array<SheetFile, 4> used;
  std::vector<SheetFile> unused;
  for (std::size_t i = 0; i < files.size(); ++i) {
    const auto step = std::find(needed.begin(), needed.end(), files[i].season);
    if (step == needed.end()) {
      unused.push_back(files[i]);
      continue;
    }
    used[static_cast<std::size_t>(step - needed.begin())] = files[i];
    takeSeason(s, std::move(records[i]));
  }
  return plantingSheet(s.tables, season, used, std::move(unused));
}

std::string forbiddenText(const ForbiddenCrop& crop) {
  std::string text(crop.crop);
  text += texts::kSheetReasonOpen;
  for (std::size_t i = 0; i < crop.reasons.size(); ++i) {
    if (i > 0) text += texts::kSheetReasonSeparator;
    text += seasonName(crop.reasons[i].season);
    text += texts::kMarkReasonSeparator;
    text += escapedForLine(crop.reasons[i].pastCrop);
  }
  text += texts::kSheetReasonClose;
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
      spellings += uncomparedLine(spelling.season, false, window.plot,
                                  escapedForLine(spelling.text), spelling.listName);
      spellings += '\n';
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
