// The gardener's messages about season files, put together from the parts in
// domain/texts.h: which file, which place in it, and what is wrong.
#pragma once

#include <string>
#include <system_error>

#include "board/season_format.h"

namespace unenowa {

// Bytes at `path` that are not a season file.
std::string parseErrorMessage(const std::string& path, const ParseError& error);
// A season whose crop texts the file cannot hold.
std::string formatErrorMessage(const FormatError& error, const SeasonColumn& crops);
// The file at `path` could not be read.
std::string readFailureMessage(const std::string& path, std::error_code error);
// The season could not be saved at `path`.
std::string saveFailureMessage(const std::string& path, std::error_code error, bool oldFileKept);

}  // namespace unenowa
