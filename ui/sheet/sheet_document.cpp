// The planting sheet's document.
#include "ui/sheet/sheet_document.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <array>
#include <vector>

#include "board/season_messages.h"
#include "domain/crops.h"
#include "domain/injury_rules.h"
#include "domain/texts.h"
#include "domain/utf8.h"
#include "ui/shared/layout_tables.h"
#include "ui/shared/qt_text.h"
#include "ui/shared/ui_texts.h"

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

QColor colour(const char* name) { return QColor(QLatin1String(name)); }

// A line of a cell in one look; `whole` keeps it from being broken.
SheetLine line(const QString& text, const QColor& colour = {}, bool whole = false,
               bool bold = false) {
  return SheetLine{{SheetRun{text, colour, bold}}, whole, false};
}

// The longest past crop text, with its quotes, kept on one line: a list name.
constexpr std::size_t kWholeCropLength = 8;

QString coloured(const char* colour, const QString& html) {
  return QStringLiteral("<span style=\"color:%1\">").arg(QLatin1String(colour)) + html +
         QStringLiteral("</span>");
}

// A crop text as the sheet shows it, on the screen and on paper: a long one
// shortened, with its length said. Laid out whole, a text of thousands of
// characters in a cell takes long and a page of its own on paper; the file
// and the planner keep it whole.
struct ShortCrop {
  std::string text;  // the text, or its beginning and 「…」
  QString length;    // （全N文字） after a shortened text, else empty
};
ShortCrop shortCrop(const std::string& crop) {
  const std::size_t length = utf8Length(crop);
  if (length <= kSheetCropShown) return {crop, {}};
  return {crop.substr(0, utf8Offset(crop, kSheetCropShown)) + std::string(texts::kCutShort),
          toQString(ui_texts::kSheetLongText).arg(length)};
}

// A crop text in its quotes, for a cell of the window's table.
QString shownCrop(const std::string& crop) {
  const ShortCrop shown = shortCrop(crop);
  return toQString(quoted(shown.text)) + shown.length;
}

// A crop text as the paper's garden plan shows it, without quotes.
QString paperCrop(const std::string& crop) {
  const ShortCrop shown = shortCrop(crop);
  return toQString(shown.text) + shown.length;
}

// ※一覧では / 「馬鈴薯」: two short amber lines, each whole.
void addNotCompared(SheetCell& cell, std::string_view listName) {
  const QStringList note =
      (QStringLiteral("※") + toQString(ui_texts::kSheetNotCompared).arg(toQString(listName)))
          .split(QLatin1Char('\n'));
  for (const QString& text : note) cell.push_back(line(text, colour(kDoubtColour), true));
}

// A past season's crop, marked where it spells a listed crop another way.
SheetCell pastCell(const SheetRow& window, std::size_t i, SeasonIndex season) {
  const std::string& crop = window.past[i];
  if (crop.empty()) return {line(toQString(ui_texts::kSheetNothing), colour(kBlankColour), true)};
  // A name as short as the list's stays on one line; a long note wraps.
  SheetCell cell{line(shownCrop(crop), {}, utf8Length(crop) + 2 <= kWholeCropLength)};
  for (const SheetSpelling& spelling : window.otherSpellings) {
    if (spelling.season == season) addNotCompared(cell, spelling.listName);
  }
  return cell;
}

// The reasons after a crop, as readable as the crop itself.
QString reasonsText(const QStringList& reasons) {
  return toQString(texts::kSheetReasonOpen) +
         reasons.join(toQString(texts::kSheetReasonSeparator)) +
         toQString(texts::kSheetReasonClose);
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
      lines.push_back({{toQString(crop.crop)}, reasons});
    } else {
      same->crops << toQString(crop.crop);
    }
  }
  return lines;
}

SheetCell forbiddenCell(const SheetRow& window) {
  if (window.forbidden.empty() && window.undecided.empty()) {
    return {line(toQString(ui_texts::kSheetNoneForbidden), colour(kAllowedColour))};
  }
  SheetCell cell;
  auto add = [&](const std::vector<CropLine>& lines, const char* marked, const QString& mark) {
    for (const CropLine& crops : lines) {
      cell.push_back(
          SheetLine{{SheetRun{mark + crops.crops.join(toQString(texts::kSheetCropSeparator)),
                              colour(marked), true},
                     SheetRun{reasonsText(crops.reasons), {}, false}},
                    false,
                    false});
    }
  };
  add(cropLines(window.forbidden,
                [](const SheetReason& reason) {
                  return toQString(seasonName(reason.season)) +
                         toQString(texts::kMarkReasonSeparator) + toQString(reason.pastCrop);
                }),
      kForbiddenColour, QStringLiteral("× "));
  add(cropLines(window.undecided,
                [](const SheetSpelling& spelling) {
                  return toQString(ui_texts::kSheetUndecidedReason)
                      .arg(toQString(seasonName(spelling.season)), toQString(spelling.text),
                           toQString(spelling.listName));
                }),
      kDoubtColour, QStringLiteral("？ "));
  return cell;
}

SheetCell allowedCell(const SheetRow& window) {
  if (window.allowed.empty()) return {line(toQString(ui_texts::kSheetNoneAllowed))};
  QStringList crops;
  for (std::string_view crop : window.allowed) crops << toQString(crop);
  return {line(QStringLiteral("○ ") + crops.join(toQString(texts::kSheetCropSeparator)),
               colour(kAllowedColour))};
}

// The planned crop, red with its reasons where 連作障害チェック would mark it.
SheetCell planCell(const PlanWindow& window) {
  if (window.planned.empty()) {
    return {line(toQString(ui_texts::kSheetNothing), colour(kBlankColour), true)};
  }
  SheetCell cell;
  if (window.reasons.empty()) {
    cell.push_back(line(shownCrop(window.planned)));
  } else {
    QStringList reasons;
    for (const SheetReason& reason : window.reasons) {
      reasons << toQString(markReason(reason.season, reason.pastCrop));
    }
    cell.push_back(
        SheetLine{{SheetRun{QStringLiteral("× ") + toQString(shortCrop(window.planned).text),
                            colour(kForbiddenColour), true},
                   SheetRun{reasonsText(reasons), {}, false}},
                  false,
                  false});
  }
  if (window.listName) addNotCompared(cell, *window.listName);
  return cell;
}

// The plan's file and verdict, on the colour of the verdict.
QString planHtml(const PlantingSheet& sheet) {
  const PlanVerdict verdict = sheet.plan->verdict;
  const QString colour = verdict == PlanVerdict::Injury     ? QStringLiteral("#ffe0e0")
                         : verdict == PlanVerdict::NoInjury ? QStringLiteral("#e0f4e0")
                                                            : QStringLiteral("#fff0d0");
  return QStringLiteral("<p><b>") + escaped(ui_texts::kSheetPlanHeading) + QStringLiteral("</b>") +
         fileLines(std::vector<SheetFile>{sheet.plan->file}) +
         QStringLiteral("</p><p style=\"background-color:") + colour + QStringLiteral("\"><b>") +
         escaped(texts::kSheetPlanCheck) + QStringLiteral("</b><span style=\"color:") +
         QLatin1String(verdict == PlanVerdict::Injury ? kForbiddenColour : "#000000") +
         QStringLiteral("\">") +
         escaped(planVerdictText(sheet)).replace(QLatin1Char('\n'), QStringLiteral("<br>")) +
         QStringLiteral("</span></p>");
}

// The window's number, then its bed's name on two whole small lines:
// 上から1番目の / 横の畝.
SheetCell windowCell(PlotIndex p) {
  SheetCell cell{line(toQString(plotName(p)), {}, true, true)};
  const QString name = toQString(bedName(p));
  const qsizetype cut = name.indexOf(QStringLiteral("番目の"));
  const QStringList parts =
      cut < 0 ? QStringList{name} : QStringList{name.left(cut + 3), name.mid(cut + 3)};
  for (const QString& part : parts) {
    cell.push_back(line(part, {}, true));
    cell.back().small = true;
  }
  return cell;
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
// With a plan, its column takes its room from the two lists.
constexpr int kPlanWidth = 14;
constexpr int kPlanForbiddenWidth = 28;
constexpr int kPlanAllowedWidth = 12;

QStringList headingLines(std::string_view text) { return toQString(text).split(QLatin1Char('\n')); }

QString fileLines(const std::vector<UnusedFile>& files) {
  QString html;
  for (const UnusedFile& file : files) {
    html += QStringLiteral("<br>") + escaped(unusedReason(file)) + QStringLiteral("　") +
            escaped(file.path);
  }
  return html;
}

// --- Paper ------------------------------------------------------------------
//
// The printout is drawn rather than flowed: a row must never be split, every
// page needs the heading, and the garden's plan is a picture of text.

constexpr double kPaperMarginMm = 8;
constexpr double kBodyPt = 9.5;
constexpr double kHeadingPt = 13;
constexpr double kCellPadMm = 0.5;
// The garden as the main window shows it: its beds and planting windows, in twips.
constexpr QRectF kGardenTwips(120, 1080, 11775, 7095);
constexpr double kWindowBoxTwips = 360;
// The grid's fixed columns, in millimetres; the four past seasons share the rest.
constexpr double kGridWindowMm = 17;
constexpr double kGridPlanMm = 30;
constexpr double kGridCropMm = 6.4;
const QColor kRed(0xc0, 0, 0);
const QColor kOther(0xa0, 0x50, 0);
const QColor kGrey(0x80, 0x80, 0x80);
const QColor kBedGreen(0, 0xc0, 0);
const QColor kBedFill(0xe4, 0xff, 0xe4);
const QColor kRowShade(0xf2, 0xf2, 0xf2);
const QColor kHeaderShade(0xe8, 0xf0, 0xe0);

// One printed cell's text and looks.
struct PaperCell {
  QString text;
  QColor colour = Qt::black;
  bool bold = false;
};

class Paper {
 public:
  Paper(QPainter& painter, const PlantingSheet& sheet, int dpi)
      : painter_(painter), sheet_(sheet), mm_(dpi / 25.4) {
    body_ = QApplication::font();
    body_.setPointSizeF(kBodyPt);
    bold_ = body_;
    bold_.setBold(true);
    heading_ = bold_;
    heading_.setPointSizeF(kHeadingPt);
    page_ = QRectF(QPointF(0, 0), QSizeF(painter.device()->width(), painter.device()->height()));
    const double past = (page_.width() / mm_ - kGridWindowMm - kGridPlanMm -
                         kGridCropMm * static_cast<double>(injuryCrops().size())) /
                        4;
    columns_ = {kGridWindowMm, kGridPlanMm};
    for (std::size_t i = 0; i < 4; ++i) columns_.push_back(past);
    for (std::size_t i = 0; i < injuryCrops().size(); ++i) columns_.push_back(kGridCropMm);
  }

  void draw(QPagedPaintDevice& device) {
    // Lay out first: the number of pages goes on every page.
    std::vector<double> heights;
    for (const SheetRow& row : sheet_.rows) heights.push_back(rowHeight(row));
    const double top = headingHeight() + legendHeight() + gridHeaderHeight();
    std::vector<std::size_t> pageStarts{0};
    double y = top;
    for (std::size_t i = 0; i < heights.size(); ++i) {
      if (y + heights[i] > page_.height() && y > top) {
        pageStarts.push_back(i);
        y = top;
      }
      y += heights[i];
    }
    const int pages = static_cast<int>(pageStarts.size()) + 1;
    drawHeading(1, pages);
    drawFirstPage();
    for (std::size_t k = 0; k < pageStarts.size(); ++k) {
      device.newPage();
      drawHeading(static_cast<int>(k) + 2, pages);
      double at = headingHeight();
      at = drawLegend(at);
      at = drawGridHeader(at);
      const std::size_t end = k + 1 < pageStarts.size() ? pageStarts[k + 1] : heights.size();
      for (std::size_t i = pageStarts[k]; i < end; ++i) {
        drawRow(sheet_.rows[i], at, heights[i], i % 2 == 1);
        at += heights[i];
      }
    }
  }

 private:
  double lineHeight(const QFont& font) const {
    return QFontMetricsF(font, painter_.device()).lineSpacing();
  }

  // Draws `text` wrapped in `rect`'s width from its top; the height it took.
  double drawText(const QRectF& rect, const QString& text, const QFont& font,
                  const QColor& colour = Qt::black, int flags = Qt::AlignLeft) {
    painter_.setFont(font);
    painter_.setPen(colour);
    const QRectF room(rect.left(), rect.top(), rect.width(), page_.height());
    const QRectF used = painter_.boundingRect(room, flags | Qt::TextWordWrap, text);
    painter_.drawText(room, flags | Qt::TextWordWrap, text);
    return used.height();
  }

  double textHeight(double width, const QString& text, const QFont& font) const {
    painter_.setFont(font);
    return painter_
        .boundingRect(QRectF(0, 0, width, page_.height()), Qt::AlignLeft | Qt::TextWordWrap, text)
        .height();
  }

  double headingHeight() const { return lineHeight(heading_) + 2 * mm_; }

  void drawHeading(int page, int pages) {
    drawText(page_, escapedPlain(seasonName(sheet_.season)) + toQString(texts::kSheetHeadingAfter),
             heading_);
    drawText(page_, toQString(ui_texts::kSheetPage).arg(page).arg(pages), body_, Qt::black,
             Qt::AlignRight);
    painter_.setPen(QPen(Qt::black, 0.3 * mm_));
    const double y = lineHeight(heading_) + 0.5 * mm_;
    painter_.drawLine(QPointF(page_.left(), y), QPointF(page_.right(), y));
  }

  static QString escapedPlain(std::string_view text) { return toQString(text); }

  // The key in full on the first page, in short above the grid.
  QString legend(bool full) const {
    QString text = toQString(full ? ui_texts::kPaperLegend : ui_texts::kPaperLegendShort);
    if (sheet_.plan) {
      text += toQString(full ? ui_texts::kPaperLegendPlan : ui_texts::kPaperLegendPlanShort);
    }
    return text;
  }
  double legendHeight(bool full = false) const {
    return textHeight(page_.width(), legend(full), body_) + mm_;
  }
  double drawLegend(double y, bool full = false) {
    drawText(QRectF(page_.left(), y, page_.width(), 0), legend(full), body_);
    return y + legendHeight(full);
  }

  // Files, verdict and legend, then the garden below them as large as it fits.
  void drawFirstPage() {
    double y = headingHeight();
    QString files = toQString(ui_texts::kSheetFilesHeading) + QStringLiteral("：");
    for (const SheetFile& file : sheet_.used) {
      files += QStringLiteral("\n　") + toQString(seasonName(file.season)) + QStringLiteral("　") +
               toQString(file.path);
    }
    if (!sheet_.unused.empty()) {
      files += QLatin1Char('\n') + toQString(ui_texts::kSheetUnusedHeading) + QStringLiteral("：");
      for (const UnusedFile& file : sheet_.unused) {
        files += QStringLiteral("\n　") + toQString(unusedReason(file)) + QStringLiteral("　") +
                 toQString(file.path);
      }
    }
    y += drawText(QRectF(page_.left(), y, page_.width(), 0), files, body_) + 1.5 * mm_;
    if (sheet_.plan) {
      const QString planFile = toQString(texts::kSheetPlanFile) +
                               toQString(seasonName(sheet_.plan->file.season)) +
                               QStringLiteral("　") + toQString(sheet_.plan->file.path);
      y += drawText(QRectF(page_.left(), y, page_.width(), 0), planFile, body_);
      const QColor colour = sheet_.plan->verdict == PlanVerdict::Injury ? kRed : Qt::black;
      y += drawText(QRectF(page_.left(), y, page_.width(), 0),
                    toQString(texts::kSheetPlanCheck) + toQString(planVerdictText(sheet_)), bold_,
                    colour) +
           1.5 * mm_;
    }
    y = drawLegend(y, true);
    drawGarden(QRectF(page_.left(), y, page_.width(), page_.bottom() - y));
  }

  // The 11 beds and 33 windows where the main window has them, scaled to `room`.
  void drawGarden(const QRectF& room) {
    painter_.setFont(body_);
    const double caption = lineHeight(body_) + mm_;
    const double scale = std::min(room.width() / kGardenTwips.width(),
                                  (room.height() - caption) / kGardenTwips.height());
    const QPointF origin(room.left() + (room.width() - kGardenTwips.width() * scale) / 2,
                         room.top() + caption);
    drawText(QRectF(room.left(), room.top(), room.width(), caption),
             toQString(ui_texts::kPaperGardenCaption), bold_);
    auto place = [&](double left, double top, double width, double height) {
      return QRectF(origin.x() + (left - kGardenTwips.left()) * scale,
                    origin.y() + (top - kGardenTwips.top()) * scale, width * scale, height * scale);
    };
    painter_.setPen(QPen(kBedGreen, 0.6 * mm_));
    painter_.setBrush(kBedFill);
    for (const BedSpec& bed : beds()) {
      painter_.drawRect(place(bed.rect.left, bed.rect.top, bed.rect.width, bed.rect.height));
    }
    QFont number = bold_;
    number.setPointSizeF(kBodyPt + 1);
    for (PlotIndex p = 0; p < kPlotCount; ++p) {
      const PlotSpec& window = plots()[slot(p)];
      const QRectF box = place(window.comboLeft, window.comboTop, kComboWidth, kWindowBoxTwips);
      const PlanWindow* planned = sheet_.plan ? &sheet_.plan->windows[slot(p)] : nullptr;
      const bool injured = planned && !planned->reasons.empty();
      painter_.setPen(QPen(injured ? kRed : Qt::black, (injured ? 0.6 : 0.25) * mm_));
      painter_.setBrush(Qt::white);
      painter_.drawRect(box);
      const QRectF inside = box.adjusted(0.8 * mm_, 0, -0.8 * mm_, 0);
      painter_.setFont(number);
      painter_.setPen(Qt::black);
      const QString name = planned ? QString::number(p + 1) : toQString(plotName(p));
      painter_.drawText(inside, Qt::AlignLeft | Qt::AlignVCenter, name);
      if (!planned || planned->planned.empty()) continue;
      const double after = QFontMetricsF(number, painter_.device()).horizontalAdvance(name) + mm_;
      const QRectF crop = inside.adjusted(after, 0, 0, 0);
      painter_.setFont(injured ? bold_ : body_);
      painter_.setPen(injured ? kRed : planned->listName ? kOther : Qt::black);
      const QString text = (injured ? QStringLiteral("× ") : QString()) +
                           (planned->listName ? QStringLiteral("※") : QString()) +
                           paperCrop(planned->planned);
      painter_.drawText(crop, Qt::AlignLeft | Qt::AlignVCenter,
                        QFontMetricsF(painter_.font(), painter_.device())
                            .elidedText(text, Qt::ElideRight, crop.width()));
    }
    painter_.setBrush(Qt::NoBrush);
  }

  // --- The grid ---

  double columnLeft(std::size_t column) const {
    double x = page_.left();
    for (std::size_t i = 0; i < column; ++i) x += columns_[i] * mm_;
    return x;
  }
  double columnWidth(std::size_t column) const { return columns_[column] * mm_; }

  double verticalStep() const { return QFontMetricsF(body_, painter_.device()).height() * 0.92; }

  double gridHeaderHeight() const {
    std::size_t longest = 0;
    for (std::string_view crop : injuryCrops()) {
      longest = std::max<std::size_t>(longest, static_cast<std::size_t>(toQString(crop).size()));
    }
    return static_cast<double>(longest) * verticalStep() + 2 * kCellPadMm * mm_;
  }

  // A crop text in a cell of `column`: a long one as its beginning on one
  // line, cut short, and its length on the next, so that its row stays low.
  QString cellCrop(const std::string& crop, std::size_t column, const QFont& font) const {
    const ShortCrop shown = shortCrop(crop);
    if (shown.length.isEmpty()) return toQString(crop);
    // Room left for a mark before it (× or ※).
    const QFontMetricsF metrics(font, painter_.device());
    const double width = columnWidth(column) - 2 * kCellPadMm * mm_ -
                         metrics.horizontalAdvance(QStringLiteral("× ※"));
    return metrics.elidedText(toQString(shown.text), Qt::ElideRight, width) + QLatin1Char('\n') +
           shown.length;
  }

  // The texts of a row's cells before the vegetables': the window, the plan,
  // the four past crops.
  std::array<PaperCell, 6> rowTexts(const SheetRow& row) const {
    std::array<PaperCell, 6> cells;
    cells[0] = {toQString(plotName(row.plot)), Qt::black, true};
    if (sheet_.plan) {
      const PlanWindow& window = sheet_.plan->windows[slot(row.plot)];
      const bool injured = !window.reasons.empty();
      cells[1] = {(injured ? QStringLiteral("× ") : QString()) +
                      (window.listName ? QStringLiteral("※") : QString()) +
                      cellCrop(window.planned, 1, injured ? bold_ : body_),
                  injured           ? kRed
                  : window.listName ? kOther
                                    : Qt::black,
                  injured};
    }
    for (std::size_t i = 0; i < row.past.size(); ++i) {
      const std::string& crop = row.past[i];
      const bool other =
          std::any_of(row.otherSpellings.begin(), row.otherSpellings.end(),
                      [&](const SheetSpelling& s) { return s.season == sheet_.used[i].season; });
      const bool forbids = isInjuryCrop(crop);
      if (crop.empty()) {
        cells[2 + i] = {QStringLiteral("－"), kGrey, false};
      } else {
        cells[2 + i] = {(other ? QStringLiteral("※") : QString()) +
                            cellCrop(crop, 2 + i, forbids ? bold_ : body_),
                        forbids ? kRed
                        : other ? kOther
                                : Qt::black,
                        forbids};
      }
    }
    return cells;
  }

  // What a vegetable's cell holds: × where it may not go, ？ where a past
  // text spelled another way keeps it undecided, blank where it may go.
  static PaperCell cropMark(const SheetRow& row, std::string_view crop) {
    for (const ForbiddenCrop& forbidden : row.forbidden) {
      if (forbidden.crop == crop) return {QStringLiteral("×"), kRed, true};
    }
    for (const UndecidedCrop& undecided : row.undecided) {
      if (undecided.crop == crop) return {QStringLiteral("？"), kOther, true};
    }
    return {};
  }

  double rowHeight(const SheetRow& row) const {
    double height = lineHeight(body_);
    const auto cells = rowTexts(row);
    for (std::size_t c = 0; c < cells.size(); ++c) {
      height = std::max(height, textHeight(columnWidth(c) - 2 * kCellPadMm * mm_, cells[c].text,
                                           cells[c].bold ? bold_ : body_));
    }
    return height + 2 * kCellPadMm * mm_;
  }

  void drawCellBorder(const QRectF& cell) {
    painter_.setPen(QPen(kGrey, 0.15 * mm_));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(cell);
  }

  double drawGridHeader(double y) {
    const double height = gridHeaderHeight();
    painter_.fillRect(QRectF(page_.left(), y, page_.width(), height), kHeaderShade);
    const QString fixed[] = {toQString(ui_texts::kPaperColumnWindow),
                             toQString(ui_texts::kPaperColumnPlan)};
    const double pad = kCellPadMm * mm_;
    for (std::size_t c = 0; c < columns_.size(); ++c) {
      const QRectF cell(columnLeft(c), y, columnWidth(c), height);
      drawCellBorder(cell);
      const QRectF inside = cell.adjusted(pad, pad, -pad, -pad);
      if (c < 2) {
        drawText(inside, fixed[c], bold_);
      } else if (c < 6) {
        drawText(inside, toQString(seasonName(sheet_.used[c - 2].season)), bold_);
      } else {
        drawVertical(inside, toQString(injuryCrops()[c - 6]));
      }
    }
    return y + height;
  }

  // A vegetable's name written downwards, a character under the other; the
  // long vowel mark turns with the line as in any vertical Japanese text.
  void drawVertical(const QRectF& room, const QString& text) {
    painter_.setFont(bold_);
    painter_.setPen(Qt::black);
    const double step = verticalStep();
    double y = room.top();
    for (const QChar c : text) {
      const QRectF cell(room.left(), y, room.width(), step);
      if (c == QChar(0x30FC)) {
        painter_.save();
        painter_.translate(cell.center());
        painter_.rotate(90);
        painter_.drawText(QRectF(-step / 2, -step / 2, step, step), Qt::AlignCenter, QString(c));
        painter_.restore();
      } else {
        painter_.drawText(cell, Qt::AlignHCenter | Qt::AlignTop, QString(c));
      }
      y += step;
    }
  }

  void drawRow(const SheetRow& row, double y, double height, bool shaded) {
    if (shaded) painter_.fillRect(QRectF(page_.left(), y, page_.width(), height), kRowShade);
    const auto cells = rowTexts(row);
    const double pad = kCellPadMm * mm_;
    for (std::size_t c = 0; c < columns_.size(); ++c) {
      const QRectF cell(columnLeft(c), y, columnWidth(c), height);
      drawCellBorder(cell);
      const PaperCell text =
          c < cells.size() ? cells[c] : cropMark(row, injuryCrops()[c - cells.size()]);
      const int flags = c < cells.size() ? Qt::AlignLeft : Qt::AlignHCenter;
      drawText(cell.adjusted(pad, pad, -pad, -pad), text.text, text.bold ? bold_ : body_,
               text.colour, flags);
    }
  }

  QPainter& painter_;
  const PlantingSheet& sheet_;
  double mm_;
  QFont body_;
  QFont bold_;
  QFont heading_;
  QRectF page_;
  std::vector<double> columns_;  // in millimetres
};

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

QString sheetIntroHtml(const PlantingSheet& sheet) {
  QString html = QStringLiteral("<h2>") + escaped(seasonName(sheet.season)) +
                 escaped(texts::kSheetHeadingAfter) + QStringLiteral("</h2><p>") +
                 escaped(texts::kSheetRuleNote) + QStringLiteral("</p><p><b>") +
                 escaped(ui_texts::kSheetFilesHeading) + QStringLiteral("</b>") +
                 fileLines(std::vector<SheetFile>(sheet.used.begin(), sheet.used.end()));
  if (!sheet.unused.empty()) {
    html += QStringLiteral("<br><b>") + escaped(ui_texts::kSheetUnusedHeading) +
            QStringLiteral("</b>") + fileLines(sheet.unused);
  }
  html += QStringLiteral("</p>");
  if (sheet.plan) html += planHtml(sheet);
  return html;
}

SheetCells sheetCells(const PlantingSheet& sheet) {
  SheetCells cells;
  cells.headings.push_back(headingLines(ui_texts::kSheetColumnWindow));
  cells.widths.push_back(kWindowWidth);
  for (const SheetFile& file : sheet.used) {
    cells.headings.push_back(seasonLines(file.season));
    cells.widths.push_back(kPastWidth);
  }
  if (sheet.plan) {
    cells.headings.push_back(headingLines(ui_texts::kSheetColumnPlan));
    cells.widths.push_back(kPlanWidth);
  }
  cells.headings.push_back(headingLines(ui_texts::kSheetColumnForbidden)
                           << toQString(ui_texts::kSheetColumnReasons));
  cells.widths.push_back(sheet.plan ? kPlanForbiddenWidth : kForbiddenWidth);
  cells.headings.push_back(headingLines(ui_texts::kSheetColumnAllowed));
  cells.widths.push_back(sheet.plan ? kPlanAllowedWidth : kAllowedWidth);

  for (const SheetRow& window : sheet.rows) {
    std::vector<SheetCell> row{windowCell(window.plot)};
    for (std::size_t i = 0; i < window.past.size(); ++i) {
      row.push_back(pastCell(window, i, sheet.used[i].season));
    }
    if (sheet.plan) row.push_back(planCell(sheet.plan->windows[slot(window.plot)]));
    row.push_back(forbiddenCell(window));
    row.push_back(allowedCell(window));
    cells.plots.push_back(window.plot);
    cells.rows.push_back(std::move(row));
  }
  return cells;
}

bool printSheet(const PlantingSheet& sheet, QPagedPaintDevice& device) {
  if (!device.setPageLayout(
          QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                      QMarginsF(kPaperMarginMm, kPaperMarginMm, kPaperMarginMm, kPaperMarginMm),
                      QPageLayout::Millimeter))) {
    return false;
  }
  QPainter painter;
  if (!painter.begin(&device)) return false;
  Paper paper(painter, sheet, device.logicalDpiY());
  paper.draw(device);
  return painter.end();
}

}  // namespace unenowa
