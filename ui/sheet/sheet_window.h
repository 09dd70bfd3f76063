// The planting sheet's window: the season from the season list, the past
// seasons' files from one dialog, and the sheet, which it only shows.
#pragma once

#include <QMainWindow>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "board/ui_services.h"
#include "checks/planting_sheet.h"
#include "ui/shared/work_progress.h"
#include "ui/sheet/sheet_follower.h"

class QComboBox;
class QHeaderView;
class QLabel;
class QPagedPaintDevice;
class QPushButton;
class QTextEdit;

namespace unenowa {

class SheetView;

class SheetWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit SheetWindow(UiServices& ui, QWidget* parent = nullptr);

  // Selects `season` in the season list, as the gardener would; a season
  // the list does not offer, one without four past seasons, selects none.
  void selectSeason(SeasonIndex season);
  // The season selected, or kNoSeason.
  SeasonIndex selectedSeason() const;
  // The file dialog opens next, in this run and the next, in the folder of
  // `path`, a file the gardener chose.
  void rememberFolderOf(const std::string& path);
  // The folder the file dialog opens in; empty for the dialog's own choice.
  const std::string& filesFolder() const { return filesFolder_; }
  // Makes the sheet of the selected season from `paths`, as chosen in the
  // dialog; the gardener is told why where there is none. True when shown.
  bool showSheet(const std::vector<std::string>& paths);
  // How long reading the chosen files goes on before its progress shows,
  // with 中止 to stop it (which keeps the sheet shown before).
  void setProgressAfter(std::chrono::milliseconds after) { progressAfter_ = after; }
  // Moves the view to planting window p's row.
  void goToWindow(PlotIndex p);

  const std::optional<PlantingSheet>& sheet() const { return sheet_; }
  // Whether the sheet shown is an old one, its files having gone wrong since.
  bool sheetIsOld() const { return old_; }
  // The table's column headings, kept over its rows.
  const QHeaderView& pinnedHeadings() const;
  // Draws the sheet as a document on A4 pages; false while there is none.
  bool drawSheet(QPagedPaintDevice& device) const;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void chooseFiles();
  void print();
  // The files were read again: the new sheet in the old one's place, the view
  // where it was, or the problem above the old sheet.
  void readAgain(SheetFollower::Result result);
  void showCells(const PlantingSheet& sheet);
  // Makes the texts above the table as high as the higher of them needs, up
  // to a share of the sheet's room: a long verdict scrolls on its own, and
  // the table keeps most of the window.
  void fitTexts();
  // Greys the sheet shown when it is old, its own colours otherwise.
  void markOld(bool old);

  UiServices& ui_;
  std::optional<PlantingSheet> sheet_;
  QComboBox* season_;
  QPushButton* files_;
  QComboBox* jump_;
  QWidget* area_;
  QTextEdit* intro_;
  QTextEdit* legend_;
  SheetView* view_;
  QLabel* status_;
  QAction* print_;
  std::string filesFolder_;
  bool old_ = false;
  std::chrono::milliseconds progressAfter_ = WorkProgress::kShowAfter;
  QString madeAt_;
  // Last, so that it stops following before anything it reports to goes.
  SheetFollower follower_;
};

}  // namespace unenowa
