// The planting sheet's document.
#include "ui/sheet_document.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QTextDocument>

#include "board/season_messages.h"
#include "domain/texts.h"
#include "domain/utf8.h"
#include "ui/qt_text.h"
#include "ui/ui_texts.h"

namespace unenowa {
namespace {

QString escaped(std::string_view text) { return toQString(text).toHtmlEscaped(); }

// The characters of a past crop text a cell shows before it shortens it.
constexpr std::size_t kSheetCropShown = 40;

QString fileLines(const std::vector<SheetFile>& files) {
  QString html;
  for (const SheetFile& file : files) {
    html += QStringLiteral("<br>") + escaped(seasonName(file.season)) + QStringLiteral("　") +
            escaped(file.path);
  }
  return html;
}

// A past crop text as a cell shows it: a long one shortened, with its length
// said. Laid out whole, a text of thousands of characters in a table cell
// takes the document minutes; the file and the planner keep it whole.
QString shownCrop(const std::string& crop) {
  const std::size_t length = utf8Length(crop);
  if (length <= kSheetCropShown) return escaped(quoted(crop));
  const std::string head = crop.substr(0, utf8Offset(crop, kSheetCropShown));
  return escaped(quoted(std::string(head) + std::string(texts::kCutShort))) +
         toQString(ui_texts::kSheetLongText).arg(length).toHtmlEscaped();
}

// A past season's crop, marked where it spells a listed crop another way.
QString pastCell(const SheetRow& window, std::size_t i, SeasonIndex season) {
  const std::string& crop = window.past[i];
  if (crop.empty()) {
    return QStringLiteral("<span style=\"color:#808080\">") + escaped(ui_texts::kSheetNothing) +
           QStringLiteral("</span>");
  }
  QString html = shownCrop(crop);
  for (const SheetSpelling& spelling : window.otherSpellings) {
    if (spelling.season != season) continue;
    html +=
        QStringLiteral("<br><span style=\"color:#a05000\">※") +
        toQString(ui_texts::kSheetNotCompared).arg(toQString(spelling.listName).toHtmlEscaped()) +
        QStringLiteral("</span>");
  }
  return html;
}

QString forbiddenCell(const SheetRow& window) {
  if (window.forbidden.empty()) {
    return QStringLiteral("<span style=\"color:#006000\">") +
           escaped(ui_texts::kSheetNoneForbidden) + QStringLiteral("</span>");
  }
  QStringList lines;
  for (const ForbiddenCrop& crop : window.forbidden) {
    QString reasons;
    for (const SheetReason& reason : crop.reasons) {
      if (!reasons.isEmpty()) reasons += escaped(texts::kSheetReasonSeparator);
      reasons += escaped(seasonName(reason.season)) + escaped(texts::kMarkReasonSeparator) +
                 escaped(reason.pastCrop);
    }
    lines << QStringLiteral("<span style=\"color:#c00000\"><b>× ") + escaped(crop.crop) +
                 QStringLiteral("</b></span><span style=\"font-size:small\">") +
                 escaped(texts::kSheetReasonOpen) + reasons + escaped(texts::kSheetReasonClose) +
                 QStringLiteral("</span>");
  }
  return lines.join(QStringLiteral("<br>"));
}

QString allowedCell(const SheetRow& window) {
  if (window.allowed.empty()) return escaped(ui_texts::kSheetNoneAllowed);
  QStringList crops;
  for (std::string_view crop : window.allowed) crops << escaped(crop);
  return QStringLiteral("<span style=\"color:#006000\">○ ") +
         crops.join(escaped(texts::kSheetCropSeparator)) + QStringLiteral("</span>");
}

// A column heading and its share of the page's width, in per cent.
QString headerCell(std::string_view text, int width) {
  return QStringLiteral("<th bgcolor=\"#e8f0e0\" width=\"%1%\">").arg(width) + escaped(text) +
         QStringLiteral("</th>");
}

// The reasons need the room: the window and the four past crops are short.
constexpr int kWindowWidth = 10;
constexpr int kPastWidth = 8;
constexpr int kForbiddenWidth = 32;
constexpr int kAllowedWidth = 26;

}  // namespace

QString windowAnchor(PlotIndex p) { return QStringLiteral("w%1").arg(p + 1); }

QString sheetHtml(const PlantingSheet& sheet) {
  QString html = QStringLiteral("<h2>") + escaped(seasonName(sheet.season)) +
                 escaped(texts::kSheetHeadingAfter) + QStringLiteral("</h2><p>") +
                 escaped(texts::kSheetRuleNote) + QStringLiteral("</p><p><b>") +
                 escaped(ui_texts::kSheetFilesHeading) + QStringLiteral("</b>") +
                 fileLines({sheet.used.begin(), sheet.used.end()});
  if (!sheet.unused.empty()) {
    html += QStringLiteral("<br><b>") + escaped(ui_texts::kSheetUnusedHeading) +
            QStringLiteral("</b>") + fileLines(sheet.unused);
  }
  html += QStringLiteral(
      "</p><table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" width=\"100%\" "
      "style=\"border-collapse:collapse\"><thead><tr>");
  html += headerCell(ui_texts::kSheetColumnWindow, kWindowWidth);
  for (const SheetFile& file : sheet.used) html += headerCell(seasonName(file.season), kPastWidth);
  html += headerCell(ui_texts::kSheetColumnForbidden, kForbiddenWidth) +
          headerCell(ui_texts::kSheetColumnAllowed, kAllowedWidth);
  html += QStringLiteral("</tr></thead>");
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
