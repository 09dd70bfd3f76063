// The planting sheet's document.
#include "ui/sheet_document.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QTextDocument>
#include <algorithm>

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

// The colours of the marks: × red, ○ green, ？ and ※ amber, a blank grey.
constexpr auto kForbiddenColour = "#c00000";
constexpr auto kAllowedColour = "#006000";
constexpr auto kDoubtColour = "#a05000";
constexpr auto kBlankColour = "#808080";

// HTML kept on one line.
// A line of a cell kept whole, as a paragraph of its own (the text layout
// keeps a paragraph's lines whole, not a span's); `style` adds to its look.
QString whole(const QString& html, const QString& style = {}) {
  return QStringLiteral("<p style=\"white-space:nowrap; margin:0;%1\">").arg(style) + html +
         QStringLiteral("</p>");
}
QString colourStyle(const char* colour) { return QStringLiteral("color:") + QLatin1String(colour); }

// The longest past crop text, with its quotes, kept on one line: a list name.
constexpr qsizetype kWholeCropLength = 8;

QString coloured(const char* colour, const QString& html) {
  return QStringLiteral("<span style=\"color:%1\">").arg(QLatin1String(colour)) + html +
         QStringLiteral("</span>");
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
  if (crop.empty()) return whole(escaped(ui_texts::kSheetNothing), colourStyle(kBlankColour));
  // A name as short as the list's stays on one line; a long note wraps.
  const QString text = shownCrop(crop);
  QString html = utf8Length(crop) + 2 <= static_cast<std::size_t>(kWholeCropLength)
                     ? whole(text)
                     : QStringLiteral("<p style=\"margin:0\">") + text + QStringLiteral("</p>");
  for (const SheetSpelling& spelling : window.otherSpellings) {
    if (spelling.season != season) continue;
    // ※一覧では / 「馬鈴薯」: two short lines, each whole.
    const QStringList note =
        (QStringLiteral("※") +
         toQString(ui_texts::kSheetNotCompared).arg(toQString(spelling.listName)))
            .split(QLatin1Char('\n'));
    for (const QString& line : note) html += whole(line.toHtmlEscaped(), colourStyle(kDoubtColour));
  }
  return html;
}

// The reasons after a crop, as readable as the crop itself.
QString reasonsHtml(const QStringList& reasons) {
  return escaped(texts::kSheetReasonOpen) + reasons.join(escaped(texts::kSheetReasonSeparator)) +
         escaped(texts::kSheetReasonClose);
}

// Crops with the same reasons, as one line: the crops after their mark, in
// the list's order, then the reasons. A lone text such as ナス leaves the
// whole group of なす undecided; a line each would say the same five times.
struct CropLine {
  QStringList crops;
  QStringList reasons;
};

template <typename Crop, typename ReasonText>
std::vector<CropLine> cropLines(const std::vector<Crop>& crops, ReasonText reasonText) {
  std::vector<CropLine> lines;
  for (const Crop& crop : crops) {
    QStringList reasons;
    for (const auto& reason : crop.reasons) reasons << reasonText(reason);
    auto same = std::find_if(lines.begin(), lines.end(),
                             [&](const CropLine& line) { return line.reasons == reasons; });
    if (same == lines.end()) {
      lines.push_back({{escaped(crop.crop)}, reasons});
    } else {
      same->crops << escaped(crop.crop);
    }
  }
  return lines;
}

QString forbiddenCell(const SheetRow& window) {
  if (window.forbidden.empty() && window.undecided.empty()) {
    return coloured(kAllowedColour, escaped(ui_texts::kSheetNoneForbidden));
  }
  QStringList html;
  auto add = [&](const std::vector<CropLine>& lines, const char* colour, const QString& mark) {
    for (const CropLine& line : lines) {
      html << coloured(colour, QStringLiteral("<b>") + mark +
                                   line.crops.join(escaped(texts::kSheetCropSeparator)) +
                                   QStringLiteral("</b>")) +
                  reasonsHtml(line.reasons);
    }
  };
  add(cropLines(window.forbidden,
                [](const SheetReason& reason) {
                  return escaped(seasonName(reason.season)) + escaped(texts::kMarkReasonSeparator) +
                         escaped(reason.pastCrop);
                }),
      kForbiddenColour, QStringLiteral("× "));
  add(cropLines(window.undecided,
                [](const SheetSpelling& spelling) {
                  return toQString(ui_texts::kSheetUndecidedReason)
                      .arg(toQString(seasonName(spelling.season)), toQString(spelling.text),
                           toQString(spelling.listName))
                      .toHtmlEscaped();
                }),
      kDoubtColour, QStringLiteral("？ "));
  return html.join(QStringLiteral("<br>"));
}

QString allowedCell(const SheetRow& window) {
  if (window.allowed.empty()) return escaped(ui_texts::kSheetNoneAllowed);
  QStringList crops;
  for (std::string_view crop : window.allowed) crops << escaped(crop);
  return coloured(kAllowedColour,
                  QStringLiteral("○ ") + crops.join(escaped(texts::kSheetCropSeparator)));
}

// A bed's name on two whole lines: 上から1番目の / 横の畝.
QString bedHtml(PlotIndex p) {
  const QString name = toQString(bedName(p));
  const qsizetype cut = name.indexOf(QStringLiteral("番目の"));
  if (cut < 0) return whole(name.toHtmlEscaped());
  const qsizetype end = cut + 3;
  const QString small = QStringLiteral("font-size:small");
  return whole(name.left(end).toHtmlEscaped(), small) + whole(name.mid(end).toHtmlEscaped(), small);
}

// A column heading and its share of the page's width, in per cent. Each
// line of it stays whole: a narrow column breaks between the lines only.
QString headerCell(const QStringList& lines, int width) {
  QString html = QStringLiteral("<th bgcolor=\"#e8f0e0\" width=\"%1%\">").arg(width);
  for (const QString& line : lines)
    html += whole(line.toHtmlEscaped(), QStringLiteral("font-weight:bold; text-align:center"));
  return html + QStringLiteral("</th>");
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
constexpr int kPastWidth = 9;
constexpr int kForbiddenWidth = 34;
constexpr int kAllowedWidth = 20;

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
    html += QStringLiteral("<tr><td><p style=\"margin:0\"><a name=\"") + windowAnchor(window.plot) +
            QStringLiteral("\"></a><b>") + escaped(plotName(window.plot)) +
            QStringLiteral("</b></p>") + bedHtml(window.plot) + QStringLiteral("</td>");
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
