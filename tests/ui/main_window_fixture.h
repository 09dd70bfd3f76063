// A fresh main window for each test, shown offscreen, with the scripted services.
#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <memory>

#include "tests/support/scripted_ui_services.h"
#include "tests/ui/widget_driver.h"
#include "ui/planner/main_window.h"

namespace unenowa::test {

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = std::make_unique<MainWindow>(services);
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }

  GardenBoard& board() { return window->state().board; }
  QWidget* client() { return window->centralWidget(); }

  ScriptedUiServices services;
  std::unique_ptr<MainWindow> window;
};

}  // namespace unenowa::test
