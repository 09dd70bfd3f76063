// Saving and reading season files, with the gardener told of every failure.
#include "board/season_file.h"

#include "board/file_replace.h"
#include "board/season_messages.h"
#include "domain/texts.h"
#include "files/atomic_write.h"
#include "files/file_error.h"
#include "files/file_read.h"

namespace unenowa {
namespace {

// Takes the message by value so that `closing`, what was kept and what to do next, can be appended
// in place and shown in the same error box as the reason.
void tellReadError(PlannerState& s, std::string message, std::string_view closing) {
  message += closing;
  s.ui.message(message, texts::kReadErrorTitle, MessageIcon::Error);
}

void tellSaveError(PlannerState& s, const std::string& message) {
  s.ui.message(message, texts::kSaveErrorTitle, MessageIcon::Error);
}

}  // namespace

// The save command calls this before any dialog opens. A crop text the format cannot hold stops
// the save there, and the message names that crop through `crops`.
std::optional<std::string> seasonFileBytes(PlannerState& s, SeasonIndex season,
                                           const SeasonColumn& crops) {
  auto formatted = formatSeasonFile(season, crops);
  if (const auto* error = std::get_if<FormatError>(&formatted)) {
    tellSaveError(s, formatErrorMessage(*error, crops));
    return std::nullopt;
  }
  return std::get<std::string>(std::move(formatted));
}

bool FileSave(PlannerState& s, const std::string& path, const std::string& bytes) {
  if (path.empty()) return true;
  // The old file's fate comes back in `oldFileKept`, and the message tells the gardener whether it
  // survived.
  const ReplaceResult result = replaceFileWhole(path, bytes, plannerLeftovers());
  if (result.error) {
    tellSaveError(s, saveFailureMessage(path, result.error, result.oldFileKept));
    return false;
  }
  return true;
}

bool saveAsking(PlannerState& s, const std::string& path, SeasonIndex season,
                const std::string& bytes) {
  if (path.empty()) return false;
  // Passes the UI so that replaceAsking can ask before writing over an existing file.
  const ReplaceOutcome outcome = replaceAsking(&s.ui, path, bytes, NewFile{season, {}});
  // Only a failed write is told here. Any outcome other than Written, such as the gardener
  // answering No, returns false with no message.
  if (outcome.kind == ReplaceOutcome::Kind::Failed) {
    tellSaveError(s, saveFailureMessage(path, outcome.file.error, outcome.file.oldFileKept));
  }
  if (outcome.kind != ReplaceOutcome::Kind::Written) return false;
  // The ownership notice comes only after a write that succeeded.
  if (outcome.file.ownerLost) {
    s.ui.message(ownerLostMessage(path), texts::kOwnerLostTitle, MessageIcon::Information);
  }
  return true;
}

std::optional<SeasonRecord> readSeasonFile(PlannerState& s, const std::string& path,
                                           std::string_view closing) {
  std::string bytes;
  // The read is capped at kMaxSeasonFileSize. Any read error ends here, before parsing, with the
  // reason followed by `closing`.
  if (std::error_code error = readWholeFile(path, kMaxSeasonFileSize, bytes)) {
    tellReadError(s, readFailureMessage(path, error), closing);
    return std::nullopt;
  }
  // Parsing starts only once the whole file is in memory, so a parse error never follows a partial
  // read.
  auto parsed = parseSeasonFile(bytes);
  if (const auto* error = std::get_if<ParseError>(&parsed)) {
    tellReadError(s, parseErrorMessage(path, *error), closing);
    return std::nullopt;
  }
  return std::get<SeasonRecord>(std::move(parsed));
}

std::optional<SeasonRecord> inputpsd(PlannerState& s, const std::string& path) {
  // The load command always closes its error messages with kLoadStopped.
  return readSeasonFile(s, path, texts::kLoadStopped);
}

}  // namespace unenowa
