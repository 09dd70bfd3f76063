// The main window Form1: the garden picture with its 33 planting windows, the
// two selections, the command buttons, the date and the menu bar. It builds
// and binds the widgets; every command is the core's.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <memory>
#include <optional>

#include "board/planner_state.h"
#include "ui/planner/board_binding.h"

class QLabel;
class QSessionManager;

namespace unenowa {

class GardenCanvas;
class HelpWindow;
class VersionWindow;

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainWindow(UiServices& services, QWidget* parent = nullptr);
  ~MainWindow() override;
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  PlannerState& state() { return state_; }

  // The client area of a printable window, or null while it is not open.
  QWidget* printableClient(PrintableWindow window) const;

  // Shows the window, frame included, in the middle of its screen's free area.
  void showCentred();

  // Opens the window, or brings the open one to the front.
  void showHelp();
  void showVersion();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildHeader();
  void buildBeds();
  void buildPlotLabels();
  void buildLists();
  void buildButtons();
  void buildMenus();
  void orderTabs();
  void startClock();
  void exitIfConfirmed();
  // 印刷: puts the client area of `window` on the default printer, or offers a
  // PDF file where there is none.
  void print(PrintableWindow window);
  void endWithSession(QSessionManager& manager);

  PlannerState state_;
  // Declared after the board it binds, so that it goes first: the widgets,
  // which the window deletes last, must not report into a board that is gone.
  std::unique_ptr<BoardBinding> binding_;
  GardenCanvas* canvas_ = nullptr;
  QLabel* dateLabel_ = nullptr;
  BoardWidgets boardWidgets_;
  QPointer<HelpWindow> help_;
  QPointer<VersionWindow> version_;
  bool exiting_ = false;  // the exit command has asked already
  // The plan the gardener agreed to lose when the desktop's session ends; the
  // window closes with the session without asking again while it stands.
  std::optional<Plan> sessionEndAgreed_;
};

}  // namespace unenowa
