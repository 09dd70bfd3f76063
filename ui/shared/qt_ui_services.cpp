// Message boxes, dialogs, beep and date on the Qt desktop.
#include "ui/shared/qt_ui_services.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <algorithm>

#include "ui/shared/file_dialogs.h"
#include "ui/shared/qt_text.h"
#include "ui/shared/ui_texts.h"

namespace unenowa {
namespace {

QMessageBox::Icon boxIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Error:
      return QMessageBox::Critical;
    case MessageIcon::Exclamation:
      return QMessageBox::Warning;
    case MessageIcon::Information:
      return QMessageBox::Information;
  }
  return QMessageBox::NoIcon;
}

// The name the PDF dialog first offers for a window's printout.
std::string_view pdfName(PrintableWindow window) {
  switch (window) {
    case PrintableWindow::Main:
      return ui_texts::kPdfMainName;
    case PrintableWindow::Help:
      return ui_texts::kPdfHelpName;
    case PrintableWindow::Sheet:
      return ui_texts::kPdfSheetName;
  }
  return ui_texts::kPdfMainName;
}

// Boxes and dialogs sit over the window the gardener is working in.
QWidget* dialogParent() { return QApplication::activeWindow(); }

// A save dialog that starts from `start` and adds `suffix` to a name without
// one; the chosen path, or empty when the gardener cancels.
QString askSavePath(std::string_view title, const FileFilters& filters, const QString& start,
                    const QString& suffix) {
  PlannerFileDialog dialog(dialogParent());
  configureFileDialog(dialog, FileDialogKind::Save, toQString(title), filters, start);
  if (!suffix.isEmpty()) dialog.setDefaultSuffix(suffix);
  if (dialog.exec() != QDialog::Accepted) return {};
  return dialog.chosenPath();
}

}  // namespace

void QtUiServices::message(std::string_view text, std::string_view title, MessageIcon icon) {
  QMessageBox box(boxIcon(icon), toQString(title), toQString(text), QMessageBox::Ok,
                  dialogParent());
  // A list of planting windows to mend can be selected and copied
  // (tests/ui/desktop/desktop_test.cpp reads a box's text that way).
  box.setTextInteractionFlags(Qt::TextSelectableByMouse);
  box.exec();
}

bool QtUiServices::askYesNo(std::string_view text, std::string_view title, YesNoDefault preset) {
  QMessageBox box(QMessageBox::Question, toQString(title), toQString(text),
                  QMessageBox::Yes | QMessageBox::No, dialogParent());
  // As a message's, a question's text can be selected and copied.
  box.setTextInteractionFlags(Qt::TextSelectableByMouse);
  box.setDefaultButton(preset == YesNoDefault::Yes ? QMessageBox::Yes : QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

std::string QtUiServices::chooseOpenFile(std::string_view title, const FileFilters& filters) {
  lastChosenPath_.clear();
  PlannerFileDialog dialog(dialogParent());
  configureFileDialog(dialog, FileDialogKind::Open, toQString(title), filters, QString());
  dialog.offerOldNameRenames(oldNamesAsked_);
  if (dialog.exec() != QDialog::Accepted || dialog.chosenPath().isEmpty()) return {};
  lastChosenPath_ = dialog.chosenPath();
  return toStdString(lastChosenPath_);
}

std::vector<std::string> QtUiServices::chooseOpenFiles(std::string_view title,
                                                       const FileFilters& filters,
                                                       std::string_view folder) {
  lastChosenPath_.clear();
  PlannerFileDialog dialog(dialogParent());
  configureFileDialog(dialog, FileDialogKind::OpenSeveral, toQString(title), filters, QString());
  // A folder since removed leaves the dialog where it would start anyway.
  if (const QString start = toQString(folder); !start.isEmpty() && QDir(start).exists()) {
    dialog.setDirectory(start);
  }
  if (dialog.exec() != QDialog::Accepted) return {};
  std::vector<std::string> paths;
  for (const QString& path : dialog.selectedFiles()) paths.push_back(toStdString(path));
  return paths;
}

std::string QtUiServices::chooseSaveFile(std::string_view title, const FileFilters& filters) {
  const QString chosen = askSavePath(title, filters, lastChosenPath_, QString());
  if (chosen.isEmpty()) return {};
  lastChosenPath_ = chosen;
  return toStdString(chosen);
}

std::string QtUiServices::choosePdfFile(std::string_view title, const FileFilters& filters,
                                        PrintableWindow window, std::string_view documentName) {
  QString& last = lastPdfPath_[static_cast<int>(window)];
  QString start = !last.isEmpty() ? last : QDir::home().filePath(toQString(pdfName(window)));
  // A named printout is offered under its own name, in the folder last used.
  if (!documentName.empty()) {
    start = QFileInfo(start).dir().filePath(toQString(documentName) + QLatin1Char('.') +
                                            toQString(ui_texts::kPdfSuffix));
  }
  const QString chosen = askSavePath(title, filters, start, toQString(ui_texts::kPdfSuffix));
  if (chosen.isEmpty()) return {};
  last = chosen;
  return toStdString(chosen);
}

void QtUiServices::beep() { QApplication::beep(); }

std::string QtUiServices::today() {
  // Asked ten times a second by the clock, the date is only worked out anew
  // when it may have changed: at the next local midnight, and at least once a
  // minute in case the clock or the time zone was set meanwhile. Working it
  // out reads the time zone file and formats through the locale each time.
  const qint64 steady = clock_.steadyMs();
  if (todayExpiresMs_ < 0 || steady >= todayExpiresMs_) {
    const QDateTime now = clock_.now();
    // The default locale is Japanese: year/month/day, whatever the desktop's.
    today_ = toStdString(QLocale().toString(now.date(), QLocale::ShortFormat));
    const qint64 untilMidnight = now.msecsTo(QDateTime(now.date().addDays(1), QTime(0, 0)));
    todayExpiresMs_ = steady + std::clamp<qint64>(untilMidnight, 1, 60'000);
  }
  return today_;
}

}  // namespace unenowa
