// The scratch folder the sequence fuzzer's gardener answers dialogs from, and
// a picture of everything in it, to compare before and after a command.
#include "fuzz/scratch_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "domain/crops.h"
#include "files/season_format.h"
#include "fuzz/sequence_common.h"

namespace unenowa::fuzz {
namespace {

// Opens every folder under `dir` to writing again before anything is removed: locked is left at
// 0555 by fillScratch, and its entries could not be deleted otherwise. isDirectory does not follow
// links, so a link to a folder is never changed or entered.
void makeWritable(const std::filesystem::path& dir) {
  ::chmod(dir.c_str(), 0755);
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (isDirectory(entry.path())) makeWritable(entry.path());
  }
}

// Removes what the folder holds but keeps the folder itself, so the path scratch() made once stays
// valid for the next input.
void emptyScratch() {
  makeWritable(scratch());
  for (const auto& entry : std::filesystem::directory_iterator(scratch())) {
    std::filesystem::remove_all(entry.path());
  }
}

// The file is made at 0644 and only given `mode` after its bytes are in, so protected.txt at 0444
// still receives its season. Any failed open or short write ends the run through fail.
void writeFile(const std::string& name, const std::string& bytes, mode_t mode = 0644) {
  int fd = ::open(path(name).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) fail("cannot write " + name);
  if (::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
    fail("short write of " + name);
  }
  ::close(fd);
  ::chmod(path(name).c_str(), mode);
}

// The layout formatSeasonFile writes, but the crop texts stay UTF-8 and may follow a byte-order
// mark: what an editor's UTF-8 save of a season file looks like.
std::string utf8File(SeasonIndex season, const SeasonColumn& crops, bool bom) {
  std::string out = bom ? "\xEF\xBB\xBF" : "";
  out += std::to_string(season.number()) + "\r\n";
  for (const std::string& crop : crops) out += "\"" + crop + "\"\r\n";
  return out;
}

// Searching resumes after the inserted text, so a replacement that holds `from` is not replaced
// again: "\r\n" becomes "\r\r\n", which holds "\r\n" at offset 1, and without the step the loop
// would never end.
std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
    text.replace(at, from.size(), to);
    at += to.size();
  }
  return text;
}

// 251 characters and ".txt" make a name of 255 bytes.
const std::string kLongName = std::string(251, 'n') + ".txt";

// Reads the whole file under `name` until read reports its end or an error.
std::string folderStateOf(const std::string& name) {
  std::string bytes;
  int fd = ::open(path(name).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) fail("cannot read " + name);
  char buffer[4096];
  for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;) {
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return bytes;
}

// Uses lstat, so a link is recorded by its target's text and never followed. A folder's entries
// are recorded first, under names prefixed with its own path and "/", and then the folder itself
// with empty content.
void snapshot(const std::string& dir, const std::string& prefix, FolderState& out) {
  for (const auto& item : std::filesystem::directory_iterator(dir)) {
    const std::string name = prefix + item.path().filename().string();
    struct stat st {};
    if (::lstat(item.path().c_str(), &st) != 0) fail("cannot look at " + name);
    Entry entry{st.st_mode, {}};
    if (S_ISLNK(st.st_mode)) {
      std::string target(4096, '\0');
      ssize_t length = ::readlink(item.path().c_str(), target.data(), target.size());
      // readlink adds no NUL, so the text is cut to the length it returned; a failure leaves it
      // empty.
      entry.content = target.substr(0, static_cast<std::size_t>(std::max<ssize_t>(length, 0)));
    } else if (S_ISREG(st.st_mode)) {
      int fd = ::open(item.path().c_str(), O_RDONLY | O_CLOEXEC);
      if (fd < 0) fail("cannot read " + name);
      char buffer[4096];
      for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;) {
        entry.content.append(buffer, static_cast<std::size_t>(got));
      }
      ::close(fd);
    } else if (S_ISDIR(st.st_mode)) {
      snapshot(item.path().string(), name + "/", out);
    }
    out[name] = std::move(entry);
  }
}

}  // namespace

// Made once per process, on the first call, by mkdtemp.
const std::string& scratch() {
  static const std::string path = [] {
    char name[] = "/tmp/unenowa-sequence-XXXXXX";
    if (::mkdtemp(name) == nullptr) fail("cannot make a scratch folder");
    return std::string(name);
  }();
  return path;
}

// A link to a folder is not a folder here.
bool isDirectory(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Follows links; false for anything missing or unreachable.
bool isRegularFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Opens locked folders to writing first, so remove_all can delete what they hold.
void removeScratch() {
  makeWritable(scratch());
  std::filesystem::remove_all(scratch());
}

std::string path(const std::string& name) { return scratch() + "/" + name; }

std::string seasonFile(SeasonIndex season, const SeasonColumn& crops) {
  auto formatted = formatSeasonFile(season, crops);
  if (!std::holds_alternative<std::string>(formatted)) fail("a seed season cannot be written");
  return std::get<std::string>(formatted);
}

// Only the even plots 0, 2 to 32 get a crop; the odd ones stay empty. With offset 7, plot 2 takes
// planting crop (2 + 7) modulo the list's size.
SeasonColumn someCrops(std::size_t offset) {
  SeasonColumn crops;
  const auto names = plantingCrops();
  for (std::size_t p = 0; p < crops.size(); p += 2) crops[p] = names[(p + offset) % names.size()];
  return crops;
}

// The names a dialog may answer with; some exist, some do not.
const std::vector<std::string> kPool = {
    "good_a.txt",           "good_b.txt",    "utf8.txt",       "bom.txt",
    "crcrlf.txt",           "mixed.txt",     "bad_bytes.txt",  "short.txt",
    "custom.txt",           "missing.txt",   "folder",         "fifo.txt",
    "protected.txt",        "locked/in.txt", "locked/new.txt", "live_link.txt",
    "dangling_link.txt",    "loop_link.txt", "new.txt",        kLongName,
    "folder/missing/x.txt",
};

// The files an editor damaged and other files no read may accept, as written
// at the start of each input.
std::map<std::string, std::string> mustRefuse;

// locked/in.txt is written before its folder is closed to 0555. The links point at good_b.txt, at
// a name that does not exist, and at themselves.
void fillScratch(const std::string& custom) {
  emptyScratch();
  const std::string goodA = seasonFile(4, someCrops(0));
  writeFile("good_a.txt", goodA);
  writeFile("good_b.txt", seasonFile(6, someCrops(7)));
  writeFile("utf8.txt", utf8File(5, someCrops(3), false));
  writeFile("bom.txt", utf8File(5, someCrops(3), true));
  writeFile("crcrlf.txt", replaceAll(goodA, "\r\n", "\r\r\n"));
  // Only the CR LF between a closing quote and an empty text "" becomes LF, so the file mixes the
  // two kinds of line end.
  writeFile("mixed.txt", replaceAll(goodA, "\"\r\n\"\"", "\"\n\"\""));
  writeFile("bad_bytes.txt", "7\r\n\"\x85\x40\"\r\n");
  writeFile("short.txt", "7\r\n\"\"\r\n");
  // Filled only on the first call, before custom.txt is written, so it keeps the bytes as first
  // laid out.
  if (mustRefuse.empty()) {
    for (const char* name :
         {"utf8.txt", "bom.txt", "crcrlf.txt", "mixed.txt", "bad_bytes.txt", "short.txt"}) {
      mustRefuse[name] = folderStateOf(name);
    }
  }
  writeFile("custom.txt", custom);
  ::mkdir(path("folder").c_str(), 0755);
  ::mkfifo(path("fifo.txt").c_str(), 0644);
  writeFile("protected.txt", seasonFile(8, someCrops(11)), 0444);
  ::mkdir(path("locked").c_str(), 0755);
  writeFile("locked/in.txt", seasonFile(9, someCrops(2)));
  ::chmod(path("locked").c_str(), 0555);
  ::symlink("good_b.txt", path("live_link.txt").c_str());
  ::symlink("made_by_link.txt", path("dangling_link.txt").c_str());
  ::symlink("loop_link.txt", path("loop_link.txt").c_str());
}

FolderState folderState() {
  FolderState state;
  snapshot(scratch(), "", state);
  return state;
}

// The entry a read or save through `name` reaches: the end of its links;
// nothing for links that go round in a circle.
std::optional<std::string> reachedBy(std::string name) {
  // Follows at most 40 links; a readlink that fails, on a name that is no link or does not exist,
  // ends the walk there. live_link.txt reaches good_b.txt; loop_link.txt runs through all 40 hops
  // and gives nothing.
  for (int hops = 0; hops < 40; ++hops) {
    std::string target(4096, '\0');
    ssize_t length = ::readlink(path(name).c_str(), target.data(), target.size());
    if (length < 0) return name;
    target.resize(static_cast<std::size_t>(length));
    std::size_t slash = name.rfind('/');
    // A target is taken relative to the link's own folder: a link locked/x holding y reaches
    // locked/y.
    name = slash == std::string::npos ? target : name.substr(0, slash + 1) + target;
  }
  return std::nullopt;
}

// folder/missing/x.txt is refused because its folder is no directory, while locked/new.txt is
// judged Either, since the 0555 folder may still be written by a process with root rights.
SaveMust saveMust(const std::optional<std::string>& target) {
  if (!target) return SaveMust::BeRefused;
  const std::string full = path(*target);
  struct stat st {};
  if (::lstat(full.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode)) return SaveMust::BeRefused;
    // The write bits are checked as well as access, because access with W_OK succeeds for root
    // even on a 0444 file.
    if ((st.st_mode & 0222) == 0 || ::access(full.c_str(), W_OK) != 0) return SaveMust::BeRefused;
  } else if (errno != ENOENT) {
    return SaveMust::Either;
  }
  const std::size_t slash = full.rfind('/');
  // Every path holds a slash, as path joins the folder and the name with one.
  const std::string folder = full.substr(0, slash);
  if (!isDirectory(folder)) return SaveMust::BeRefused;
  return ::access(folder.c_str(), W_OK) == 0 ? SaveMust::Succeed : SaveMust::Either;
}

}  // namespace unenowa::fuzz
