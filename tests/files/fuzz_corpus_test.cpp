// Every file of the fuzzers' seed corpus, and every input a fuzzer once found
// a fault with: the valid_ ones read and survive a write and a second read,
// all others are refused.
#include <gtest/gtest.h>

#include <filesystem>

#include "files/season_format.h"
#include "tests/support/temp_dir.h"

namespace unenowa {
namespace {

TEST(FuzzCorpus, ValidFilesRoundTripAndOthersAreRefused) {
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(UNENOWA_FUZZ_CORPUS)) {
    const std::string name = entry.path().filename().string();
    SCOPED_TRACE(name);
    ++files;
    auto parsed = parseSeasonFile(test::readBytes(entry.path().string()));
    if (name.rfind("valid_", 0) != 0) {
      EXPECT_TRUE(std::holds_alternative<ParseError>(parsed));
      continue;
    }
    ASSERT_TRUE(std::holds_alternative<SeasonRecord>(parsed));
    const auto& record = std::get<SeasonRecord>(parsed);
    auto written = formatSeasonFile(record.season, record.crops);
    ASSERT_TRUE(std::holds_alternative<std::string>(written));
    auto again = parseSeasonFile(std::get<std::string>(written));
    ASSERT_TRUE(std::holds_alternative<SeasonRecord>(again));
    EXPECT_EQ(std::get<SeasonRecord>(again).season, record.season);
    EXPECT_EQ(std::get<SeasonRecord>(again).crops, record.crops);
  }
  EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace unenowa
