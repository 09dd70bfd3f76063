// UTF-8 as the planner reads it: one strict decoder, its encoder and one way
// of counting characters, for every layer.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace unenowa {

// The code points of UTF-8 text; nothing for bytes that are not UTF-8: a
// stray continuation byte or a lead byte UTF-8 never uses, a sequence cut
// short, an overlong form, a surrogate or a value past U+10FFFF.
std::optional<std::u32string> decodeUtf8(std::string_view bytes);

bool isUtf8(std::string_view bytes);

// Whether `byte` continues a UTF-8 sequence (10xxxxxx) rather than starts a
// character: a text cut before it would cut a character in two.
constexpr bool isUtf8Continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

std::string encodeUtf8(std::u32string_view codes);

// The characters of UTF-8 text: every byte that does not continue a sequence.
std::size_t utf8Length(std::string_view utf8);

// Where the character after the first `count` characters starts; the size of
// the text when it is no longer than that.
std::size_t utf8Offset(std::string_view utf8, std::size_t count);

// The text as it may stand inside one line of plain UTF-8 output, so that it
// can neither end the line, start another, hold a tab nor bring in bytes that
// are not UTF-8: a backslash is written \\, a tab \t, a line feed \n, a
// carriage return \r, any other control character and any byte that is not
// UTF-8 \xHH (two hexadecimal digits), and the Unicode line and paragraph
// separators and the other C1 controls \uHHHH. Everything else is unchanged.
std::string escapedForLine(std::string_view text);

}  // namespace unenowa
