// ウネノワ: the planner's entry. Sets up the application, opens the main window
// centred on the screen and runs until its last window closes.
#include <QApplication>

#include "files/atomic_write.h"
#include "ui/planner/main_window.h"
#include "ui/shared/app_setup.h"
#include "ui/shared/qt_ui_services.h"

int main(int argc, char* argv[]) {
  unenowa::ignoreFileSizeSignal();
  QApplication app(argc, argv);
  unenowa::configureApplication(app);

  unenowa::QtUiServices services;
  unenowa::MainWindow window(services);

  window.showCentred();
  return app.exec();
}
