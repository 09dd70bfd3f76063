// Names still in the Shift_JIS bytes of an old Windows computer: which are
// read as such, which files are offered, and renaming them.
#include "files/old_file_names.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/old_name_bytes.h"
#include "tests/support/temp_dir.h"

namespace unenowa::test {
namespace {

using Strings = std::vector<std::string>;

struct NameCase {
  const char* name;
  std::string bytes;
  const char* utf8;  // "" when the name is not taken for an old Windows one
};

void PrintTo(const NameCase& c, std::ostream* out) { *out << c.name; }

class OldWindowsName : public ::testing::TestWithParam<NameCase> {};

TEST_P(OldWindowsName, IsReadOnlyWhenItReadsCleanlyAsJapanese) {
  const std::optional<std::string> utf8 = oldWindowsName(GetParam().bytes);
  EXPECT_EQ(utf8.value_or(""), GetParam().utf8);
}

const NameCase kNames[] = {
    {"KanjiAndDigits", kOldName, "平成13年秋播き.txt"},
    {"Hiragana", kOldNasu, "なす.txt"},
    {"Katakana", kOldTomato, "トマト.txt"},
    {"FullWidthLetter", "\x82\x60.txt", "Ａ.txt"},
    // Read as code page 932, EUC-JP's テスト.txt is ･ﾆ･ｹ･ﾈ.txt and its
    // 平成13年秋播き.txt ﾊｿﾀｮ13ﾇｯｽｩﾇｾ､ｭ.txt.
    {"EucJpKatakana", "\xA5\xC6\xA5\xB9\xA5\xC8.txt", ""},
    {"EucJpKanji",
     "\xCA\xBF\xC0\xAE"
     "13\xC7\xAF\xBD\xA9\xC7\xBE\xA4\xAD.txt",
     ""},
    // EUC-JP's half-width ﾅｽ.txt would be 芝漆.txt, and its 軱軱.txt,
    // supplementary kanji behind 0x8F, 鐘熄珥.txt.
    {"EucJpHalfWidthKana", "\x8E\xC5\x8E\xBD.txt", ""},
    {"EucJpSupplementaryKanji", "\x8F\xE0\xE0\x8F\xE0\xE0.txt", ""},
    // The same lead byte in a name that is no EUC-JP: 芝.txt, 芝生.txt.
    {"Cp932KanjiWithTheSameLeadByte", "\x8E\xC5\x90\xB6.txt", "芝生.txt"},
    // Latin-1's Übung.txt would be ﾜbung.txt, its crème.txt cr鐡e.txt.
    {"Latin1Capital",
     "\xDC"
     "bung.txt",
     ""},
    {"Latin1Small", "cr\xE8me.txt", ""},
    {"HalfWidthKatakana", "\xC4\xCF\xC4.txt", ""},
    {"UserDefinedCharacter", "\xF0\x40\x82\xC8.txt", ""},
    {"ControlCharacter", "\x82\xC8\x01.txt", ""},
    {"AlreadyUtf8", "平成13年秋播き.txt", ""},
    {"Ascii", "s3.txt", ""},
    {"CutOff", "\x82\xC8\x82", ""},
};

INSTANTIATE_TEST_SUITE_P(Names, OldWindowsName, ::testing::ValuesIn(kNames),
                         [](const ::testing::TestParamInfo<NameCase>& row) {
                           return std::string(row.param.name);
                         });

// Only a regular, visible season file is offered: not a picture, a
// spreadsheet, a folder, a link, a pipe or a hidden file under such a name.
TEST(OldFileNames, OnlySeasonFilesAreOffered) {
  TempDir dir;
  writeBytes(dir.file(kOldName), kSeason);
  writeBytes(dir.file(kOldNasu), "\x89PNG\r\n\x1A\n\0\0\0\rIHDR");
  writeBytes(dir.file("\x95\x5C.xls"), "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1");  // 表.xls
  writeBytes(dir.file("\x93\xFA\x8B\x4C.txt"), "6月1日 なすを植えた\r\n");   // 日記.txt
  writeBytes(dir.file("\x8B\xF3.txt"), "");                                  // 空.txt
  std::filesystem::create_directory(dir.file(kOldTomato));
  writeBytes(dir.file(kOldTomato + "/s.txt"), kSeason);
  ASSERT_EQ(::symlink(dir.file(kOldName).c_str(), dir.file("\x83\x8A.txt").c_str()), 0);  // リ
  ASSERT_EQ(::mkfifo(dir.file("\x83\x70.txt").c_str(), 0600), 0);                         // パ
  writeBytes(dir.file("." + kOldName), kSeason);
  writeBytes(dir.file("\xA5\xC6\xA5\xB9\xA5\xC8.txt"), kSeason);  // EUC-JP テスト.txt
  writeBytes(dir.file("平成13年春播き.txt"), kSeason);
  const std::vector<OldFileName> names = oldFileNames(dir.path().string());
  ASSERT_EQ(names.size(), 1u);
  EXPECT_EQ(names[0].bytes, kOldName);
  EXPECT_EQ(names[0].utf8, "平成13年秋播き.txt");
}

TEST(OldFileNames, RenamingNeverReplacesAFileOfTheNewName) {
  TempDir dir;
  writeBytes(dir.file(kOldName), kSeason);
  writeBytes(dir.file("平成13年秋播き.txt"), "already here");
  EXPECT_FALSE(renameToUtf8(dir.path().string(), {kOldName, "平成13年秋播き.txt"}));
  EXPECT_EQ(readBytes(dir.file(kOldName)), kSeason);
  EXPECT_EQ(readBytes(dir.file("平成13年秋播き.txt")), "already here");
}

// What the gardener was asked about may have changed before the answer.
TEST(OldFileNames, RenamingLooksAgainAtTheFile) {
  TempDir dir;
  writeBytes(dir.file(kOldName), kSeason);
  const std::vector<OldFileName> names = oldFileNames(dir.path().string());
  ASSERT_EQ(names.size(), 1u);
  writeBytes(dir.file(kOldName), "no longer a season");
  EXPECT_FALSE(renameToUtf8(dir.path().string(), names[0]));
  EXPECT_EQ(dir.entries(), Strings{kOldName});
}

}  // namespace
}  // namespace unenowa::test
