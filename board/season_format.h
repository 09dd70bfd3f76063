// The season file's format: 34 lines in CP932, CR LF, the season index then
// the 33 crop texts in double quotes. Bytes to a season and back, nothing
// more: no file is opened here and no message is worded.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

#include "board/season_tables.h"

namespace unenowa {

inline constexpr int kSeasonFileFields = 1 + kPlotCount;

// The longest crop text a planting window takes and a season file holds, in
// UTF-16 units as the window counts (every character CP932 holds is one).
// It keeps every file the planner writes far below the size the reader takes.
inline constexpr std::size_t kMaxCropLength = 40;

// A season as a file holds it.
struct SeasonRecord {
  SeasonIndex season = 0;
  SeasonColumn crops;
};

// Why bytes are not a season file. `faultyField` counts from 0, the season
// index; field p + 1 holds plot p.
struct ParseError {
  enum class Kind {
    TooFewFields,       // `fieldsFound` is how many there were, on `line` lines
    NotWholeNumber,     // the first field; `text` holds it
    SeasonOutOfRange,   // `text` holds the number as written
    BadBytes,           // in `faultyField`
    UnclosedQuote,      // in `faultyField`
    StrayQuote,         // a quote inside `faultyField`, or after its closing quote
    LineBreakInQuotes,  // a line end between the quotes of `faultyField`
    Utf8,               // an editor saved the file as UTF-8
    MixedLineEnds,      // `faultyField` is the first whose line end differs
    TooLong,            // `faultyField` holds more than kMaxCropLength characters
    NotText,            // NUL bytes: a picture or another program's file
  };
  Kind kind;
  int fieldsFound = 0;
  int faultyField = 0;
  // The line of the file, counted from 1 as an editor counts, that holds
  // `faultyField`; it differs from the field when a line holds several.
  int line = 1;
  std::string text{};
};

// Why a season cannot be written as a file.
struct FormatError {
  enum class Kind {
    NoCp932Form,       // a crop text has a character CP932 cannot hold
    QuoteOrLineBreak,  // a crop text would break the file's fields
    TooLong,           // a crop text is longer than kMaxCropLength
    ReadsAsUtf8,       // the file would read as UTF-8 from this crop text on
  };
  Kind kind;
  PlotIndex plot;
};

std::variant<SeasonRecord, ParseError> parseSeasonFile(std::string_view bytes);
// Formats only what parseSeasonFile reads back as the same season.
std::variant<std::string, FormatError> formatSeasonFile(SeasonIndex season,
                                                        const SeasonColumn& crops);

// The length of a crop text as kMaxCropLength counts it.
std::size_t cropTextLength(std::string_view utf8);

}  // namespace unenowa
