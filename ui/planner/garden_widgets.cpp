// The painted parts of the garden picture.
#include "ui/planner/garden_widgets.h"

#include <QPainter>
#include <QPalette>
#include <QResizeEvent>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QWheelEvent>

#include "ui/shared/layout_tables.h"
#include "ui/shared/qt_text.h"

namespace unenowa {

GardenCanvas::GardenCanvas(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form1Client"));
  // Line5 sits at y 0 and Line6 at y 20 twips, one pixel each.
  line5_ = new LineWidget(palette().color(QPalette::Dark), this);
  line5_->setObjectName(QStringLiteral("Line5"));
  line5_->setGeometry(0, 0, width(), 1);
  line6_ = new LineWidget(palette().color(QPalette::Light), this);
  line6_->setObjectName(QStringLiteral("Line6"));
  line6_->setGeometry(0, px(20), width(), 1);
}

void GardenCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), rgb(kWindowBackground));
}

void GardenCanvas::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  line5_->resize(event->size().width(), line5_->height());
  line6_->resize(event->size().width(), line6_->height());
}

BedWidget::BedWidget(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void BedWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), rgb(kBedBorder));
  painter.fillRect(
      rect().adjusted(kBedBorderPixels, kBedBorderPixels, -kBedBorderPixels, -kBedBorderPixels),
      rgb(kBedFill));
}

LineWidget::LineWidget(QColor colour, QWidget* parent) : QWidget(parent), colour_(colour) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void LineWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), colour_);
}

FaceButton::FaceButton(const QString& caption, QColor face, QWidget* parent)
    : QPushButton(caption, parent), face_(face) {}

void FaceButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  // The style's bevel gives the frame and the focus mark; the face inside them
  // is painted over its shading.
  painter.drawControl(QStyle::CE_PushButtonBevel, option);
  const bool pressed = option.state & (QStyle::State_Sunken | QStyle::State_On);
  constexpr int kFrame = 2;
  painter.fillRect(rect().adjusted(kFrame, kFrame, -kFrame, -kFrame),
                   pressed ? face_.darker(115) : face_);
  painter.drawControl(QStyle::CE_PushButtonLabel, option);
}

PlanList::PlanList(QWidget* parent) : QComboBox(parent) {
  // A list's usual policy takes the focus on a wheel turn, and the turn then
  // changes it.
  setFocusPolicy(Qt::StrongFocus);
}

void PlanList::wheelEvent(QWheelEvent* event) {
  if (!hasFocus()) {
    event->ignore();
    return;
  }
  QComboBox::wheelEvent(event);
}

}  // namespace unenowa
