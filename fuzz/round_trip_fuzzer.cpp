// Write, read again: whatever the writer writes, the reader reads back as the
// same season with the same texts. Both a season read from the fuzzed bytes
// and one whose 33 texts are cut straight from them are written; every
// refusal must be one the writer names for what it is.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <variant>

#include "files/season_format.h"

using namespace unenowa;

namespace {

void writeAndReadBack(SeasonIndex season, const SeasonColumn& crops, bool readFromAFile) {
  auto written = formatSeasonFile(season, crops);
  if (const auto* error = std::get_if<FormatError>(&written)) {
    // The reader's own last word never decides: every refusal has its reason.
    if (error->kind == FormatError::Kind::ReadsBackOtherwise) std::abort();
    // A text read from a file holds no quote, line break or NUL, and has a
    // CP932 form; a file the reader took is no UTF-8 when written back.
    // Only a file grown past the reader's limit by its added quotes remains.
    if (readFromAFile && error->kind != FormatError::Kind::TooLarge) std::abort();
    return;
  }
  auto again = parseSeasonFile(std::get<std::string>(written));
  const auto* record = std::get_if<SeasonRecord>(&again);
  if (record == nullptr || record->season != season || record->crops != crops) std::abort();
  // The writer drops nothing after a closing quote.
  if (!record->droppedAfterQuote.empty()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  auto first = parseSeasonFile(bytes);
  if (const auto* record = std::get_if<SeasonRecord>(&first)) {
    writeAndReadBack(record->season, record->crops, true);
  }
  // The bytes as a board: the first picks the season, and each 0xFF byte,
  // which no UTF-8 text holds, ends a planting window's text.
  if (bytes.empty()) return 0;
  SeasonColumn crops;
  std::size_t plot = 0;
  for (char c : bytes.substr(1)) {
    if (static_cast<unsigned char>(c) == 0xFF) {
      if (++plot == crops.size()) break;
    } else {
      crops[plot] += c;
    }
  }
  writeAndReadBack(SeasonIndex::fromNumber(static_cast<unsigned char>(bytes[0]) % kSeasonCount),
                   crops, false);
  return 0;
}
