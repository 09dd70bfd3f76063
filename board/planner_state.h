// The state every command acts on: the board, the season tables and the
// services that reach the gardener.
#pragma once

#include "board/garden_board.h"
#include "board/season_tables.h"
#include "board/ui_services.h"

namespace unenowa {

struct PlannerState {
  explicit PlannerState(UiServices& services) : ui(services) {}

  GardenBoard board;
  SeasonTables tables;
  UiServices& ui;
};

}  // namespace unenowa
