// The set-up of the open and save dialogs.
#include "ui/file_dialogs.h"

#include <QFileDialog>

#include "ui/qt_text.h"

namespace unenowa {
namespace {

// "*.txt;*.ini" -> "*.txt *.ini". "*.*" means every file, also those without
// a dot in their name, as it does on the desktop these filters come from.
QString qtPatterns(const std::string& patterns) {
  QStringList result;
  for (const QString& pattern : toQString(patterns).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    const QString trimmed = pattern.trimmed();
    result << (trimmed == QStringLiteral("*.*") ? QStringLiteral("*") : trimmed);
  }
  return result.join(QLatin1Char(' '));
}

}  // namespace

// Qt takes the last parenthesised group of a name filter as its patterns and,
// with HideNameFilterDetails, shows only what precedes it. Appending our own
// group therefore shows the label whole, its own parentheses included.
QStringList nameFilters(const FileFilters& filters) {
  QStringList result;
  for (const FileFilter& filter : filters) {
    result << toQString(filter.label) + QStringLiteral(" (") + qtPatterns(filter.patterns) +
                  QLatin1Char(')');
  }
  return result;
}

void configureFileDialog(QFileDialog& dialog, FileDialogKind kind, const QString& title,
                         const FileFilters& filters, const QString& startPath) {
  dialog.setWindowTitle(title);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  if (kind == FileDialogKind::Open) {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
  } else {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
  }
  dialog.setDefaultSuffix(QString());
  const QStringList names = nameFilters(filters);
  dialog.setNameFilters(names);
  if (!names.isEmpty()) dialog.selectNameFilter(names.first());
  if (!startPath.isEmpty()) dialog.selectFile(startPath);
}

}  // namespace unenowa
