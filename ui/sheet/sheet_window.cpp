// The planting sheet's window.
#include "ui/sheet/sheet_window.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextTable>
#include <QTime>
#include <QVBoxLayout>

#include "board/load_save.h"
#include "board/season_messages.h"
#include "domain/texts.h"
#include "ui/shared/qt_text.h"
#include "ui/shared/ui_texts.h"
#include "ui/shared/window_printer.h"
#include "ui/sheet/sheet_document.h"

namespace unenowa {
namespace {

// Wide enough for the table's eight columns without squeezing the reasons.
constexpr QSize kStartSize(1180, 760);
constexpr QSize kFrameRoom(40, 60);

// Where the file dialog's folder is kept between runs: the sheet's own
// settings file, apart from the planner, which keeps none.
QSettings folderSettings() {
  return QSettings(QStringLiteral("unenowa"), QStringLiteral("unenowa-sheet"));
}
const QString kFolderKey = QStringLiteral("filesFolder");

// The sheet's one table.
QTextTable* sheetTable(QTextDocument& document) {
  for (QTextFrame* frame : document.rootFrame()->childFrames()) {
    if (auto* table = qobject_cast<QTextTable*>(frame)) return table;
  }
  return nullptr;
}

}  // namespace

SheetWindow::SheetWindow(UiServices& ui, QWidget* parent)
    : QMainWindow(parent),
      ui_(ui),
      follower_([this](SheetFollower::Result result) { readAgain(std::move(result)); }, this) {
  follower_.setObjectName(QStringLiteral("sheetFollower"));
  setObjectName(QStringLiteral("frmSheet"));
  setWindowTitle(toQString(ui_texts::kSheetCaption));

  print_ = new QAction(toQString(ui_texts::kMenuPrint), this);
  print_->setObjectName(QStringLiteral("mnuPrint"));
  print_->setEnabled(false);
  auto* close = new QAction(toQString(ui_texts::kMenuClose), this);
  close->setObjectName(QStringLiteral("mnuClose"));
  menuBar()->addAction(print_);
  menuBar()->addAction(close);
  connect(print_, &QAction::triggered, this, &SheetWindow::print);
  connect(close, &QAction::triggered, this, &QWidget::close);

  auto* client = new QWidget(this);
  auto* column = new QVBoxLayout(client);
  auto* row = new QHBoxLayout;
  column->addLayout(row);

  auto* seasonLabel = new QLabel(toQString(ui_texts::kSheetSeasonLabel), client);
  season_ = new QComboBox(client);
  season_->setObjectName(QStringLiteral("cboSheetSeason"));
  // Only the seasons whose four past seasons are in the list can be planned here.
  for (SeasonIndex m : allSeasons()) {
    if (isCheckable(m)) season_->addItem(toQString(seasonName(m)), m.number());
  }
  season_->setPlaceholderText(toQString(ui_texts::kSheetSeasonPlaceholder));
  season_->setCurrentIndex(-1);
  seasonLabel->setBuddy(season_);
  files_ = new QPushButton(toQString(ui_texts::kSheetChooseFiles), client);
  files_->setObjectName(QStringLiteral("cmdSheetFiles"));
  files_->setToolTip(toQString(ui_texts::kSheetChooseFilesTip));
  connect(files_, &QPushButton::clicked, this, &SheetWindow::chooseFiles);

  auto* jumpLabel = new QLabel(toQString(ui_texts::kSheetJumpLabel), client);
  jump_ = new QComboBox(client);
  jump_->setObjectName(QStringLiteral("cboSheetWindow"));
  for (PlotIndex p = 0; p < kPlotCount; ++p) jump_->addItem(toQString(plotName(p)));
  jump_->setEnabled(false);
  jumpLabel->setBuddy(jump_);
  connect(jump_, &QComboBox::activated, this, [this](int index) { goToWindow(index); });

  row->addWidget(seasonLabel);
  row->addWidget(season_);
  row->addWidget(files_);
  row->addSpacing(24);
  row->addWidget(jumpLabel);
  row->addWidget(jump_);
  row->addStretch();

  status_ = new QLabel(client);
  status_->setObjectName(QStringLiteral("lblSheetStatus"));
  status_->setWordWrap(true);
  status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  status_->setMargin(4);
  status_->hide();
  column->addWidget(status_);

  view_ = new QTextBrowser(client);
  view_->setObjectName(QStringLiteral("txtSheet"));
  view_->setOpenLinks(false);
  // The sheet is always longer than the view: with the scroll bar there from
  // the start, its table is laid out once, not again for the bar's width.
  view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  view_->setHtml(toQString(ui_texts::kSheetStart) + sheetLegendHtml());
  column->addWidget(view_, 1);
  // The column headings over the view's top edge: a picture of the table's
  // own heading row, so that each heading stands over its column.
  headings_ = new QLabel(view_->viewport());
  headings_->setObjectName(QStringLiteral("lblSheetHeadings"));
  headings_->setAttribute(Qt::WA_TransparentForMouseEvents);
  headings_->hide();
  view_->viewport()->installEventFilter(this);
  connect(view_->verticalScrollBar(), &QScrollBar::valueChanged, this, &SheetWindow::placeHeadings);
  filesFolder_ = toStdString(folderSettings().value(kFolderKey).toString());
  setCentralWidget(client);
  // Smaller on a small screen, with room left for the window's frame.
  const QSize room = screen()->availableGeometry().size() - kFrameRoom;
  resize(kStartSize.boundedTo(room));
}

void SheetWindow::selectSeason(SeasonIndex season) {
  season_->setCurrentIndex(season_->findData(season.number()));
}

SeasonIndex SheetWindow::selectedSeason() const {
  return season_->currentIndex() == -1 ? kNoSeason
                                       : SeasonIndex::fromNumber(season_->currentData().toInt());
}

void SheetWindow::rememberFolderOf(const std::string& path) {
  const QString folder = QFileInfo(toQString(path)).absolutePath();
  filesFolder_ = toStdString(folder);
  QSettings settings = folderSettings();
  settings.setValue(kFolderKey, folder);
}

void SheetWindow::chooseFiles() {
  if (selectedSeason() == kNoSeason) {
    ui_.message(texts::kSheetChooseSeason, texts::kSheetTitle, MessageIcon::Exclamation);
    return;
  }
  const std::vector<std::string> paths =
      ui_.chooseOpenFiles(ui_texts::kSheetOpenTitle, seasonFileFilters(), filesFolder_);
  if (paths.empty()) return;
  rememberFolderOf(paths.front());
  showSheet(paths);
}

bool SheetWindow::showSheet(const std::vector<std::string>& paths) {
  // Each sheet starts from empty tables: only the files chosen now count.
  PlannerState state(ui_);
  std::optional<PlantingSheet> made = makePlantingSheet(state, selectedSeason(), paths);
  if (!made) return false;
  sheet_ = std::move(made);
  setDocument(*sheet_);
  status_->hide();
  follower_.follow(*sheet_);
  if (isVisible()) showDocument();
  print_->setEnabled(true);
  jump_->setEnabled(true);
  return true;
}

void SheetWindow::setDocument(const PlantingSheet& sheet) {
  document_.setDefaultFont(font());
  document_.setHtml(sheetHtml(sheet));
  madeAt_ = QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
  old_ = false;
  view_->setPalette(QPalette());
}

void SheetWindow::readAgain(SheetFollower::Result result) {
  QStringList files;
  for (const std::string& path : result.changed) files << toQString(unenowa::quoted(path));
  const QString now = QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
  if (result.remade.sheet) {
    // The rows keep their places, so the same scroll keeps the same rows in view.
    QScrollBar* bar = view_->verticalScrollBar();
    const int place = bar->value();
    sheet_ = std::move(*result.remade.sheet);
    setDocument(*sheet_);
    if (isVisible()) showDocument();
    document_.documentLayout()->documentSize();
    bar->setValue(place);
    placeHeadings();
    status_->setStyleSheet(QStringLiteral("background:#e8f0e0; color:#000000"));
    status_->setText(toQString(ui_texts::kSheetReadAgain).arg(now, files.join(QString())));
  } else {
    old_ = true;
    QPalette old = view_->palette();
    old.setColor(QPalette::Base, QColor(0xe0, 0xe0, 0xe0));
    view_->setPalette(old);
    status_->setStyleSheet(QStringLiteral("background:#ffd8a0; color:#000000"));
    status_->setText(
        toQString(ui_texts::kSheetNotReadAgain).arg(now, files.join(QString()), madeAt_) +
        QLatin1Char('\n') + toQString(result.remade.problem));
  }
  status_->show();
}

void SheetWindow::showDocument() {
  if (view_->document() != &document_) view_->setDocument(&document_);
  placeHeadings();
}

void SheetWindow::placeHeadings() {
  QTextTable* table = view_->document() == &document_ ? sheetTable(document_) : nullptr;
  if (table == nullptr) {
    headings_->hide();
    return;
  }
  // The heading row runs from the table's top to its first row of planting
  // windows, whose text begins a cell's padding and border further down.
  QAbstractTextDocumentLayout* layout = document_.documentLayout();
  const QTextTableFormat format = table->format();
  const qreal top = layout->frameBoundingRect(table).top();
  const QTextCursor firstRow = table->cellAt(1, 0).firstCursorPosition();
  const qreal bottom = layout->blockBoundingRect(firstRow.block()).top() - format.cellPadding() -
                       format.border() + 1;
  const int scrolled = view_->verticalScrollBar()->value();
  if (scrolled <= top || bottom <= top) {
    headings_->hide();
    return;
  }
  const int left = view_->horizontalScrollBar()->value();
  const QSize size(view_->viewport()->width(), static_cast<int>(bottom - top));
  QPixmap picture(size * devicePixelRatioF());
  picture.setDevicePixelRatio(devicePixelRatioF());
  picture.fill(view_->viewport()->palette().color(QPalette::Base));
  QPainter painter(&picture);
  painter.translate(-left, -top);
  document_.drawContents(&painter, QRectF(QPointF(left, top), QSizeF(size)));
  painter.end();
  headings_->setPixmap(picture);
  headings_->setGeometry(QRect(QPoint(0, 0), size));
  headings_->show();
  headings_->raise();
}

bool SheetWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == view_->viewport() && event->type() == QEvent::Resize) placeHeadings();
  return QMainWindow::eventFilter(watched, event);
}

void SheetWindow::showEvent(QShowEvent* event) {
  if (sheet_) showDocument();
  QMainWindow::showEvent(event);
}

void SheetWindow::goToWindow(PlotIndex p) {
  if (!sheet_) return;
  showDocument();
  jump_->setCurrentIndex(p);
  view_->scrollToAnchor(windowAnchor(p));
  // The row comes to the top of the view, under the column headings kept there.
  if (headings_->isVisible()) {
    QScrollBar* bar = view_->verticalScrollBar();
    bar->setValue(bar->value() - headings_->height());
  }
}

bool SheetWindow::drawSheet(QPagedPaintDevice& device) const {
  return sheet_ && printSheet(*sheet_, device);
}

void SheetWindow::print() {
  if (!sheet_) return;
  // The files the sheet was made from, which its PDF file does not replace
  // without asking.
  std::vector<std::string> sources;
  for (const SheetFile& file : sheet_->used) sources.push_back(file.path);
  if (sheet_->plan) sources.push_back(sheet_->plan->file.path);
  for (const UnusedFile& file : sheet_->unused) sources.push_back(file.path);
  // Named apart from the main window's printout of the same season.
  printOrOfferPdf([this](QPagedPaintDevice& device, int) { return drawSheet(device); },
                  QPrinterInfo::defaultPrinter(), PrintableWindow::Sheet,
                  std::string(seasonName(sheet_->season)) + std::string(texts::kSheetHeadingAfter),
                  ui_, sources);
}

}  // namespace unenowa
