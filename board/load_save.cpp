// The load and save commands and the dialogs every file choice goes through.
#include "board/load_save.h"

#include <optional>
#include <string>

#include "board/season_file.h"
#include "board/season_messages.h"
#include "domain/texts.h"

namespace unenowa {

const FileFilters& seasonFileFilters() {
  static const FileFilters filters{
      {std::string(texts::kFilterTextLabel), std::string(texts::kFilterTextPatterns)},
      {std::string(texts::kFilterHtmlLabel), std::string(texts::kFilterHtmlPatterns)},
      {std::string(texts::kFilterAllLabel), std::string(texts::kFilterAllPatterns)},
  };
  return filters;
}

std::string FileOpen(PlannerState& s) {
  return s.ui.chooseOpenFile(texts::kOpenTitle, seasonFileFilters());
}

bool FileNewSave(PlannerState& s, SeasonIndex season, const std::string& bytes) {
  const std::string path = s.ui.chooseSaveFile(texts::kSaveTitle, seasonFileFilters());
  return saveAsking(s, path, season, bytes);
}

void GetData(PlannerState& s, const SeasonRecord& record) {
  s.board.setSelectionIndex(SelectionId::Season, record.season.number());
  for (PlotIndex p = 0; p < kPlotCount; ++p) s.board.setCrop(p, record.crops[slot(p)]);
}

void loadSeason(PlannerState& s) {
  // A load replaces the plan on the screen: one that is not saved would be
  // lost without a word.
  if (!s.board.planSaved() && !s.ui.askYesNo(unsavedPlanQuestion(s.board, texts::kAskLoadUnsaved),
                                             texts::kAskLoadTitle, YesNoDefault::No)) {
    return;
  }
  const std::string path = FileOpen(s);
  if (path.empty()) return;
  // The file is read whole before the board is touched, so that a file that
  // cannot be read leaves the board as it was.
  const std::optional<SeasonRecord> record = inputpsd(s, path);
  if (!record) return;
  for (PlotIndex p = 0; p < kPlotCount; ++p) s.board.setCropColour(p, kBlack);
  s.board.delsyougai();
  GetData(s, *record);
  s.board.markPlanSaved();
  // Told once, with the season on the board, so that the gardener can compare.
  if (!record->droppedAfterQuote.empty()) {
    s.ui.message(droppedTextMessage(path, record->droppedAfterQuote), texts::kDroppedTextTitle,
                 MessageIcon::Information);
  }
}

void saveSeason(PlannerState& s) {
  const SeasonIndex selected = s.board.selectedSeason();
  if (selected == kNoSeason) {
    s.ui.message(texts::kEnterSeason, texts::kEnterSeasonTitle, MessageIcon::Exclamation);
    return;
  }
  SeasonColumn crops;
  for (PlotIndex p = 0; p < kPlotCount; ++p) crops[slot(p)] = s.board.plot(p).crop;
  // A board the file cannot hold is refused before the gardener picks a name.
  const std::optional<std::string> bytes = seasonFileBytes(s, selected, crops);
  if (!bytes) return;
  if (FileNewSave(s, selected, *bytes)) s.board.markPlanSaved();
}

}  // namespace unenowa
