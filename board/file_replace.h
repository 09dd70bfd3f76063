// Replacing a file on the gardener's behalf: the one place that looks at what
// a write would replace, asks about it, and writes only over the file it
// asked about. Season saves and the PDF files of both programs come here.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "board/ui_services.h"
#include "domain/seasons.h"
#include "files/atomic_write.h"

namespace unenowa {

// The planner's own temporaries, as saves cut short leave them: a beginning
// of a season file as formatSeasonFile writes it, or of a PDF file. Every
// save, of a season or a PDF, clears both kinds from its folder.
std::span<const LeftoverKind> plannerLeftovers();

// What a write puts in place of a file.
struct NewFile {
  // The season of a season file; none for a PDF file.
  std::optional<SeasonIndex> season;
  // The files a PDF file is made from: never replaced by it.
  std::vector<std::string> sources;
};

struct ReplaceOutcome {
  enum class Kind {
    Written,   // the file is written; `file` tells whether its owner was kept
    Declined,  // the gardener answered No; nothing written
    Refused,   // a PDF file over a season file or a source, with no one to ask
    Failed,    // `file.error` says why; the file there stays as `file` says
  };
  Kind kind = Kind::Failed;
  ReplaceResult file;
  // Refused: the season the file holds, or none for a source that holds none.
  std::optional<SeasonIndex> held;
};

// Writes `bytes`, which are `what`, at `path`. A file already there is
// replaced only after the gardener says Yes to a question that names what it
// holds (Enter alone answers No), and only while it is still the file the
// question was about: a file changed meanwhile is asked about anew. Without
// `ui` there is no one to ask: a PDF file is then refused over a season file
// or one of its sources and written over anything else.
ReplaceOutcome replaceAsking(UiServices* ui, const std::string& path, std::string_view bytes,
                             const NewFile& what);

}  // namespace unenowa
