// The planting sheet's table on the screen. Each cell is laid out line by
// line with QTextLayout, only the rows in view are drawn, and the heights of
// the rows are worked out once for each width of the view.
#include "ui/sheet/sheet_view.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QHeaderView>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <limits>

namespace unenowa {
namespace {

// Room between a cell's border and its text, in pixels.
constexpr int kPadding = 4;
// The bed's name under the window's, a little smaller.
constexpr qreal kSmallScale = 0.85;
const QColor kHeadingShade(0xe8, 0xf0, 0xe0);

QString lineText(const SheetLine& line) {
  QString text;
  for (const SheetRun& run : line.runs) text += run.text;
  return text;
}

// Lays `line` out in `width`: wrapped, or on one line when it is kept whole
// or `wrap` is false.
void layOutLine(QTextLayout& layout, const SheetLine& line, const QFont& font, qreal width,
                bool wrap = true) {
  QFont lineFont = font;
  if (line.small) lineFont.setPointSizeF(font.pointSizeF() * kSmallScale);
  layout.setFont(lineFont);
  layout.setText(lineText(line));
  QList<QTextLayout::FormatRange> formats;
  int start = 0;
  for (const SheetRun& run : line.runs) {
    const int length = static_cast<int>(run.text.size());
    if (run.colour.isValid() || run.bold) {
      QTextCharFormat format;
      if (run.colour.isValid()) format.setForeground(run.colour);
      if (run.bold) format.setFontWeight(QFont::Bold);
      formats.append({start, length, format});
    }
    start += length;
  }
  layout.setFormats(formats);
  QTextOption option;
  option.setWrapMode(line.whole || !wrap ? QTextOption::NoWrap
                                         : QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  layout.beginLayout();
  qreal y = 0;
  for (QTextLine text = layout.createLine(); text.isValid(); text = layout.createLine()) {
    text.setLineWidth(width);
    text.setPosition(QPointF(0, y));
    y += text.height();
  }
  layout.endLayout();
}

// What decides a line's size: its text, where it is bold, and its size.
QString sizeKey(const SheetLine& line) {
  QString key(line.small ? QLatin1Char('s') : QLatin1Char('n'));
  for (const SheetRun& run : line.runs) {
    key += (run.bold ? QChar(1) : QChar(2)) + run.text;
  }
  return key;
}

}  // namespace

// The sizes of lines, each line a sheet repeats (記録なし, a bed's name, the
// same list of vegetables) laid out once.
class LineSizes {
 public:
  static constexpr qsizetype kMostKept = 20000;

  explicit LineSizes(const QFont& font) : font_(font) {}

  // Called before each layout: the wrapped heights are for one width of the
  // view; the sizes on one line serve every sheet, up to a bound.
  void startLayout() {
    wrapped_.clear();
    if (oneLine_.size() > kMostKept) oneLine_.clear();
  }

  // The line on one line: how wide and how high.
  QSizeF oneLine(const SheetLine& line) {
    const QString key = sizeKey(line);
    const auto known = oneLine_.constFind(key);
    if (known != oneLine_.constEnd()) return *known;
    QTextLayout layout;
    layOutLine(layout, line, font_, 0, false);
    const QSizeF size = layout.lineCount() > 0
                            ? QSizeF(layout.lineAt(0).naturalTextWidth(), layout.lineAt(0).height())
                            : QSizeF();
    oneLine_.insert(key, size);
    return size;
  }

  // The height of a cell's text in `width`: a line that fits keeps its height
  // on one line, and only a longer one is laid out again, wrapped.
  qreal cellHeight(const SheetCell& cell, qreal width) {
    qreal height = 0;
    for (const SheetLine& line : cell) {
      const QSizeF one = oneLine(line);
      if (line.whole || one.width() <= width) {
        height += one.height();
        continue;
      }
      const QString key = sizeKey(line) + QChar(0) + QString::number(width);
      auto known = wrapped_.constFind(key);
      if (known == wrapped_.constEnd()) {
        QTextLayout layout;
        layOutLine(layout, line, font_, width);
        known = wrapped_.insert(key, layout.boundingRect().height());
      }
      height += *known;
    }
    return height;
  }

 private:
  QFont font_;
  QHash<QString, QSizeF> oneLine_;
  QHash<QString, qreal> wrapped_;
};

class SheetModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  using QAbstractTableModel::QAbstractTableModel;

  void setCells(SheetCells cells) {
    beginResetModel();
    cells_ = std::move(cells);
    endResetModel();
  }
  const SheetCells& cells() const { return cells_; }
  const SheetCell& cell(const QModelIndex& index) const {
    return cells_
        .rows[static_cast<std::size_t>(index.row())][static_cast<std::size_t>(index.column())];
  }

  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : static_cast<int>(cells_.rows.size());
  }
  int columnCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : static_cast<int>(cells_.headings.size());
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    QStringList lines;
    for (const SheetLine& line : cell(index)) lines << lineText(line);
    return lines.join(QLatin1Char('\n'));
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal || section < 0 ||
        section >= static_cast<int>(cells_.headings.size())) {
      return {};
    }
    if (role == Qt::DisplayRole) {
      return cells_.headings[static_cast<std::size_t>(section)].join(QLatin1Char('\n'));
    }
    if (role == Qt::BackgroundRole) return kHeadingShade;
    return {};
  }

 private:
  SheetCells cells_;
};

namespace {

class SheetDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  SheetDelegate(const SheetModel& model, QObject* parent)
      : QStyledItemDelegate(parent), model_(model) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    painter->save();
    painter->setClipRect(option.rect);
    painter->setPen(option.palette.color(QPalette::Text));
    const QRectF inside = QRectF(option.rect).adjusted(kPadding, kPadding, -kPadding, -kPadding);
    qreal y = inside.top();
    for (const SheetLine& line : model_.cell(index)) {
      QTextLayout layout;
      layOutLine(layout, line, option.font, inside.width());
      layout.draw(painter, QPointF(inside.left(), y));
      y += layout.boundingRect().height();
    }
    painter->restore();
  }

 private:
  const SheetModel& model_;
};

}  // namespace

SheetView::SheetView(QWidget* parent) : QTableView(parent), model_(new SheetModel(this)) {
  setModel(model_);
  setItemDelegate(new SheetDelegate(*model_, this));
  setSelectionMode(QAbstractItemView::NoSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  // The sheet is always longer than the view: with the scroll bar there from
  // the start, its rows are laid out once, not again for the bar's width.
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setMinimumSectionSize(0);
  QHeaderView* headings = horizontalHeader();
  headings->setSectionResizeMode(QHeaderView::Fixed);
  headings->setMinimumSectionSize(0);
  headings->setHighlightSections(false);
  headings->setSectionsClickable(false);
  QFont bold = headings->font();
  bold.setBold(true);
  headings->setFont(bold);
}

SheetView::~SheetView() = default;

void SheetView::setCells(SheetCells cells) {
  const int place = verticalScrollBar()->value();
  model_->setCells(std::move(cells));
  laidOutWidth_ = -1;
  if (!isVisible()) return;  // laid out once the view has its size
  layOut(place);
  verticalScrollBar()->setValue(place);
}

void SheetView::goToWindow(PlotIndex p) {
  const std::vector<PlotIndex>& plots = model_->cells().plots;
  const auto row = std::find(plots.begin(), plots.end(), p);
  if (row == plots.end()) return;
  if (laidOutWidth_ != viewport()->width()) layOut(verticalScrollBar()->value());
  measureDownTo(std::numeric_limits<int>::max());
  scrollTo(model_->index(static_cast<int>(row - plots.begin()), 0), PositionAtTop);
}

QString SheetView::cellText(int row, int column) const {
  return model_->data(model_->index(row, column), Qt::DisplayRole).toString();
}

void SheetView::resizeEvent(QResizeEvent* event) {
  QTableView::resizeEvent(event);
  const int top = verticalScrollBar()->value();
  if (laidOutWidth_ != viewport()->width()) {
    layOut(top);
  } else {
    measureDownTo(top + viewport()->height());
  }
}

void SheetView::showEvent(QShowEvent* event) {
  QTableView::showEvent(event);
  // A sheet given while the view was hidden, at a size it already had.
  if (laidOutWidth_ != viewport()->width()) layOut(verticalScrollBar()->value());
}

void SheetView::paintEvent(QPaintEvent* event) {
  QTableView::paintEvent(event);
  // The rows below the view, once the rows in it are on the screen.
  if (measured_ < model_->rowCount() && !restComing_) {
    restComing_ = true;
    QTimer::singleShot(0, this, [this] {
      restComing_ = false;
      measureDownTo(std::numeric_limits<int>::max());
    });
  }
}

void SheetView::layOut(int top) {
  const SheetCells& cells = model_->cells();
  const int available = viewport()->width();
  laidOutWidth_ = available;
  measured_ = 0;
  measuredHeight_ = 0;
  if (cells.rows.empty()) return;
  const std::size_t columns = cells.headings.size();
  // Each heading's lines and each whole line of the cells fit unbroken.
  std::vector<int> least(columns, 0);
  const QFontMetrics headingMetrics(horizontalHeader()->font());
  const int headingRoom =
      2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, horizontalHeader()) + 2;
  for (std::size_t c = 0; c < columns; ++c) {
    for (const QString& line : cells.headings[c]) {
      least[c] = std::max(least[c], headingMetrics.horizontalAdvance(line) + headingRoom);
    }
  }
  if (!sizes_) sizes_ = std::make_unique<LineSizes>(font());
  sizes_->startLayout();
  for (const std::vector<SheetCell>& row : cells.rows) {
    for (std::size_t c = 0; c < columns; ++c) {
      for (const SheetLine& line : row[c]) {
        if (!line.whole) continue;
        const int whole = static_cast<int>(std::ceil(sizes_->oneLine(line).width()));
        least[c] = std::max(least[c], whole + 2 * kPadding + 1);
      }
    }
  }
  // The shares of the width; where the least widths take more, the columns
  // with room to spare give it up in proportion to what they spare.
  std::vector<int> widths(columns);
  int total = 0;
  int spare = 0;
  for (std::size_t c = 0; c < columns; ++c) {
    widths[c] = std::max(least[c], available * cells.widths[c] / 100);
    total += widths[c];
    spare += widths[c] - least[c];
  }
  if (total > available && spare > 0) {
    const int over = std::min(total - available, spare);
    int left = over;
    for (std::size_t c = 0; c < columns; ++c) {
      const int given =
          static_cast<int>(static_cast<qint64>(over) * (widths[c] - least[c]) / spare);
      widths[c] -= given;
      left -= given;
    }
    // What the rounding left over, from the first columns that can spare it.
    for (std::size_t c = 0; c < columns && left > 0; ++c) {
      const int given = std::min(left, widths[c] - least[c]);
      widths[c] -= given;
      left -= given;
    }
  }
  for (std::size_t c = 0; c < columns; ++c) setColumnWidth(static_cast<int>(c), widths[c]);

  columnWidths_ = std::move(widths);
  measureDownTo(top + viewport()->height());
  // Until they are measured, the rows below the view are as high as the
  // last one measured.
  const int guess = measured_ > 0 ? rowHeight(measured_ - 1) : 0;
  for (int r = measured_; r < model_->rowCount(); ++r) setRowHeight(r, guess);
}

void SheetView::measureDownTo(int bottom) {
  const SheetCells& cells = model_->cells();
  const int rows = static_cast<int>(cells.rows.size());
  if (laidOutWidth_ < 0) return;
  // A row as high as its tallest cell, with the cell's padding and grid line.
  for (; measured_ < rows && measuredHeight_ < bottom; ++measured_) {
    const std::vector<SheetCell>& row = cells.rows[static_cast<std::size_t>(measured_)];
    qreal height = 0;
    for (std::size_t c = 0; c < row.size(); ++c) {
      height = std::max(height, sizes_->cellHeight(row[c], columnWidths_[c] - 2 * kPadding - 1));
    }
    const int pixels = static_cast<int>(std::ceil(height)) + 2 * kPadding + 1;
    setRowHeight(measured_, pixels);
    measuredHeight_ += pixels;
  }
}

}  // namespace unenowa

#include "sheet_view.moc"
