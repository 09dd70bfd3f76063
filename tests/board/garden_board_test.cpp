// The planting board: start-up, the selection rules and the shared operations.
#include "board/garden_board.h"

#include <gtest/gtest.h>

#include <vector>

#include "domain/crops.h"

namespace unenowa {
namespace {

TEST(GardenBoard, StartsEmptyWithFilledLists) {
  GardenBoard board;
  for (PlotIndex p = 0; p < kPlotCount; ++p) {
    EXPECT_EQ(board.plot(p).crop, "");
    EXPECT_EQ(board.plot(p).cropColour, kBlack);
    EXPECT_EQ(board.plot(p).label, "");
    EXPECT_EQ(board.plot(p).labelColour, kRed);
  }
  EXPECT_EQ(board.cropEntries().size(), 39u);
  EXPECT_EQ(board.season().entries().size(), 22u);
  EXPECT_EQ(board.season().entries().front(), "平成10年春播き");
  EXPECT_EQ(board.season().index(), -1);
  EXPECT_EQ(board.season().text(), "");
  EXPECT_EQ(board.vegetable().entries().size(), 18u);
  EXPECT_EQ(board.vegetable().entries().front(), "いんげん");
  EXPECT_EQ(board.vegetable().index(), -1);
  EXPECT_EQ(board.vegetable().text(), "");
}

TEST(GardenBoard, SelectionRules) {
  for (SelectionId id : {SelectionId::Season, SelectionId::Vegetable}) {
    GardenBoard board;
    board.setSelectionIndex(id, 3);
    EXPECT_EQ(board.selection(id).index(), 3);
    EXPECT_EQ(board.selection(id).text(), board.selection(id).entries()[3]);

    // Typing the very text of an entry still leaves no entry chosen.
    std::string same = board.selection(id).entries()[3];
    board.setSelectionText(id, same);
    EXPECT_EQ(board.selection(id).index(), -1);
    EXPECT_EQ(board.selection(id).text(), same);

    board.setSelectionIndex(id, 1);
    board.setSelectionText(id, "");
    EXPECT_EQ(board.selection(id).index(), -1);
    EXPECT_EQ(board.selection(id).text(), "");

    board.setSelectionIndex(id, 2);
    board.setSelectionIndex(id, -1);
    EXPECT_EQ(board.selection(id).text(), "");
  }
}

TEST(GardenBoard, SikibetuColoursOnlyExactInjuryTargets) {
  GardenBoard board;
  board.setCrop(5, "なす");
  board.setCrop(6, "きぬさや");
  board.setCrop(7, "なす ");
  board.setCropColour(8, kBlue);  // no crop: back to black
  board.sikibetu();
  EXPECT_EQ(board.plot(5).cropColour, kBlue);
  EXPECT_EQ(board.plot(6).cropColour, kBlack);
  EXPECT_EQ(board.plot(7).cropColour, kBlack);
  EXPECT_EQ(board.plot(8).cropColour, kBlack);
}

TEST(GardenBoard, MarksAccumulateAndClearingKeepsColours) {
  GardenBoard board;
  board.setCrop(0, "なす");
  board.setCrop(3, "大根");
  board.setSelectionIndex(SelectionId::Vegetable, 3);  // ごぼう
  board.setLabelColour(0, kOrange);
  board.syougai(0);
  board.syougaiune(3);
  board.syougai(0);
  EXPECT_EQ(board.plot(0).label, "なす");
  EXPECT_EQ(board.plot(0).labelColour, kRed);
  EXPECT_EQ(board.plot(3).label, "ごぼう");  // the vegetable, whatever the plot holds

  board.setLabelColour(5, kDarkGreen);
  board.delsyougai();
  for (PlotIndex p = 0; p < kPlotCount; ++p) EXPECT_EQ(board.plot(p).label, "");
  EXPECT_EQ(board.plot(5).labelColour, kDarkGreen);
  EXPECT_EQ(board.plot(0).labelColour, kRed);
}

// A mark's tip names its planting window, for a label sits between two, then
// each season that made it red, once; any other label
// text, a clear or a new mark with another text leaves no tip behind.
TEST(GardenBoard, MarksKeepTheirReasonsUntilTheLabelIsRewritten) {
  GardenBoard board;
  board.setCrop(0, "なす");
  board.syougai(0, "平成11年秋播き：トマト");
  board.syougai(0, "平成12年秋播き：馬鈴薯");
  board.syougai(0, "平成11年秋播き：トマト");
  EXPECT_EQ(board.plot(0).labelTip, "作付窓1\n平成11年秋播き：トマト\n平成12年秋播き：馬鈴薯");

  board.setLabel(0, "7～9");  // a month display writes over the mark
  EXPECT_EQ(board.plot(0).labelTip, "");

  board.setSelectionIndex(SelectionId::Vegetable, 3);  // ごぼう
  board.syougaiune(1, "平成12年春播き：なす");
  board.setCrop(1, "ごぼう");
  board.syougai(1, "平成12年秋播き：ごぼう");  // same text, a second reason
  EXPECT_EQ(board.plot(1).labelTip, "作付窓2\n平成12年春播き：なす\n平成12年秋播き：ごぼう");
  board.delsyougai();
  EXPECT_EQ(board.plot(1).labelTip, "");
}

// A planting window and a selection hold one line of what a window can show:
// line breaks (CR LF, CR or LF) and tabs at either end go, each one inside
// becomes one blank, and no other control character stays (a NUL would make
// the saved file unreadable).
TEST(GardenBoard, PastedTextIsOneLineWithoutControlCharacters) {
  GardenBoard board;
  const std::pair<std::string, std::string> cases[] = {
      {"なす\r\nトマト", "なす トマト"},
      {"なす\nトマト\rきゅうり", "なす トマト きゅうり"},
      {"白菜\n", "白菜"},
      {"白菜\r\n", "白菜"},
      {"\r\n白菜\r\n\r\n", "白菜"},
      {"\n\r白菜\r", "白菜"},
      {"白菜 \n", "白菜 "},  // a typed blank stays
      {"なす\n\nトマト", "なす  トマト"},
      {"\r\n\r\n", ""},
      {"\t白菜\t", "白菜"},
      {"なす\tトマト", "なす トマト"},
      {std::string("白\0菜", 7), "白菜"},
      {"\x1b[31m白菜\x7f", "[31m白菜"},
      {std::string("\0\n白菜\n\x01", 10), "白菜"},
      {"なす", "なす"},
  };
  for (const auto& [typed, held] : cases) {
    board.setCrop(3, typed);
    EXPECT_EQ(board.plot(3).crop, held) << typed;
    board.setSelectionText(SelectionId::Vegetable, typed);
    EXPECT_EQ(board.vegetable().text(), held) << typed;
  }
  for (int c = 0; c < 0x80; ++c) {
    board.setCrop(4, std::string("な") + static_cast<char>(c) + "す");
    for (char held : board.plot(4).crop) {
      EXPECT_FALSE(static_cast<unsigned char>(held) < 0x20 || held == 0x7F) << c;
    }
  }
}

TEST(GardenBoard, SyougaiuneWritesTypedVegetableText) {
  GardenBoard board;
  board.setSelectionText(SelectionId::Vegetable, "オクラ");
  board.syougaiune(10);
  EXPECT_EQ(board.plot(10).label, "オクラ");
}

TEST(GardenBoard, NewdataClearsPlotsAndSeasonButKeepsVegetableAndLists) {
  GardenBoard board;
  board.setSelectionIndex(SelectionId::Season, 7);
  board.setSelectionIndex(SelectionId::Vegetable, 11);
  for (PlotIndex p = 0; p < kPlotCount; ++p) {
    board.setCrop(p, "トマト");
    board.setCropColour(p, kBlue);
    board.syougai(p);
  }
  board.setLabelColour(4, kOrange);
  board.newdata();
  for (PlotIndex p = 0; p < kPlotCount; ++p) {
    EXPECT_EQ(board.plot(p).crop, "");
    EXPECT_EQ(board.plot(p).cropColour, kBlack);
    EXPECT_EQ(board.plot(p).label, "");
  }
  EXPECT_EQ(board.plot(4).labelColour, kOrange);
  EXPECT_EQ(board.season().index(), -1);
  EXPECT_EQ(board.season().text(), "");
  EXPECT_EQ(board.season().entries().size(), 22u);
  EXPECT_EQ(board.vegetable().index(), 11);
  EXPECT_EQ(board.vegetable().text(), "なす");
  EXPECT_EQ(board.cropEntries().size(), 39u);
}

TEST(GardenBoard, ListenerHearsEachRealChange) {
  GardenBoard board;
  std::vector<std::string> heard;
  board.setListener([&](const BoardChange& c) {
    heard.push_back(c.kind == BoardChange::Kind::Plot
                        ? "plot " + std::to_string(c.plot)
                        : (c.selection == SelectionId::Season ? "season" : "vegetable"));
  });
  board.setCrop(2, "なす");
  board.setCrop(2, "なす");  // unchanged: nothing to hear
  board.syougai(2);          // colour already red, label changes
  board.setSelectionIndex(SelectionId::Season, 4);
  board.setSelectionText(SelectionId::Vegetable, "x");
  EXPECT_EQ(heard, (std::vector<std::string>{"plot 2", "plot 2", "season", "vegetable"}));
}

TEST(GardenBoardDeathTest, PlotOutsideTheBoardAborts) {
  GardenBoard board;
  EXPECT_DEATH(board.setCrop(33, "なす"), "contract violated");
  EXPECT_DEATH(board.syougai(-1), "contract violated");
  EXPECT_DEATH(board.setSelectionIndex(SelectionId::Season, 22), "contract violated");
}

}  // namespace
}  // namespace unenowa
