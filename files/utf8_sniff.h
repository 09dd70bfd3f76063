// Telling a season file an editor saved as UTF-8 from a CP932 one.
#pragma once

#include <string_view>

namespace unenowa {

// Whether the bytes are UTF-8 text that an editor made of a season file: they
// start with a byte-order mark, or they hold Japanese as UTF-8 that CP932
// could hold too, and read as CP932 they would fall apart into more
// characters than they are. Pure ASCII is not taken for UTF-8.
bool looksLikeUtf8(std::string_view bytes);

}  // namespace unenowa
