// The desktop's side of UiServices: Qt message boxes and file dialogs, the
// beep and the date.
#pragma once

#include <QDateTime>
#include <QElapsedTimer>
#include <QSet>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "board/ui_services.h"

namespace unenowa {

// Where the date comes from: the wall clock and a steady clock to time the
// next look at it; tests put a clock of their own in its place.
struct Clock {
  std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
  std::function<qint64()> steadyMs = [] {
    static const QElapsedTimer started = [] {
      QElapsedTimer timer;
      timer.start();
      return timer;
    }();
    return started.elapsed();
  };
};

class QtUiServices final : public UiServices {
 public:
  explicit QtUiServices(Clock clock = {}) : clock_(std::move(clock)) {}

  // The name the next save dialog starts from.
  const QString& lastChosenPath() const { return lastChosenPath_; }

  void message(std::string_view text, std::string_view title, MessageIcon icon) override;
  using UiServices::askYesNo;
  bool askYesNo(std::string_view text, std::string_view title, YesNoDefault preset) override;
  std::string chooseOpenFile(std::string_view title, const FileFilters& filters) override;
  std::vector<std::string> chooseOpenFiles(std::string_view title, const FileFilters& filters,
                                           std::string_view folder) override;
  std::string chooseSaveFile(std::string_view title, const FileFilters& filters) override;
  std::string choosePdfFile(std::string_view title, const FileFilters& filters,
                            PrintableWindow window, std::string_view documentName) override;
  void beep() override;
  std::string today() override;

 private:
  QString lastChosenPath_;
  // The PDF dialogs' own memory, one per printable window.
  QString lastPdfPath_[3];
  // The folders whose Shift_JIS names the gardener was asked about.
  QSet<QString> oldNamesAsked_;
  Clock clock_;
  std::string today_;
  qint64 todayExpiresMs_ = -1;  // on the steady clock
};

}  // namespace unenowa
