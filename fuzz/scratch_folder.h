// The scratch folder the sequence fuzzer's gardener answers dialogs from:
// good season files, editor-damaged ones, missing files, folders, a FIFO,
// links, protected files and folders; and a picture of everything in it, to
// compare before and after a command.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "domain/plots.h"
#include "domain/seasons.h"

namespace unenowa::fuzz {

// The folder, made on first use; removeScratch removes it.
const std::string& scratch();
void removeScratch();
// A name in the folder as a path.
std::string path(const std::string& name);

bool isDirectory(const std::string& path);
// Follows links; false for anything missing or unreachable.
bool isRegularFile(const std::string& path);

// A season file as the planner writes it, and some crops to put in one.
std::string seasonFile(SeasonIndex season, const SeasonColumn& crops);
SeasonColumn someCrops(std::size_t offset);

// The names a dialog may answer with; some exist, some do not.
extern const std::vector<std::string> kPool;
// The files an editor damaged and other files no read may accept, by name,
// as written at the start of each input.
extern std::map<std::string, std::string> mustRefuse;

// Empties the folder and lays out every file of kPool anew; custom.txt holds
// `custom`.
void fillScratch(const std::string& custom);

struct Entry {
  mode_t mode = 0;
  std::string content;  // a file's bytes, or a link's target
  friend bool operator==(const Entry&, const Entry&) = default;
};
using FolderState = std::map<std::string, Entry>;

// Every entry of the folder, by its name in it.
FolderState folderState();

// The entry a read or save through `name` reaches: the end of its links;
// nothing for links that go round in a circle.
std::optional<std::string> reachedBy(std::string name);

// What a save to `target` must come to, judged from the folder alone: refused
// for a file that is protected (no write bit, or not writable by this
// process), written where the folder exists and may be written and the file
// is new or writable. Anything else may go either way.
enum class SaveMust { Succeed, BeRefused, Either };
SaveMust saveMust(const std::optional<std::string>& target);

}  // namespace unenowa::fuzz
