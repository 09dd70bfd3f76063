// Small conversions between the core's plain values and Qt's: UTF-8 texts and
// RGB colours.
#pragma once

#include <QColor>
#include <QString>
#include <string>
#include <string_view>

#include "domain/colours.h"

namespace unenowa {

inline QString toQString(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline std::string toStdString(const QString& text) { return text.toStdString(); }

inline QColor toQColor(Colour colour) { return QColor::fromRgb(static_cast<QRgb>(colour.rgb)); }

inline QColor rgb(std::uint32_t value) { return QColor::fromRgb(static_cast<QRgb>(value)); }

}  // namespace unenowa
