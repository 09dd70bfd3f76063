// Memory over a session: the real window, with its real dialogs answered once
// they have painted, loads and saves a season ("load-save"), or checks a plan
// against four seasons ("check"), or loads the plan and then checks it
// ("load-check"), `warm` times and then `cycles` times more.
// Prints the resident memory in KiB before and after the second run.
#pragma once

#include <string>

namespace unenowa::bench {

int runCycles(int argc, char** argv, int warm, int cycles, const std::string& kind);

}  // namespace unenowa::bench
