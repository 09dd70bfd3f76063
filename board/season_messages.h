// The gardener's messages about season files, put together from the parts in
// domain/texts.h: which file, which place in it, and what is wrong.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "board/garden_board.h"
#include "domain/names.h"
#include "files/season_format.h"

namespace unenowa {

// One line of the list of texts no check compared, as
// ・平成12年春播き　作付窓5「ﾄﾏﾄ」（一覧では「トマト」）; a text of the plan on
// screen has （画面） after its season.
std::string uncomparedLine(SeasonIndex season, bool onScreen, PlotIndex p, std::string_view text,
                           std::string_view listName);

// A box lists at most this many files or places, then how many more, so that
// it fits the screen however many there are.
inline constexpr std::size_t kListedAtMost = 12;
// "ほかに3個のファイルがあります。" after the files a box leaves out.
std::string moreFilesLine(std::size_t count);

// Bytes at `path` that are not a season file: what is wrong and how to mend
// it. The caller adds what was kept and what to do next.
std::string parseErrorMessage(const std::string& path, const ParseError& error);
// A file read whole but for the text after some closing quotes: which lines,
// which text, and what to do if that text matters.
std::string droppedTextMessage(const std::string& path, const std::vector<DroppedText>& dropped);
// A season whose crop texts the file cannot hold, to the end of the message.
std::string formatErrorMessage(const FormatError& error, const SeasonColumn& crops);
// The file at `path` could not be read; the caller adds the closing as above.
std::string readFailureMessage(const std::string& path, std::error_code error);
// Why a file could not be read or written, in the gardener's words.
std::string fileErrorReason(std::error_code error);
// The question before season `saving` replaces the file at `path`, which
// holds season `held`, or, without one, no season file the reader takes.
std::string replaceQuestion(const std::string& path, std::optional<SeasonIndex> held,
                            SeasonIndex saving);
// The question before a command would lose the plan on the screen, which is
// not saved: it names the season chosen in `board`'s list (or says that none
// is), then goes on with `consequence`, what would be lost and what No keeps.
std::string unsavedPlanQuestion(const GardenBoard& board, std::string_view consequence);
// The question before a PDF file replaces the file at `path`: a season file
// of season `held`, one of the PDF's `source` files, or any other file.
std::string pdfReplaceQuestion(const std::string& path, std::optional<SeasonIndex> held,
                               bool source);
// Why a PDF file was not written over the file at `path` where no one could
// be asked: it holds season `held`, or, without one, is a source of the PDF.
std::string pdfRefusal(const std::string& path, std::optional<SeasonIndex> held);
// The file at `path` is saved, but now belongs to the saver.
std::string ownerLostMessage(const std::string& path);
// The season could not be saved at `path`, to the end of the message.
std::string saveFailureMessage(const std::string& path, std::error_code error, bool oldFileKept);

}  // namespace unenowa
