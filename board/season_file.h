// Season files on disk: saving season datanendo and reading a file into the
// season tables, telling the gardener whatever goes wrong. The bytes come
// from files/season_format.h, the file handling from files/atomic_write.h and
// files/file_read.h.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/planner_state.h"
#include "files/season_format.h"

namespace unenowa {

// The bytes of season datanendo's file, or, for a board the file cannot hold,
// a message to the gardener and nothing.
std::optional<std::string> seasonFileBytes(PlannerState& s);

// Writes `bytes`, season datanendo's file, to `path`, replacing it whole (see
// replaceFileWhole), so that a failed save leaves the old file whole. An empty
// path writes nothing. Reports any failure to the gardener and returns false.
bool FileSave(PlannerState& s, const std::string& path, const std::string& bytes);

// The save command's write of `bytes`, season datanendo's file, to `path`:
// a file already there is replaced only after the gardener says Yes to a
// question that says what would be lost (see replaceAsking), and whatever
// fails is told as FileSave tells it. An empty path writes nothing. A file
// that now belongs to the saver is said to after the save. True when written.
bool saveAsking(PlannerState& s, const std::string& path, const std::string& bytes);

// Reads the file at `path` into a season, or tells the gardener why it cannot,
// followed by `closing` in the same box: what was kept and what to do next.
std::optional<SeasonRecord> readSeasonFile(PlannerState& s, const std::string& path,
                                           std::string_view closing);
// Makes a season read from a file the last one read: datanendo and its
// kakodata column.
void takeSeason(PlannerState& s, SeasonRecord&& record);
// Reads the file at fname into datanendo and its kakodata column. On any
// failure the gardener is told why and nothing changes; returns false.
// `droppedAfterQuote`, where given, receives the text after closing quotes
// that the reader dropped, and where it was.
bool inputpsd(PlannerState& s, std::vector<DroppedText>* droppedAfterQuote = nullptr);

}  // namespace unenowa
