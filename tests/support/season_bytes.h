// Builds the bytes of a season file for tests, from a few (plot, crop) pairs,
// and saves season datanendo as the save command does.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "board/season_file.h"

namespace unenowa::test {

inline SeasonColumn column(std::initializer_list<std::pair<PlotIndex, std::string>> crops) {
  SeasonColumn result;
  for (const auto& [p, crop] : crops) result[slot(p)] = crop;
  return result;
}

// `count` empty plots, one a line, as the writer writes them.
inline std::string emptyPlots(int count) {
  std::string lines;
  for (int i = 0; i < count; ++i) lines += "\"\"\r\n";
  return lines;
}

inline std::string seasonBytes(SeasonIndex season,
                               std::initializer_list<std::pair<PlotIndex, std::string>> crops) {
  auto formatted = formatSeasonFile(season, column(crops));
  if (!std::holds_alternative<std::string>(formatted)) {
    ADD_FAILURE() << "season cannot be formatted";
    return {};
  }
  return std::get<std::string>(formatted);
}

// Saves `crops` as the file of `season` at `path` as the save command does once
// the gardener has chosen it: crops the file cannot hold are refused before
// anything is written.
inline bool saveSeasonAt(PlannerState& s, const std::string& path, SeasonIndex season,
                         const SeasonColumn& crops) {
  const std::optional<std::string> bytes = seasonFileBytes(s, season, crops);
  return bytes && FileSave(s, path, *bytes);
}

}  // namespace unenowa::test
