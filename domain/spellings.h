// Other spellings of the listed crop names: what a gardener may type for a
// crop of the planting list that the checks, which compare names exactly,
// cannot see.
#pragma once

#include <optional>
#include <string_view>

namespace unenowa {

// The planting-list name that `text` is another spelling of: the same name in
// the other kana or in half-width katakana, with blanks (half- or full-width)
// before or after it, or a common name of a listed crop (じゃがいも for 馬鈴薯).
// Nothing for a list name itself, for empty text and for a text that looks
// like no listed crop.
std::optional<std::string_view> lookalikeCrop(std::string_view text);

}  // namespace unenowa
