// The planting sheet: choosing its files, working it out and writing it as text.
#include "checks/planting_sheet.h"

#include <algorithm>
#include <map>
#include <utility>

#include "board/season_file.h"
#include "board/season_messages.h"
#include "checks/injury_checks.h"
#include "domain/crops.h"
#include "domain/sentence.h"
#include "domain/spellings.h"
#include "domain/texts.h"
#include "domain/utf8.h"
#include "files/file_error.h"
#include "files/file_read.h"

namespace unenowa {
namespace {

// Every refusal of the sheet goes through s.ui, so when remakePlantingSheet builds a sheet with
// QuietUiServices, the refusal text is collected in QuietUiServices::told instead of being shown
// in a box.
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
  std::vector<PastFile> plans;  // files of the planned season itself
  // Files set aside. The sheet lists them with their reason, in the order they were chosen.
  std::vector<UnusedFile> unused;
  // Only the refusal for a missing season lists these, because one of them may be the file of that
  // season.
  std::vector<Unreadable> unreadable;
};

// Sorts one chosen file in. A damaged file of a past season cannot be set
// aside, for it may be the newer one: the gardener is told why it cannot be
// read and false is returned.
bool sortFile(PlannerState& s, SeasonIndex planned, const std::array<SeasonIndex, 4>& needed,
              const std::string& path, Sorted& sorted) {
  // The planned season counts as needed here. A damaged file of the plan therefore stops the
  // sheet, just as a damaged file of a past season does.
  auto isNeeded = [&](SeasonIndex m) {
    return m == planned || std::find(needed.begin(), needed.end(), m) != needed.end();
  };
  std::string bytes;
  // A nonzero error_code means the read failed. Such a file is set aside and true is returned, so
  // the remaining files are still sorted. Only faults other than size, kind or folder get a reason
  // in `unreadable`.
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
    // This is tested before isNeeded, because isNeeded also accepts the planned season.
    if (record->season == planned) {
      sorted.plans.push_back({path, std::move(*record)});
    } else if (isNeeded(record->season)) {
      sorted.past.push_back({path, std::move(*record)});
    } else {
      sorted.unused.push_back({path, UnusedFile::Why::OtherSeason, record->season});
    }
    return true;
  }
  // The file did not parse. Its first line decides what happens. With no season named there, it is
  // no season file. If it names a season the sheet does not need, it is set aside. If it names a
  // needed season, the parse error is shown with kSheetStopped and the whole sheet stops.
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
  // Callers pass only files whose crops differ. Both paths are listed, but only the first plot in
  // plot order that differs is quoted, because the loop breaks there.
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

// Works out one plot's row. The four past texts are copied, and lookalike spellings are noted.
// Each crop of injuryCrops(), in that order, then lands in exactly one list. It goes to forbidden
// when an exact past text rules it out, to undecided when only a lookalike's list name would, and
// to allowed otherwise.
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
      // A crop already forbidden by an exact text is not listed as undecided as well, even if a
      // lookalike in the same plot would also forbid it.
      continue;
    }
    // The same rule over the listed name a text spells another way: what the
    // obstacle-bed check would mark once the file is mended.
    UndecidedCrop undecided{crop, {}};
    // Example: a past text spelling listed crop L another way, where L rules out crop X. X then
    // goes to undecided, with that spelling as its reason, instead of to allowed.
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

// A used file's line names its season, while an unused file's line (the overload below) names its
// reason. Paths go through escapedForLine, like every free text the sheet writes.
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
  // For a crop with reasons (s1, r1) and (s2, r2), this writes crop, open, s1, mark separator, r1,
  // reason separator, s2, mark separator, r2, close. reasonText picks which field of a reason is
  // shown.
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

// Joins the crops with kSheetCropSeparator. An empty list writes nothing, so the column between
// its tabs stays empty.
template <typename Crop>
void appendCrops(std::string& text, const std::vector<Crop>& crops,
                 std::string (*cropText)(const Crop&)) {
  for (std::size_t i = 0; i < crops.size(); ++i) {
    if (i > 0) text += texts::kSheetCropSeparator;
    text += cropText(crops[i]);
  }
}

// A season file read without a word to anyone; nothing where it is none.
std::optional<SeasonRecord> quietRead(const std::string& path) {
  // Any read fault or parse error gives nothing, without a message. This is used only to learn
  // which season a file holds.
  std::string bytes;
  if (readWholeFile(path, kMaxSeasonFileSize, bytes)) return std::nullopt;
  auto parsed = parseSeasonFile(bytes);
  if (auto* record = std::get_if<SeasonRecord>(&parsed)) return std::move(*record);
  return std::nullopt;
}

// Services that only keep what the gardener would have been told, for a
// sheet made again while no one asked: its problems show in the window, not
// in a box.
class QuietUiServices final : public NoOneToAskUiServices {
 public:
  // Collects every message in order, separated by a blank line. The title and icon are dropped.
  void message(std::string_view text, std::string_view, MessageIcon) override {
    if (!told.empty()) told += "\n\n";
    told += text;
  }

  std::string told;
};

}  // namespace

// A pure step: one row per plot, placed at slot(p), from the four chosen columns. No file is read
// and no one is asked.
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

// Refuses an unset or uncheckable season, then sorts every file. After that it refuses two
// differing versions of a season, then a missing season, and only then builds the sheet. `going`
// is asked before each file as (i, total) and once more as (total, total). A false answer abandons
// the sheet without a message.
std::optional<PlantingSheet> makePlantingSheet(PlannerState& s, SeasonIndex season,
                                               std::span<const std::string> paths,
                                               const SheetProgress& going) {
  if (!isSeason(season)) {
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
  // This holds views into `paths`, which outlives the function. The first place a path was chosen
  // later fixes the order of the unused files.
  std::vector<std::string_view> seen;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    if (going && !going(i, paths.size())) return std::nullopt;
    const std::string& path = paths[i];
    // A path chosen twice is read once.
    if (std::find(seen.begin(), seen.end(), path) != seen.end()) continue;
    seen.push_back(path);
    if (!sortFile(s, season, needed, path, sorted)) return std::nullopt;
  }
  if (going && !going(paths.size(), paths.size())) return std::nullopt;

  std::string missing;
  std::string differ;
  std::array<const PastFile*, 4> chosen{};
  // For each needed season, the first file read is the one used. A later file with identical crops
  // is set aside as a Copy. A differing one records only the first difference found across all
  // seasons.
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
    // Missing seasons are gathered as a bullet list for a single refusal.
    if (chosen[i] == nullptr) {
      missing += '\n';
      missing += texts::kSheetBullet;
      missing += seasonName(needed[i]);
    }
  }
  // The plan, like a past season, may come in copies but not in two versions.
  const PastFile* plan = nullptr;
  for (const PastFile& file : sorted.plans) {
    if (plan == nullptr) {
      plan = &file;
    } else if (file.record.crops == plan->record.crops) {
      sorted.unused.push_back({file.path, UnusedFile::Why::Copy, season});
    } else if (differ.empty()) {
      differ = differing(season, *plan, file);
    }
  }
  // Two versions are refused before missing seasons are checked, so this refusal comes first even
  // when a season is also missing.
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
  // Every chosen[i] is set here, since no season was missing.
  std::array<SheetFile, 4> used;
  std::array<SeasonColumn, 4> records;
  for (std::size_t i = 0; i < needed.size(); ++i) {
    used[i] = {chosen[i]->path, needed[i]};
    records[i] = chosen[i]->record.crops;
  }
  PlantingSheet sheet = plantingSheet(season, used, records, std::move(sorted.unused));
  // The plan is checked only when a file of the planned season was among those chosen.
  if (plan) sheet.plan = sheetPlan(sheet, {plan->path, season}, plan->record.crops);
  return sheet;
}

// The past seasons are rebuilt from the sheet's own rows, so the plan is compared with exactly the
// texts the sheet shows. The verdict is Injury when any window has a reason. Otherwise it is
// NoInjuryElsewhere when any planned text or past text is a lookalike, and NoInjury when there is
// none.
SheetPlan sheetPlan(const PlantingSheet& sheet, SheetFile file, const SeasonColumn& crops) {
  // The past seasons as the sheet's rows hold them, one window each.
  std::array<PastSeason, 4> past;
  for (std::size_t i = 0; i < past.size(); ++i) {
    past[i].season = sheet.used[i].season;
    for (PlotIndex p = 0; p < kPlotCount; ++p) past[i].crops[slot(p)] = sheet.rows[slot(p)].past[i];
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
                 : uncompared ? PlanVerdict::NoInjuryElsewhere
                              : PlanVerdict::NoInjury;
  return plan;
}

// Rebuilds the sheet from its own files, in the order used, plan, unused. New files count only
// when they hold the planned season. No box is shown, and a failure comes back as `problem`
// instead of a sheet.
SheetRemake remakePlantingSheet(const PlantingSheet& last, std::span<const std::string> added,
                                const SheetProgress& going) {
  QuietUiServices quiet;
  PlannerState s(quiet);
  SheetRemake remade;
  std::vector<std::string> paths;
  for (const SheetFile& file : last.used) paths.push_back(file.path);
  if (last.plan) paths.push_back(last.plan->file.path);
  for (const UnusedFile& file : last.unused) paths.push_back(file.path);
  auto listed = [&](const std::string& path) {
    return std::find(paths.begin(), paths.end(), path) != paths.end();
  };
  // A new file of the planned season is the plan the gardener saved last: it
  // takes the old plan's place. Other new files are none of the sheet's.
  std::optional<std::string> newPlan;
  bool stopped = false;
  // Once `going` answers false, `stopped` latches. Every later call then answers false, including
  // the calls made inside makePlantingSheet.
  const auto goOn = [&](std::size_t read, std::size_t total) {
    stopped = stopped || (going && !going(read, total));
    return !stopped;
  };
  for (std::size_t i = 0; i < added.size(); ++i) {
    if (!goOn(i, added.size())) return {};
    const std::string& path = added[i];
    // Files the sheet already lists are skipped. Of the new files of the planned season, the last
    // one in `added` wins.
    if (listed(path)) continue;
    const std::optional<SeasonRecord> record = quietRead(path);
    if (record && record->season == last.season) newPlan = path;
  }
  if (newPlan) {
    if (last.plan) std::erase(paths, last.plan->file.path);
    paths.push_back(*newPlan);
  }
  // A past season's file or the plan now holding another season would drop
  // out of the sheet without a word.
  std::vector<SheetFile> kept(last.used.begin(), last.used.end());
  if (last.plan && !newPlan) kept.push_back(last.plan->file);
  for (const SheetFile& file : kept) {
    const std::optional<SeasonRecord> record = quietRead(file.path);
    if (record && record->season != file.season) {
      remade.problem = sentence(texts::kSheetSeasonChanged, {{"path", file.path},
                                                             {"now", seasonName(record->season)},
                                                             {"before", seasonName(file.season)}}) +
                       std::string(texts::kSheetFollowStopped);
      return remade;
    }
  }
  remade.sheet = makePlantingSheet(s, last.season, paths, goOn);
  // A stop during makePlantingSheet also returns an empty result, not the refusal that the stop
  // may have caused.
  if (stopped) return {};
  if (!remade.sheet) {
    // What the window does now, in place of what to choose again.
    remade.problem = quiet.told;
    for (std::string_view closing :
         {texts::kSheetStopped, texts::kSheetChooseAgain, texts::kSheetOnePerSeason}) {
      if (remade.problem.ends_with(closing)) {
        remade.problem.resize(remade.problem.size() - closing.size());
        break;
      }
    }
    remade.problem += texts::kSheetFollowStopped;
    return remade;
  }
  // The plan that can no longer be read is listed as unused: say so instead.
  const std::string planPath = newPlan ? *newPlan : last.plan ? last.plan->file.path : "";
  if (!planPath.empty() && (!remade.sheet->plan || remade.sheet->plan->file.path != planPath)) {
    std::string why;
    for (const UnusedFile& file : remade.sheet->unused) {
      if (file.path == planPath) why = unusedReason(file);
    }
    remade.sheet.reset();
    remade.problem = quoted(planPath) + std::string(texts::kSheetPlanUnreadable) + why +
                     std::string(texts::kSheetPlanUnreadableEnd) +
                     std::string(texts::kSheetFollowStopped);
  }
  return remade;
}

// Forbidden reasons quote the past crop text, while undecided reasons quote the lookalike spelling
// itself.
std::string forbiddenText(const ForbiddenCrop& crop) {
  return withReasons(crop,
                     [](const SheetReason& reason) { return escapedForLine(reason.pastCrop); });
}

std::string undecidedText(const UndecidedCrop& crop) {
  return withReasons(crop,
                     [](const SheetSpelling& spelling) { return escapedForLine(spelling.text); });
}

// Only OtherSeason and Copy add a season in brackets. For the other two reasons the file's season
// is not shown.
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

std::string planReasonsText(const PlanWindow& window) {
  std::string text;
  for (const SheetReason& reason : window.reasons) {
    if (!text.empty()) text += texts::kSheetReasonSeparator;
    text += markReason(reason.season, reason.pastCrop);
  }
  return text;
}

// Empty when the sheet has no plan. The uncompared lines list the plan's own lookalike texts
// first, then each used season's, in the order of `used`, scanning every row. `count` counts these
// lines.
std::string planVerdictText(const PlantingSheet& sheet) {
  if (!sheet.plan) return {};
  const SheetPlan& plan = *sheet.plan;
  // What 連作障害チェック could not compare: the plan's texts first, then each
  // past season's, oldest first.
  std::string uncompared;
  std::size_t count = 0;
  for (const PlanWindow& window : plan.windows) {
    if (!window.listName) continue;
    uncompared += '\n';
    uncompared +=
        uncomparedLine(sheet.season, false, window.plot, window.planned, *window.listName);
    ++count;
  }
  for (const SheetFile& file : sheet.used) {
    for (const SheetRow& row : sheet.rows) {
      for (const SheetSpelling& spelling : row.otherSpellings) {
        if (spelling.season != file.season) continue;
        uncompared += '\n';
        uncompared +=
            uncomparedLine(spelling.season, false, row.plot, spelling.text, spelling.listName);
        ++count;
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
      // An injury verdict adds the spelling section only when some text was uncompared.
      if (count > 0) {
        text += '\n';
        text += texts::kSpellingIntro;
        text += uncompared;
      }
      break;
    }
    case PlanVerdict::NoInjuryElsewhere:
      text = texts::kUncomparedCountBefore;
      text += std::to_string(count);
      text += texts::kUncomparedCountAfter;
      text += texts::kNoInjuryElsewhere;
      text += uncompared;
      break;
    case PlanVerdict::NoInjury:
      text = texts::kNoInjury;
      break;
  }
  return text;
}

// The layout is: a heading, the rule note, the used and unused files, then the plan file with its
// verdict. After that comes one tab-separated row per plot (name, forbidden, undecided), one line
// per non-empty planned window, and last the spellings that were gathered while the rows were
// written.
std::string sheetText(const PlantingSheet& sheet) {
  std::string text(seasonName(sheet.season));
  text += texts::kSheetHeadingAfter;
  text += '\n';
  text += texts::kSheetRuleNote;
  text += '\n';
  for (const SheetFile& file : sheet.used) appendFileLine(text, file);
  for (const UnusedFile& file : sheet.unused) appendFileLine(text, file);
  if (sheet.plan) {
    text += texts::kSheetPlanFile;
    text += seasonName(sheet.plan->file.season);
    text += texts::kSheetFileSeparator;
    text += escapedForLine(sheet.plan->file.path);
    text += '\n';
    // Line by line, so that a crop text in the list cannot start a line.
    const std::string all = planVerdictText(sheet);
    std::string lines(texts::kSheetPlanCheck);
    std::size_t start = 0;
    // The loop runs while start <= size, so a trailing newline yields a final empty line. For
    // example, "a\nb" gives "a" and "b", and an empty verdict gives one empty line after
    // kSheetPlanCheck.
    while (start <= all.size()) {
      const std::size_t end = std::min(all.find('\n', start), all.size());
      if (start > 0) lines += '\n';
      lines += escapedForLine(std::string_view(all).substr(start, end - start));
      start = end + 1;
    }
    text += lines;
    text += '\n';
  }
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
  if (sheet.plan) {
    for (const PlanWindow& window : sheet.plan->windows) {
      // Windows with nothing planned get no plan line.
      if (window.planned.empty()) continue;
      text += texts::kSheetPlanLine;
      text += '\t';
      text += plotName(window.plot);
      text += '\t';
      text += escapedForLine(window.planned);
      text += '\t';
      for (std::size_t i = 0; i < window.reasons.size(); ++i) {
        if (i > 0) text += texts::kSheetReasonSeparator;
        text += markReason(window.reasons[i].season, escapedForLine(window.reasons[i].pastCrop));
      }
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
