// The set-up of the open and save dialogs.
#include "ui/file_dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QTimer>

#include "ui/old_file_names.h"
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
  Q_OBJECT

 public:
  using QIdentityProxyModel::QIdentityProxyModel;

  QVariant data(const QModelIndex& index, int role) const override {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || files == nullptr) return QIdentityProxyModel::data(index, role);
    const QModelIndex source = mapToSource(index);
    constexpr int kSizeColumn = 1;
    constexpr int kDateColumn = 3;
    if (index.column() == kSizeColumn && !files->isDir(source)) {
      // A pipe, a socket or a device has no size of its own to show.
      if (!files->fileInfo(source).isFile()) return QString();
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
  if (kind != FileDialogKind::Save) {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(kind == FileDialogKind::Open ? QFileDialog::ExistingFile
                                                    : QFileDialog::ExistingFiles);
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
  typedPath_.clear();
  const auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  const QString typed = edit != nullptr ? edit->text() : QString();
  // Choosing several files, Qt writes their names in quotes itself.
  if (fileMode() != ExistingFiles && typed.contains(QLatin1Char('"'))) {
    acceptTypedName(typed);
    return;
  }
  const QStringList files = selectedFiles();
  if (acceptMode() == AcceptSave && !files.isEmpty() && !folderExists(QFileInfo(files.first()))) {
    return;
  }
  QFileDialog::accept();
}

bool PlannerFileDialog::folderExists(const QFileInfo& file) {
  if (file.isDir() || file.absoluteDir().exists()) return true;
  QMessageBox::warning(
      this, windowTitle(),
      toQString(ui_texts::kFolderMissing).arg(QDir::toNativeSeparators(file.absolutePath())));
  return false;
}

// The same steps as Qt's dialog takes for a name without quotes, and the same
// questions in Qt's own words.
void PlannerFileDialog::acceptTypedName(const QString& typed) {
  QString path = QDir::cleanPath(directory().absoluteFilePath(typed));
  if (!defaultSuffix().isEmpty() && !QFileInfo(path).isDir() &&
      !QFileInfo(path).fileName().contains(QLatin1Char('.'))) {
    path += QLatin1Char('.') + defaultSuffix();
  }
  const QFileInfo file(path);
  if (file.isDir()) {
    setDirectory(path);
    if (auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) edit->clear();
    return;
  }
  if (acceptMode() == AcceptOpen) {
    if (!file.exists()) {
      QMessageBox::warning(this, windowTitle(),
                           QFileDialog::tr("%1\nFile not found.\nPlease verify the "
                                           "correct file name was given.")
                               .arg(file.fileName()));
      return;
    }
  } else {
    if (!folderExists(file)) return;
    if (file.exists() && !testOption(DontConfirmOverwrite) &&
        QMessageBox::warning(
            this, windowTitle(),
            QFileDialog::tr("%1 already exists.\nDo you want to replace it?").arg(file.fileName()),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes) {
      return;
    }
  }
  typedPath_ = path;
  QDialog::accept();
}

void PlannerFileDialog::showEvent(QShowEvent* event) {
  QFileDialog::showEvent(event);
  if (acceptMode() != AcceptOpen || lookingAtFolders_) return;
  lookingAtFolders_ = true;
  // Asked once the dialog is up, so that the question stands over it, and
  // again for each folder the dialog goes to, however it gets there.
  if (auto* files = findChild<QFileSystemModel*>()) {
    connect(files, &QFileSystemModel::rootPathChanged, this,
            &PlannerFileDialog::offerToRenameOldNames, Qt::QueuedConnection);
  }
  QTimer::singleShot(0, this, [this] { offerToRenameOldNames(directory().absolutePath()); });
}

void PlannerFileDialog::offerToRenameOldNames(const QString& folder) {
  if (foldersLookedAt_.contains(folder)) return;
  foldersLookedAt_.insert(folder);
  const std::string where = QFile::encodeName(folder).toStdString();
  const std::vector<OldFileName> names = oldFileNames(where);
  if (names.empty()) return;
  constexpr std::size_t kShown = 10;
  QStringList shown;
  for (std::size_t i = 0; i < names.size() && i < kShown; ++i) shown << toQString(names[i].utf8);
  if (names.size() > kShown) {
    shown << toQString(ui_texts::kOldNamesMore).arg(names.size() - kShown);
  }
  const QString question = toQString(ui_texts::kOldNames)
                               .arg(names.size())
                               .arg(shown.join(QLatin1Char('\n')));
  if (QMessageBox::question(this, windowTitle(), question, QMessageBox::Yes | QMessageBox::No,
                            QMessageBox::Yes) != QMessageBox::Yes) {
    return;
  }
  QStringList failed;
  for (const OldFileName& name : names) {
    if (!renameToUtf8(where, name)) failed << toQString(name.utf8);
  }
  if (!failed.isEmpty()) {
    QMessageBox::warning(this, windowTitle(),
                         toQString(ui_texts::kOldNamesFailed).arg(failed.join(QLatin1Char('\n'))));
  }
}

QString PlannerFileDialog::chosenPath() const {
  if (!typedPath_.isEmpty()) return typedPath_;
  const QStringList files = selectedFiles();
  return files.isEmpty() ? QString() : files.first();
}

}  // namespace unenowa

#include "file_dialogs.moc"
