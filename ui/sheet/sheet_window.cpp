// The planting sheet's window.
#include "ui/sheet/sheet_window.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTextEdit>
#include <QTime>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "board/load_save.h"
#include "board/season_messages.h"
#include "domain/texts.h"
#include "ui/shared/qt_text.h"
#include "ui/shared/ui_texts.h"
#include "ui/shared/window_printer.h"
#include "ui/sheet/sheet_document.h"
#include "ui/sheet/sheet_view.h"

namespace unenowa {
namespace {

// Wide enough for the table's eight columns without squeezing the reasons.
constexpr QSize kStartSize(1180, 760);
constexpr QSize kFrameRoom(40, 60);
// The texts above the table take at most this share of the window's height
// (in per cent), and at least this many pixels, before they scroll.
constexpr int kTextsShare = 35;
constexpr int kTextsLeast = 120;

// The sheet is a page: its marks' colours are chosen for a light one, so it
// stays light, with black text, on a dark desktop too.
QPalette pagePalette() {
  QPalette palette(QColor(0xef, 0xef, 0xef), QColor(Qt::white));
  for (const QPalette::ColorRole text :
       {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) {
    palette.setColor(QPalette::Active, text, Qt::black);
    palette.setColor(QPalette::Inactive, text, Qt::black);
  }
  palette.setColor(QPalette::Base, Qt::white);
  return palette;
}

// Where the file dialog's folder is kept between runs: the sheet's own
// settings file, apart from the planner, which keeps none.
QSettings folderSettings() {
  return QSettings(QStringLiteral("unenowa"), QStringLiteral("unenowa-sheet"));
}
const QString kFolderKey = QStringLiteral("filesFolder");

}  // namespace

SheetWindow::SheetWindow(UiServices& ui, QWidget* parent)
    : QMainWindow(parent),
      ui_(ui),
      follower_([this](SheetFollower::Result result) { readAgain(std::move(result)); }, this) {
  follower_.setObjectName(QStringLiteral("sheetFollower"));
  setObjectName(QStringLiteral("frmSheet"));
  setWindowTitle(toQString(ui_texts::kSheetCaption));
  // The window's texts with their glyphs on whole pixels: with the desktop's
  // light hinting each glyph was drawn again for each fraction of a pixel it
  // fell on, and the sheet shows far more text than the planner does.
  // Japanese and the sheet's digits and marks need no shaping: each character
  // is its glyph, and the shaper's run through the font's tables for every
  // run of kana or kanji took longer than the sheet's own layout (the window
  // draws the same pixels without it). The controls above the sheet share
  // its font, so that the window loads one set of glyphs, not two.
  QFont windowFont = font();
  windowFont.setHintingPreference(QFont::PreferFullHinting);
  windowFont.setStyleStrategy(QFont::PreferNoShaping);
  setFont(windowFont);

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

  // The sheet: its heading, files and verdict beside the key to its marks,
  // and under them its table, whose rows scroll under the column headings.
  area_ = new QWidget(client);
  area_->setObjectName(QStringLiteral("sheetArea"));
  area_->setBackgroundRole(QPalette::Base);
  area_->setAutoFillBackground(true);
  area_->setPalette(pagePalette());
  auto* sheetColumn = new QVBoxLayout(area_);
  auto* top = new QHBoxLayout;
  sheetColumn->addLayout(top);
  // The texts are laid out once for each width, as high as they need: a
  // label that wraps its words is laid out again for every width its
  // layout tries, which took longer than the table.
  auto panel = [this](const QString& name, const QString& html) {
    auto* text = new QTextEdit(area_);
    text->setObjectName(name);
    text->setReadOnly(true);
    text->setFrameShape(QFrame::NoFrame);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    text->setHtml(html);
    connect(text->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged,
            this, &SheetWindow::fitTexts);
    return text;
  };
  intro_ = panel(QStringLiteral("txtSheetIntro"), toQString(ui_texts::kSheetStart));
  legend_ = panel(QStringLiteral("txtSheetLegend"), sheetLegendHtml());
  top->addWidget(intro_, 3);
  top->addWidget(legend_, 2);
  view_ = new SheetView(area_);
  view_->setObjectName(QStringLiteral("txtSheet"));
  view_->hide();
  sheetColumn->addWidget(view_, 1);
  sheetColumn->addStretch();
  column->addWidget(area_, 1);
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

namespace {

// The gardener's services while the sheet's files are read: anything said
// or asked first puts the reading's box and busy pointer away.
class AfterProgress final : public UiServices {
 public:
  AfterProgress(UiServices& ui, WorkProgress& progress) : ui_(ui), progress_(progress) {}
  void message(std::string_view text, std::string_view title, MessageIcon icon) override {
    progress_.finish();
    ui_.message(text, title, icon);
  }
  using UiServices::askYesNo;
  bool askYesNo(std::string_view text, std::string_view title, YesNoDefault preset) override {
    progress_.finish();
    return ui_.askYesNo(text, title, preset);
  }
  std::string chooseOpenFile(std::string_view title, const FileFilters& filters) override {
    progress_.finish();
    return ui_.chooseOpenFile(title, filters);
  }
  std::vector<std::string> chooseOpenFiles(std::string_view title, const FileFilters& filters,
                                           std::string_view folder) override {
    progress_.finish();
    return ui_.chooseOpenFiles(title, filters, folder);
  }
  std::string chooseSaveFile(std::string_view title, const FileFilters& filters) override {
    progress_.finish();
    return ui_.chooseSaveFile(title, filters);
  }
  std::string choosePdfFile(std::string_view title, const FileFilters& filters,
                            PrintableWindow window, std::string_view documentName) override {
    progress_.finish();
    return ui_.choosePdfFile(title, filters, window, documentName);
  }
  void beep() override { ui_.beep(); }
  std::string today() override { return ui_.today(); }

 private:
  UiServices& ui_;
  WorkProgress& progress_;
};

}  // namespace

bool SheetWindow::showSheet(const std::vector<std::string>& paths) {
  std::optional<PlantingSheet> made;
  {
    // A folder of many large files takes a while: the gardener sees how far
    // it has come and may stop, keeping the sheet shown before.
    WorkProgress progress(this, toQString(texts::kSheetTitle), progressAfter_);
    AfterProgress speaking(ui_, progress);
    PlannerState state(speaking);
    auto going = [&](std::size_t read, std::size_t total) {
      const QString said = toQString(ui_texts::kSheetReading).arg(read).arg(total);
      return progress.step(read, total, said);
    };
    made = makePlantingSheet(state, selectedSeason(), paths, going);
  }
  if (!made) return false;
  sheet_ = std::move(made);
  showCells(*sheet_);
  view_->scrollToTop();
  status_->hide();
  follower_.follow(*sheet_);
  print_->setEnabled(true);
  jump_->setEnabled(true);
  return true;
}

void SheetWindow::showCells(const PlantingSheet& sheet) {
  intro_->setHtml(sheetIntroHtml(sheet));
  // The rows keep their places, so the view keeps the same rows in view.
  view_->setCells(sheetCells(sheet));
  view_->show();
  madeAt_ = QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
  markOld(false);
}

void SheetWindow::fitTexts() {
  const auto needs = [](const QTextEdit* text) {
    return static_cast<int>(std::ceil(text->document()->size().height())) + 2 * text->frameWidth();
  };
  const int wanted = std::max(needs(intro_), needs(legend_));
  const int room = std::max(height() * kTextsShare / 100, kTextsLeast);
  const int both = std::min(wanted, room);
  for (QTextEdit* text : {intro_, legend_}) {
    text->setFixedHeight(both);
    text->setVerticalScrollBarPolicy(needs(text) > both ? Qt::ScrollBarAsNeeded
                                                        : Qt::ScrollBarAlwaysOff);
  }
}

void SheetWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // Before the texts are shown they have no width of their own yet, and
  // asking their height would lay them out for nothing; once shown, their
  // layout asks for this itself.
  if (intro_->isVisible()) fitTexts();
}

void SheetWindow::markOld(bool old) {
  old_ = old;
  QPalette palette = pagePalette();
  if (old) palette.setColor(QPalette::Base, QColor(0xe0, 0xe0, 0xe0));
  area_->setPalette(palette);
  view_->setPalette(palette);
}

void SheetWindow::readAgain(SheetFollower::Result result) {
  QStringList files;
  for (const std::string& path : result.changed) files << toQString(unenowa::quoted(path));
  const QString now = QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
  if (result.remade.sheet) {
    sheet_ = std::move(*result.remade.sheet);
    showCells(*sheet_);
    status_->setStyleSheet(QStringLiteral("background:#e8f0e0; color:#000000"));
    status_->setText(toQString(ui_texts::kSheetReadAgain).arg(now, files.join(QString())));
  } else {
    markOld(true);
    status_->setStyleSheet(QStringLiteral("background:#ffd8a0; color:#000000"));
    status_->setText(
        toQString(ui_texts::kSheetNotReadAgain).arg(now, files.join(QString()), madeAt_) +
        QLatin1Char('\n') + toQString(result.remade.problem));
  }
  status_->show();
}

const QHeaderView& SheetWindow::pinnedHeadings() const { return *view_->horizontalHeader(); }

void SheetWindow::goToWindow(PlotIndex p) {
  if (!sheet_) return;
  jump_->setCurrentIndex(p);
  view_->goToWindow(p);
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
