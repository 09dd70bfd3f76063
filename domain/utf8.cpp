// UTF-8 as the planner reads it.
#include "domain/utf8.h"

namespace unenowa {
namespace {

// How many bytes the UTF-8 sequence that starts with `lead` should hold; 1
// for a byte that starts none.
std::size_t sequenceLength(unsigned char lead) {
  // Lead bytes C0 and C1 are left out, since they could only start overlong two-byte forms, and so
  // are F5 and above, which would pass U+10FFFF; escapedForLine writes any byte that gets 1 here,
  // if it is 0x80 or above, alone as \xHH.
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  return 1;
}

// Writes `prefix`, then `digits` upper-case hexadecimal digits, most significant first: value 0x1B
// with 2 digits takes shifts 4 and 0 and gives "1B".
void appendHex(std::string& out, std::string_view prefix, unsigned value, int digits) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  out += prefix;
  for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4)
    out += kDigits[(value >> shift) & 0xFu];
}

}  // namespace

std::optional<std::u32string> decodeUtf8(std::string_view bytes) {
  std::u32string codes;
  // Each code point takes at least one byte, so the result never holds more code points than there
  // are bytes.
  codes.reserve(bytes.size());
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    std::size_t length = 1;
    char32_t least = 0;
    char32_t code = lead;
    // `code` starts as the lead byte's payload bits, and `least` is the smallest value that needs
    // this length: E0 80 80 comes to 0, below 0x800, and is rejected further down as overlong.
    if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4, least = 0x10000, code = lead & 0x07u;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3, least = 0x800, code = lead & 0x0Fu;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2, least = 0x80, code = lead & 0x1Fu;
    } else if (lead >= 0x80) {
      return std::nullopt;
    }
    // The whole sequence must lie before the end of the text; since i stays below the size, the
    // subtraction cannot wrap.
    if (bytes.size() - i < length) return std::nullopt;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(bytes[i + k]);
      if (!isUtf8Continuation(next)) return std::nullopt;
      code = (code << 6) | (next & 0x3Fu);
    }
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
    codes += code;
    i += length;
  }
  return codes;
}

bool isUtf8(std::string_view bytes) { return decodeUtf8(bytes).has_value(); }

std::string encodeUtf8(std::u32string_view codes) {
  std::string out;
  for (const char32_t c : codes) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

std::size_t utf8Length(std::string_view utf8) {
  std::size_t count = 0;
  for (const char c : utf8) count += isUtf8Continuation(static_cast<unsigned char>(c)) ? 0 : 1;
  return count;
}

std::size_t utf8Offset(std::string_view utf8, std::size_t count) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    // A start byte is compared before it is counted: for 61 C3 A9 62 with count 2, the starts at
    // 0, 1 and 3 see 0, 1 and 2, so 3 is returned.
    if (!isUtf8Continuation(static_cast<unsigned char>(utf8[i])) && seen++ == count) return i;
  }
  return utf8.size();
}

std::string escapedForLine(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
      if (byte == '\\') {
        out += "\\\\";
      } else if (byte == '\t') {
        out += "\\t";
      } else if (byte == '\n') {
        out += "\\n";
      } else if (byte == '\r') {
        out += "\\r";
      } else if (byte < 0x20 || byte == 0x7F) {
        appendHex(out, "\\x", byte, 2);
      } else {
        out += static_cast<char>(byte);
      }
      ++i;
      continue;
    }
    const std::size_t length = sequenceLength(byte);
    // Only this one sequence is decoded. A bad or cut-short one escapes just its lead byte, and
    // each continuation byte after it then gets length 1 and its own \xHH.
    const std::optional<std::u32string> code =
        length > 1 && text.size() - i >= length ? decodeUtf8(text.substr(i, length)) : std::nullopt;
    if (!code) {
      appendHex(out, "\\x", byte, 2);
      ++i;
      continue;
    }
    const char32_t c = (*code)[0];
    // Every c here is at least 0x80, so the first test catches only the C1 controls 0x80 to 0x9F.
    if (c <= 0x9F || c == 0x2028 || c == 0x2029) {
      appendHex(out, "\\u", static_cast<unsigned>(c), 4);
    } else {
      out += text.substr(i, length);
    }
    i += length;
  }
  return out;
}

}  // namespace unenowa
