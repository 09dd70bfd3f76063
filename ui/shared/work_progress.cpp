#include "ui/shared/work_progress.h"

#include <QApplication>
#include <QCoreApplication>
#include <QProgressDialog>
#include <limits>

#include "ui/shared/qt_text.h"
#include "ui/shared/ui_texts.h"

namespace unenowa {

namespace {

int progressValue(std::size_t n) {
  return static_cast<int>(std::min<std::size_t>(n, std::numeric_limits<int>::max()));
}

}  // namespace

WorkProgress::WorkProgress(QWidget* window, QString title, std::chrono::milliseconds showAfter)
    : window_(window), title_(std::move(title)), showAfter_(showAfter) {
  clock_.start();
  // Busy, yet the 中止 button still takes the pointer.
  QApplication::setOverrideCursor(Qt::BusyCursor);
}

WorkProgress::~WorkProgress() { finish(); }

void WorkProgress::finish() {
  if (finished_) return;
  finished_ = true;
  delete dialog_;
  QApplication::restoreOverrideCursor();
}

bool WorkProgress::step(std::size_t done, std::size_t total, const QString& label) {
  if (cancelled_) return false;
  if (finished_) return true;
  if (!dialog_ && clock_.elapsed() >= showAfter_.count()) {
    dialog_ = new QProgressDialog(window_);
    dialog_->setObjectName(QStringLiteral("dlgWorkProgress"));
    dialog_->setWindowTitle(title_);
    dialog_->setCancelButtonText(toQString(ui_texts::kWorkCancel));
    dialog_->setWindowModality(Qt::WindowModal);
    // Shown now: the moment to show it has come already.
    dialog_->setMinimumDuration(0);
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    dialog_->show();
  }
  if (dialog_) {
    dialog_->setLabelText(label);
    dialog_->setMaximum(progressValue(total));
    dialog_->setValue(progressValue(done));
    // A window-modal box takes its events with setValue only while Qt
    // thinks it due; the 中止 button answers at every step.
    QCoreApplication::processEvents();
    cancelled_ = dialog_->wasCanceled();
  }
  return !cancelled_;
}

}  // namespace unenowa
