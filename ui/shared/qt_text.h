// Small conversions between the core's plain values and Qt's: UTF-8 texts, RGB
// colours and the layout's twips.
#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <QStringList>
#include <string>
#include <string_view>

#include "domain/colours.h"
#include "ui/shared/layout_tables.h"

namespace unenowa {

inline QString toQString(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline std::string toStdString(const QString& text) { return text.toStdString(); }

// The entries of one of the core's lists, for a drop-down list.
template <typename Entries>
QStringList toStringList(const Entries& entries) {
  QStringList list;
  for (const auto& entry : entries) list << toQString(entry);
  return list;
}

inline QColor toQColor(Colour colour) { return QColor::fromRgb(static_cast<QRgb>(colour.rgb)); }

// A place in twips, in pixels at 96 dots per inch.
inline QRect toPixels(const TwipsRect& r) {
  return {px(r.left), px(r.top), px(r.width), px(r.height)};
}

inline QColor rgb(std::uint32_t value) { return QColor::fromRgb(static_cast<QRgb>(value)); }

}  // namespace unenowa
