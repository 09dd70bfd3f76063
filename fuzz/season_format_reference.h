// A plain second reader of season files, for telling whether the fast one in
// files/ reads every input the same way.
#pragma once

#include <string_view>
#include <variant>

#include "files/season_format.h"

namespace unenowa::reference {

std::variant<SeasonRecord, ParseError> parseSeasonFile(std::string_view bytes);

// Whether two readings agree in everything a caller sees: the season, every
// text and every dropped place, or the kind, field, line, count and text of
// the refusal.
inline bool sameReading(const std::variant<SeasonRecord, ParseError>& a,
                        const std::variant<SeasonRecord, ParseError>& b) {
  if (a.index() != b.index()) return false;
  if (const auto* record = std::get_if<SeasonRecord>(&a)) {
    const auto& other = std::get<SeasonRecord>(b);
    return record->season == other.season && record->crops == other.crops &&
           record->droppedAfterQuote == other.droppedAfterQuote;
  }
  const auto& error = std::get<ParseError>(a);
  const auto& other = std::get<ParseError>(b);
  return error.kind == other.kind && error.fieldsFound == other.fieldsFound &&
         error.faultyField == other.faultyField && error.line == other.line &&
         error.text == other.text;
}

}  // namespace unenowa::reference
