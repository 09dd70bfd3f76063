// Telling a season file an editor saved as UTF-8 from a CP932 one.
#include "board/utf8_sniff.h"

#include <optional>
#include <string>

#include "board/cp932.h"

namespace unenowa {
namespace {

// The code points of UTF-8 text: the number of characters, and whether one
// needs three bytes or more, as every kana and kanji does. Nothing when the
// bytes are not UTF-8.
struct Utf8Shape {
  std::size_t characters = 0;
  bool wide = false;
};

std::optional<Utf8Shape> utf8Shape(std::string_view b) {
  Utf8Shape shape;
  std::size_t i = 0;
  while (i < b.size()) {
    const auto c = static_cast<unsigned char>(b[i]);
    std::size_t length = 1;
    unsigned min = 0;
    unsigned code = c;
    if (c >= 0xF0 && c <= 0xF4) {
      length = 4, min = 0x10000, code = c & 0x07u;
    } else if (c >= 0xE0 && c <= 0xEF) {
      length = 3, min = 0x800, code = c & 0x0Fu;
    } else if (c >= 0xC2 && c <= 0xDF) {
      length = 2, min = 0x80, code = c & 0x1Fu;
    } else if (c >= 0x80) {
      return std::nullopt;
    }
    if (b.size() - i < length) return std::nullopt;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(b[i + k]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      code = (code << 6) | (next & 0x3Fu);
    }
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
    shape.wide = shape.wide || length >= 3;
    ++shape.characters;
    i += length;
  }
  return shape;
}

std::size_t characterCount(std::string_view utf8) {
  std::size_t count = 0;
  for (char c : utf8) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return count;
}

}  // namespace

bool looksLikeUtf8(std::string_view bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF")) return true;
  const std::optional<Utf8Shape> shape = utf8Shape(bytes);
  if (!shape || !shape->wide) return false;
  // Text with a character CP932 lacks was never a file of ours.
  if (!toCp932(bytes)) return false;
  // Valid both ways: as CP932, UTF-8 kana and kanji come apart into kanji
  // and half-width katakana, more characters than the UTF-8 reading has.
  // A gardener's CP932 text that is also UTF-8 reads as no more characters.
  const std::optional<std::string> asCp932 = fromCp932(bytes);
  return !asCp932 || characterCount(*asCp932) > shape->characters;
}

}  // namespace unenowa
