// The planting sheet's document.
#include "ui/sheet_document.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QTextDocument>

#include "board/season_messages.h"
#include "domain/texts.h"
#include "ui/qt_text.h"
#include "ui/ui_texts.h"

namespace unenowa {
namespace {

QString escaped(std::string_view text) { return toQString(text).toHtmlEscaped(); }

QString fileLines(const std::vector<SheetFile>& files) {
  QString html;
  for (const SheetFile& file : files) {
    html += QStringLiteral("<br>") + escaped(seasonName(file.season)) + QStringLiteral("　") +
            escaped(file.path);
  }
  return html;
}

// The colours of the marks: × red, ○ green, ？ and ※ amber, a blank grey.
constexpr auto kForbiddenColour = "#c00000";
constexpr auto kAllowedColour = "#006000";
constexpr auto kDoubtColour = "#a05000";
constexpr auto kBlankColour = "#808080";

QString coloured(const char* colour, const QString& html) {
  return QStringLiteral("<span style=\"color:%1\">").arg(QLatin1String(colour)) + html +
         QStringLiteral("</span>");
}

// A past season's crop, marked where it spells a listed crop another way.
QString pastCell(const SheetRow& window, std::size_t i, SeasonIndex season) {
  const std::string& crop = window.past[i];
  if (crop.empty()) return coloured(kBlankColour, escaped(ui_texts::kSheetNothing));
  QString html = escaped(quoted(crop));
  for (const SheetSpelling& spelling : window.otherSpellings) {
    if (spelling.season != season) continue;
    html += QStringLiteral("<br>") +
            coloured(kDoubtColour, QStringLiteral("※") + toQString(ui_texts::kSheetNotCompared)
                                                             .arg(toQString(spelling.listName))
                                                             .toHtmlEscaped());
  }
  return html;
}

// The reasons after a crop, as readable as the crop itself.
QString reasonsHtml(const QStringList& reasons) {
  return escaped(texts::kSheetReasonOpen) + reasons.join(escaped(texts::kSheetReasonSeparator)) +
         escaped(texts::kSheetReasonClose);
}

QString forbiddenCell(const SheetRow& window) {
  if (window.forbidden.empty() && window.undecided.empty()) {
    return coloured(kAllowedColour, escaped(ui_texts::kSheetNoneForbidden));
  }
  QStringList lines;
  for (const ForbiddenCrop& crop : window.forbidden) {
    QStringList reasons;
    for (const SheetReason& reason : crop.reasons) {
      reasons << escaped(seasonName(reason.season)) + escaped(texts::kMarkReasonSeparator) +
                     escaped(reason.pastCrop);
    }
    lines << coloured(kForbiddenColour,
                      QStringLiteral("<b>× ") + escaped(crop.crop) + QStringLiteral("</b>")) +
                 reasonsHtml(reasons);
  }
  for (const UndecidedCrop& crop : window.undecided) {
    QStringList reasons;
    for (const SheetSpelling& spelling : crop.reasons) {
      reasons << toQString(ui_texts::kSheetUndecidedReason)
                     .arg(toQString(seasonName(spelling.season)), toQString(spelling.text),
                          toQString(spelling.listName))
                     .toHtmlEscaped();
    }
    lines << coloured(kDoubtColour,
                      QStringLiteral("<b>？ ") + escaped(crop.crop) + QStringLiteral("</b>")) +
                 reasonsHtml(reasons);
  }
  return lines.join(QStringLiteral("<br>"));
}

QString allowedCell(const SheetRow& window) {
  if (window.allowed.empty()) return escaped(ui_texts::kSheetNoneAllowed);
  QStringList crops;
  for (std::string_view crop : window.allowed) crops << escaped(crop);
  return coloured(kAllowedColour,
                  QStringLiteral("○ ") + crops.join(escaped(texts::kSheetCropSeparator)));
}

// A column heading and its share of the page's width, in per cent. Each
// line of it stays whole: a narrow column breaks between the lines only.
QString headerCell(const QStringList& lines, int width) {
  QString html = QStringLiteral("<th bgcolor=\"#e8f0e0\" width=\"%1%\">").arg(width);
  QStringList kept;
  for (const QString& line : lines) {
    kept << QStringLiteral("<span style=\"white-space:nowrap\">") + line.toHtmlEscaped() +
                QStringLiteral("</span>");
  }
  return html + kept.join(QStringLiteral("<br>")) + QStringLiteral("</th>");
}
QString headerCell(std::string_view text, int width) {
  return headerCell(toQString(text).split(QLatin1Char('\n')), width);
}

// A season as a column heading, year and sowing on lines of their own:
// 平成11年 / 秋播き.
QStringList seasonLines(SeasonIndex season) {
  const QString name = toQString(seasonName(season));
  const qsizetype year = name.indexOf(QStringLiteral("年"));
  if (year < 0) return {name};
  return {name.left(year + 1), name.mid(year + 1)};
}

// The reasons need the room: the window and the four past crops are short.
constexpr int kWindowWidth = 10;
constexpr int kPastWidth = 8;
constexpr int kForbiddenWidth = 36;
constexpr int kAllowedWidth = 22;

QString tableStart() {
  return QStringLiteral(
      "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" width=\"100%\" "
      "style=\"border-collapse:collapse\">");
}

QString headerRow(const PlantingSheet& sheet) {
  QString html = QStringLiteral("<tr>") + headerCell(ui_texts::kSheetColumnWindow, kWindowWidth);
  for (const SheetFile& file : sheet.used) html += headerCell(seasonLines(file.season), kPastWidth);
  QStringList forbidden = toQString(ui_texts::kSheetColumnForbidden).split(QLatin1Char('\n'));
  forbidden << toQString(ui_texts::kSheetColumnReasons);
  html += headerCell(forbidden, kForbiddenWidth) +
          headerCell(ui_texts::kSheetColumnAllowed, kAllowedWidth);
  return html + QStringLiteral("</tr>");
}

QString fileLines(const std::vector<UnusedFile>& files) {
  QString html;
  for (const UnusedFile& file : files) {
    html += QStringLiteral("<br>") + escaped(unusedReason(file)) + QStringLiteral("　") +
            escaped(file.path);
  }
  return html;
}

}  // namespace

QString sheetLegendHtml() {
  const struct {
    const char* colour;
    const char* mark;
    std::string_view text;
  } marks[] = {
      {kForbiddenColour, "×", ui_texts::kSheetLegendForbidden},
      {kAllowedColour, "○", ui_texts::kSheetLegendAllowed},
      {kDoubtColour, "？", ui_texts::kSheetLegendUndecided},
      {kDoubtColour, "※", ui_texts::kSheetLegendSpelling},
  };
  QString html =
      QStringLiteral("<p><b>") + escaped(ui_texts::kSheetLegendHeading) + QStringLiteral("</b>");
  for (const auto& mark : marks) {
    html += QStringLiteral("<br>") +
            coloured(mark.colour, QStringLiteral("<b>") + QString::fromUtf8(mark.mark) +
                                      QStringLiteral("</b>")) +
            QStringLiteral("　") + escaped(mark.text);
  }
  return html + QStringLiteral("</p>");
}

QString sheetHeaderHtml(const PlantingSheet& sheet) {
  return tableStart() + headerRow(sheet) + QStringLiteral("</table>");
}

QString windowAnchor(PlotIndex p) { return QStringLiteral("w%1").arg(p + 1); }

QString sheetHtml(const PlantingSheet& sheet) {
  QString html = QStringLiteral("<h2>") + escaped(seasonName(sheet.season)) +
                 escaped(texts::kSheetHeadingAfter) + QStringLiteral("</h2><p>") +
                 escaped(texts::kSheetRuleNote) + QStringLiteral("</p>") + sheetLegendHtml() +
                 QStringLiteral("<p><b>") + escaped(ui_texts::kSheetFilesHeading) +
                 QStringLiteral("</b>") +
                 fileLines(std::vector<SheetFile>(sheet.used.begin(), sheet.used.end()));
  if (!sheet.unused.empty()) {
    html += QStringLiteral("<br><b>") + escaped(ui_texts::kSheetUnusedHeading) +
            QStringLiteral("</b>") + fileLines(sheet.unused);
  }
  html += QStringLiteral("</p>") + tableStart() + QStringLiteral("<thead>") + headerRow(sheet) +
          QStringLiteral("</thead>");
  for (const SheetRow& window : sheet.rows) {
    html += QStringLiteral("<tr><td><a name=\"") + windowAnchor(window.plot) +
            QStringLiteral("\"></a><b>") + escaped(plotName(window.plot)) +
            QStringLiteral("</b><br><span style=\"font-size:small\">") +
            escaped(bedName(window.plot)) + QStringLiteral("</span></td>");
    for (std::size_t i = 0; i < window.past.size(); ++i) {
      html += QStringLiteral("<td>") + pastCell(window, i, sheet.used[i].season) +
              QStringLiteral("</td>");
    }
    html += QStringLiteral("<td>") + forbiddenCell(window) + QStringLiteral("</td><td>") +
            allowedCell(window) + QStringLiteral("</td></tr>");
  }
  html += QStringLiteral("</table>");
  return html;
}

bool printSheetDocument(const QTextDocument& document, QPagedPaintDevice& device) {
  if (!device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                        QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter))) {
    return false;
  }
  document.print(&device);
  return true;
}

}  // namespace unenowa
