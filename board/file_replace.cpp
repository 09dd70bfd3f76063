// Asking before a write replaces a file, and writing over that file only.
#include "board/file_replace.h"

#include <algorithm>

#include "board/season_messages.h"
#include "domain/texts.h"
#include "files/file_error.h"
#include "files/file_read.h"
#include "files/season_format.h"

namespace unenowa {
namespace {

// What every PDF writer puts first.
constexpr std::string_view kPdfStart = "%PDF-";

// A season file cut short is judged whole: no larger than the reader takes.
bool seasonFileLeftover(std::string_view first, bool whole) {
  return whole && beginsLikeSeasonFile(first);
}

// A PDF file of any size cut short, by the first bytes a PDF writer puts.
bool pdfLeftover(std::string_view first, bool) {
  const std::size_t n = std::min(first.size(), kPdfStart.size());
  return first.substr(0, n) == kPdfStart.substr(0, n);
}

constexpr LeftoverKind kPlannerLeftovers[] = {
    {kMaxSeasonFileSize, seasonFileLeftover},
    {kPdfStart.size(), pdfLeftover},
};

// How often a file that changes while the gardener is asked about it is
// asked about anew before the save gives up and says so.
constexpr int kAskRounds = 3;

// What stands where a write would go, as the question describes it.
struct Found {
  bool seen = false;                // the write's target was looked at: a file or nothing
  bool askable = false;             // a regular file, reached as the write would reach it
  FileIdentity identity;            // what was there, or nothing
  std::optional<SeasonIndex> held;  // a season file the reader takes, of this season
  bool source = false;              // one of the files the new one is made from
};

bool sameFile(const FileIdentity& a, const FileIdentity& b) {
  return a.exists && b.exists && a.device == b.device && a.inode == b.inode;
}

bool isSource(const FileIdentity& target, const std::vector<std::string>& sources) {
  for (const std::string& source : sources) {
    std::string reached;
    if (!saveTarget(source, reached) && sameFile(target, identifyFile(reached))) return true;
  }
  return false;
}

// Looks at the file the write would replace, and reads what it holds, until
// two looks around the read agree that it stayed the same meanwhile.
Found look(const std::string& path, const NewFile& what) {
  Found found;
  std::string target;
  // A link the write refuses is not followed here either; the write says why.
  if (saveTarget(path, target)) return found;
  for (int round = 0; round < kAskRounds; ++round) {
    found = {};
    found.seen = true;
    found.identity = identifyFile(target);
    if (!found.identity.exists) return found;
    std::string bytes;
    const std::error_code error = readWholeFile(target, kMaxSeasonFileSize, bytes);
    // A folder or special file is refused by the write itself, saying why.
    if (error == std::errc::is_a_directory || error == FileFault::NotRegularFile) return {};
    found.askable = true;
    if (!error) {
      const auto parsed = parseSeasonFile(bytes);
      if (const auto* record = std::get_if<SeasonRecord>(&parsed)) found.held = record->season;
    }
    found.source = isSource(found.identity, what.sources);
    if (identifyFile(target) == found.identity) return found;
  }
  return found;
}

}  // namespace

std::span<const LeftoverKind> plannerLeftovers() { return kPlannerLeftovers; }

ReplaceOutcome replaceAsking(UiServices* ui, const std::string& path, std::string_view bytes,
                             const NewFile& what) {
  using Kind = ReplaceOutcome::Kind;
  const bool pdf = !what.season.has_value();
  for (int round = 0; round < kAskRounds; ++round) {
    const Found found = look(path, what);
    if (found.askable) {
      const bool guarded = pdf && (found.held || found.source);
      if (ui == nullptr) {
        if (guarded) return {Kind::Refused, {}, found.held};
      } else {
        const std::string question = pdf ? pdfReplaceQuestion(path, found.held, found.source)
                                         : replaceQuestion(path, found.held, *what.season);
        if (!ui->askYesNo(question, texts::kReplaceTitle, YesNoDefault::No)) {
          return {Kind::Declined, {}, {}};
        }
      }
    }
    // Only over the file just looked at; another one there by now is looked
    // at, and asked about, anew.
    ReplaceResult file =
        replaceFileWhole(path, bytes, plannerLeftovers(), found.seen ? &found.identity : nullptr);
    if (file.error == FileFault::ChangedMeanwhile) {
      if (round + 1 < kAskRounds) continue;
      return {Kind::Failed, file, {}};
    }
    return {file.error ? Kind::Failed : Kind::Written, file, {}};
  }
  return {};
}

}  // namespace unenowa
