// Random boards saved through the save command and read back: every board the
// file can hold comes back unchanged, and every other board is refused with
// the plot named and nothing written.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "board/load_save.h"
#include "board/season_file.h"
#include "domain/crops.h"
#include "tests/support/scripted_ui_services.h"
#include "tests/support/temp_dir.h"

namespace unenowa {
namespace {

using test::readBytes;
using test::ScriptedUiServices;
using test::TempDir;
using test::writeBytes;

// Pieces typed texts are made of: Japanese of every width, ASCII with blanks
// and commas, and the month signs.
const std::vector<std::string> kPieces{"な", "す", "ト", "マ", "ﾄ", "ﾏ", "芋", "髙", "①", "～",
                                       "　", " ",  ",",  "a",  "Z", "7", "-",  "\\", "~", "・"};
// Pieces the file cannot hold, each refused with the plot named.
// What a board can hold but a season file cannot. (A line break never reaches
// the board: it holds a blank in its place.)
const std::vector<std::string> kUnsaveable{"\"", "〜", "−", "🍅", "¥"};

std::string randomText(std::mt19937& rng) {
  std::uniform_int_distribution<int> kind(0, 3);
  switch (kind(rng)) {
    case 0:
      return {};
    case 1: {
      auto crops = plantingCrops();
      return std::string(
          crops[std::uniform_int_distribution<std::size_t>(0, crops.size() - 1)(rng)]);
    }
    default: {
      std::string text;
      int length = std::uniform_int_distribution<int>(1, 8)(rng);
      for (int i = 0; i < length; ++i) {
        text += kPieces[std::uniform_int_distribution<std::size_t>(0, kPieces.size() - 1)(rng)];
      }
      return text;
    }
  }
}

TEST(SeasonRoundTrip, RandomBoardsComeBackUnchanged) {
  TempDir dir;
  std::mt19937 rng(20261212);
  for (int round = 0; round < 300; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    ScriptedUiServices ui;
    PlannerState state{ui};
    const SeasonIndex season = SeasonIndex::fromNumber(round % kSeasonCount);
    state.board.setSelectionIndex(SelectionId::Season, season.number());
    for (PlotIndex p = 0; p < kPlotCount; ++p) state.board.setCrop(p, randomText(rng));
    const std::string path = dir.file("round" + std::to_string(round) + ".txt");
    ui.answerSaveFile(path);
    saveSeason(state);
    ASSERT_EQ(ui.calls().size(), 1u) << ::testing::PrintToString(ui.calls());

    ScriptedUiServices readUi;
    PlannerState reader{readUi};
    readUi.answerOpenFile(path);
    loadSeason(reader);
    ASSERT_EQ(readUi.calls().size(), 1u) << ::testing::PrintToString(readUi.calls());
    EXPECT_EQ(reader.board.selectedSeason(), season);
    for (PlotIndex p = 0; p < kPlotCount; ++p) {
      EXPECT_EQ(reader.board.plot(p).crop, state.board.plot(p).crop) << "plot " << p;
    }
  }
}

TEST(SeasonRoundTrip, BoardsTheFileCannotHoldAreRefusedAndWriteNothing) {
  TempDir dir;
  std::mt19937 rng(1212);
  const std::string path = dir.file("keep.txt");
  writeBytes(path, "old season");
  for (int round = 0; round < 200; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    ScriptedUiServices ui;
    PlannerState state{ui};
    state.board.setSelectionIndex(SelectionId::Season, round % kSeasonCount);
    for (PlotIndex p = 0; p < kPlotCount; ++p) state.board.setCrop(p, randomText(rng));
    // Spoil one or more plots; the message names the first of them.
    PlotIndex first = kPlotCount;
    for (int spoiled = std::uniform_int_distribution<int>(1, 3)(rng); spoiled > 0; --spoiled) {
      PlotIndex p = std::uniform_int_distribution<PlotIndex>(0, kPlotCount - 1)(rng);
      const std::string& bad =
          kUnsaveable[std::uniform_int_distribution<std::size_t>(0, kUnsaveable.size() - 1)(rng)];
      state.board.setCrop(p, randomText(rng) + bad + randomText(rng));
      first = std::min(first, p);
    }
    saveSeason(state);  // refused before any dialog
    ASSERT_EQ(ui.calls().size(), 1u);
    EXPECT_EQ(ui.calls()[0].rfind("message[error] 保存エラー: 「", 0), 0u) << ui.calls()[0];
    EXPECT_NE(ui.calls()[0].find("」（作付窓" + std::to_string(first + 1) + "）"),
              std::string::npos)
        << ui.calls()[0];
    EXPECT_EQ(readBytes(path), "old season");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
  }
}

}  // namespace
}  // namespace unenowa
