// The set-up of the open and save dialogs.
#include "ui/shared/file_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QIcon>
#include <QIdentityProxyModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPixmap>
#include <QPixmapCache>
#include <QTimer>

#include "board/season_messages.h"
#include "files/old_file_names.h"
#include "ui/shared/qt_text.h"
#include "ui/shared/ui_texts.h"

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

  // To line the first title up with the names beside their icons, the file
  // system model hands the header a blank picture, made anew each time the
  // header is painted. Drawn as an icon, every new picture is cached under a
  // key of its own, and a long session fills the application's picture
  // cache with them. One picture, kept in that cache, serves every dialog.
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    QVariant data = QIdentityProxyModel::headerData(section, orientation, role);
    if (role != Qt::DecorationRole || data.typeId() != QMetaType::QImage) return data;
    const QImage picture = data.value<QImage>();
    // The same picture, drawn the same, by its size, format and pixels.
    const QString key = QStringLiteral("unenowa-file-header-%1x%2-%3-%4")
                            .arg(picture.width())
                            .arg(picture.height())
                            .arg(picture.format())
                            .arg(qHashBits(picture.constBits(), picture.sizeInBytes()));
    QPixmap shared;
    if (!QPixmapCache::find(key, &shared)) {
      shared = QPixmap::fromImage(picture);
      QPixmapCache::insert(key, shared);
    }
    return QIcon(shared);
  }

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

// How long the gardener leaves an open dialog alone before it asks about old
// names, and how long the question then takes no answer.
constexpr int kQuietMs = 1000;
constexpr int kSettleMs = 700;

bool isInput(QEvent::Type type) {
  switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
      return true;
    default:
      return false;
  }
}

// Starts `quiet` anew at every key and click it sees, as long as it runs.
class InputWatcher : public QObject {
  Q_OBJECT

 public:
  InputWatcher(QTimer* quiet, QObject* parent) : QObject(parent), quiet_(quiet) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (quiet_->isActive() && isInput(event->type())) quiet_->start();
    return false;
  }

 private:
  QTimer* quiet_;
};

// The question about old names comes up while the gardener may still be
// typing into the dialog. For a moment it takes no answer, and a key pressed
// meanwhile withdraws it and goes on to the dialog it was meant for. After
// that Enter and Escape answer いいえ, and letters answer nothing: a file is
// renamed only on a deliberate はい.
class OldNamesQuestion : public QMessageBox {
  Q_OBJECT

 public:
  static constexpr int kWithdrawn = -1;

  OldNamesQuestion(QWidget* dialog, const QString& text)
      : QMessageBox(QMessageBox::Question, dialog->windowTitle(), text,
                    QMessageBox::Yes | QMessageBox::No, dialog),
        dialog_(dialog) {
    setDefaultButton(QMessageBox::No);
    setEscapeButton(QMessageBox::No);
    setAnswering(false);
  }

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    QTimer::singleShot(kSettleMs, this, [this] {
      if (withdrawn_) return;
      setAnswering(true);
      button(QMessageBox::No)->setFocus();
    });
  }

  void keyPressEvent(QKeyEvent* event) override {
    if (withdrawn_ || !answering_) {
      passOn(event);
    } else if (event->modifiers() & (Qt::AltModifier | Qt::ControlModifier) ||
               event->text().isEmpty() || !event->text().front().isPrint() ||
               event->key() == Qt::Key_Space) {
      QMessageBox::keyPressEvent(event);
    }
  }

  void keyReleaseEvent(QKeyEvent* event) override {
    if (withdrawn_) {
      passOn(event);
    } else {
      QMessageBox::keyReleaseEvent(event);
    }
  }

 private:
  void setAnswering(bool answering) {
    answering_ = answering;
    for (QAbstractButton* each : buttons()) each->setEnabled(answering);
  }

  void passOn(QKeyEvent* event) {
    if (!withdrawn_) {
      withdrawn_ = true;
      done(kWithdrawn);
    }
    QWidget* target = dialog_->focusWidget() != nullptr ? dialog_->focusWidget() : dialog_;
    QKeyEvent copy(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                   event->nativeVirtualKey(), event->nativeModifiers(), event->text(),
                   event->isAutoRepeat(), event->count());
    QCoreApplication::sendEvent(target, &copy);
  }

  QWidget* dialog_;
  bool answering_ = false;
  bool withdrawn_ = false;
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
    // The planner asks itself before it replaces a file, naming what the
    // file holds, at the moment it replaces it: one question, not two.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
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

void PlannerFileDialog::offerOldNameRenames(QSet<QString>& askedFolders) {
  askedFolders_ = &askedFolders;
  if (quiet_ != nullptr) return;
  quiet_ = new QTimer(this);
  // OldFileNames.* wait for this timer to have run out.
  quiet_->setObjectName(QStringLiteral("oldNamesQuiet"));
  quiet_->setSingleShot(true);
  quiet_->setInterval(kQuietMs);
  connect(quiet_, &QTimer::timeout, this, &PlannerFileDialog::offerWhenQuiet);
  inputWatcher_ = new InputWatcher(quiet_, this);
  // A new folder is looked at afresh before anything is asked about it.
  if (auto* files = findChild<QFileSystemModel*>()) {
    connect(files, &QFileSystemModel::rootPathChanged, quiet_, qOverload<>(&QTimer::start));
  }
}

void PlannerFileDialog::showEvent(QShowEvent* event) {
  QFileDialog::showEvent(event);
  if (quiet_ == nullptr || acceptMode() != AcceptOpen || watchingInput_) return;
  // Every key and click goes through the application while the dialog is
  // up, also those for its lists and pop-ups.
  watchingInput_ = true;
  QApplication::instance()->installEventFilter(inputWatcher_);
  quiet_->start();
}

void PlannerFileDialog::hideEvent(QHideEvent* event) {
  if (watchingInput_) {
    QApplication::instance()->removeEventFilter(inputWatcher_);
    watchingInput_ = false;
    quiet_->stop();
  }
  QFileDialog::hideEvent(event);
}

void PlannerFileDialog::offerWhenQuiet() {
  if (!isVisible()) return;
  // Not over a box of the dialog's own, an open list or a name's completions.
  if (QApplication::activeModalWidget() != this || QApplication::activePopupWidget() != nullptr) {
    quiet_->start();
    return;
  }
  offerToRenameOldNames(directory().absolutePath());
}

void PlannerFileDialog::offerToRenameOldNames(const QString& folder) {
  const QString canonical = QFileInfo(folder).canonicalFilePath();
  const QString key = canonical.isEmpty() ? folder : canonical;
  if (foldersLookedAt_.contains(key) || askedFolders_->contains(key)) return;
  foldersLookedAt_.insert(key);
  const std::string where = QFile::encodeName(folder).toStdString();
  const std::vector<OldFileName> names = oldFileNames(where);
  if (names.empty()) return;
  constexpr std::size_t kShown = 10;
  QStringList shown;
  for (std::size_t i = 0; i < names.size() && i < kShown; ++i) shown << toQString(names[i].utf8);
  if (names.size() > kShown) {
    shown << toQString(ui_texts::kOldNamesMore).arg(names.size() - kShown);
  }
  const QString question =
      toQString(ui_texts::kOldNames).arg(names.size()).arg(shown.join(QLatin1Char('\n')));
  OldNamesQuestion box(this, question);
  const int answer = box.exec();
  // Withdrawn by a key meant for the dialog: asked again in the next dialog.
  if (answer == OldNamesQuestion::kWithdrawn) return;
  askedFolders_->insert(key);
  if (answer != QMessageBox::Yes) return;
  QStringList failed;
  qsizetype notListed = 0;
  for (const OldFileName& name : names) {
    if (renameToUtf8(where, name)) continue;
    // A dozen names, then how many more: the box fits the screen.
    if (failed.size() < static_cast<qsizetype>(kListedAtMost)) {
      failed << toQString(name.utf8);
    } else {
      ++notListed;
    }
  }
  if (notListed > 0) failed << toQString(ui_texts::kOldNamesMore).arg(notListed);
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
