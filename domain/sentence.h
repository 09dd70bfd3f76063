// Messages written as whole sentences: a text of the table with named places,
// such as 「{path}」には「{season}」のデータが入っています。, filled in by name.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace unenowa {

// What goes in one named place of a sentence: {name} becomes `text`.
struct Filler {
  std::string_view name;
  std::string_view text;
};

// `pattern` with each {name} in it replaced by the text given for that name;
// a place may come more than once. Every place must have its filler, and the
// pattern holds no other braces.
std::string sentence(std::string_view pattern, std::initializer_list<Filler> fillers);

}  // namespace unenowa
