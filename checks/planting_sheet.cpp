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
#include "files/file_error.h"
#include "files/file_read.h"

namespace unenowa {
namespace {

void refuse(PlannerState& s, const std::string& message) {
  s.ui.message(message, texts::kSheetTitle, MessageIcon::Exclamation);
}

// A season file read whole, for one of the past seasons.
struct PastFile {
  std::string path;
  SeasonRecord record;
};

// A file that could not be read, and why in the gardener's words.
struct Unreadable {
  std::string path;
  std::string reason;
};

// What the chosen files came to: the readable files of the past seasons,
// and the files set aside.
struct Sorted {
  std::vector<PastFile> past;
  std::vector<UnusedFile> unused;
  std::vector<Unreadable> unreadable;
};

// Sorts one chosen file in. A damaged file of a past season cannot be set
// aside, for it may be the newer one: the gardener is told why it cannot be
// read and false is returned.
bool sortFile(PlannerState& s, const std::array<SeasonIndex, 4>& needed, const std::string& path,
              Sorted& sorted) {
  auto isNeeded = [&](SeasonIndex m) {
    return std::find(needed.begin(), needed.end(), m) != needed.end();
  };
  std::string bytes;
  if (const std::error_code error = readWholeFile(path, kMaxSeasonFileSize, bytes)) {
    // A folder, a device or a file this large holds no season.
    if (error == FileFault::TooLarge || error == FileFault::NotRegularFile ||
        error == std::errc::is_a_directory) {
      sorted.unused.push_back({path, UnusedFile::Why::NotSeasonFile});
    } else {
      sorted.unused.push_back({path, UnusedFile::Why::Unreadable});
      sorted.unreadable.push_back({path, fileErrorReason(error)});
    }
    return true;
  }
  auto parsed = parseSeasonFile(bytes);
  if (auto* record = std::get_if<SeasonRecord>(&parsed)) {
    if (isNeeded(record->season)) {
      sorted.past.push_back({path, std::move(*record)});
    } else {
      sorted.unused.push_back({path, UnusedFile::Why::OtherSeason, record->season});
    }
    return true;
  }
  const std::optional<SeasonIndex> meant = firstLineSeason(bytes);
  if (!meant) {
    sorted.unused.push_back({path, UnusedFile::Why::NotSeasonFile});
  } else if (!isNeeded(*meant)) {
    sorted.unused.push_back({path, UnusedFile::Why::OtherSeason, *meant});
  } else {
    s.ui.message(
        parseErrorMessage(path, std::get<ParseError>(parsed)) + std::string(texts::kSheetStopped),
        texts::kReadErrorTitle, MessageIcon::Error);
    return false;
  }
  return true;
}

// A crop text as the refusals quote it; an empty one is named as such.
std::string textShown(const std::string& crop) {
  return crop.empty() ? std::string(texts::kSheetEmptyText) : quoted(crop);
}

// Two files of season m that differ, from their first window that does.
std::string differing(SeasonIndex m, const PastFile& a, const PastFile& b) {
  std::string text = quoted(seasonName(m));
  text += texts::kSheetDifferMiddle;
  for (const PastFile* file : {&a, &b}) {
    text += '\n';
    text += texts::kSheetBullet;
    text += file->path;
  }
  for (PlotIndex p = 0; p < kPlotCount; ++p) {
    const std::string& first = a.record.crops[slot(p)];
    const std::string& second = b.record.crops[slot(p)];
    if (first == second) continue;
    text += '\n';
    text += plotName(p);
    text += texts::kSheetDifferPlaceAfter;
    text += textShown(first);
    text += texts::kSheetDifferAnd;
    text += textShown(second);
    text += texts::kSheetDifferEnd;
    break;
  }
  return text;
}

SheetRow sheetRow(const std::array<SheetFile, 4>& used, const std::array<SeasonColumn, 4>& records,
                  PlotIndex p) {
  SheetRow window;
  window.plot = p;
  for (std::size_t i = 0; i < used.size(); ++i) {
    const SeasonIndex m = used[i].season;
    window.past[i] = records[i][slot(p)];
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
    if (!forbidden.reasons.empty()) {
      window.forbidden.push_back(std::move(forbidden));
      continue;
    }
    // The same rule over the listed name a text spells another way: what the
    // obstacle-bed check would mark once the file is mended.
    UndecidedCrop undecided{crop, {}};
    for (const SheetSpelling& spelling : window.otherSpellings) {
      if (unsuitableBed(crop, spelling.listName)) undecided.reasons.push_back(spelling);
    }
    if (!undecided.reasons.empty()) {
      window.undecided.push_back(std::move(undecided));
    } else {
      window.allowed.push_back(crop);
    }
  }
  return window;
}

void appendFileLine(std::string& text, const SheetFile& file) {
  text += texts::kSheetUsedFile;
  text += seasonName(file.season);
  text += texts::kSheetFileSeparator;
  text += escapedForLine(file.path);
  text += '\n';
}

void appendFileLine(std::string& text, const UnusedFile& file) {
  text += texts::kSheetUnusedFile;
  text += unusedReason(file);
  text += texts::kSheetFileSeparator;
  text += escapedForLine(file.path);
  text += '\n';
}

// A list of crops, each with its reasons in parentheses.
template <typename Crop, typename Reason>
std::string withReasons(const Crop& crop, Reason reasonText) {
  std::string text(crop.crop);
  text += texts::kSheetReasonOpen;
  for (std::size_t i = 0; i < crop.reasons.size(); ++i) {
    if (i > 0) text += texts::kSheetReasonSeparator;
    text += seasonName(crop.reasons[i].season);
    text += texts::kMarkReasonSeparator;
    text += reasonText(crop.reasons[i]);
  }
  text += texts::kSheetReasonClose;
  return text;
}

template <typename Crop>
void appendCrops(std::string& text, const std::vector<Crop>& crops,
                 std::string (*cropText)(const Crop&)) {
  for (std::size_t i = 0; i < crops.size(); ++i) {
    if (i > 0) text += texts::kSheetCropSeparator;
    text += cropText(crops[i]);
  }
}

}  // namespace

PlantingSheet plantingSheet(SeasonIndex season, const std::array<SheetFile, 4>& used,
                            const std::array<SeasonColumn, 4>& records,
                            std::vector<UnusedFile> unused) {
  PlantingSheet sheet;
  sheet.season = season;
  sheet.used = used;
  sheet.unused = std::move(unused);
  for (PlotIndex p = 0; p < kPlotCount; ++p) sheet.rows[slot(p)] = sheetRow(used, records, p);
  return sheet;
}

std::optional<PlantingSheet> makePlantingSheet(PlannerState& s, SeasonIndex season,
                                               std::span<const std::string> paths) {
  if (season < 0 || season >= kSeasonCount) {
    refuse(s, std::string(texts::kSheetChooseSeason));
    return std::nullopt;
  }
  if (!isCheckable(season)) {
    refuse(s, quoted(seasonName(season)) + std::string(texts::kSheetNoPast));
    return std::nullopt;
  }
  // Every file is read, and so checked, before the sheet is worked out.
  const std::array<SeasonIndex, 4> needed = pastSeasons(season);
  Sorted sorted;
  std::vector<std::string_view> seen;
  for (const std::string& path : paths) {
    if (std::find(seen.begin(), seen.end(), path) != seen.end()) continue;
    seen.push_back(path);
    if (!sortFile(s, needed, path, sorted)) return std::nullopt;
  }

  std::string missing;
  std::string differ;
  std::array<const PastFile*, 4> chosen{};
  for (std::size_t i = 0; i < needed.size(); ++i) {
    for (const PastFile& file : sorted.past) {
      if (file.record.season != needed[i]) continue;
      if (chosen[i] == nullptr) {
        chosen[i] = &file;
      } else if (file.record.crops == chosen[i]->record.crops) {
        sorted.unused.push_back({file.path, UnusedFile::Why::Copy, needed[i]});
      } else if (differ.empty()) {
        differ = differing(needed[i], *chosen[i], file);
      }
    }
    if (chosen[i] == nullptr) {
      missing += '\n';
      missing += texts::kSheetBullet;
      missing += seasonName(needed[i]);
    }
  }
  if (!differ.empty()) {
    refuse(s, differ + std::string(texts::kSheetOnePerSeason));
    return std::nullopt;
  }
  if (!missing.empty()) {
    std::string message = std::string(texts::kSheetMissingIntro) + missing;
    if (!sorted.unreadable.empty()) {
      message += "\n\n";
      message += texts::kSheetUnreadableIntro;
      // A dozen, then how many more: the box stays on the screen.
      for (std::size_t i = 0; i < sorted.unreadable.size() && i < kListedAtMost; ++i) {
        message += '\n';
        message += texts::kSheetBullet;
        message += sorted.unreadable[i].path;
        message += texts::kSheetFileSeparator;
        message += sorted.unreadable[i].reason;
      }
      if (sorted.unreadable.size() > kListedAtMost) {
        message += '\n';
        message += texts::kSheetBullet;
        message += moreFilesLine(sorted.unreadable.size() - kListedAtMost);
      }
    }
    refuse(s, message + std::string(texts::kSheetChooseAgain));
    return std::nullopt;
  }
  // Copies are listed where they were chosen.
  std::stable_sort(sorted.unused.begin(), sorted.unused.end(),
                   [&](const UnusedFile& a, const UnusedFile& b) {
                     auto at = [&](const UnusedFile& f) {
                       return std::find(seen.begin(), seen.end(), f.path) - seen.begin();
                     };
                     return at(a) < at(b);
                   });
  std::array<SheetFile, 4> used;
  std::array<SeasonColumn, 4> records;
  for (std::size_t i = 0; i < needed.size(); ++i) {
    used[i] = {chosen[i]->path, needed[i]};
    records[i] = chosen[i]->record.crops;
  }
  return plantingSheet(season, used, records, std::move(sorted.unused));
}

std::string forbiddenText(const ForbiddenCrop& crop) {
  return withReasons(crop,
                     [](const SheetReason& reason) { return escapedForLine(reason.pastCrop); });
}

std::string undecidedText(const UndecidedCrop& crop) {
  return withReasons(crop,
                     [](const SheetSpelling& spelling) { return escapedForLine(spelling.text); });
}

std::string unusedReason(const UnusedFile& file) {
  std::string reason;
  switch (file.why) {
    case UnusedFile::Why::NotSeasonFile:
      return std::string(texts::kSheetNotSeasonFile);
    case UnusedFile::Why::Unreadable:
      return std::string(texts::kSheetUnreadable);
    case UnusedFile::Why::OtherSeason:
      reason = texts::kSheetOtherSeason;
      break;
    case UnusedFile::Why::Copy:
      reason = texts::kSheetCopy;
      break;
  }
  reason += texts::kSheetUnusedSeasonOpen;
  reason += seasonName(file.season);
  reason += texts::kSheetUnusedSeasonClose;
  return reason;
}

std::string sheetText(const PlantingSheet& sheet) {
  std::string text(seasonName(sheet.season));
  text += texts::kSheetHeadingAfter;
  text += '\n';
  text += texts::kSheetRuleNote;
  text += '\n';
  for (const SheetFile& file : sheet.used) appendFileLine(text, file);
  for (const UnusedFile& file : sheet.unused) appendFileLine(text, file);
  std::string spellings;
  for (const SheetRow& window : sheet.rows) {
    text += plotName(window.plot);
    text += '\t';
    appendCrops(text, window.forbidden, &forbiddenText);
    text += '\t';
    appendCrops(text, window.undecided, &undecidedText);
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
