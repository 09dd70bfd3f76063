// The four manual pages as man shows them in an 80-column terminal: groff
// breaks every line, the Japanese ones too, and no line is wider than the
// terminal.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cwchar>
#include <sstream>
#include <string>
#include <vector>

namespace unenowa {
namespace {

struct Page {
  const char* name;
  const char* source;
  const char* heading;  // the first section's heading, as man shows it
};

void PrintTo(const Page& page, std::ostream* out) { *out << page.name; }

// What `man -l` prints for the page and what it says on standard error, in
// a plain UTF-8 environment of its own.
std::string manAt80Columns(const std::string& page) {
  const std::string command = "env -i \"PATH=$PATH\" LANG=C.UTF-8 MANWIDTH=80 '" +
                              std::string(UNENOWA_MAN) + "' -l '" + page + "' 2>&1";
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return output;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
    output.append(buffer, n);
  EXPECT_EQ(pclose(pipe), 0) << output;
  return output;
}

// Columns a line takes in a terminal: two for a wide (Japanese) character.
int columns(const std::string& line) {
  std::wstring wide(line.size() + 1, L'\0');
  const std::size_t n = std::mbstowcs(wide.data(), line.c_str(), wide.size());
  if (n == static_cast<std::size_t>(-1)) return -1;
  return wcswidth(wide.c_str(), n);
}

class ManualPage : public ::testing::TestWithParam<Page> {};

TEST_P(ManualPage, WrapsAt80Columns) {
  if (std::string(UNENOWA_MAN).empty()) GTEST_SKIP() << "man (man-db) is not installed";
  ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
  const Page& page = GetParam();
  const std::string shown =
      manAt80Columns(std::string(UNENOWA_SOURCE_DIR) + "/packaging/" + page.source);
  EXPECT_NE(shown.find(page.heading), std::string::npos) << shown;
  // groff's warnings, such as "can't break line", come first on the same stream.
  EXPECT_EQ(shown.find("warning"), std::string::npos) << shown;
  std::istringstream lines(shown);
  int lineNumber = 0;
  for (std::string line; std::getline(lines, line);) {
    ++lineNumber;
    const int width = columns(line);
    EXPECT_GE(width, 0) << "line " << lineNumber << " is not printable text: " << line;
    EXPECT_LE(width, 80) << "line " << lineNumber << ": " << line;
  }
}

const Page kPages[] = {
    {"Planner", "unenowa.1.in", "NAME"},
    {"PlannerJapanese", "unenowa.ja.1.in", "名前"},
    {"Sheet", "unenowa-sheet.1.in", "NAME"},
    {"SheetJapanese", "unenowa-sheet.ja.1.in", "名前"},
};

INSTANTIATE_TEST_SUITE_P(Pages, ManualPage, ::testing::ValuesIn(kPages),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace unenowa
