// Saves season data in tests as the save command does.
#pragma once

#include <optional>
#include <string>

#include "board/season_file.h"
#include "tests/support/season_bytes.h"

namespace unenowa::test {

// Saves `crops` as the file of `season` at `path` as the save command does once
// the gardener has chosen it: crops the file cannot hold are refused before
// anything is written.
inline bool saveSeasonAt(PlannerState& s, const std::string& path, SeasonIndex season,
                         const SeasonColumn& crops) {
  const std::optional<std::string> bytes = seasonFileBytes(s, season, crops);
  return bytes && FileSave(s, path, *bytes);
}

}  // namespace unenowa::test
