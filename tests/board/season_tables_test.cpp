// The season tables.
#include "board/season_tables.h"

#include <gtest/gtest.h>

namespace unenowa {
namespace {

// Plot 1 gets a stale entry first, so the test shows that storing season 6 overwrites it with the
// board's empty crop and leaves column 5 untouched.
TEST(SeasonTables, StoreSeasonCopiesTheBoardIntoItsColumn) {
  GardenBoard board;
  SeasonTables tables;
  board.setCrop(0, "なす");
  board.setCrop(32, "オクラ");
  tables.setKakodata(1, 6, "old");
  tables.storeSeason(board, 6);
  EXPECT_EQ(tables.datanendo, 6);
  EXPECT_EQ(tables.kakodata(0, 6), "なす");
  EXPECT_EQ(tables.kakodata(1, 6), "");  // the column is written whole
  EXPECT_EQ(tables.kakodata(32, 6), "オクラ");
  EXPECT_EQ(tables.kakodata(0, 5), "");
}

// Changing the board after the snapshot shows that column 8 holds a copy; the second snapshot,
// into column 9, then reads the changed crop.
TEST(SeasonTables, SnapshotIsACopy) {
  GardenBoard board;
  SeasonTables tables;
  board.setCrop(0, "トマト");
  tables.snapshotPlan(board, 8);
  board.setCrop(0, "なす");
  EXPECT_EQ(tables.jikkounendo, 8);
  EXPECT_EQ(tables.plandata(0, 8), "トマト");
  tables.snapshotPlan(board, 9);
  EXPECT_EQ(tables.plandata(0, 8), "トマト");  // earlier snapshots stay
  EXPECT_EQ(tables.plandata(0, 9), "なす");
}

// Rows 33 to 39 read back empty in both tables, and column 22 is accepted.
TEST(SeasonTables, RoomBeyondTheBoardExistsAndIsEmpty) {
  GardenBoard board;
  SeasonTables tables;
  board.setCrop(32, "なす");
  tables.storeSeason(board, 22);
  EXPECT_EQ(tables.kakodata(39, 22), "");
  EXPECT_EQ(tables.kakodata(33, 22), "");
  EXPECT_EQ(tables.plandata(39, 22), "");
  EXPECT_EQ(tables.kakodata(32, 22), "なす");
}

// Row 39 and column 22 work above, so 40, 23 and -1 each fall just outside the table and must
// abort with that message.
TEST(SeasonTablesDeathTest, OutsideTheTableAborts) {
  SeasonTables tables;
  EXPECT_DEATH(tables.setKakodata(40, 0, "x"), "contract violated");
  EXPECT_DEATH(tables.setKakodata(0, 23, "x"), "contract violated");
  EXPECT_DEATH(tables.setPlandata(0, -1, "x"), "contract violated");
  EXPECT_DEATH((void)tables.kakodata(-1, 0), "contract violated");
}

}  // namespace
}  // namespace unenowa
