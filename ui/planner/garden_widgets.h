// The painted parts of the garden picture: the window background, the beds
// and the lines. Each is its own widget so that it stacks beneath the labels
// and lists that are created after it.
#pragma once

#include <QColor>
#include <QComboBox>
#include <QPushButton>
#include <QWidget>

namespace unenowa {

// The main window's client area: light yellow, with the sunken separator
// lines Line5 and Line6 along its top edge, stretched whenever it is sized.
class GardenCanvas : public QWidget {
  Q_OBJECT

 public:
  explicit GardenCanvas(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QWidget* line5_;
  QWidget* line6_;
};

// A bed: a light green rectangle with a green border drawn inside its edge.
class BedWidget : public QWidget {
  Q_OBJECT

 public:
  explicit BedWidget(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// A straight line, as a widget exactly as long and as thick as the line.
class LineWidget : public QWidget {
  Q_OBJECT

 public:
  LineWidget(QColor colour, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor colour_;
};

// A command button whose face is one flat colour, inside the style's usual
// frame and focus mark; a pressed button shows a darker face.
class FaceButton : public QPushButton {
  Q_OBJECT

 public:
  FaceButton(const QString& caption, QColor face, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor face_;
};

// An editable drop-down list of the garden: a planting window or a selection.
// Only a list with the keyboard focus steps through its entries by the wheel;
// over the others the wheel does nothing, so that scrolling over the garden
// never changes the plan.
class PlanList : public QComboBox {
  Q_OBJECT

 public:
  explicit PlanList(QWidget* parent = nullptr);

 protected:
  void wheelEvent(QWheelEvent* event) override;
};

}  // namespace unenowa
