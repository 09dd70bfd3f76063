// Conversion between UTF-8 and Windows code page 932, the encoding of the
// season files, through the C library's iconv.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace unenowa {

// The CP932 bytes of a UTF-8 text; nothing when a character has no CP932 form
// or would not come back as itself (the C library maps a few characters, such
// as the wave dash U+301C, one way only).
std::optional<std::string> toCp932(std::string_view utf8);

// The UTF-8 text of CP932 bytes; nothing for invalid or truncated bytes.
std::optional<std::string> fromCp932(std::string_view bytes);
// The same into `text`, which is left unspecified where the bytes are invalid:
// a file's texts decode straight into their places.
bool fromCp932(std::string_view bytes, std::string& text);

}  // namespace unenowa
