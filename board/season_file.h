// Season files on disk: saving a season and reading one, telling the gardener whatever goes wrong.
// The bytes come from files/season_format.h, the file handling from files/atomic_write.h and
// files/file_read.h.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "board/planner_state.h"
#include "files/season_format.h"

namespace unenowa {

// The bytes of the file of `season` with `crops`, or, for crops the file
// cannot hold, a message to the gardener and nothing.
std::optional<std::string> seasonFileBytes(PlannerState& s, SeasonIndex season,
                                           const SeasonColumn& crops);

// Writes `bytes`, a season file, to `path`, replacing it whole (see
// replaceFileWhole), so that a failed save leaves the old file whole. An empty
// path writes nothing. Reports any failure to the gardener and returns false.
bool FileSave(PlannerState& s, const std::string& path, const std::string& bytes);

// The save command's write of `bytes`, the file of `season`, to `path`:
// a file already there is replaced only after the gardener says Yes to a
// question that says what would be lost (see replaceAsking), and whatever
// fails is told as FileSave tells it. An empty path writes nothing. A file
// that now belongs to the saver is said to after the save. True when written.
bool saveAsking(PlannerState& s, const std::string& path, SeasonIndex season,
                const std::string& bytes);

// Reads the file at `path` into a season, or tells the gardener why it cannot,
// followed by `closing` in the same box: what was kept and what to do next.
std::optional<SeasonRecord> readSeasonFile(PlannerState& s, const std::string& path,
                                           std::string_view closing);
// The load command's read of the file at `path`: the season it holds, with
// the text after closing quotes that the reader dropped and where it was. On
// any failure the gardener is told why, that the board is kept, and nothing
// is returned.
std::optional<SeasonRecord> inputpsd(PlannerState& s, const std::string& path);

}  // namespace unenowa
