// Every text that ends a message the planner words itself. Each says what was
// kept or what to do next, and ends with what to do.
#pragma once

#include <string_view>

#include "domain/texts.h"

namespace unenowa::test {

inline constexpr std::string_view kOwnMessageEnds[] = {
    texts::kLoadStopped,           texts::kCheckStopped,     texts::kBedCheckStopped,
    texts::kSaveFailedOldKept,     texts::kSaveFailed,       texts::kSaveRefusedMend,
    texts::kSaveRefusedDropQuotes, texts::kWrongSeasonEnd,   texts::kSpellingAdviceScreen,
    texts::kSpellingAdviceFiles,   texts::kSeasonNumberHint, texts::kDroppedTextAfter,
    texts::kSheetChooseAgain,      texts::kSheetStopped,
};

}  // namespace unenowa::test
