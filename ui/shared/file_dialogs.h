// How the planner's open and save dialogs are set up: caption, filters shown
// exactly as labelled, the first in force, and the starting name.
#pragma once

#include <QFileDialog>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>

#include "board/ui_services.h"

namespace unenowa {

enum class FileDialogKind { Open, OpenSeveral, Save };

// Qt name filters whose shown label is each filter's label, character for character.
QStringList nameFilters(const FileFilters& filters);

// Open: an existing file must be chosen; OpenSeveral: one or more. Save: an existing file is
// chosen without the dialog's own question (the planner asks before it replaces it), no
// extension is added. Both show Qt's own dialog, whose filter labels can be shown verbatim.
void configureFileDialog(QFileDialog& dialog, FileDialogKind kind, const QString& title,
                         const FileFilters& filters, const QString& startPath);

// Qt's own dialog lets a save name stand in a folder that does not exist;
// this one tells the gardener and stays open instead. Qt's dialog also reads
// double quotes in a typed name as a list of names and takes the first; this
// one takes a typed name as the one name it is.
class PlannerFileDialog : public QFileDialog {
  Q_OBJECT

 public:
  using QFileDialog::QFileDialog;
  void accept() override;
  // The file the gardener chose; empty when none was.
  QString chosenPath() const;

  // Makes an open dialog offer to rename the season files whose names are
  // still Shift_JIS, which it could not list otherwise: in the folder it
  // shows, once the gardener has left it alone for a moment, and not for a
  // folder in `askedFolders`, the folders asked about before in this run,
  // to which it adds those it asks about.
  void offerOldNameRenames(QSet<QString>& askedFolders);

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void offerWhenQuiet();
  void offerToRenameOldNames(const QString& folder);
  // Checks a typed name with quotes as Qt checks any other and accepts it.
  void acceptTypedName(const QString& typed);
  bool folderExists(const QFileInfo& file);

  QString typedPath_;
  QSet<QString>* askedFolders_ = nullptr;
  // Folders this dialog looked at, asked about or not.
  QSet<QString> foldersLookedAt_;
  QTimer* quiet_ = nullptr;  // runs while the gardener leaves the dialog alone
  QObject* inputWatcher_ = nullptr;
  bool watchingInput_ = false;
};

}  // namespace unenowa
