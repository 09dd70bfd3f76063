// Telling a season file an editor saved as UTF-8 from a CP932 one.
#include "files/utf8_sniff.h"

#include <algorithm>
#include <optional>
#include <string>

#include "domain/utf8.h"
#include "files/cp932.h"

namespace unenowa {

bool looksLikeUtf8(std::string_view bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF")) return true;
  const std::optional<std::u32string> codes = decodeUtf8(bytes);
  // An editor's Japanese takes three bytes a character in UTF-8; text
  // without any is not taken for it.
  if (!codes || std::none_of(codes->begin(), codes->end(), [](char32_t c) { return c >= 0x800; })) {
    return false;
  }
  // Text with a character CP932 lacks was never a file of ours.
  if (!toCp932(bytes)) return false;
  // Valid both ways: as CP932, UTF-8 kana and kanji come apart into kanji
  // and half-width katakana, more characters than the UTF-8 reading has.
  // A gardener's CP932 text that is also UTF-8 reads as no more characters.
  const std::optional<std::string> asCp932 = fromCp932(bytes);
  return !asCp932 || utf8Length(*asCp932) > codes->size();
}

}  // namespace unenowa
