// Fuzzes the season-file reader with arbitrary bytes: it must never crash,
// whatever it accepts must be a season the planner can show, and it must read
// every input exactly as the plain reference reader does.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <variant>

#include "files/season_format.h"
#include "fuzz/season_format_reference.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  auto parsed = unenowa::parseSeasonFile(bytes);
  if (!unenowa::reference::sameReading(parsed, unenowa::reference::parseSeasonFile(bytes))) {
    std::abort();
  }
  if (const auto* record = std::get_if<unenowa::SeasonRecord>(&parsed)) {
    if (!unenowa::isSeason(record->season)) std::abort();
  } else {
    const auto& error = std::get<unenowa::ParseError>(parsed);
    if (error.faultyField < 0 || error.faultyField >= unenowa::kSeasonFileFields) std::abort();
    if (error.fieldsFound < 0 || error.fieldsFound >= unenowa::kSeasonFileFields) std::abort();
  }
  return 0;
}
