// The planting sheet (作付表): for every planting window, what grew there in
// the four seasons before the planned one and which injury-prone vegetables
// may not go there next, with the seasons and crops that forbid them. It asks
// the obstacle-bed check's own rule for each of the 18 vegetables, so a
// vegetable the sheet allows is never marked by that check over the same files.
#pragma once

#include <array>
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

struct PlantingSheet {
  SeasonIndex season = 0;
  std::array<SheetFile, 4> used;   // the four past seasons' files, oldest first
  std::vector<UnusedFile> unused;  // in the order chosen
  std::array<SheetRow, kPlotCount> rows;
};

// The sheet for `season` from the crops of its four past seasons, oldest
// first; `used` names their files. For a checkable season. A function of its
// arguments alone: it reads no file and tells the gardener nothing.
PlantingSheet plantingSheet(SeasonIndex season, const std::array<SheetFile, 4>& used,
                            const std::array<SeasonColumn, 4>& records,
                            std::vector<UnusedFile> unused = {});

// Reads every file in `paths` and makes the sheet of `season` from the files
// of its four past seasons, each counted for the season its first line
// names. Files that are no season files, files of other seasons and copies
// of a file used are listed as unused. A season that cannot be planned, a
// past season without a file, two files of one past season that differ, or a
// damaged file of a past season: the gardener is told through the services
// and there is no sheet.
std::optional<PlantingSheet> makePlantingSheet(PlannerState& s, SeasonIndex season,
                                               std::span<const std::string> paths);

// A forbidden vegetable with its reasons, the past crop texts escaped as the
// text form writes them (escapedForLine):
// なす（平成12年春播き：トマト／平成13年春播き：なす）.
std::string forbiddenText(const ForbiddenCrop& crop);
// An undecided vegetable with the texts that keep it so, as the files hold
// them, escaped as the text form writes them: なす（平成12年春播き：ナス）.
std::string undecidedText(const UndecidedCrop& crop);
// Why a file was not used, in a few words: ほかの作期（平成16年春播き）.
std::string unusedReason(const UnusedFile& file);

// The sheet as text, one line per planting window, 作付窓1 to 作付窓33, of
// three fields separated by tabs: the name, the forbidden vegetables and the
// undecided ones, each list separated by 、 and empty where there are none.
// The heading and the files come before; the other spellings after; none of
// those lines starts with 作付窓. File names and crop texts from the files are
// escaped (escapedForLine), so that none of them can start a line or hold a tab.
std::string sheetText(const PlantingSheet& sheet);

}  // namespace unenowa
