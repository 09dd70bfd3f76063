// The set-up of the open and save dialogs.
#include "ui/file_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QMessageBox>

#include "ui/qt_text.h"
#include "ui/ui_texts.h"

namespace unenowa {
namespace {

// "*.txt;*.ini" -> "*.txt *.ini". "*.*" is every file, also one without a
// dot in its name.
QString qtPatterns(const std::string& patterns) {
  QStringList result;
  for (const QString& pattern : toQString(patterns).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    const QString trimmed = pattern.trimmed();
    result << (trimmed == QStringLiteral("*.*") ? QStringLiteral("*") : trimmed);
  }
  return result.join(QLatin1Char(' '));
}

// The file list's sizes and dates in the default (Japanese) locale; the file
// system model itself formats them in the desktop's locale.
class JapaneseFileColumns : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;

  QVariant data(const QModelIndex& index, int role) const override {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || files == nullptr) return QIdentityProxyModel::data(index, role);
    const QModelIndex source = mapToSource(index);
    constexpr int kSizeColumn = 1;
    constexpr int kDateColumn = 3;
    if (index.column() == kSizeColumn && !files->isDir(source)) {
      return QLocale().formattedDataSize(files->size(source), 1,
                                         QLocale::DataSizeTraditionalFormat);
    }
    if (index.column() == kDateColumn) {
      return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
    }
    return QIdentityProxyModel::data(index, role);
  }
};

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
  dialog.setProxyModel(new JapaneseFileColumns(&dialog));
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

void PlannerFileDialog::accept() {
  const QStringList files = selectedFiles();
  if (acceptMode() == AcceptSave && !files.isEmpty()) {
    const QFileInfo chosen(files.first());
    if (!chosen.isDir() && !chosen.absoluteDir().exists()) {
      QMessageBox::warning(
          this, windowTitle(),
          toQString(ui_texts::kFolderMissing).arg(QDir::toNativeSeparators(chosen.absolutePath())));
      return;
    }
  }
  QFileDialog::accept();
}

}  // namespace unenowa
