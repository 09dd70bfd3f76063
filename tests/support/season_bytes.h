// Builds the bytes of a season file for tests, from a few (plot, crop) pairs.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <variant>

#include "files/season_format.h"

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

}  // namespace unenowa::test
