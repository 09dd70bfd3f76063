// Loading and saving a season through the file dialogs.
#pragma once

#include <string>

#include "board/planner_state.h"
#include "files/season_format.h"

namespace unenowa {

// The filter list both file dialogs open with, the first in force.
const FileFilters& seasonFileFilters();

// The path the open dialog returns; empty when cancelled.
std::string FileOpen(PlannerState& s);
// Asks for a path and writes `bytes`, the file of `season`, there (see
// saveAsking). True when the file was written.
bool FileNewSave(PlannerState& s, SeasonIndex season, const std::string& bytes);
// Shows a season read from its file on the board: its season and its crops.
void GetData(PlannerState& s, const SeasonRecord& record);

// データの読込み: a plan on the screen that is not saved is replaced only
// after the gardener's Yes.
void loadSeason(PlannerState& s);
// データの保存: a plan written to its file is the saved plan.
void saveSeason(PlannerState& s);

}  // namespace unenowa
