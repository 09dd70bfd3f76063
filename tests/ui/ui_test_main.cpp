// The widget tests' entry: one offscreen QApplication set up as the planner's.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "tests/ui/private_home.h"
#include "ui/shared/app_setup.h"

int main(int argc, char** argv) {
  // Listing the tests also builds the application, so it must never need a display.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // A Japanese desktop, whatever the shell's locale, unless a run asks for
  // another to show that the planner stays Japanese under it.
  const QByteArray locale = qEnvironmentVariableIsSet("UNENOWA_TEST_LOCALE")
                                ? qgetenv("UNENOWA_TEST_LOCALE")
                                : QByteArray("ja_JP.UTF-8");
  qputenv("LANG", locale);
  qputenv("LC_ALL", locale);
  // The dialogs open in a home of the run's own and keep their history there,
  // and no printer is within reach.
  QTemporaryDir home;
  if (!home.isValid() || !unenowa::test::usePrivateHome(home.path())) return 1;
  QApplication app(argc, argv);
  unenowa::configureApplication(app);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
