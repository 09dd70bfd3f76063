// The board binding: list contents, board-to-widget updates and edits back.
#include "ui/planner/board_binding.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "ui/shared/qt_text.h"

namespace unenowa {
namespace {

void setTextColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
  if (widget->palette().color(role) == colour) return;
  QPalette palette = widget->palette();
  palette.setColor(role, colour);
  widget->setPalette(palette);
}

}  // namespace

BoardBinding::BoardBinding(GardenBoard& board, const BoardWidgets& widgets, QObject* parent)
    : QObject(parent), board_(board), widgets_(widgets) {
  bindSelection(SelectionId::Season);
  for (PlotIndex p = 0; p < kPlotCount; ++p) bindPlot(p);
  bindSelection(SelectionId::Vegetable);

  board_.setListener([this](const BoardChange& change) {
    if (change.kind == BoardChange::Kind::Plot) {
      showPlot(change.plot);
    } else {
      showSelection(change.selection);
    }
  });
}

BoardBinding::~BoardBinding() { board_.setListener({}); }

QComboBox* BoardBinding::selectionCombo(SelectionId id) const {
  return id == SelectionId::Season ? widgets_.season : widgets_.vegetable;
}

void BoardBinding::bindSelection(SelectionId id) {
  QComboBox* combo = selectionCombo(id);
  showSelection(id);
  // A choice from the list (mouse, wheel or arrow keys) sets the index; any
  // typing sets the text, and with it the index to -1.
  connect(combo, &QComboBox::activated, this,
          [this, id](int index) { board_.setSelectionIndex(id, index); });
  QLineEdit* edit = combo->lineEdit();
  connect(edit, &QLineEdit::textEdited, this,
          [this, id](const QString& text) { board_.setSelectionText(id, toStdString(text)); });
  // A list finishes an edit (Enter, or the focus leaving it) by choosing the
  // entry that equals the typed text. Here typed text stays typed text: only
  // the drop-down list chooses. This depends on QComboBox connecting its line
  // edit's returnPressed and editingFinished to itself, as Qt 6 does, so that
  // disconnecting them by receiver removes its handlers. Should a Qt version
  // wire them otherwise, these calls remove nothing and
  // TypedSeasonEqualToAnEntryIsRefusedHoweverTheEditEnds and its vegetable twin
  // (tests/ui/binding_test.cpp) fail.
  disconnect(edit, &QLineEdit::returnPressed, combo, nullptr);
  disconnect(edit, &QLineEdit::editingFinished, combo, nullptr);
}

void BoardBinding::bindPlot(PlotIndex p) {
  QComboBox* combo = widgets_.crops[slot(p)];
  showPlot(p);
  connect(combo, &QComboBox::textActivated, this,
          [this, p](const QString& text) { board_.setCrop(p, toStdString(text)); });
  connect(combo->lineEdit(), &QLineEdit::textEdited, this,
          [this, p](const QString& text) { board_.setCrop(p, toStdString(text)); });
}

// Widgets are only touched where they differ from the board, so that the
// board's echo of the gardener's own typing leaves the cursor where it is.
void BoardBinding::showSelection(SelectionId id) {
  QComboBox* combo = selectionCombo(id);
  const Selection& selection = board_.selection(id);
  const QString text = toQString(selection.text());
  if (selection.index() >= 0 && combo->currentIndex() != selection.index()) {
    combo->setCurrentIndex(selection.index());
  } else if (selection.index() < 0 && combo->currentIndex() != -1) {
    // Leaving the entry empties the edit field; the typed text and the cursor
    // come back below.
    const int cursor = combo->lineEdit()->cursorPosition();
    combo->setCurrentIndex(-1);
    combo->setEditText(text);
    combo->lineEdit()->setCursorPosition(cursor);
  }
  if (combo->currentText() != text) combo->setEditText(text);
}

void BoardBinding::showPlot(PlotIndex p) {
  const Plot& plot = board_.plot(p);
  QComboBox* combo = widgets_.crops[slot(p)];
  const QString crop = toQString(plot.crop);
  if (combo->currentText() != crop) combo->setEditText(crop);
  // The text's colour goes to the edit field that shows it, not to the list
  // around it: the style caches its drawings of a list under the list's
  // palette, and a palette set anew for every load and check made it cache
  // another set each round, about 70 KiB a round up to the cache's limit.
  setTextColour(combo->lineEdit(), QPalette::Text, toQColor(plot.cropColour));

  QLabel* label = widgets_.labels[slot(p)];
  label->setText(toQString(plot.label));
  label->setToolTip(toQString(plot.labelTip));
  setTextColour(label, QPalette::WindowText, toQColor(plot.labelColour));
}

}  // namespace unenowa
