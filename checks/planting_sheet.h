// The planting sheet (作付表): for every planting window, what grew there in
// the four seasons before the planned one and which injury-prone vegetables
// may not go there next, with the seasons and crops that forbid them. It asks
// the obstacle-bed check's own rule for each of the 18 vegetables, so a
// vegetable the sheet allows is never marked by that check over the same files.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "board/planner_state.h"
#include "domain/names.h"

namespace unenowa {

// A file the gardener chose and the season its first line names.
struct SheetFile {
  std::string path;
  SeasonIndex season = 0;
};

// A chosen file the sheet did not use, and why.
struct UnusedFile {
  enum class Why {
    NotSeasonFile,  // the reader does not take it as a season file
    OtherSeason,    // of a season other than the four past ones
    Copy,           // the same crops as the file used for its season
    Unreadable,     // it could not be read at all
  };
  std::string path;
  Why why = Why::NotSeasonFile;
  SeasonIndex season = kNoSeason;  // for OtherSeason and Copy
};

// One past season and crop that forbid a vegetable at a window.
struct SheetReason {
  SeasonIndex season = 0;
  std::string pastCrop;
};

struct ForbiddenCrop {
  std::string_view crop;
  std::vector<SheetReason> reasons;  // oldest season first
};

// A past crop text that spells a listed crop another way, and so was not compared.
struct SheetSpelling {
  SeasonIndex season = 0;
  std::string text;
  std::string_view listName;
};

// A vegetable the sheet cannot decide at a window: nothing compared forbids
// it, but a past text that spells a listed crop another way would if it were
// written as the list writes it.
struct UndecidedCrop {
  std::string_view crop;
  std::vector<SheetSpelling> reasons;  // oldest season first
};

struct SheetRow {
  PlotIndex plot = 0;
  std::array<std::string, 4> past;            // oldest season first
  std::vector<ForbiddenCrop> forbidden;       // in the vegetable list's order
  std::vector<UndecidedCrop> undecided;       // likewise
  std::vector<std::string_view> allowed;      // likewise
  std::vector<SheetSpelling> otherSpellings;  // oldest season first
};

// One planting window of the plan, the planned season's own file, and what
// 連作障害チェック says of it over the same four past files.
struct PlanWindow {
  PlotIndex plot = 0;
  std::string planned;
  std::vector<SheetReason> reasons;          // oldest season first; none: not marked
  std::optional<std::string_view> listName;  // the list name `planned` spells another way
};

// The plan's verdict in 連作障害チェック's words: injury, none, or none but
// for the names that could not be compared.
enum class PlanVerdict { Injury, NoInjury, NoInjuryElsewhere };

struct SheetPlan {
  SheetFile file;
  std::array<PlanWindow, kPlotCount> windows;
  PlanVerdict verdict = PlanVerdict::NoInjury;
};

struct PlantingSheet {
  SeasonIndex season = 0;
  std::array<SheetFile, 4> used;   // the four past seasons' files, oldest first
  std::vector<UnusedFile> unused;  // in the order chosen
  std::array<SheetRow, kPlotCount> rows;
  std::optional<SheetPlan> plan;  // where a file of the planned season was chosen
};

// The sheet for `season` from the crops of its four past seasons, oldest
// first; `used` names their files. For a checkable season. A function of its
// arguments alone: it reads no file and tells the gardener nothing.
PlantingSheet plantingSheet(SeasonIndex season, const std::array<SheetFile, 4>& used,
                            const std::array<SeasonColumn, 4>& records,
                            std::vector<UnusedFile> unused = {});

// The plan `crops`, read from `file`, checked against the four past seasons
// of `sheet`, as its rows hold them, as 連作障害チェック checks it, the most
// recent with its carry-over crops left out.
SheetPlan sheetPlan(const PlantingSheet& sheet, SheetFile file, const SeasonColumn& crops);

// Reads every file in `paths` and makes the sheet of `season` from the files
// of its four past seasons, each counted for the season its first line
// names; a file of `season` itself is the plan, and is checked. Files that
// are no season files, files of other seasons and copies of a file used are
// listed as unused. A season that cannot be planned, a past season without a
// file, two files of one past season or of the plan that differ, or a damaged
// file of a past season or of the plan: the gardener is told through the
// services and there is no sheet.
//
// `going`, where given, hears before each file is read how many of the
// chosen files have been read and how many there are, and once more when all
// are; when it answers false the work stops there, with no sheet and not a
// word to the gardener, who asked for it to stop.
using SheetProgress = std::function<bool(std::size_t read, std::size_t total)>;
std::optional<PlantingSheet> makePlantingSheet(PlannerState& s, SeasonIndex season,
                                               std::span<const std::string> paths,
                                               const SheetProgress& going = {});

// A sheet made again, or why it could not be.
struct SheetRemake {
  std::optional<PlantingSheet> sheet;
  std::string problem;  // as the gardener would have been told it
};

// Reads the files of `last` again and makes its sheet anew, without a word to
// the gardener: a sheet, or the problem. Of `added`, files that appeared or
// changed beside them, one of the planned season becomes the plan in the old
// one's place; the others are left out. A past season's file or the plan
// that now holds another season, or a plan that can no longer be read, is a
// problem like a past season's file that cannot be read.
// `going`, where given, is asked before each file is read; stopped, there is
// neither a sheet nor a problem.
SheetRemake remakePlantingSheet(const PlantingSheet& last, std::span<const std::string> added,
                                const SheetProgress& going = {});

// A forbidden vegetable with its reasons, the past crop texts escaped as the
// text form writes them (escapedForLine):
// なす（平成12年春播き：トマト／平成13年春播き：なす）.
std::string forbiddenText(const ForbiddenCrop& crop);
// An undecided vegetable with the texts that keep it so, as the files hold
// them, escaped as the text form writes them: なす（平成12年春播き：ナス）.
std::string undecidedText(const UndecidedCrop& crop);
// Why a file was not used, in a few words: ほかの作期（平成16年春播き）.
std::string unusedReason(const UnusedFile& file);

// The plan's verdict in the main window's words, then the planting windows
// concerned: the injured ones, or the texts that were not compared, one line
// each as 連作障害チェック lists them.
std::string planVerdictText(const PlantingSheet& sheet);

// A plan window's reasons: 平成12年春播き：トマト／平成13年春播き：なす; empty
// where 連作障害チェック would not mark it.
std::string planReasonsText(const PlanWindow& window);

// The sheet as text, one line per planting window, 作付窓1 to 作付窓33, of
// three fields separated by tabs: the name, the forbidden vegetables and the
// undecided ones, each list separated by 、 and empty where there are none.
// With a plan, one line follows per window with a planned text, of four
// fields: 計画, 作付窓N, the planned text and planReasonsText. The heading,
// the files and the plan's verdict come before; the other spellings last;
// none of those lines starts with 作付窓 or with 計画 and a tab. File names
// and crop texts from the files are escaped (escapedForLine), so that none
// of them can start a line or hold a tab.
std::string sheetText(const PlantingSheet& sheet);

}  // namespace unenowa
