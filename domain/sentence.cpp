// Filling in a sentence's named places.
#include "domain/sentence.h"

#include <algorithm>

#include "domain/contract.h"

namespace unenowa {

// Copies the text before each '{', then the filler for the name up to the next '}'. For example,
// "{a}と{a}" with a=なす gives なすとなす.
std::string sentence(std::string_view pattern, std::initializer_list<Filler> fillers) {
  std::string out;
  out.reserve(pattern.size());
  std::size_t at = 0;
  while (at < pattern.size()) {
    const std::size_t open = pattern.find('{', at);
    if (open == std::string_view::npos) break;
    const std::size_t close = pattern.find('}', open);
    UNENOWA_EXPECTS(close != std::string_view::npos);
    const std::string_view name = pattern.substr(open + 1, close - open - 1);
    const auto filler = std::find_if(fillers.begin(), fillers.end(),
                                     [&](const Filler& f) { return f.name == name; });
    // A name with no filler, like an unclosed brace above, fails the contract and is never left in
    // the output.
    UNENOWA_EXPECTS(filler != fillers.end());
    out += pattern.substr(at, open - at);
    out += filler->text;
    // Scanning resumes after the '}', so a filler's own text is never searched for braces.
    at = close + 1;
  }
  // The text after the last place, or the whole pattern when it has none.
  out += pattern.substr(at);
  return out;
}

}  // namespace unenowa
