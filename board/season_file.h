// The season data file: 34 lines in CP932, CR LF, the season index then the
// 33 crop texts in double quotes. FileSave writes one, inputpsd reads one.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "board/planner_state.h"

namespace unenowa {

inline constexpr int kSeasonFileFields = 1 + kPlotCount;

// A season as a file holds it.
struct SeasonRecord {
  SeasonIndex season = 0;
  SeasonColumn crops;
};

// Why bytes are not a season file.
struct ParseError {
  enum class Kind {
    TooFewFields,      // `fields` is how many there were
    NotWholeNumber,    // the first field; `text` holds it
    SeasonOutOfRange,  // `text` holds the number as written
    BadBytes,          // `field` is the field (0 = the season index)
    UnclosedQuote,     // `field` is the field
    Utf8,              // an editor saved the file as UTF-8
    MixedLineEnds,     // `field` is the first field whose line end differs
  };
  Kind kind;
  int fields = 0;
  int field = 0;
  std::string text;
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

// The gardener's message for a season that cannot be written.
std::string formatErrorMessage(const FormatError& error, const SeasonColumn& crops);

// Whether the bytes are UTF-8 text that an editor made of a season file: they
// start with a byte-order mark, or they hold Japanese as UTF-8 that CP932
// could hold too, and read as CP932 they would fall apart into more
// characters than they are. Pure ASCII is not taken for UTF-8.
bool looksLikeUtf8(std::string_view bytes);

// Writes datanendo and its kakodata column to `path`, through a temporary file
// in the same folder renamed over the old one, so that a failed save leaves the
// old file whole. A file that nobody may write, or that this process may not
// write, is refused rather than replaced. Through a symbolic link, the file the
// link points to is written, and created if its folder exists; the link stays.
// An empty path writes nothing. Reports any failure to the gardener and
// returns false.
bool FileSave(PlannerState& s, const std::string& path);

// FileSave in its two halves. The bytes of season datanendo's file, or, for
// a board the file cannot hold, a message to the gardener and nothing.
std::optional<std::string> seasonFileBytes(PlannerState& s);
// Writes those bytes to `path` as FileSave does; `path` must not be empty.
bool writeSeasonFile(PlannerState& s, const std::string& path, const std::string& bytes);

// Lets a file-size limit fail a write with an error that FileSave reports,
// instead of ending the process. A process setting: call it once at start-up.
void ignoreFileSizeSignal();

// Reads the file at fname into a season, or tells the gardener why it cannot.
std::optional<SeasonRecord> readSeasonFile(PlannerState& s);
// Reads the file at fname into datanendo and its kakodata column. On any
// failure the gardener is told why and nothing changes; returns false.
bool inputpsd(PlannerState& s);

}  // namespace unenowa
