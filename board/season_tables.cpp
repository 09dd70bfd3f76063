// The season tables.
#include "board/season_tables.h"

#include "domain/contract.h"

namespace unenowa {

const std::string& SeasonTables::cell(const Table& table, PlotIndex p, SeasonIndex k) {
  // Both indices are checked before the table is touched. The row comes from slot(p), and the
  // column is the season index.
  UNENOWA_EXPECTS(p >= 0 && p < kTablePlots);
  UNENOWA_EXPECTS(k >= 0 && k < kTableSeasons);
  return table[slot(p)][static_cast<std::size_t>(k)];
}

std::string& SeasonTables::cell(Table& table, PlotIndex p, SeasonIndex k) {
  // The writable overload goes through the const one so that the range checks live in one place.
  // The const_cast only removes the const it added, since `table` itself is writable.
  return const_cast<std::string&>(cell(static_cast<const Table&>(table), p, k));
}

const std::string& SeasonTables::kakodata(PlotIndex p, SeasonIndex k) const {
  return cell(kakodata_, p, k);
}

void SeasonTables::setKakodata(PlotIndex p, SeasonIndex k, std::string text) {
  cell(kakodata_, p, k) = std::move(text);
}

const std::string& SeasonTables::plandata(PlotIndex p, SeasonIndex k) const {
  return cell(plandata_, p, k);
}

void SeasonTables::setPlandata(PlotIndex p, SeasonIndex k, std::string text) {
  cell(plandata_, p, k) = std::move(text);
}

SeasonColumn SeasonTables::kakodataColumn(SeasonIndex k) const {
  SeasonColumn column;
  for (PlotIndex p = 0; p < kPlotCount; ++p) column[slot(p)] = kakodata(p, k);
  return column;
}

void SeasonTables::setKakodataColumn(SeasonIndex k, SeasonColumn&& column) {
  // Each crop text is moved out, so `column` is left holding moved-from strings after the call.
  for (PlotIndex p = 0; p < kPlotCount; ++p) {
    cell(kakodata_, p, k) = std::move(column[slot(p)]);
  }
}

void SeasonTables::snapshotPlan(const GardenBoard& board, SeasonIndex k) {
  // Records `k` in jikkounendo, then copies the board's crops into plandata. storeSeason below
  // does the same with datanendo and kakodata.
  jikkounendo = k;
  for (PlotIndex p = 0; p < kPlotCount; ++p) setPlandata(p, k, board.plot(p).crop);
}

void SeasonTables::storeSeason(const GardenBoard& board, SeasonIndex k) {
  datanendo = k;
  for (PlotIndex p = 0; p < kPlotCount; ++p) setKakodata(p, k, board.plot(p).crop);
}

}  // namespace unenowa
