// Read, write, read again: every season read from a file is written back
// unless a crop text holds a quote or line break, and the written file reads
// back as the same season.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <variant>

#include "board/season_format.h"

using namespace unenowa;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  auto first = parseSeasonFile(bytes);
  const auto* record = std::get_if<SeasonRecord>(&first);
  if (record == nullptr) return 0;
  auto written = formatSeasonFile(record->season, record->crops);
  if (const auto* error = std::get_if<FormatError>(&written)) {
    // Any text that came out of CP932 goes back into it, and the reader lets
    // no quote or line break into a text; only a text longer than a planting
    // window takes can stand in the way.
    if (error->kind != FormatError::Kind::TooLong) std::abort();
    const std::string& text = record->crops[static_cast<std::size_t>(error->plot)];
    if (cropTextLength(text) <= kMaxCropLength) std::abort();
    return 0;
  }
  auto second = parseSeasonFile(std::get<std::string>(written));
  const auto* again = std::get_if<SeasonRecord>(&second);
  if (again == nullptr || again->season != record->season || again->crops != record->crops) {
    std::abort();
  }
  return 0;
}
