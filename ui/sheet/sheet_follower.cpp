// Following the planting sheet's files.
#include "ui/sheet/sheet_follower.h"

#include <sys/stat.h>

#include <QThread>
#include <filesystem>
#include <optional>
#include <set>
#include <utility>

#include "ui/shared/qt_text.h"

namespace unenowa {
namespace {

// Returns nothing for a path that cannot be stat'ed or is not a regular file. Device and inode
// make a file replaced by a rename compare unequal even at the same size and time. The time is
// seconds times 1e9 plus nanoseconds: 5 s and 7 ns gives 5000000007.
std::optional<FileStamp> stampOf(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return FileStamp{
      static_cast<long long>(st.st_dev), static_cast<long long>(st.st_ino),
      static_cast<long long>(st.st_size),
      static_cast<long long>(st.st_mtim.tv_sec) * 1'000'000'000LL + st.st_mtim.tv_nsec};
}

// The order is the used files, then the plan's file if there is one, then the unused files.
// Duplicates are kept.
std::vector<std::string> sheetFiles(const PlantingSheet& sheet) {
  std::vector<std::string> paths;
  for (const SheetFile& file : sheet.used) paths.push_back(file.path);
  if (sheet.plan) paths.push_back(sheet.plan->file.path);
  for (const UnusedFile& file : sheet.unused) paths.push_back(file.path);
  return paths;
}

// A bare name such as "a.csv" has an empty parent, so "." is used. "dir/a.csv" gives "dir".
std::string folderOf(const std::string& path) {
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  return folder.empty() ? std::string(".") : folder.string();
}

// The sheet's files and every other file in `folders` as they stand now. A
// hidden file is left out: the planner's own temporaries are hidden.
std::map<std::string, FileStamp> look(const std::vector<std::string>& files,
                                      const std::vector<std::string>& folders) {
  std::map<std::string, FileStamp> stamps;
  for (const std::string& path : files) {
    // The sheet's own files are stamped even when hidden.
    if (const auto stamp = stampOf(path)) stamps[path] = *stamp;
  }
  for (const std::string& folder : folders) {
    std::error_code error;
    // A folder that cannot be listed, or that fails partway, ends quietly with what was stamped so
    // far.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
      const std::string name = entry->path().filename().string();
      if (name.starts_with('.')) continue;
      const std::string path = (std::filesystem::path(folder) / name).string();
      // emplace keeps a stamp already taken from the sheet's list for the same path string.
      if (const auto stamp = stampOf(path)) stamps.emplace(path, *stamp);
    }
  }
  return stamps;
}

}  // namespace

SheetFollower::SheetFollower(Listener listener, QObject* parent)
    : QObject(parent), listener_(std::move(listener)) {
  // Each change restarts this single-shot timer, so a read comes kQuietMs after the last change.
  quiet_.setSingleShot(true);
  quiet_.setInterval(kQuietMs);
  connect(&quiet_, &QTimer::timeout, this, &SheetFollower::readAgain);
  connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &SheetFollower::changedOnDisk);
  connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &SheetFollower::changedOnDisk);
}

SheetFollower::~SheetFollower() {
  // A read under way stops before its next file, however many were chosen.
  stop_->store(true);
  // Waiting ensures the thread, which captures `this`, has returned before the members go.
  if (reading_) reading_->wait();
}

void SheetFollower::follow(const PlantingSheet& sheet) {
  // The new generation makes the queued handler drop any result from a read begun for the earlier
  // sheet. The pending re-read is cancelled too.
  ++generation_;
  readWhenDone_ = false;
  quiet_.stop();
  sheet_ = std::make_shared<const PlantingSheet>(sheet);
  const std::vector<std::string> files = sheetFiles(sheet);
  std::set<std::string> folders;
  for (const std::string& path : files) folders.insert(folderOf(path));
  folders_.assign(folders.begin(), folders.end());
  // This is the baseline, so only changes after this call are reported.
  seen_ = look(files, folders_);
  // removePaths is checked first so it is never called with an empty list.
  if (!watcher_.files().isEmpty()) watcher_.removePaths(watcher_.files());
  if (!watcher_.directories().isEmpty()) watcher_.removePaths(watcher_.directories());
  for (const std::string& folder : folders_) watcher_.addPath(toQString(folder));
  watchAgain();
}

void SheetFollower::changedOnDisk() {
  // Before the first follow there is no sheet, and changes are ignored.
  if (sheet_) quiet_.start();
}

// A file replaced by a rename is no longer watched: its name is watched anew.
void SheetFollower::watchAgain() {
  const QStringList watched = watcher_.files();
  for (const std::string& path : sheetFiles(*sheet_)) {
    const QString name = toQString(path);
    // Only existing files are added. A file that is gone now shows up later through its folder's
    // directoryChanged.
    if (!watched.contains(name) && stampOf(path)) watcher_.addPath(name);
  }
}

void SheetFollower::readAgain() {
  if (!sheet_) return;
  // Only one read runs at a time. A change during a read is remembered and re-arms the timer when
  // the read finishes.
  if (reading_) {
    readWhenDone_ = true;
    return;
  }
  watchAgain();
  // The thread works on these copies, so a later follow on the window's thread does not race with
  // it.
  const std::shared_ptr<const PlantingSheet> sheet = sheet_;
  const std::vector<std::string> folders = folders_;
  const std::map<std::string, FileStamp> before = seen_;
  const unsigned generation = generation_;
  const std::shared_ptr<std::atomic<bool>> stop = stop_;
  reading_ = QThread::create([this, sheet, folders, before, generation, stop] {
    const std::vector<std::string> files = sheetFiles(*sheet);
    std::map<std::string, FileStamp> now = look(files, folders);
    const auto stampIn = [](const std::map<std::string, FileStamp>& stamps,
                            const std::string& path) -> std::optional<FileStamp> {
      const auto found = stamps.find(path);
      return found == stamps.end() ? std::nullopt : std::optional(found->second);
    };
    Result result;
    std::vector<std::string> added;
    for (const std::string& path : files) {
      // A file that vanished or appeared counts as changed, because an empty optional differs from
      // a stamp.
      if (stampIn(before, path) != stampIn(now, path)) result.changed.push_back(path);
    }
    for (const auto& [path, stamp] : now) {
      if (std::find(files.begin(), files.end(), path) != files.end()) continue;
      // Any non-sheet file that is new or restamped in the folders is passed to the remake as
      // added.
      if (stampIn(before, path) != stamp) added.push_back(path);
    }
    if (!result.changed.empty() || !added.empty()) {
      // The progress callback reports false once stop is set.
      result.remade = remakePlantingSheet(*sheet, added,
                                          [&](std::size_t, std::size_t) { return !stop->load(); });
      // Once stop is set, nothing is posted back.
      if (stop->load()) return;
      // A new file is named only where the sheet took it up.
      if (result.remade.sheet && result.remade.sheet->plan) {
        const std::string& plan = result.remade.sheet->plan->file.path;
        if (std::find(added.begin(), added.end(), plan) != added.end()) {
          result.changed.push_back(plan);
        }
      }
    }
    QMetaObject::invokeMethod(
        this,
        [this, generation, now = std::move(now), result = std::move(result)]() mutable {
          // A stale generation is dropped. Otherwise seen_ takes the new stamps even when nothing
          // is reported, so the next read compares against them.
          if (generation != generation_) return;
          seen_ = std::move(now);
          if (result.changed.empty()) return;
          // Without a remade sheet, the old sheet stays followed, and the listener still gets the
          // result with its problem.
          if (result.remade.sheet)
            sheet_ = std::make_shared<const PlantingSheet>(*result.remade.sheet);
          listener_(std::move(result));
        },
        Qt::QueuedConnection);
  });
  // Runs on the window's thread once the read ends, and re-arms the timer if changes came during
  // it.
  connect(reading_, &QThread::finished, this, [this] {
    reading_->deleteLater();
    reading_ = nullptr;
    if (readWhenDone_) {
      readWhenDone_ = false;
      quiet_.start();
    }
  });
  reading_->start();
  emit readingStarted();
}

}  // namespace unenowa
