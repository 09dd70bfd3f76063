// The state every command acts on: the board and the services that reach the
// gardener. What one command reads from files or dialogs it keeps to itself.
#pragma once

#include "board/garden_board.h"
#include "board/ui_services.h"

namespace unenowa {

struct PlannerState {
  explicit PlannerState(UiServices& services) : ui(services) {}

  GardenBoard board;
  UiServices& ui;
};

}  // namespace unenowa
