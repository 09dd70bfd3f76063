// The season tables: every season read or saved during this run (kakodata),
// the plan snapshots of the checks (plandata), and the indices and file name
// that the commands pass between them.
#pragma once

#include <array>
#include <string>

#include "board/garden_board.h"
#include "domain/seasons.h"

namespace unenowa {

inline constexpr int kTablePlots = 40;
inline constexpr int kTableSeasons = 23;

class SeasonTables {
 public:
  // Cells outside 40 plots x 23 seasons are a programming error and abort.
  const std::string& kakodata(PlotIndex p, SeasonIndex k) const;
  void setKakodata(PlotIndex p, SeasonIndex k, std::string text);
  const std::string& plandata(PlotIndex p, SeasonIndex k) const;
  void setPlandata(PlotIndex p, SeasonIndex k, std::string text);

  // Plots 0..32 of one kakodata season.
  SeasonColumn kakodataColumn(SeasonIndex k) const;
  void setKakodataColumn(SeasonIndex k, SeasonColumn&& column);

  // jikkounendo = k; plandata column k = the board's crop texts.
  void snapshotPlan(const GardenBoard& board, SeasonIndex k);
  // datanendo = k; kakodata column k = the board's crop texts.
  void storeSeason(const GardenBoard& board, SeasonIndex k);

  SeasonIndex datanendo = 0;    // season of the last file read, or being saved
  SeasonIndex jikkounendo = 0;  // season of the plan under check
  SeasonIndex mae1nendo = 0;    // the four seasons before it, for the prompts
  SeasonIndex mae2nendo = 0;
  SeasonIndex mae3nendo = 0;
  SeasonIndex mae4nendo = 0;
  std::string fname;  // path from the last file dialog; empty when cancelled

 private:
  using Table = std::array<std::array<std::string, kTableSeasons>, kTablePlots>;
  static std::string& cell(Table& table, PlotIndex p, SeasonIndex k);
  static const std::string& cell(const Table& table, PlotIndex p, SeasonIndex k);

  Table kakodata_{};
  Table plandata_{};
};

}  // namespace unenowa
