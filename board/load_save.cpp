// The load and save commands and the dialogs every file choice goes through.
#include "board/load_save.h"

#include <optional>
#include <string>
#include <vector>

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

void FileOpen(PlannerState& s) {
  s.tables.fname = s.ui.chooseOpenFile(texts::kOpenTitle, seasonFileFilters());
}

bool FileNewSave(PlannerState& s, const std::string& bytes) {
  s.tables.fname = s.ui.chooseSaveFile(texts::kSaveTitle, seasonFileFilters());
  const bool written = saveAsking(s, s.tables.fname, bytes);
  s.tables.fname.clear();
  return written;
}

void GetData(PlannerState& s) {
  const SeasonIndex k = s.tables.datanendo;
  s.board.setSelectionIndex(SelectionId::Season, k);
  for (PlotIndex p = 0; p < kPlotCount; ++p) s.board.setCrop(p, s.tables.kakodata(p, k));
}

void loadSeason(PlannerState& s) {
  // A load replaces the plan on the screen: one that is not saved would be
  // lost without a word.
  if (!s.board.planSaved() && !s.ui.askYesNo(unsavedPlanQuestion(s.board, texts::kAskLoadUnsaved),
                                             texts::kAskLoadTitle, YesNoDefault::No)) {
    return;
  }
  FileOpen(s);
  if (s.tables.fname.empty()) return;
  // The file is read whole before the board is touched, so that a file that
  // cannot be read leaves the board as it was.
  std::vector<DroppedText> dropped;
  if (!inputpsd(s, &dropped)) return;
  for (PlotIndex p = 0; p < kPlotCount; ++p) s.board.setCropColour(p, kBlack);
  s.board.delsyougai();
  GetData(s);
  s.board.markPlanSaved();
  // Told once, with the season on the board, so that the gardener can compare.
  if (!dropped.empty()) {
    s.ui.message(droppedTextMessage(s.tables.fname, dropped), texts::kDroppedTextTitle,
                 MessageIcon::Information);
  }
}

void saveSeason(PlannerState& s) {
  const SeasonIndex selected = s.board.season().index();
  if (selected == kNoSeason) {
    s.ui.message(texts::kEnterSeason, texts::kEnterSeasonTitle, MessageIcon::Exclamation);
    return;
  }
  s.tables.storeSeason(s.board, selected);
  // A board the file cannot hold is refused before the gardener picks a name.
  const std::optional<std::string> bytes = seasonFileBytes(s);
  if (!bytes) return;
  if (FileNewSave(s, *bytes)) s.board.markPlanSaved();
}

}  // namespace unenowa
