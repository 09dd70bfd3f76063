// The version window frmversion: title, version, a notice and an OK button.
#pragma once

#include <QWidget>

namespace unenowa {

class VersionWindow : public QWidget {
  Q_OBJECT

 public:
  explicit VersionWindow(QWidget* parent = nullptr);
};

}  // namespace unenowa
