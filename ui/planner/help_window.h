// The help window frmHelp: the user guide in a read-only, scrolled text box
// filling the client area, with "戻る" and "印刷" on the menu bar.
#pragma once

#include <QMainWindow>
#include <functional>

namespace unenowa {

class HelpWindow : public QMainWindow {
  Q_OBJECT

 public:
  // `print` runs the print command for this window.
  explicit HelpWindow(std::function<void()> print, QWidget* parent = nullptr);
};

}  // namespace unenowa
