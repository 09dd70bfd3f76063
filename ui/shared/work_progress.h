// Long work in a window: after a moment a box over the window with a bar and
// a 中止 button, so that the gardener sees the window is busy, not frozen,
// and can stop it. The work asks after each step whether to go on.
#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <chrono>
#include <cstddef>

class QProgressDialog;
class QWidget;

namespace unenowa {

class WorkProgress {
 public:
  // Work that is over sooner than this never shows the box.
  static constexpr std::chrono::milliseconds kShowAfter{400};

  // Over `window`, titled `title`; shown once `showAfter` has passed.
  WorkProgress(QWidget* window, QString title, std::chrono::milliseconds showAfter = kShowAfter);
  ~WorkProgress();
  WorkProgress(const WorkProgress&) = delete;
  WorkProgress& operator=(const WorkProgress&) = delete;

  // `done` of `total` steps, said in `label`; the window's other events are
  // handled meanwhile, input to it aside. False once the gardener chose 中止.
  bool step(std::size_t done, std::size_t total, const QString& label);
  bool cancelled() const { return cancelled_; }
  // Puts the box and the busy pointer away for good: the work is over, or
  // about to say something of its own.
  void finish();

 private:
  QWidget* window_;
  QString title_;
  std::chrono::milliseconds showAfter_;
  QElapsedTimer clock_;
  QPointer<QProgressDialog> dialog_;
  bool cancelled_ = false;
  bool finished_ = false;
};

}  // namespace unenowa
