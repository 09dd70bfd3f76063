// The season file's format: 34 lines in CP932, CR LF, the season index then
// the 33 crop texts in double quotes. Bytes to a season and back, nothing
// more: no file is opened here and no message is worded.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "domain/plots.h"
#include "domain/seasons.h"

namespace unenowa {

inline constexpr int kSeasonFileFields = 1 + kPlotCount;

// The largest file the reader takes. A season file is under 2 KB; anything
// this large was chosen by mistake. The writer writes nothing larger.
inline constexpr std::size_t kMaxSeasonFileSize = std::size_t{1} << 20;

// A field of a file as the gardener finds it: `field` counts from 0, the
// season index, and field p + 1 holds plot p; `line` counts from 1 as an
// editor counts, and differs from the field when a line holds several.
struct FilePlace {
  int field = 0;
  int line = 1;
  friend bool operator==(const FilePlace&, const FilePlace&) = default;
};

// Text after a field's closing quote, which the reader drops: where it lies,
// and its bytes as the file holds them (CP932), blanks at either end left out.
struct DroppedText {
  FilePlace at;
  std::string bytes;
  friend bool operator==(const DroppedText&, const DroppedText&) = default;
};

// A season as a file holds it.
struct SeasonRecord {
  SeasonIndex season = 0;
  SeasonColumn crops;
  // The fields, one a line, after whose closing quote the line held more
  // than blanks; the reader drops that text.
  std::vector<DroppedText> droppedAfterQuote{};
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
    StrayQuote,         // a quote in an unquoted `faultyField`, or after its closing
                        // quote on a line that goes on with another field
    LineBreakInQuotes,  // a line end between the quotes of `faultyField`
    TwoFieldsOnALine,   // a comma ends `faultyField`: its line holds another field
    Utf8,               // an editor saved the file as UTF-8
    MixedLineEnds,      // `faultyField` is the first whose line end differs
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
    NoCp932Form,         // a crop text has a character CP932 cannot hold
    QuoteOrLineBreak,    // a crop text would break the file's fields
    NulCharacter,        // a crop text holds U+0000, which makes the file no text
    TooLarge,            // the file would exceed kMaxSeasonFileSize; `plot` holds the longest text
    ReadsAsUtf8,         // the file would read as UTF-8 from this crop text on
    ReadsBackOtherwise,  // the file would read back with another text in `plot`
  };
  Kind kind;
  PlotIndex plot;
};

std::variant<SeasonRecord, ParseError> parseSeasonFile(std::string_view bytes);
// Formats only what parseSeasonFile reads back as the same season and texts;
// everything else is refused, with the planting window it lies in.
std::variant<std::string, FormatError> formatSeasonFile(SeasonIndex season,
                                                        const SeasonColumn& crops);

// Whether `bytes` are a beginning of what formatSeasonFile writes: the season
// number (0 to 21), then crop texts in quotes, each line ended by CR LF, 34
// lines at most; the whole of such a file, or nothing at all, too.
bool beginsLikeSeasonFile(std::string_view bytes);

// The season whose number (0 to 21) stands alone on the first line of
// `bytes`, after a UTF-8 byte-order mark if any, or nothing. Whatever else is
// wrong with the file, such a first line says which season it was meant to hold.
std::optional<SeasonIndex> firstLineSeason(std::string_view bytes);

}  // namespace unenowa
