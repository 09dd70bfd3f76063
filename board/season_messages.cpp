// Wording the season-file messages.
#include "board/season_messages.h"

#include <cerrno>

#include "board/file_error.h"
#include "domain/texts.h"

namespace unenowa {
namespace {

// Appends a text of the table; std::string has no + for a string_view before C++26.
std::string operator+(std::string text, std::string_view more) { return text.append(more); }

std::string quoted(std::string_view text) {
  return std::string(texts::kQuoteOpen) + text + texts::kQuoteClose;
}

// At most `limit` characters of a UTF-8 text, for quoting it in a message.
std::string shortText(std::string_view text, std::size_t limit = 20) {
  std::size_t chars = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && chars++ == limit) {
      return std::string(text.substr(0, i)) + texts::kCutShort;
    }
  }
  return std::string(text);
}

std::string plotName(PlotIndex p) {
  return std::string(texts::kPlotPlacePrefix) + std::to_string(p + 1);
}

// A field of the file as the gardener knows it: the season line, or the
// planting window whose text it holds.
std::string fieldName(int field) {
  return field == 0 ? std::string(texts::kSeasonLinePlace) : plotName(field - 1);
}

std::string_view reason(FileFault fault) {
  switch (fault) {
    case FileFault::NotRegularFile:
      return texts::kNotRegularFile;
    case FileFault::TooLarge:
      return texts::kTooLarge;
    case FileFault::ReadOnly:
      return texts::kReadOnlyFile;
  }
  return texts::kNotRegularFile;
}

// The system errors a file operation of the planner meets, in the gardener's words.
struct SystemReason {
  int code;
  std::string_view text;
};
constexpr SystemReason kSystemReasons[] = {
    {ELOOP, texts::kLinkLoop},           {ENOENT, texts::kNotFound},
    {EACCES, texts::kNoAccess},          {EPERM, texts::kNoAccess},
    {EISDIR, texts::kIsFolder},          {ENOTDIR, texts::kNotAFolderOnThePath},
    {ENOSPC, texts::kDiskFull},          {EDQUOT, texts::kQuotaReached},
    {EFBIG, texts::kFileSizeLimit},      {EROFS, texts::kReadOnlyPlace},
    {ENAMETOOLONG, texts::kPathTooLong}, {EIO, texts::kDiskError},
};

std::string reason(std::error_code error) {
  if (error.category() == fileFaultCategory()) {
    return std::string(reason(static_cast<FileFault>(error.value())));
  }
  for (const SystemReason& known : kSystemReasons) {
    if (known.code == error.value()) return std::string(known.text);
  }
  return std::string(texts::kOtherErrorBefore) + std::to_string(error.value()) +
         texts::kOtherErrorAfter;
}

}  // namespace

std::string parseErrorMessage(const std::string& path, const ParseError& e) {
  const std::string file = quoted(path);
  const std::string notSeason = file + texts::kNotSeasonFile;
  switch (e.kind) {
    case ParseError::Kind::TooFewFields:
      return notSeason + texts::kTooFewFieldsBefore + std::to_string(e.fieldsFound) +
             texts::kTooFewFieldsAfter;
    case ParseError::Kind::NotWholeNumber:
      return notSeason + texts::kNotWholeNumberBefore + shortText(e.text) +
             texts::kNotWholeNumberAfter;
    case ParseError::Kind::SeasonOutOfRange:
      return notSeason + texts::kSeasonOutOfRangeBefore + shortText(e.text) +
             texts::kSeasonOutOfRangeAfter;
    case ParseError::Kind::BadBytes:
      return file + texts::kPlaceIn + fieldName(e.faultyField) + texts::kBadBytes;
    case ParseError::Kind::UnclosedQuote:
      return file + texts::kPlaceIn + fieldName(e.faultyField) + texts::kUnclosedQuote;
    case ParseError::Kind::StrayQuote:
      return file + texts::kPlaceIn + fieldName(e.faultyField) + texts::kStrayQuote;
    case ParseError::Kind::LineBreakInQuotes:
      return file + texts::kPlaceIn + fieldName(e.faultyField) + texts::kLineBreakInQuotes;
    case ParseError::Kind::Utf8:
      return file + texts::kUtf8File;
    case ParseError::Kind::MixedLineEnds:
      return file + texts::kMixedLineEndsBefore + fieldName(e.faultyField) +
             texts::kMixedLineEndsAfter;
    case ParseError::Kind::NotText:
      return notSeason + texts::kNotText;
    case ParseError::Kind::TooLong:
      return file + texts::kPlaceIn + fieldName(e.faultyField) + texts::kTooLongBefore +
             std::to_string(kMaxCropLength) + texts::kTooLongAfter + texts::kShortenInEditor;
  }
  return notSeason;
}

std::string formatErrorMessage(const FormatError& error, const SeasonColumn& crops) {
  const std::string where = plotName(error.plot) + texts::kPlaceIn +
                            quoted(shortText(crops[static_cast<std::size_t>(error.plot)]));
  switch (error.kind) {
    case FormatError::Kind::QuoteOrLineBreak:
      return where + texts::kQuoteOrLineBreak + texts::kMendThePlot;
    case FormatError::Kind::NoCp932Form:
      return where + texts::kNoCp932Form + texts::kMendThePlot;
    case FormatError::Kind::TooLong:
      return where + texts::kTooLongBefore + std::to_string(kMaxCropLength) + texts::kTooLongAfter +
             texts::kMendThePlot;
    case FormatError::Kind::ReadsAsUtf8:
      return where + texts::kReadsAsUtf8 + texts::kMendThePlot;
  }
  return where;
}

std::string readFailureMessage(const std::string& path, std::error_code error) {
  return quoted(path) + texts::kCannotRead + reason(error);
}

std::string saveFailureMessage(const std::string& path, std::error_code error, bool oldFileKept) {
  std::string message = quoted(path) + texts::kCannotSave + reason(error);
  if (oldFileKept) message += texts::kOldFileKept;
  return message;
}

}  // namespace unenowa
