// The season file's format: 34 lines in CP932, CR LF, the season index then
// the 33 crop texts in double quotes. Bytes to a season and back, nothing
// more: no file is opened here and no message is worded.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "board/season_tables.h"

namespace unenowa {

inline constexpr int kSeasonFileFields = 1 + kPlotCount;

// A season as a file holds it.
struct SeasonRecord {
  SeasonIndex season = 0;
  SeasonColumn crops;
};

// Why bytes are not a season file. `faultyField` counts from 0, the season
// index; field p + 1 holds plot p.
struct ParseError {
  enum class Kind {
    TooFewFields,       // `fieldsFound` is how many there were
    NotWholeNumber,     // the first field; `text` holds it
    SeasonOutOfRange,   // `text` holds the number as written
    BadBytes,           // in `faultyField`
    UnclosedQuote,      // in `faultyField`
    StrayQuote,         // a quote inside `faultyField`, or after its closing quote
    LineBreakInQuotes,  // a line end between the quotes of `faultyField`
    Utf8,               // an editor saved the file as UTF-8
    MixedLineEnds,      // `faultyField` is the first whose line end differs
  };
  Kind kind;
  int fieldsFound = 0;
  int faultyField = 0;
  std::string text{};
};

// Why a season cannot be written as a file.
struct FormatError {
  enum class Kind {
    NoCp932Form,       // a crop text has a character CP932 cannot hold
    QuoteOrLineBreak,  // a crop text would break the file's fields
  };
  Kind kind;
  PlotIndex plot;
};

std::variant<SeasonRecord, ParseError> parseSeasonFile(std::string_view bytes);
std::variant<std::string, FormatError> formatSeasonFile(SeasonIndex season,
                                                        const SeasonColumn& crops);

}  // namespace unenowa
