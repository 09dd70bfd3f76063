// Names and contents the old-names tests share: file names in the bytes of an
// old Windows computer, and a season file to put under them.
#pragma once

#include <string>

namespace unenowa::test {

// 平成13年秋播き.txt as an old Windows computer names it.
inline const std::string kOldName =
    "\x95\xBD\x90\xAC"
    "13\x94N\x8FH\x94"
    "d\x82\xAB.txt";
// なす.txt and トマト.txt the same way.
inline const std::string kOldNasu = "\x82\xC8\x82\xB7.txt";
inline const std::string kOldTomato = "\x83g\x83}\x83g.txt";

// A season file as the planner writes it, season 3 with なす in plot 0.
inline const std::string kSeason = [] {
  std::string bytes = "3\r\n\"\x82\xC8\x82\xB7\"\r\n";
  for (int p = 1; p < 33; ++p) bytes += "\"\"\r\n";
  return bytes;
}();

}  // namespace unenowa::test
