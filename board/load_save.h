// Loading and saving a season through the file dialogs.
#pragma once

#include <string>

#include "board/planner_state.h"

namespace unenowa {

// The filter list both file dialogs open with, the first in force.
const FileFilters& seasonFileFilters();

// fname = the path the open dialog returns; empty when cancelled.
void FileOpen(PlannerState& s);
// Asks for a path and writes `bytes`, season datanendo's file, there (see
// saveAsking); fname is empty afterwards.
void FileNewSave(PlannerState& s, const std::string& bytes);
// Shows season datanendo on the board.
void GetData(PlannerState& s);

// データの読込み
void loadSeason(PlannerState& s);
// データの保存
void saveSeason(PlannerState& s);

}  // namespace unenowa
