// What the parts of the sequence fuzzer share: failing loudly, and counting
// what came up.
#pragma once

#include <string>

namespace unenowa::fuzz {

[[noreturn]] void fail(const std::string& what);

// How often each outcome came up, printed at the end when
// UNENOWA_SEQUENCE_STATS is set, to see that the checks are not idle.
struct Outcomes {
  long loads = 0, refusedReads = 0, saves = 0, refusedSaves = 0, changedBeforeRead = 0;
  long killedSaves = 0, clearedLeftovers = 0;
};
extern Outcomes outcomes;

void printOutcomes();

}  // namespace unenowa::fuzz
