// Helpers that drive the real windows in the widget tests.
#include "tests/ui/widget_driver.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>

namespace unenowa::test {

// Turns a UTF-8 literal into a QString so the Japanese texts in the tests compare and print as
// written.
QString q(const char* utf8) { return QString::fromUtf8(utf8); }

// Looks up the list named "Combo1(p)", so p = 5 finds "Combo1(5)"; through child a missing one
// fails the test and gives null.
QComboBox* plotCombo(const QObject* root, int p) {
  return child<QComboBox>(root, QStringLiteral("Combo1(%1)").arg(p).toUtf8().constData());
}

// Same lookup for the label named "Label3(p)".
QLabel* plotLabel(const QObject* root, int p) {
  return child<QLabel>(root, QStringLiteral("Label3(%1)").arg(p).toUtf8().constData());
}

void chooseEntry(QComboBox* combo, int index) {
  // The popup is opened first so that its view is shown and takes the key press that follows.
  combo->showPopup();
  QAbstractItemView* view = combo->view();
  const QModelIndex entry = view->model()->index(index, 0);
  view->scrollTo(entry);
  view->setCurrentIndex(entry);
  // Return commits the view's current row, as a gardener choosing with the keyboard would, rather
  // than setting the index from code.
  QTest::keyClick(view, Qt::Key_Return);
}

void typeInto(QComboBox* combo, const QString& text) {
  // Key_unknown with the whole text sends it as one key event, so multi-character Japanese input
  // arrives at once; the list must be editable to have a line edit.
  QTest::sendKeyEvent(QTest::Click, combo->lineEdit(), Qt::Key_unknown, text, Qt::NoModifier);
}

void click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }

std::string focusName() {
  QWidget* focus = QApplication::focusWidget();
  if (focus == nullptr) return "(none)";
  // An editable list keeps the focus in its inner line edit.
  if (qobject_cast<QLineEdit*>(focus) && qobject_cast<QComboBox*>(focus->parentWidget())) {
    focus = focus->parentWidget();
  }
  return focus->objectName().toStdString();
}

void answerNextModal(std::function<void(QWidget*)> answer) {
  auto clock = std::make_shared<QElapsedTimer>();
  clock->start();
  auto* poll = new QTimer();
  // The test's own trigger starts the modal's event loop and does not return until the modal
  // closes, so the modal is polled for every 10 ms.
  poll->setInterval(10);
  QObject::connect(poll, &QTimer::timeout, [poll, clock, answer = std::move(answer)] {
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible()) {
      poll->stop();
      // The timer is heap-made and removes itself in both branches, once the modal is answered or
      // after 10000 ms.
      poll->deleteLater();
      // Polling stops before the answer runs, so a modal that the answer opens is left for the
      // next call.
      answer(modal);
    } else if (clock->elapsed() > 10000) {
      poll->stop();
      poll->deleteLater();
      ADD_FAILURE() << "no modal window appeared";
      // Whatever modal did appear must not keep the test waiting for ever.
      if (QWidget* stray = QApplication::activeModalWidget()) stray->close();
    }
  });
  poll->start();
}

// Keeps the order of the calls and drops each "today" entry.
std::vector<std::string> withoutClock(const std::vector<std::string>& calls) {
  std::vector<std::string> result;
  std::copy_if(calls.begin(), calls.end(), std::back_inserter(result),
               [](const std::string& call) { return call != "today"; });
  return result;
}

PictureWidget::PictureWidget(QImage picture) : picture_(std::move(picture)) {
  // Sized to the picture, so the whole image is the client area.
  resize(picture_.size());
}

void PictureWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, picture_);
}

}  // namespace unenowa::test
