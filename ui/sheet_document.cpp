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

// Converts to a QString and HTML-escapes it, so a crop name or path holding <, > or & shows as
// typed and does not break the markup around it.
QString escaped(std::string_view text) { return toQString(text).toHtmlEscaped(); }

// Each file gets its own line: a break, the file's season name, a full-width space, then its path.
// An empty list gives an empty string.
QString fileLines(const std::vector<SheetFile>& files) {
  QString html;
  for (const SheetFile& file : files) {
    html += QStringLiteral("<br>") + escaped(seasonName(file.season)) + QStringLiteral("　") +
            escaped(file.path);
  }
  return html;
}

// A past season's crop, marked where it spells a listed crop another way.
QString pastCell(const SheetRow& window, std::size_t i, SeasonIndex season) {
  // An empty crop means nothing was grown in this past season. It gets the grey 'nothing' text and
  // no spelling notes.
  const std::string& crop = window.past[i];
  if (crop.empty()) {
    return QStringLiteral("<span style=\"color:#808080\">") + escaped(ui_texts::kSheetNothing) +
           QStringLiteral("</span>");
  }
  // Each spelling note whose season matches this column's season adds its own line. The note names
  // the listed spelling the crop was not compared under. A crop with no matching note is just its
  // quoted name.
  QString html = escaped(quoted(crop));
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
  // With no forbidden crops, the cell shows the green 'none forbidden' text instead of an empty
  // cell.
  if (window.forbidden.empty()) {
    return QStringLiteral("<span style=\"color:#006000\">") +
           escaped(ui_texts::kSheetNoneForbidden) + QStringLiteral("</span>");
  }
  QStringList lines;
  // One line per forbidden crop: a bold red × and the crop, then its reasons in small type inside
  // the open and close texts. The separator goes only between reasons. For two reasons the line
  // reads season A, mark separator, crop a, reason separator, season B, mark separator, crop b.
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
  // An empty allowed list gets plain 'none allowed' text, with no green colour and no ○.
  if (window.allowed.empty()) return escaped(ui_texts::kSheetNoneAllowed);
  QStringList crops;
  for (std::string_view crop : window.allowed) crops << escaped(crop);
  return QStringLiteral("<span style=\"color:#006000\">○ ") +
         crops.join(escaped(texts::kSheetCropSeparator)) + QStringLiteral("</span>");
}

// The planned crop, red with its reasons where 連作障害チェック would mark it.
QString planCell(const PlanWindow& window) {
  // A window with nothing planned gets the same grey 'nothing' text as an empty past season.
  if (window.planned.empty()) {
    return QStringLiteral("<span style=\"color:#808080\">") + escaped(ui_texts::kSheetNothing) +
           QStringLiteral("</span>");
  }
  QString html;
  // Without reasons the crop is shown quoted and plain. With reasons it is bold red with ×, and
  // the reasons go on the next line in small type.
  if (window.reasons.empty()) {
    html = escaped(quoted(window.planned));
  } else {
    html = QStringLiteral("<span style=\"color:#c00000\"><b>× ") + escaped(window.planned) +
           QStringLiteral("</b></span><br><span style=\"font-size:small\">") +
           escaped(texts::kSheetReasonOpen) + escaped(planReasonsText(window)) +
           escaped(texts::kSheetReasonClose) + QStringLiteral("</span>");
  }
  // A list name adds the note that the planned crop was not compared under the listed spelling.
  // This can come after either form above.
  if (window.listName) {
    html +=
        QStringLiteral("<br><span style=\"color:#a05000\">※") +
        toQString(ui_texts::kSheetNotCompared).arg(toQString(*window.listName).toHtmlEscaped()) +
        QStringLiteral("</span>");
  }
  return html;
}

// The plan's file and verdict, coloured as the verdict's box would be.
QString planHtml(const PlantingSheet& sheet) {
  // Injury and NoInjury each have their own background. Any other verdict gets the third colour.
  const QString colour = sheet.plan->verdict == PlanVerdict::Injury     ? QStringLiteral("#ffe0e0")
                         : sheet.plan->verdict == PlanVerdict::NoInjury ? QStringLiteral("#e0f4e0")
                                                                        : QStringLiteral("#fff0d0");
  // Needs sheet.plan to be set; sheetHtml calls this only when it is. Newlines in the verdict text
  // become <br>, because HTML would fold them into spaces.
  return QStringLiteral("<p><b>") + escaped(ui_texts::kSheetPlanHeading) + QStringLiteral("</b>") +
         fileLines({sheet.plan->file}) +
         QStringLiteral(
             "</p><table border=\"1\" cellspacing=\"0\" cellpadding=\"6\" "
             "width=\"100%\" style=\"border-collapse:collapse\"><tr><td bgcolor=\"") +
         colour + QStringLiteral("\"><b>") + escaped(texts::kSheetPlanCheck) +
         QStringLiteral("</b>") +
         escaped(planVerdictText(sheet)).replace(QLatin1Char('\n'), QStringLiteral("<br>")) +
         QStringLiteral("</td></tr></table><br>");
}

// A column heading and its share of the page's width, in per cent.
QString headerCell(std::string_view text, int width) {
  // The width is a share of the table, so headerCell(text, 8) gives width="8%".
  return QStringLiteral("<th bgcolor=\"#e8f0e0\" width=\"%1%\">").arg(width) + escaped(text) +
         QStringLiteral("</th>");
}

// The reasons need the room: the window and the four past crops are short.
constexpr int kWindowWidth = 10;
// With four past columns the shares add up to 100: 10+4×8+32+26 without a plan.
constexpr int kPastWidth = 8;
constexpr int kForbiddenWidth = 32;
constexpr int kAllowedWidth = 26;
// With a plan, its column takes its room from the two lists.
constexpr int kPlanWidth = 16;
// With a plan and four past columns: 10+32+16+24+18, again 100.
constexpr int kPlanForbiddenWidth = 24;
constexpr int kPlanAllowedWidth = 18;

}  // namespace

// Rows count from one in the anchor, so plot 0 gives "w1".
QString windowAnchor(PlotIndex p) { return QStringLiteral("w%1").arg(p + 1); }

QString sheetHtml(const PlantingSheet& sheet) {
  QString html = QStringLiteral("<h2>") + escaped(seasonName(sheet.season)) +
                 escaped(texts::kSheetHeadingAfter) + QStringLiteral("</h2><p>") +
                 escaped(texts::kSheetRuleNote) + QStringLiteral("</p><p><b>") +
                 escaped(ui_texts::kSheetFilesHeading) + QStringLiteral("</b>") +
                 fileLines({sheet.used.begin(), sheet.used.end()});
  // The unused files' heading shows only when there are unused files.
  if (!sheet.unused.empty()) {
    html += QStringLiteral("<br><b>") + escaped(ui_texts::kSheetUnusedHeading) +
            QStringLiteral("</b>") + fileLines(sheet.unused);
  }
  html += QStringLiteral("</p>");
  if (sheet.plan) html += planHtml(sheet);
  html += QStringLiteral(
      "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" width=\"100%\" "
      "style=\"border-collapse:collapse\"><thead><tr>");
  html += headerCell(ui_texts::kSheetColumnWindow, kWindowWidth);
  // There is one past column per used file, in the order of sheet.used.
  for (const SheetFile& file : sheet.used) html += headerCell(seasonName(file.season), kPastWidth);
  if (sheet.plan) html += headerCell(ui_texts::kSheetColumnPlan, kPlanWidth);
  html += headerCell(ui_texts::kSheetColumnForbidden,
                     sheet.plan ? kPlanForbiddenWidth : kForbiddenWidth) +
          headerCell(ui_texts::kSheetColumnAllowed, sheet.plan ? kPlanAllowedWidth : kAllowedWidth);
  html += QStringLiteral("</tr></thead>");
  for (const SheetRow& window : sheet.rows) {
    // Each row's first cell holds the anchor, so the view can move to the row by its plot.
    html += QStringLiteral("<tr><td><a name=\"") + windowAnchor(window.plot) +
            QStringLiteral("\"></a><b>") + escaped(plotName(window.plot)) +
            QStringLiteral("</b><br><span style=\"font-size:small\">") +
            escaped(bedName(window.plot)) + QStringLiteral("</span></td>");
    for (std::size_t i = 0; i < window.past.size(); ++i) {
      // A past cell takes its season from the used file at the same index. This keeps each crop
      // under the heading made from that file, and pastCell uses that season to pick its spelling
      // notes.
      html += QStringLiteral("<td>") + pastCell(window, i, sheet.used[i].season) +
              QStringLiteral("</td>");
    }
    if (sheet.plan) {
      // The plan's window for this row's plot, placed between the past crops and the two lists as
      // in the headings.
      html += QStringLiteral("<td>") + planCell(sheet.plan->windows[slot(window.plot)]) +
              QStringLiteral("</td>");
    }
    html += QStringLiteral("<td>") + forbiddenCell(window) + QStringLiteral("</td><td>") +
            allowedCell(window) + QStringLiteral("</td></tr>");
  }
  html += QStringLiteral("</table>");
  return html;
}

bool printSheetDocument(const QTextDocument& document, QPagedPaintDevice& device) {
  // A4 landscape with 12 mm margins. If the device refuses this layout, nothing is drawn and the
  // caller gets false.
  if (!device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                        QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter))) {
    return false;
  }
  // Lays the document out again for the device's pages and draws every page.
  document.print(&device);
  return true;
}

}  // namespace unenowa
