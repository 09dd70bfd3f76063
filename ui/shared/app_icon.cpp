// Draws the fir-tree icon: a star, three tiers of green, ornaments and a trunk.
#include "ui/shared/app_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace unenowa {
namespace {

// The tree in units of a 32-unit square. Both the painter and the SVG writer
// draw from these, so the scalable icon and the drawn sizes stay one picture.
constexpr QRgb kTrunkColour = 0xFF804000;
constexpr QRgb kBranchColour = 0xFF00A000;
constexpr QRgb kBranchEdge = 0xFF006000;
constexpr QRgb kStarColour = 0xFFFFE000;
constexpr QRgb kStarEdge = 0xFFC08000;
constexpr double kBranchEdgeWidth = 0.8;
constexpr double kStarEdgeWidth = 0.5;
constexpr double kOrnamentRadius = 1.6;

const QRectF kTrunk(14, 26, 4, 5);

// One tier of branches: a triangle from `top` down to `bottom`, `half` wide on
// each side of the centre line; the lowest first, so the upper ones lie on top.
struct Tier {
  double top, bottom, half;
};
constexpr Tier kTiers[] = {{13, 27, 13}, {8, 20, 10}, {4, 13, 7}};

struct Ornament {
  double x, y;
  QRgb colour;
};
constexpr Ornament kOrnaments[] = {
    {13, 11, 0xFFFF0000}, {19, 15, 0xFFFFFF00}, {11, 18, 0xFF0000FF}, {17, 21, 0xFFFF0000},
    {22, 24, 0xFF0000FF}, {8, 24, 0xFFFFFF00},  {14, 25, 0xFFFF00FF},
};

QPolygonF tierOutline(const Tier& tier) {
  return QPolygonF({QPointF(16, tier.top), QPointF(16 + tier.half, tier.bottom),
                    QPointF(16 - tier.half, tier.bottom)});
}

// The five-pointed star on the top, point upwards.
QPolygonF starOutline() {
  const QPointF centre(16, 4);
  const double outer = 3.6;
  const double inner = 1.5;
  QPolygonF star;
  for (int i = 0; i < 10; ++i) {
    const double radius = i % 2 == 0 ? outer : inner;
    const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
    star << QPointF(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
  }
  return star;
}

QPen edge(QRgb colour, double width, bool small) {
  // At 16 pixels a fractional edge only blurs the shape: draw it one pixel wide.
  return QPen(QColor::fromRgb(colour), small ? 0.0 : width);
}

QString svgColour(QRgb colour) { return QColor::fromRgb(colour).name(); }

QString svgNumber(double value) { return QString::number(value, 'g', 6); }

QString svgPoints(const QPolygonF& outline) {
  QStringList points;
  for (const QPointF& point : outline) {
    points << svgNumber(point.x()) + u',' + svgNumber(point.y());
  }
  return points.join(u' ');
}

}  // namespace

QImage drawFirTree(int size) {
  const bool small = size <= 16;
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, !small);
  painter.scale(size / 32.0, size / 32.0);

  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor::fromRgb(kTrunkColour));
  painter.drawRect(kTrunk);

  painter.setPen(edge(kBranchEdge, kBranchEdgeWidth, small));
  painter.setBrush(QColor::fromRgb(kBranchColour));
  for (const Tier& tier : kTiers) painter.drawPolygon(tierOutline(tier));

  painter.setPen(Qt::NoPen);
  for (const Ornament& ornament : kOrnaments) {
    painter.setBrush(QColor::fromRgb(ornament.colour));
    painter.drawEllipse(QPointF(ornament.x, ornament.y), kOrnamentRadius, kOrnamentRadius);
  }

  painter.setPen(edge(kStarEdge, kStarEdgeWidth, small));
  painter.setBrush(QColor::fromRgb(kStarColour));
  painter.drawPolygon(starOutline());
  painter.end();
  return image;
}

QByteArray firTreeSvg() {
  // Qt's pens join corners with a bevel; SVG's default is a mitre.
  QString svg = QStringLiteral(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
      "viewBox=\"0 0 32 32\">\n");
  svg += QStringLiteral("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\"/>\n")
             .arg(svgNumber(kTrunk.x()), svgNumber(kTrunk.y()), svgNumber(kTrunk.width()),
                  svgNumber(kTrunk.height()), svgColour(kTrunkColour));
  for (const Tier& tier : kTiers) {
    svg += QStringLiteral(
               "  <polygon points=\"%1\" fill=\"%2\" stroke=\"%3\" stroke-width=\"%4\" "
               "stroke-linejoin=\"bevel\"/>\n")
               .arg(svgPoints(tierOutline(tier)), svgColour(kBranchColour), svgColour(kBranchEdge),
                    svgNumber(kBranchEdgeWidth));
  }
  for (const Ornament& ornament : kOrnaments) {
    svg += QStringLiteral("  <circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"%4\"/>\n")
               .arg(svgNumber(ornament.x), svgNumber(ornament.y), svgNumber(kOrnamentRadius),
                    svgColour(ornament.colour));
  }
  svg += QStringLiteral(
             "  <polygon points=\"%1\" fill=\"%2\" stroke=\"%3\" stroke-width=\"%4\" "
             "stroke-linejoin=\"bevel\"/>\n")
             .arg(svgPoints(starOutline()), svgColour(kStarColour), svgColour(kStarEdge),
                  svgNumber(kStarEdgeWidth));
  svg += QStringLiteral("</svg>\n");
  return svg.toUtf8();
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
