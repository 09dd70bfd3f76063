// The version window frmversion: title, version, a notice and an OK button.
#pragma once

#include <QWidget>

namespace unenowa {

class VersionWindow : public QWidget {
 public:
  explicit VersionWindow(QWidget* parent = nullptr);
};

}  // namespace unenowa
