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
// saveAsking); fname is empty afterwards. True when the file was written.
bool FileNewSave(PlannerState& s, const std::string& bytes);
// Shows season datanendo on the board.
void GetData(PlannerState& s);

// データの読込み: a plan on the screen that is not saved is replaced only
// after the gardener's Yes.
void loadSeason(PlannerState& s);
// データの保存: a plan written to its file is the saved plan.
void saveSeason(PlannerState& s);

}  // namespace unenowa
