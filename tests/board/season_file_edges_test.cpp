// Season files at their edges: files an editor saved as UTF-8 or whose line
// ends it converted twice, very long names, links, and the place a message
// names. Each refusal leaves the board and the files as they were.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "board/load_save.h"
#include "board/season_file.h"
#include "checks/check_sequence.h"
#include "domain/texts.h"
#include "files/cp932.h"
#include "files/utf8_sniff.h"
#include "tests/support/scripted_ui_services.h"
#include "tests/support/season_saving.h"
#include "tests/support/temp_dir.h"

namespace unenowa {
namespace {

using test::column;
using test::readBytes;
using test::saveSeasonAt;
using test::ScriptedUiServices;
using test::seasonBytes;
using test::TempDir;
using test::writeBytes;
using Strings = std::vector<std::string>;

template <typename Case>
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
  return info.param.name;
}

// A season file laid out as the planner writes it, but with the texts left as
// UTF-8, as an editor saves it.
std::string utf8SeasonFile(SeasonIndex season, const SeasonColumn& crops, bool bom) {
  std::string out = bom ? "\xEF\xBB\xBF" : "";
  out += std::to_string(season.number()) + "\r\n";
  for (const std::string& crop : crops) out += "\"" + crop + "\"\r\n";
  return out;
}

std::string entries(const std::filesystem::path& dir) {
  Strings names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  std::string joined;
  for (const std::string& name : names) joined += name + "|";
  return joined;
}

// Loading a file that must be refused: the message, and nothing changed.
class RefusedLoad : public ::testing::Test {
 protected:
  void SetUp() override {
    state.board.setSelectionIndex(SelectionId::Season, 3);
    state.board.setCrop(0, "トマト");
    state.board.markPlanSaved();  // so the load asks nothing first
  }
  void expectRefused(const std::string& bytes, const std::string& problem) {
    const std::string path = dir.file("season.txt");
    writeBytes(path, bytes);
    ui.answerOpenFile(path);
    loadSeason(state);
    EXPECT_EQ(ui.takeCalls(), (Strings{"open テキストファイルを開く -> " + path,
                                       "message[error] 読込みエラー: 「" + path + "」" + problem +
                                           std::string(texts::kLoadStopped)}));
    EXPECT_EQ(state.board.season().index(), 3);
    EXPECT_EQ(state.board.plot(0).crop, "トマト");
    EXPECT_TRUE(state.board.planSaved());
    EXPECT_EQ(readBytes(path), bytes);
  }

  TempDir dir;
  ScriptedUiServices ui;
  PlannerState state{ui};
};

// --- UTF-8 ---------------------------------------------------------------

struct Utf8Case {
  const char* name;
  const char* crop;
  bool bom;
};
void PrintTo(const Utf8Case& c, std::ostream* out) { *out << c.name; }

class Utf8FileIsRefused : public RefusedLoad, public ::testing::WithParamInterface<Utf8Case> {};

TEST_P(Utf8FileIsRefused, WithOneMessageThatNamesUtf8) {
  const Utf8Case& c = GetParam();
  expectRefused(utf8SeasonFile(6, column({{0, c.crop}}), c.bom), std::string(texts::kUtf8File));
  // The bytes alone, however they came, are known for UTF-8.
  EXPECT_TRUE(looksLikeUtf8(utf8SeasonFile(6, column({{5, c.crop}}), c.bom)));
}

// The ten names whose UTF-8 bytes are valid CP932 too, others that are not,
// and byte-order marks, also before a file that holds only ASCII.
const Utf8Case kUtf8Cases[] = {
    {"Karashina", "からし菜", false},
    {"Karifurawa", "カリフラワー", false},
    {"Kinusaya", "きぬさや", false},
    {"Kyabetsu", "キャベツ", false},
    {"Satoimo", "里芋", false},
    {"Sunakku", "スナック", false},
    {"Daikon", "大根", false},
    {"Bareisho", "馬鈴薯", false},
    {"Meron", "メロン", false},
    {"Retasu", "レタス", false},
    {"Tomato", "トマト", false},
    {"Kabu", "かぶ", false},
    {"KyabetsuWithBom", "キャベツ", true},
    {"TomatoWithBom", "トマト", true},
    {"AsciiWithBom", "", true},
};
INSTANTIATE_TEST_SUITE_P(EditorSaved, Utf8FileIsRefused, ::testing::ValuesIn(kUtf8Cases),
                         caseName<Utf8Case>);

// A file an editor wrote with the season's name where its number belongs is
// answered with that number, as the file's own first line gives the name.
TEST_F(RefusedLoad, ASeasonNameOnTheFirstLineIsAnsweredWithItsNumber) {
  std::string bytes = seasonBytes(4, {{0, "なす"}});
  bytes.replace(0, 1, toCp932("平成12年春播き").value());
  expectRefused(bytes,
                "は作付データファイルではありません。\n1行目が「平成12年春播き」で、作期の番号"
                "（0から21までの数）になっていません。\n「平成12年春播き」の作期の番号は「4」です。"
                "テキストエディターで1行目を「4」に直して保存し直してください。");
}

TEST_F(RefusedLoad, ACheckAgainstAUtf8FileEndsWithoutAVerdict) {
  // In CP932 this file gives "連作障害です。"; as UTF-8 it must give no verdict at all.
  const std::string past = dir.file("平成12年秋播き.txt");
  writeBytes(past, utf8SeasonFile(5, column({{0, "キャベツ"}}), false));
  state.board.setSelectionIndex(SelectionId::Season, 9);
  state.board.setCrop(0, "キャベツ");
  ui.answerOpenFile(past);
  checkContinuousCropping(state);
  Strings calls = ui.takeCalls();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[2], "message[error] 読込みエラー: 「" + past + "」" +
                          std::string(texts::kUtf8File) + std::string(texts::kCheckStopped));
  EXPECT_EQ(state.board.plot(0).label, "");
}

// --- Line ends -----------------------------------------------------------

struct LineEndCase {
  const char* name;
  std::string bytes;
  std::string place;  // empty: reads as the CR LF file does
};
void PrintTo(const LineEndCase& c, std::ostream* out) { *out << c.name; }

// The CR LF file with every line ended by `lineEnd`, except line `line`
// (1 = the season line), which ends with `other`.
std::string withLineEnds(const std::string& crlfFile, const std::string& lineEnd, int line = 0,
                         const std::string& other = "") {
  std::string out;
  int number = 1;
  for (std::size_t i = 0; i < crlfFile.size(); ++i) {
    if (crlfFile.compare(i, 2, "\r\n") == 0) {
      out += number++ == line ? other : lineEnd;
      ++i;
    } else {
      out += crlfFile[i];
    }
  }
  return out;
}

const std::string kCrLfFile = seasonBytes(8, {{0, "なす"}, {1, "トマト"}, {32, "キャベツ"}});

std::vector<LineEndCase> lineEndCases() {
  return {
      {"CrLf", kCrLfFile, ""},
      {"Lf", withLineEnds(kCrLfFile, "\n"), ""},
      {"Cr", withLineEnds(kCrLfFile, "\r"), ""},
      {"CrCrLfConvertedTwice", withLineEnds(kCrLfFile, "\r\r\n"), "2行目（作付窓1）"},
      {"LfFileWithOneCrLf", withLineEnds(kCrLfFile, "\n", 6, "\r\n"), "6行目（作付窓5）"},
      {"CrFileWithOneLf", withLineEnds(kCrLfFile, "\r", 20, "\n"), "20行目（作付窓19）"},
      {"CrLfFileWithOneLf", withLineEnds(kCrLfFile, "\r\n", 2, "\n"), "2行目（作付窓1）"},
      {"CrLfFileWithOneCr", withLineEnds(kCrLfFile, "\r\n", 34, "\r"), "34行目（作付窓33）"},
      {"LfSeasonLineThenCrLf", withLineEnds(kCrLfFile, "\r\n", 1, "\n"), "2行目（作付窓1）"},
  };
}

class LineEnds : public RefusedLoad, public ::testing::WithParamInterface<LineEndCase> {};

TEST_P(LineEnds, OneKindReadsAsCrLfAndMixedKindsAreRefused) {
  const LineEndCase& c = GetParam();
  if (c.place.empty()) {
    auto parsed = parseSeasonFile(c.bytes);
    ASSERT_TRUE(std::holds_alternative<SeasonRecord>(parsed));
    EXPECT_EQ(std::get<SeasonRecord>(parsed).season, SeasonIndex(8));
    EXPECT_EQ(std::get<SeasonRecord>(parsed).crops,
              column({{0, "なす"}, {1, "トマト"}, {32, "キャベツ"}}));
    return;
  }
  expectRefused(c.bytes,
                "は、改行コードがそろっていません。" + c.place +
                    "の行末が、それより前の行と違います。\nテキストエディターで改行コードを"
                    "「CRLF（Windows）」にそろえて保存し直してください。");
}

INSTANTIATE_TEST_SUITE_P(Files, LineEnds, ::testing::ValuesIn(lineEndCases()),
                         caseName<LineEndCase>);

// --- Saving: names and links ---------------------------------------------

class SaveTo : public ::testing::Test {
 protected:
  // Saves season 10 with なす and 大根 at `path`.
  bool save(const std::string& path) { return saveSeasonAt(state, path, 10, crops); }
  std::string saved() const { return seasonBytes(10, {{0, "なす"}, {32, "大根"}}); }

  SeasonColumn crops = column({{0, "なす"}, {32, "大根"}});

  TempDir dir;
  ScriptedUiServices ui;
  PlannerState state{ui};
};

struct NameCase {
  const char* name;
  std::string fileName;
};
void PrintTo(const NameCase& c, std::ostream* out) { *out << c.name; }

class LongNames : public SaveTo, public ::testing::WithParamInterface<NameCase> {};

std::string kana(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += "あ";
  return text;
}

TEST_P(LongNames, EveryNameTheFolderHoldsSaves) {
  const std::string path = dir.file(GetParam().fileName);
  for (const char* old : {"", "old"}) {  // a new file, then one replaced
    if (*old != '\0') writeBytes(path, old);
    EXPECT_TRUE(save(path));
    EXPECT_EQ(ui.takeCalls(), Strings{});
    EXPECT_EQ(readBytes(path), saved());
    EXPECT_EQ(entries(dir.path()), GetParam().fileName + "|");
  }
}

const NameCase kNameCases[] = {
    {"Ascii247", std::string(243, 'a') + ".txt"},
    {"Ascii248", std::string(244, 'a') + ".txt"},
    {"Ascii251", std::string(247, 'a') + ".txt"},
    {"Ascii255", std::string(251, 'a') + ".txt"},
    {"Kana250Bytes", kana(82) + ".txt"},
    {"Kana255Bytes", kana(83) + "ab.txt"},
    {"OneLetter", "a"},
};
INSTANTIATE_TEST_SUITE_P(UpTo255Bytes, LongNames, ::testing::ValuesIn(kNameCases),
                         caseName<NameCase>);

TEST_F(SaveTo, ANameLongerThanTheFolderTakesIsRefused) {
  const std::string path = dir.file(std::string(252, 'a') + ".txt");
  EXPECT_FALSE(save(path));
  EXPECT_EQ(ui.takeCalls(),
            (Strings{"message[error] 保存エラー: 「" + path + "」に保存できませんでした。\n" +
                     std::string(texts::kPathTooLong) + std::string(texts::kSaveFailed)}));
  EXPECT_EQ(entries(dir.path()), "");
}

// A save through a link writes the file at its end, made if it does not exist
// yet but its folder does, and leaves the link a link.
struct LinkCase {
  const char* name;
  std::vector<std::pair<std::string, std::string>> links;  // link name -> what it holds
  bool targetExists;
  std::string target;   // relative to the folder; empty: refused
  std::string problem;  // the refusal's reason
};
void PrintTo(const LinkCase& c, std::ostream* out) { *out << c.name; }

class Links : public SaveTo, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(Links, SaveWritesTheFileAtTheEndOfTheLinks) {
  const LinkCase& c = GetParam();
  std::filesystem::create_directory(dir.path() / "sub");
  if (c.targetExists) writeBytes(dir.file(c.target), "old");
  for (const auto& [link, to] : c.links) {
    const std::string holds = to.starts_with("/") ? dir.path().string() + to : to;
    ASSERT_EQ(::symlink(holds.c_str(), dir.file(link).c_str()), 0);
  }
  const std::string path = dir.file(c.links.front().first);
  const std::string before = entries(dir.path());
  if (c.target.empty()) {
    EXPECT_FALSE(save(path));
    EXPECT_EQ(ui.takeCalls(),
              (Strings{"message[error] 保存エラー: 「" + path + "」に保存できませんでした。\n" +
                       c.problem + std::string(texts::kSaveFailed)}));
    EXPECT_EQ(entries(dir.path()), before);
  } else {
    EXPECT_TRUE(save(path));
    EXPECT_EQ(ui.takeCalls(), Strings{});
    EXPECT_EQ(readBytes(dir.file(c.target)), saved());
  }
  for (const auto& [link, to] : c.links) {
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file(link))) << link;
  }
  EXPECT_EQ(entries(dir.path() / "sub"), c.target == "sub/t.txt" ? "t.txt|" : "");
}

std::vector<LinkCase> linkCases() {
  return {
      {"LiveRelative", {{"l.txt", "t.txt"}}, true, "t.txt", ""},
      {"LiveAbsolute", {{"l.txt", "/t.txt"}}, true, "t.txt", ""},
      {"DanglingRelative", {{"l.txt", "t.txt"}}, false, "t.txt", ""},
      {"DanglingIntoSubfolder", {{"l.txt", "sub/t.txt"}}, false, "sub/t.txt", ""},
      {"DanglingAbsolute", {{"l.txt", "/sub/t.txt"}}, false, "sub/t.txt", ""},
      {"ChainOfTwo", {{"l.txt", "m.txt"}, {"m.txt", "sub/t.txt"}}, false, "sub/t.txt", ""},
      {"IntoAMissingFolder", {{"l.txt", "gone/t.txt"}}, false, "", std::string(texts::kNotFound)},
      {"Loop", {{"l.txt", "m.txt"}, {"m.txt", "l.txt"}}, false, "", std::string(texts::kLinkLoop)},
  };
}

INSTANTIATE_TEST_SUITE_P(Kinds, Links, ::testing::ValuesIn(linkCases()), caseName<LinkCase>);

// --- One numbering -------------------------------------------------------

// A plot that cannot be read and a plot that cannot be saved carry the same
// name in their messages, the one the window shows.
struct PlaceCase {
  const char* name;
  PlotIndex plot;
  std::string line;
  std::string place;
};
void PrintTo(const PlaceCase& c, std::ostream* out) { *out << c.name; }

class OneNumbering : public SaveTo, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(OneNumbering, ReadAndSaveMessagesNameTheSamePlace) {
  const PlaceCase& c = GetParam();
  const std::string path = dir.file("s.txt");
  std::string bytes = seasonBytes(4, {});
  const std::size_t at =
      bytes.find("\"\"", bytes.find("\r\n") + static_cast<std::size_t>(c.plot) * 4);
  writeBytes(path, bytes.substr(0, at) + "\"\x85\x40\"" + bytes.substr(at + 2));
  EXPECT_FALSE(inputpsd(state, path));
  crops[slot(c.plot)] = "7〜9";
  EXPECT_FALSE(save(dir.file("t.txt")));
  Strings calls = ui.takeCalls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0], "message[error] 読込みエラー: 「" + path + "」の" + c.line + "（" + c.place +
                          "）" + std::string(texts::kBadBytes) + std::string(texts::kLoadStopped));
  EXPECT_EQ(calls[1].rfind("message[error] 保存エラー: 「7〜9」（" + c.place + "）", 0), 0u)
      << calls[1];
}

const PlaceCase kPlaceCases[] = {
    {"FirstPlot", 0, "2行目", "作付窓1"},
    {"MiddlePlot", 16, "18行目", "作付窓17"},
    {"LastPlot", 32, "34行目", "作付窓33"},
};
INSTANTIATE_TEST_SUITE_P(Plots, OneNumbering, ::testing::ValuesIn(kPlaceCases),
                         caseName<PlaceCase>);

}  // namespace
}  // namespace unenowa
