// Wording the season-file messages.
#include "board/season_messages.h"

#include <cerrno>

#include "domain/seasons.h"
#include "domain/sentence.h"
#include "domain/texts.h"
#include "domain/utf8.h"
#include "files/cp932.h"
#include "files/file_error.h"

namespace unenowa {
namespace {

// Appends a text of the table; std::string has no + for a string_view before C++26.
std::string operator+(std::string text, std::string_view more) { return text.append(more); }

// At most `limit` characters of a UTF-8 text, for quoting it in a message.
std::string shortText(std::string_view text, std::size_t limit = 20) {
  // utf8Offset gives the byte offset after `limit` characters. When that offset is the end of the
  // text, the text fits and is returned unchanged. For example, a 25-character text with the
  // default limit keeps its first 20 characters, followed by kCutShort.
  const std::size_t end = utf8Offset(text, limit);
  if (end == text.size()) return std::string(text);
  return std::string(text.substr(0, end)) + texts::kCutShort;
}

// A field of the file as the gardener finds it: the line an editor shows, and
// the season or the planting window whose text it holds: 6行目（作付窓5）.
std::string placeName(FilePlace at) {
  if (at.field == 0 && at.line == 1) return std::string(texts::kSeasonLinePlace);
  const std::string line = std::to_string(at.line) + texts::kLineAfter;
  if (at.field == 0) return line;
  return line + texts::kPlaceOpen + plotName(at.field - 1) + texts::kPlaceClose;
}
std::string placeName(const ParseError& e) {
  return placeName(FilePlace{.field = e.faultyField, .line = e.line});
}

// A crop text quoted in a message, its line breaks shown as ⏎.
std::string cropQuoted(std::string_view crop) {
  std::string shown;
  for (std::size_t i = 0; i < crop.size(); ++i) {
    // A CR LF pair becomes one mark, and a lone CR or LF each becomes one, so "a\r\nb\nc" shows as
    // a⏎b⏎c. The text is shortened after this replacement, so the limit counts the text as shown.
    if (crop[i] == '\r' || crop[i] == '\n') {
      if (crop[i] == '\r' && i + 1 < crop.size() && crop[i + 1] == '\n') ++i;
      shown += texts::kLineBreakMark;
    } else {
      shown += crop[i];
    }
  }
  return quoted(shortText(shown));
}

// For a first line that holds a season's name instead of its number: that
// season's number and how to mend the line. Empty for any other text.
std::string seasonNumberHint(std::string_view firstLine) {
  // The whole first line must equal a season name exactly. The number offered is that name's index
  // in seasonNames(). Callers append the result unconditionally, which is why no match returns an
  // empty string.
  const auto names = seasonNames();
  for (std::size_t k = 0; k < names.size(); ++k) {
    if (names[k] != firstLine) continue;
    return sentence(texts::kSeasonNumberHint, {{"name", names[k]}, {"number", std::to_string(k)}});
  }
  return {};
}

// Maps the planner's own file faults to the gardener's words. The return after the switch covers a
// value outside the enumeration.
std::string_view reason(FileFault fault) {
  switch (fault) {
    case FileFault::NotRegularFile:
      return texts::kNotRegularFile;
    case FileFault::TooLarge:
      return texts::kTooLarge;
    case FileFault::ReadOnly:
      return texts::kReadOnlyFile;
    case FileFault::UnsafeLink:
      return texts::kUnsafeLink;
    case FileFault::ChangedMeanwhile:
      return texts::kChangedMeanwhile;
  }
  return texts::kNotRegularFile;
}

// The system errors a file operation of the planner meets, in the gardener's words.
struct SystemReason {
  int code;
  std::string_view text;
};
// Searched in order, and the first entry whose code matches is used. Several codes share one text
// where the gardener's remedy is the same, for example EACCES and EPERM both become kNoAccess.
constexpr SystemReason kSystemReasons[] = {
    {ELOOP, texts::kLinkLoop},
    {ENOENT, texts::kNotFound},
    {EACCES, texts::kNoAccess},
    {EPERM, texts::kNoAccess},
    {EISDIR, texts::kIsFolder},
    {ENOTDIR, texts::kNotAFolderOnThePath},
    {ENOSPC, texts::kDiskFull},
    {EDQUOT, texts::kQuotaReached},
    {EFBIG, texts::kFileSizeLimit},
    {EROFS, texts::kReadOnlyPlace},
    {ENAMETOOLONG, texts::kPathTooLong},
    {EIO, texts::kDiskError},
    {EOPNOTSUPP, texts::kNotSupportedHere},
    {ENOSYS, texts::kNotSupportedHere},
    {EINVAL, texts::kNotSupportedHere},
    {ENOLCK, texts::kNotSupportedHere},
    {EXDEV, texts::kNotSupportedHere},
    {EBUSY, texts::kFileBusy},
    {ETXTBSY, texts::kFileBusy},
    {ESTALE, texts::kNetworkGone},
    {ETIMEDOUT, texts::kNetworkGone},
    {EHOSTDOWN, texts::kNetworkGone},
    {ENOTCONN, texts::kNetworkGone},
    {ENOMEM, texts::kOutOfMemory},
};

// Errors from fileFaultCategory() go to the FileFault texts. For any other category, only the
// error's numeric value is looked up in kSystemReasons, and anything not listed becomes
// kOtherError.
std::string reason(std::error_code error) {
  if (error.category() == fileFaultCategory()) {
    return std::string(reason(static_cast<FileFault>(error.value())));
  }
  for (const SystemReason& known : kSystemReasons) {
    if (known.code == error.value()) return std::string(known.text);
  }
  // The number means nothing to the gardener, and the planner keeps no log.
  return std::string(texts::kOtherError);
}

}  // namespace

// The public entry point to the file-local reason lookup, so that other files word file errors the
// same way.
std::string fileErrorReason(std::error_code error) { return reason(error); }

std::string uncomparedLine(SeasonIndex season, bool onScreen, PlotIndex p, std::string_view text,
                           std::string_view listName) {
  // The parts are joined in a fixed order: bullet, season, the on-screen mark only when `onScreen`
  // is set, the plot, the quoted text, and the quoted list name.
  std::string line(texts::kSpellingBullet);
  line += seasonName(season);
  if (onScreen) line += texts::kSpellingOnScreen;
  line += texts::kSpellingSeasonAfter;
  line += plotName(p);
  line += quoted(text);
  line += texts::kSpellingListNameBefore;
  line += quoted(listName);
  line += texts::kSpellingListNameAfter;
  return line;
}

std::string parseErrorMessage(const std::string& path, const ParseError& e) {
  // `notSeason` starts messages for files that are not season files at all. `place` starts
  // messages that point to one field by its line and planting window.
  const std::string file = quoted(path);
  const std::string notSeason = file + texts::kNotSeasonFile;
  const std::string place = file + texts::kPlaceIn + placeName(e);
  switch (e.kind) {
    case ParseError::Kind::TooFewFields:
      // Zero fields found means the file is empty. Otherwise the message counts lines, using
      // e.line, not fields.
      if (e.fieldsFound == 0) return notSeason + texts::kEmptyFile;
      return notSeason + sentence(texts::kTooFewLines, {{"lines", std::to_string(e.line)}});
    case ParseError::Kind::NotWholeNumber:
      // An empty first field gets its own wording. Otherwise the text is quoted, shortened, and
      // followed by seasonNumberHint, which adds something only when the line holds a season's
      // name.
      if (e.text.empty()) return notSeason + texts::kSeasonLineEmpty + texts::kNotWholeNumberAfter;
      return notSeason + texts::kNotWholeNumberBefore + shortText(e.text) +
             texts::kNotWholeNumberQuoteEnd + texts::kNotWholeNumberAfter +
             seasonNumberHint(e.text);
    case ParseError::Kind::SeasonOutOfRange:
      return notSeason + sentence(texts::kSeasonOutOfRange, {{"number", shortText(e.text)}});
    case ParseError::Kind::BadBytes:
      return place + texts::kBadBytes;
    case ParseError::Kind::UnclosedQuote:
      return place + texts::kUnclosedQuote;
    case ParseError::Kind::StrayQuote:
      return place + texts::kStrayQuote;
    case ParseError::Kind::LineBreakInQuotes:
      return place + texts::kLineBreakInQuotes;
    case ParseError::Kind::TwoFieldsOnALine:
      return place + texts::kTwoFieldsOnALine;
    case ParseError::Kind::Utf8:
      return file + texts::kUtf8File;
    case ParseError::Kind::MixedLineEnds:
      return file + sentence(texts::kMixedLineEnds, {{"place", placeName(e)}});
    case ParseError::Kind::NotText:
      return notSeason + texts::kNotText;
  }
  return notSeason;
}

std::string formatErrorMessage(const FormatError& error, const SeasonColumn& crops) {
  // The crop is picked directly by error.plot, and the message quotes it before naming its
  // planting window.
  const std::string& crop = crops[static_cast<std::size_t>(error.plot)];
  const std::string where = cropQuoted(crop) + texts::kPlotHoldingBefore + plotName(error.plot) +
                            texts::kPlotHoldingAfter;
  std::string why;
  switch (error.kind) {
    case FormatError::Kind::QuoteOrLineBreak:
      why = texts::kQuoteOrLineBreak;
      break;
    case FormatError::Kind::NoCp932Form:
      why = texts::kNoCp932Form;
      break;
    case FormatError::Kind::NulCharacter:
      why = texts::kNulCharacter;
      break;
    case FormatError::Kind::TooLarge:
      why = texts::kFileTooLargeToRead;
      break;
    case FormatError::Kind::ReadsAsUtf8:
      why = texts::kReadsAsUtf8;
      break;
    case FormatError::Kind::ReadsBackOtherwise:
      why = texts::kReadsBackOtherwise;
      break;
  }
  // A quote is the one fault the gardener mends by taking a character out.
  const bool quote =
      error.kind == FormatError::Kind::QuoteOrLineBreak && crop.find('"') != std::string::npos;
  // The message ends by saying the save was refused and naming the window to mend. It advises
  // dropping the quotes only for a QuoteOrLineBreak fault whose text actually contains a quote.
  return where + why + texts::kSaveRefused + plotName(error.plot) +
         (quote ? texts::kSaveRefusedDropQuotes : texts::kSaveRefusedMend);
}

std::string moreFilesLine(std::size_t count) {
  return std::string(texts::kMoreFilesBefore) + std::to_string(count) +
         std::string(texts::kMoreFilesAfter);
}

std::string droppedTextMessage(const std::string& path, const std::vector<DroppedText>& dropped) {
  std::string message = quoted(path) + texts::kDroppedTextBefore;
  // At most kListedAtMost places are listed, separated by kDroppedTextSeparator. With 15 dropped
  // texts, 12 are listed and the line after them says 3 more.
  for (std::size_t i = 0; i < dropped.size() && i < kListedAtMost; ++i) {
    if (i > 0) message += texts::kDroppedTextSeparator;
    message += placeName(dropped[i].at);
    // Text that is no CP932 either is only placed, not quoted.
    if (const std::optional<std::string> text = fromCp932(dropped[i].bytes)) {
      message += texts::kPlaceIn;
      message += cropQuoted(*text);
    }
  }
  if (dropped.size() > kListedAtMost) {
    message += '\n';
    message += texts::kSpellingMoreBefore;
    message += std::to_string(dropped.size() - kListedAtMost);
    message += texts::kSpellingMoreAfter;
  }
  return message + texts::kDroppedTextAfter;
}

std::string unsavedPlanQuestion(const GardenBoard& board, std::string_view consequence) {
  const SeasonIndex season = board.selectedSeason();
  // With no season chosen, the question says so instead of quoting a name. Either way,
  // `consequence` ends it.
  if (season == kNoSeason) return std::string(texts::kUnsavedPlanNoSeason) + consequence;
  return std::string(texts::kUnsavedPlanBefore) + quoted(seasonName(season)) +
         texts::kUnsavedPlanAfter + consequence;
}

std::string readFailureMessage(const std::string& path, std::error_code error) {
  return quoted(path) + texts::kCannotRead + reason(error);
}

std::string replaceQuestion(const std::string& path, std::optional<SeasonIndex> held,
                            SeasonIndex saving) {
  // Comparing the optional with `saving` is true only when the file holds that same season. A file
  // holding no season fails that test and is caught by the next branch. Every question ends with
  // kNoKeepsFile.
  if (held == saving) return quoted(path) + texts::kAlreadyThere + texts::kNoKeepsFile;
  if (!held) {
    return sentence(texts::kReplaceNoSeason, {{"path", path}, {"saving", seasonName(saving)}}) +
           texts::kNoKeepsFile;
  }
  return sentence(texts::kReplaceOtherSeason,
                  {{"path", path}, {"held", seasonName(*held)}, {"saving", seasonName(saving)}}) +
         texts::kNoKeepsFile;
}

std::string pdfReplaceQuestion(const std::string& path, std::optional<SeasonIndex> held,
                               bool source) {
  // A season file is named as such even when `source` is also set. `source` matters only when the
  // file holds no season.
  if (held) {
    return sentence(texts::kPdfReplaceSeason, {{"path", path}, {"held", seasonName(*held)}}) +
           texts::kNoKeepsPdf;
  }
  if (source) return sentence(texts::kPdfReplaceSource, {{"path", path}}) + texts::kNoKeepsPdf;
  return quoted(path) + texts::kAlreadyThere + texts::kNoKeepsPdf;
}

std::string pdfRefusal(const std::string& path, std::optional<SeasonIndex> held) {
  // Without a held season, the refusal names the file as one of the PDF's sources.
  if (!held) return quoted(path) + texts::kPdfRefusedSource + texts::kPdfRefusedAfter;
  return sentence(texts::kPdfRefusedSeason, {{"path", path}, {"held", seasonName(*held)}}) +
         texts::kPdfRefusedAfter;
}

std::string ownerLostMessage(const std::string& path) {
  return quoted(path) + texts::kSavedTo + texts::kOwnerLost;
}

std::string saveFailureMessage(const std::string& path, std::error_code error, bool oldFileKept) {
  // `oldFileKept` chooses the closing: whether the file that was there before survived the failed
  // save.
  return quoted(path) + texts::kCannotSave + reason(error) +
         (oldFileKept ? texts::kSaveFailedOldKept : texts::kSaveFailed);
}

}  // namespace unenowa
