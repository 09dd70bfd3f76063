// Follows the files a planting sheet was made from while its window is open:
// a file saved again, or a new file saved beside them, is read again off the
// window's thread once the folder has been quiet for a moment, and the sheet
// made anew.
#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "checks/planting_sheet.h"

class QThread;

namespace unenowa {

// A file as it stands on disk: replaced by a rename, it is another file.
struct FileStamp {
  long long device = 0;
  long long inode = 0;
  long long size = 0;
  long long modifiedNanos = 0;
  friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

class SheetFollower : public QObject {
  Q_OBJECT

 public:
  // How long the files must stay quiet before they are read: a save is a
  // temporary written and renamed, and an editor may write twice.
  static constexpr int kQuietMs = 200;

  // What reading the files again gave: `changed` names the files that were
  // saved again or are new; `remade` is the new sheet or its problem.
  struct Result {
    std::vector<std::string> changed;
    SheetRemake remade;
  };
  using Listener = std::function<void(Result)>;

  explicit SheetFollower(Listener listener, QObject* parent = nullptr);
  ~SheetFollower() override;

  // Follows the files of `sheet` and the folders they lie in, from now on.
  void follow(const PlantingSheet& sheet);

 signals:
  // The files have been quiet long enough and are being read again.
  void readingStarted();

 private:
  void changedOnDisk();
  void readAgain();
  void watchAgain();

  Listener listener_;
  QFileSystemWatcher watcher_;
  QTimer quiet_;
  std::shared_ptr<const PlantingSheet> sheet_;
  std::vector<std::string> folders_;
  // Every file in the folders, the sheet's own included, as last seen.
  std::map<std::string, FileStamp> seen_;
  QThread* reading_ = nullptr;
  // Set when the window goes: a read under way stops before its next file.
  std::shared_ptr<std::atomic<bool>> stop_ = std::make_shared<std::atomic<bool>>(false);
  bool readWhenDone_ = false;
  unsigned generation_ = 0;
};

}  // namespace unenowa
