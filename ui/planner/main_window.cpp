// The main window: built from the layout tables, bound to the board, wired to
// the core's commands.
#include "ui/planner/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCompleter>
#include <QElapsedTimer>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegion>
#include <QScreen>
#include <QSessionManager>
#include <QTimer>
#include <functional>
#include <limits>
#include <memory>
#include <string_view>

#include "board/season_messages.h"
#include "board/window_commands.h"
#include "files/season_format.h"
#include "ui/planner/garden_widgets.h"
#include "ui/planner/help_window.h"
#include "ui/planner/version_window.h"
#include "ui/shared/app_setup.h"
#include "ui/shared/layout_tables.h"
#include "ui/shared/qt_text.h"
#include "ui/shared/ui_texts.h"
#include "ui/shared/window_printer.h"

namespace unenowa {
namespace {

Qt::Alignment alignment(TextAlign align) {
  return Qt::AlignTop | (align == TextAlign::Centre ? Qt::AlignHCenter : Qt::AlignLeft);
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QRect& geometry, FontSpec font,
                  TextAlign align) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setFont(planFont(font.points, font.bold));
  label->setAlignment(alignment(align));
  label->setGeometry(geometry);
  return label;
}

void paintBehind(QLabel* label, std::uint32_t colour) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::Window, rgb(colour));
  label->setPalette(palette);
  label->setAutoFillBackground(true);
}

// The face of standard buttons and menus; the palette made from it has black
// text on white edit fields.
constexpr QRgb kControlFace = 0xEFEFEF;

// The control the window wires by name; a name the tables do not make stops
// the program at start-up instead of leaving the control unwired.
template <typename T>
T* namedChild(const QWidget* parent, const char* name) {
  T* found = parent->findChild<T*>(QString::fromUtf8(name));
  if (found == nullptr) qFatal("Form1 has no control named %s", name);
  return found;
}

// One pixel of frame above the text and one below.
constexpr int kListFrame = 2;

QCompleter* noCompletion() {
  static QCompleter* const standIn = new QCompleter(qApp);
  return standIn;
}

// An editable drop-down list offering `entries`, whose top edge stays put and
// whose height follows its font.
QComboBox* makeList(QWidget* parent, const QString& name, int left, int top, int width,
                    FontSpec font, const QStringList& entries) {
  auto* combo = new PlanList(parent);
  combo->setObjectName(name);
  // Lists born with their font need no change of font: a changed font makes a
  // list build its drop-down part at once instead of when it first opens.
  const QFont wanted = planFont(font.points, font.bold);
  if (combo->font() != wanted) combo->setFont(wanted);
  // As tall as an edit box of its font: the text's line height and a thin
  // frame. The style's own height for a list is taller and would cover the
  // top of the labels that lie just below the planting windows.
  combo->setGeometry(px(left), px(top), px(width), combo->fontMetrics().height() + kListFrame);
  // Filled before it becomes editable and with nothing chosen, as the board
  // starts, so that the line edit never lays out an entry only to be emptied.
  combo->addItems(entries);
  combo->setCurrentIndex(-1);
  // Typing must not be completed from the list: what the gardener types is
  // what the board holds. A list only makes a completer of its own for a line
  // edit that has none, and making one is most of what an editable list costs
  // at start-up, so the line edit comes with a stand-in that is then dropped.
  auto* edit = new QLineEdit(combo);
  edit->setCompleter(noCompletion());
  combo->setLineEdit(edit);
  combo->setCompleter(nullptr);
  // Enter must not add the typed text to the list.
  combo->setInsertPolicy(QComboBox::NoInsert);
  return combo;
}

}  // namespace

MainWindow::MainWindow(UiServices& services, QWidget* parent)
    : QMainWindow(parent), state_(services) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(toQString(ui_texts::kMainCaption));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);

  // The garden is a fixed picture: its controls keep standard light colours
  // under any desktop theme, so that their fixed text colours stay readable.
  // The style's own standard palette follows the desktop theme on some
  // platforms, so the colours are the window's own.
  setPalette(QPalette(QColor::fromRgb(kControlFace), QColor::fromRgb(kControlFace)));

  canvas_ = new GardenCanvas(this);
  canvas_->setFixedSize(px(kMainClient.width), px(kMainClient.height));
  setCentralWidget(canvas_);

  // Creation order is stacking order: beds, then lines and labels, then lists
  // and buttons.
  buildBeds();
  buildHeader();
  buildPlotLabels();
  buildLists();
  buildButtons();
  buildMenus();
  binding_ = std::make_unique<BoardBinding>(state_.board, boardWidgets_);
  orderTabs();
  startClock();

  layout()->setSizeConstraint(QLayout::SetFixedSize);
  boardWidgets_.season->setFocus();

  connect(qApp, &QGuiApplication::commitDataRequest, this, &MainWindow::endWithSession,
          Qt::DirectConnection);
}

MainWindow::~MainWindow() {
  // The help and version windows have no owner; they go with the planner.
  delete help_.data();
  delete version_.data();
}

void MainWindow::buildBeds() {
  for (const BedSpec& bed : beds()) {
    auto* widget = new BedWidget(canvas_);
    widget->setObjectName(QString::fromUtf8(bed.name));
    widget->setGeometry(toPixels(bed.rect));
  }
}

void MainWindow::buildHeader() {
  for (const LineSpec& line : joinLines()) {
    auto* widget = new LineWidget(rgb(line.colour), canvas_);
    widget->setObjectName(QString::fromUtf8(line.name));
    widget->setGeometry(px(line.x1), px(line.y) - line.thickness / 2, px(line.x2) - px(line.x1),
                        line.thickness);
  }
  for (const LabelSpec& row : headerLabels()) {
    QLabel* label =
        makeLabel(canvas_, QString::fromUtf8(row.name), toPixels(row.rect), row.font, row.align);
    label->setText(QString::fromUtf8(row.text));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, rgb(row.colour));
    label->setPalette(palette);
    if (row.opaque) paintBehind(label, kWindowBackground);
    label->setAccessibleName(QString::fromUtf8(row.accessibleName));
  }
}

void MainWindow::buildPlotLabels() {
  for (PlotIndex p = 0; p < kPlotCount; ++p) {
    const PlotSpec& row = plots()[slot(p)];
    QLabel* label = makeLabel(canvas_, QStringLiteral("Label3(%1)").arg(p), toPixels(row.label),
                              kPlotLabelFont, row.align);
    if (row.opaque) paintBehind(label, kBedFill);
    label->setAccessibleName(toQString(plotName(p)) + QStringLiteral("の表示"));
    boardWidgets_.labels[slot(p)] = label;
  }
}

void MainWindow::buildLists() {
  // The lists lie on a see-through layer over the whole client area that
  // carries the planting windows' font, above the labels and below the buttons.
  auto* layer = new QWidget(canvas_);
  layer->setObjectName(QStringLiteral("listLayer"));
  layer->setGeometry(canvas_->rect());
  layer->setFont(planFont(kComboFont.points, kComboFont.bold));
  for (const SelectionSpec& row : selections()) {
    QComboBox* combo =
        makeList(layer, QString::fromUtf8(row.name), row.rect.left, row.rect.top, row.rect.width,
                 row.font, toStringList(state_.board.selection(row.id).entries()));
    combo->setToolTip(QString::fromUtf8(row.toolTip));
    combo->setAccessibleName(QString::fromUtf8(row.accessibleName));
    (row.id == SelectionId::Season ? boardWidgets_.season : boardWidgets_.vegetable) = combo;
  }
  const QStringList crops = toStringList(state_.board.cropEntries());
  for (PlotIndex p = 0; p < kPlotCount; ++p) {
    const PlotSpec& row = plots()[slot(p)];
    QComboBox* combo = makeList(layer, QStringLiteral("Combo1(%1)").arg(p), row.comboLeft,
                                row.comboTop, kComboWidth, kComboFont, crops);
    combo->setAccessibleName(toQString(plotName(p)));
    combo->setToolTip(toQString(plotName(p)));
    // A loaded text shows whole and a typed one is never cut short without a
    // word: the save names any text the file cannot hold.
    combo->lineEdit()->setMaxLength(std::numeric_limits<int>::max());
    boardWidgets_.crops[slot(p)] = combo;
  }
  // The layer takes the mouse only over its lists, so that the labels beneath
  // it get their hovering and show their tool tips.
  QRegion lists;
  for (const QWidget* list : layer->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    lists += list->geometry();
  }
  layer->setMask(lists);
}

void MainWindow::buildButtons() {
  for (const ButtonSpec& row : buttons()) {
    const QString caption = QString::fromUtf8(row.caption);
    QPushButton* button = row.face ? new FaceButton(caption, rgb(*row.face), canvas_)
                                   : new QPushButton(caption, canvas_);
    button->setObjectName(QString::fromUtf8(row.name));
    button->setToolTip(QString::fromUtf8(row.toolTip));
    button->setFont(planFont(kButtonFont.points, kButtonFont.bold));
    button->setGeometry(toPixels(row.rect));
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setAccessibleName(caption);
    if (row.command == nullptr) qFatal("%s runs no command", row.name);
    connect(button, &QPushButton::clicked, this, [this, run = row.command] { run(state_); });
  }
}

void MainWindow::buildMenus() {
  struct MenuItem {
    const char* name;
    std::string_view caption;
    std::function<void()> run;
  };
  const MenuItem items[] = {
      {"mnuPrint", ui_texts::kMenuPrint, [this] { print(PrintableWindow::Main); }},
      {"mnuExit", ui_texts::kMenuExit, [this] { exitIfConfirmed(); }},
      {"mnuVersion", ui_texts::kMenuVersion, [this] { showVersion(); }},
      {"mnuHelp", ui_texts::kMenuHelp, [this] { showHelp(); }},
  };
  for (const MenuItem& item : items) {
    auto* action = new QAction(toQString(item.caption), this);
    action->setObjectName(QString::fromUtf8(item.name));
    connect(action, &QAction::triggered, this, item.run);
    menuBar()->addAction(action);
  }
}

void MainWindow::orderTabs() {
  std::vector<QWidget*> order;
  for (const char* name : {"cbojikkou", "cmdrensaku", "cmdhozon", "cmdune"}) {
    order.push_back(namedChild<QWidget>(canvas_, name));
  }
  for (PlotIndex p = 0; p < kPlotCount; ++p) {
    // Plot 17 comes before plot 16.
    const PlotIndex q = p == 16 ? 17 : p == 17 ? 16 : p;
    order.push_back(boardWidgets_.crops[slot(q)]);
  }
  for (const char* name : {"cmdinput", "cmdcls", "cmdcrop", "cboyasai", "cmdsowing"}) {
    order.push_back(namedChild<QWidget>(canvas_, name));
  }
  for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void MainWindow::startClock() {
  dateLabel_ = namedChild<QLabel>(canvas_, "Label36");
  auto* timer = new QTimer(this);
  timer->setObjectName(QStringLiteral("Timer1"));
  timer->setInterval(100);
  connect(timer, &QTimer::timeout, this, [this] {
    // Ten ticks a second: the label is only touched when the date has changed.
    const QString today = toQString(state_.ui.today());
    if (dateLabel_->text() == today) return;
    dateLabel_->setText(today);
    dateLabel_->adjustSize();
  });
  timer->start();
}

void MainWindow::exitIfConfirmed() {
  if (!confirmExit(state_)) return;
  exiting_ = true;
  QApplication::closeAllWindows();
  QCoreApplication::quit();
}

// The desktop's session is ending (the gardener logs out or shuts down): the
// planner asks as the exit command does, where the session manager lets it
// ask, and a No stops the session's end. Where it may not ask, it can neither
// save nor stop anything.
void MainWindow::endWithSession(QSessionManager& manager) {
  if (!manager.allowsInteraction()) return;
  if (confirmExit(state_)) {
    sessionEndAgreed_ = state_.board.plan();
  } else {
    manager.cancel();
  }
  manager.release();
}

// The close box asks as the exit command does; a Yes closes this window only,
// and the program ends with its last window. A session's end that was agreed
// to closes it without a second question, unless the plan changed since (the
// session's end was called off and the gardener went on working).
void MainWindow::closeEvent(QCloseEvent* event) {
  const bool agreed = sessionEndAgreed_ && *sessionEndAgreed_ == state_.board.plan();
  if (exiting_ || agreed || confirmExit(state_)) {
    event->accept();
  } else {
    event->ignore();
  }
}

void MainWindow::showCentred() {
  adjustSize();
  const QRect area = screen()->availableGeometry();
  auto centre = [this, area] {
    QRect frame = frameGeometry();
    frame.moveCenter(area.center());
    move(frame.topLeft());
  };
  centre();
  show();
  // The window manager adds the frame only once the window is shown: centre
  // the whole window again as soon as the frame is known.
  auto* wait = new QTimer(this);
  auto started = std::make_shared<QElapsedTimer>();
  started->start();
  connect(wait, &QTimer::timeout, this, [this, wait, started, centre] {
    const bool framed = frameGeometry() != geometry();
    if (framed) centre();
    if (framed || started->hasExpired(2000)) wait->deleteLater();
  });
  wait->start(10);
}

QWidget* MainWindow::printableClient(PrintableWindow window) const {
  if (window == PrintableWindow::Main) return canvas_;
  return help_ ? help_->centralWidget() : nullptr;
}

void MainWindow::print(PrintableWindow window) {
  QWidget* client = printableClient(window);
  if (client == nullptr) return;
  printOrOfferPdf(*client, QPrinterInfo::defaultPrinter(), window,
                  printoutName(state_.board, window), state_.ui);
}

namespace {

void bringToFront(QWidget* window) {
  if (window->isMinimized()) window->showNormal();
  window->show();
  window->raise();
  window->activateWindow();
}

}  // namespace

void MainWindow::showHelp() {
  if (!help_) {
    help_ = new HelpWindow([this] { print(PrintableWindow::Help); });
    help_->setAttribute(Qt::WA_DeleteOnClose);
  }
  bringToFront(help_);
}

void MainWindow::showVersion() {
  if (!version_) {
    version_ = new VersionWindow();
    version_->setAttribute(Qt::WA_DeleteOnClose);
  }
  bringToFront(version_);
}

}  // namespace unenowa
