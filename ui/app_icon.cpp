// Draws the fir-tree icon: a star, three tiers of green, ornaments and a trunk.
#include "ui/app_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace unenowa {
namespace {

// One tier of branches: a triangle from `top` down to `bottom`, `half` wide on
// each side of the centre line, in units of a 32-unit square.
void drawTier(QPainter& painter, double top, double bottom, double half) {
  QPainterPath tier;
  tier.moveTo(16, top);
  tier.lineTo(16 + half, bottom);
  tier.lineTo(16 - half, bottom);
  tier.closeSubpath();
  painter.drawPath(tier);
}

void drawStar(QPainter& painter, QPointF centre, double outer, double inner) {
  QPainterPath star;
  for (int i = 0; i < 10; ++i) {
    const double radius = i % 2 == 0 ? outer : inner;
    const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
    const QPointF point(centre.x() + radius * std::cos(angle),
                        centre.y() + radius * std::sin(angle));
    if (i == 0) {
      star.moveTo(point);
    } else {
      star.lineTo(point);
    }
  }
  star.closeSubpath();
  painter.drawPath(star);
}

}  // namespace

QImage drawFirTree(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, size > 16);
  painter.scale(size / 32.0, size / 32.0);

  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0x80, 0x40, 0x00));
  painter.drawRect(QRectF(14, 26, 4, 5));

  painter.setPen(QPen(QColor(0x00, 0x60, 0x00), size > 16 ? 0.8 : 0.0));
  painter.setBrush(QColor(0x00, 0xA0, 0x00));
  drawTier(painter, 13, 27, 13);
  drawTier(painter, 8, 20, 10);
  drawTier(painter, 4, 13, 7);

  painter.setPen(Qt::NoPen);
  const struct {
    double x, y;
    QColor colour;
  } ornaments[] = {
      {13, 11, Qt::red},  {19, 15, Qt::yellow}, {11, 18, Qt::blue},    {17, 21, Qt::red},
      {22, 24, Qt::blue}, {8, 24, Qt::yellow},  {14, 25, Qt::magenta},
  };
  for (const auto& ornament : ornaments) {
    painter.setBrush(ornament.colour);
    painter.drawEllipse(QPointF(ornament.x, ornament.y), 1.6, 1.6);
  }

  painter.setPen(QPen(QColor(0xC0, 0x80, 0x00), size > 16 ? 0.5 : 0.0));
  painter.setBrush(QColor(0xFF, 0xE0, 0x00));
  drawStar(painter, QPointF(16, 4), 3.6, 1.5);
  painter.end();
  return image;
}

namespace {

// Draws each of the three sizes the first time the desktop asks for it: most
// runs never need the large one, and none needs it before the first frame.
class FirTreeIconEngine : public QIconEngine {
 public:
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
    const int drawn = drawnSize(std::min(size.width(), size.height()));
    QPixmap& cached = drawn == 16 ? small_ : drawn == 32 ? medium_ : large_;
    if (cached.isNull()) cached = QPixmap::fromImage(drawFirTree(drawn));
    return drawn == size.width() && drawn == size.height()
               ? cached
               : cached.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  }

  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    return {QSize(16, 16), QSize(32, 32), QSize(256, 256)};
  }

  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    const int side = std::min(size.width(), size.height());
    return QSize(side, side);
  }

  QIconEngine* clone() const override { return new FirTreeIconEngine(*this); }

 private:
  // The drawn size that serves a request best: the exact one, else the next larger.
  static int drawnSize(int wanted) { return wanted <= 16 ? 16 : wanted <= 32 ? 32 : 256; }

  QPixmap small_;
  QPixmap medium_;
  QPixmap large_;
};

}  // namespace

QIcon appIcon() { return QIcon(new FirTreeIconEngine); }

}  // namespace unenowa
