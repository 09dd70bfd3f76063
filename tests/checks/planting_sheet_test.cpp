// The planting sheet against the obstacle-bed check run for each of the 18
// vegetables over the same files, spelled as the list spells them and not,
// the files it sets aside or refuses, and its text form.
#include "checks/planting_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <vector>

#include "board/season_messages.h"
#include "checks/check_sequence.h"
#include "domain/crops.h"
#include "domain/spellings.h"
#include "domain/texts.h"
#include "domain/utf8.h"
#include "tests/support/scripted_ui_services.h"
#include "tests/support/season_bytes.h"
#include "tests/support/temp_dir.h"

namespace unenowa {
namespace {

using test::column;
using test::readBytes;
using test::ScriptedUiServices;
using test::TempDir;
using test::writeBytes;
using Strings = std::vector<std::string>;
using Crops = std::initializer_list<std::pair<PlotIndex, std::string>>;

// The four past seasons' crops of one history, oldest first.
struct History {
  const char* name;
  std::array<std::vector<std::pair<PlotIndex, std::string>>, 4> seasons;
};

// Every injury rule once: each of the 18 vegetables after itself, the mutual
// group across its members, and around them the texts no rule takes.
History everyRule() {
  History h{"every rule", {}};
  const auto crops = injuryCrops();
  for (std::size_t i = 0; i < crops.size(); ++i) {
    // The second season stays empty; the most recent one counts like the others.
    const std::size_t season = std::array<std::size_t, 3>{0, 2, 3}[i % 3];
    h.seasons[season].push_back({static_cast<PlotIndex>(i), std::string(crops[i])});
  }
  h.seasons[0].push_back({18, "ごぼう"});
  h.seasons[3].push_back({18, "しし唐"});
  h.seasons[2].push_back({19, "馬鈴薯"});
  h.seasons[3].push_back({19, "ピーマン"});
  h.seasons[3].push_back({20, "ナス"});        // another spelling
  h.seasons[0].push_back({21, "じゃがいも"});  // a common name
  h.seasons[2].push_back({22, "オクラ"});      // no listed crop
  h.seasons[3].push_back({23, "なす "});       // a trailing blank
  h.seasons[0].push_back({24, "きぬさや"});
  h.seasons[2].push_back({24, "スナック"});
  h.seasons[3].push_back({25, "大根"});
  h.seasons[0].push_back({32, "トマト"});
  h.seasons[2].push_back({32, "トマト"});
  return h;
}

// The carry-over crops of both plans in the season just before.
History carryOver() {
  History h{"carry-over crops", {}};
  PlotIndex p = 0;
  for (const char* crop : {"ごぼう", "えんどう", "そら豆", "ほうれん草", "レタス", "なす", "トマト",
                           "しし唐", "ピーマン", "里芋", "ささげ"}) {
    h.seasons[3].push_back({p++, crop});
  }
  return h;
}

// Every injury-prone vegetable written another way in one past season or
// another, and windows where other spellings meet list names, in every season.
History otherSpellings() {
  History h{"other spellings", {}};
  const char* spelled[] = {"インゲン", "エンドウ",   "胡瓜",  "牛蒡",         "ササゲ", "さといも",
                           "ししとう", "スイカ",     "ｽﾅｯｸ",  "空豆",         "とまと", "ナス",
                           "はくさい", "じゃがいも", "ﾋﾟｰﾏﾝ", "ほうれんそう", "めろん", "レタス "};
  for (std::size_t i = 0; i < std::size(spelled); ++i) {
    h.seasons[i % 4].push_back({static_cast<PlotIndex>(i), spelled[i]});
  }
  for (std::size_t m = 0; m < 4; ++m) h.seasons[m].push_back({18, "ナス"});
  h.seasons[0].push_back({19, "トマト"});
  h.seasons[3].push_back({19, "ナス"});
  h.seasons[1].push_back({20, "じゃがいも"});
  h.seasons[2].push_back({20, "きゅうり"});
  h.seasons[0].push_back({21, "えだまめ"});
  h.seasons[3].push_back({21, "北の端は日陰"});
  h.seasons[0].push_back({22, "ﾄﾏﾄ"});
  h.seasons[3].push_back({22, "インゲン"});
  h.seasons[3].push_back({23, "ゴボウ"});  // a carry-over crop of both plans
  h.seasons[3].push_back({24, "だいこん"});
  h.seasons[2].push_back({25, "ピーマン\t"});
  return h;
}

// The same history with every other spelling mended to the list's name.
History mended(History h) {
  h.name = "the same, mended";
  for (auto& season : h.seasons) {
    for (auto& [p, crop] : season) crop = std::string(lookalikeCrop(crop).value_or(crop));
  }
  return h;
}

class PlantingSheetTest : public ::testing::Test {
 protected:
  std::string seasonFile(const std::string& name, SeasonIndex season,
                         const std::vector<std::pair<PlotIndex, std::string>>& crops) {
    SeasonColumn column;
    for (const auto& [p, crop] : crops) column[slot(p)] = crop;
    auto formatted = formatSeasonFile(season, column);
    const std::string path = dir.file(name);
    writeBytes(path, std::get<std::string>(formatted));
    return path;
  }
  // The four files of `history` for the seasons before `planned`, oldest
  // first, named after nothing in particular: only their first lines count.
  std::vector<std::string> files(const History& history, SeasonIndex planned,
                                 const std::string& tag = "file") {
    std::vector<std::string> paths;
    for (std::size_t i = 0; i < 4; ++i) {
      paths.push_back(
          seasonFile(tag + std::to_string(planned.number()) + "_" + std::to_string(i) + ".txt",
                     pastSeasons(planned)[i], history.seasons[i]));
    }
    return paths;
  }

  TempDir dir;
};

// What 障害畝のチェック marks with vegetable `v` chosen: plot -> the tip of its mark.
std::map<PlotIndex, std::string> obstacleBeds(SeasonIndex planned, int v,
                                              const std::vector<std::string>& paths) {
  ScriptedUiServices ui;
  PlannerState state(ui);
  state.board.setSelectionIndex(SelectionId::Season, planned.number());
  state.board.setSelectionIndex(SelectionId::Vegetable, v);
  for (const std::string& path : paths) ui.answerOpenFile(path);
  checkObstacleBeds(state);
  std::map<PlotIndex, std::string> marks;
  for (PlotIndex p = 0; p < kPlotCount; ++p) {
    const Plot& plot = state.board.plot(p);
    if (!plot.label.empty()) {
      EXPECT_EQ(plot.label, injuryCrops()[static_cast<std::size_t>(v)]);
      marks[p] = plot.labelTip;
    }
  }
  return marks;
}

// Where the sheet puts vegetable `crop` at each window: x forbidden, ? undecided,
// o allowed, with the tip 障害畝のチェック would give a forbidden one.
struct Placed {
  std::map<PlotIndex, std::string> forbidden;  // plot -> the tip of its mark
  std::set<PlotIndex> undecided;
};

Placed placed(const PlantingSheet& sheet, std::string_view crop) {
  Placed result;
  for (const SheetRow& window : sheet.rows) {
    int places = 0;
    places += std::count(window.allowed.begin(), window.allowed.end(), crop);
    for (const UndecidedCrop& undecided : window.undecided) {
      if (undecided.crop != crop) continue;
      ++places;
      EXPECT_FALSE(undecided.reasons.empty());
      result.undecided.insert(window.plot);
    }
    for (const ForbiddenCrop& forbidden : window.forbidden) {
      if (forbidden.crop != crop) continue;
      ++places;
      // A mark's tip names its planting window first.
      std::string tip = plotName(window.plot);
      for (const SheetReason& reason : forbidden.reasons) {
        tip += "\n" + std::string(seasonName(reason.season)) + "：" + reason.pastCrop;
      }
      result.forbidden[window.plot] = tip;
    }
    EXPECT_EQ(places, 1) << window.plot;
  }
  return result;
}

TEST_F(PlantingSheetTest, AgreesWithTheObstacleBedCheckSpelledEitherWay) {
  for (const History& history : {everyRule(), carryOver(), otherSpellings()}) {
    for (SeasonIndex planned : {SeasonIndex(7), SeasonIndex(8)}) {
      SCOPED_TRACE(std::string(history.name) + " for " + std::string(seasonName(planned)));
      const std::vector<std::string> asWritten = files(history, planned);
      const std::vector<std::string> asMended = files(mended(history), planned, "mended");
      ScriptedUiServices ui;
      PlannerState state(ui);
      const auto sheet = makePlantingSheet(state, planned, asWritten);
      ASSERT_TRUE(sheet);
      EXPECT_TRUE(ui.calls().empty());
      PlannerState mendedState(ui);
      const auto mendedSheet = makePlantingSheet(mendedState, planned, asMended);
      ASSERT_TRUE(mendedSheet);
      for (std::size_t v = 0; v < injuryCrops().size(); ++v) {
        const std::string_view crop = injuryCrops()[v];
        SCOPED_TRACE(std::string(crop));
        const auto marked = obstacleBeds(planned, static_cast<int>(v), asWritten);
        const auto markedOnceMended = obstacleBeds(planned, static_cast<int>(v), asMended);
        const Placed onSheet = placed(*sheet, crop);
        // What the check marks is forbidden, with the same reasons.
        EXPECT_EQ(onSheet.forbidden, marked);
        // What it would mark once the files are mended is never allowed: it is
        // forbidden already, or undecided; and nothing else is undecided.
        std::set<PlotIndex> expectUndecided;
        for (const auto& [p, tip] : markedOnceMended) {
          if (!marked.contains(p)) expectUndecided.insert(p);
        }
        EXPECT_EQ(onSheet.undecided, expectUndecided);
        // Mended, the sheet decides everything and still agrees.
        const Placed mendedOnSheet = placed(*mendedSheet, crop);
        EXPECT_EQ(mendedOnSheet.forbidden, markedOnceMended);
        EXPECT_TRUE(mendedOnSheet.undecided.empty());
      }
    }
  }
}

// The sheet is worked out from the seasons' crops alone: given them as values,
// with no file read and no one told, it is the sheet their files make.
TEST_F(PlantingSheetTest, IsAFunctionOfTheSeasonsCrops) {
  for (const History& history : {everyRule(), carryOver(), otherSpellings()}) {
    SCOPED_TRACE(history.name);
    const std::vector<std::string> paths = files(history, 8);
    ScriptedUiServices ui;
    PlannerState state(ui);
    const auto fromFiles = makePlantingSheet(state, 8, paths);
    ASSERT_TRUE(fromFiles);
    std::array<SheetFile, 4> used;
    std::array<SeasonColumn, 4> records;
    for (std::size_t i = 0; i < 4; ++i) {
      used[i] = {paths[i], pastSeasons(8)[i]};
      for (const auto& [p, crop] : history.seasons[i]) records[i][slot(p)] = crop;
    }
    EXPECT_EQ(sheetText(plantingSheet(8, used, records)), sheetText(*fromFiles));
  }
}

// The files are counted off as they are read; stopped part of the way, the
// work leaves no sheet and tells the gardener nothing, as the gardener
// asked for it to stop.
TEST_F(PlantingSheetTest, ReadingCanBeFollowedAndStopped) {
  Strings paths = files(everyRule(), 7);
  paths.push_back(paths.front());  // chosen twice: counted, read once
  for (const std::size_t stopAt :
       {std::size_t{0}, std::size_t{2}, std::size_t{5}, std::size_t{99}}) {
    SCOPED_TRACE(stopAt);
    ScriptedUiServices ui;
    PlannerState state(ui);
    std::vector<std::pair<std::size_t, std::size_t>> heard;
    const auto sheet = makePlantingSheet(state, 7, paths, [&](std::size_t read, std::size_t total) {
      heard.emplace_back(read, total);
      return read != stopAt;
    });
    std::vector<std::pair<std::size_t, std::size_t>> expected;
    for (std::size_t read = 0; read <= std::min(stopAt, paths.size()); ++read) {
      expected.emplace_back(read, paths.size());
    }
    EXPECT_EQ(heard, expected);
    EXPECT_EQ(sheet.has_value(), stopAt > paths.size());
    EXPECT_TRUE(ui.calls().empty());
  }
}

TEST_F(PlantingSheetTest, NamesTheTextsThatKeepAVegetableUndecided) {
  const std::vector<std::string> paths = files(otherSpellings(), 7);
  ScriptedUiServices ui;
  PlannerState state(ui);
  const auto sheet = makePlantingSheet(state, 7, paths);
  ASSERT_TRUE(sheet);
  const SheetRow& w1 = sheet->rows[0];
  EXPECT_TRUE(w1.forbidden.empty());
  ASSERT_EQ(w1.undecided.size(), 1u);
  EXPECT_EQ(undecidedText(w1.undecided[0]), "いんげん（平成11年秋播き：インゲン）");
  EXPECT_EQ(w1.undecided[0].reasons[0].listName, "いんげん");
  EXPECT_EQ(w1.allowed.size(), 17u);
  // ナス in all four seasons keeps the whole mutual group undecided, each
  // with all four texts.
  const SheetRow& w19 = sheet->rows[18];
  ASSERT_EQ(w19.undecided.size(), 5u);
  EXPECT_EQ(undecidedText(w19.undecided[0]),
            "ごぼう（平成11年秋播き：ナス／平成12年春播き：ナス／平成12年秋播き：ナス／"
            "平成13年春播き：ナス）");
  // Forbidden by トマト as written, the group is not undecided as well.
  EXPECT_EQ(sheet->rows[19].forbidden.size(), 5u);
  EXPECT_TRUE(sheet->rows[19].undecided.empty());
  // えだまめ and a note spell no listed crop: they forbid nothing and leave nothing undecided.
  EXPECT_TRUE(sheet->rows[21].forbidden.empty());
  EXPECT_TRUE(sheet->rows[21].undecided.empty());
  EXPECT_TRUE(sheet->rows[21].otherSpellings.empty());
  // In the text form: forbidden, then undecided, each with its reasons; a
  // tab in a text is shown, not written, so that each line keeps three fields.
  const std::string text = sheetText(*sheet);
  EXPECT_NE(text.find("\n作付窓21\tきゅうり（平成12年秋播き：きゅうり）\t"
                      "ごぼう（平成12年春播き：じゃがいも）、しし唐（平成12年春播き：じゃがいも）、"
                      "トマト（平成12年春播き：じゃがいも）、なす（平成12年春播き：じゃがいも）、"
                      "馬鈴薯（平成12年春播き：じゃがいも）\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("\n作付窓26\t\tピーマン（平成12年秋播き：ピーマン\\t）\n"),
            std::string::npos);
  // だいこん is no injury-prone crop: named as not compared, deciding nothing.
  EXPECT_EQ(sheet->rows[24].otherSpellings.size(), 1u);
  EXPECT_TRUE(sheet->rows[24].undecided.empty());
}

TEST_F(PlantingSheetTest, ShowsThePastOldestFirstAndTheOtherSpellings) {
  const std::vector<std::string> paths = files(everyRule(), 7);
  ScriptedUiServices ui;
  PlannerState state(ui);
  const auto sheet = makePlantingSheet(state, 7, paths);
  ASSERT_TRUE(sheet);
  const SheetRow& w18 = sheet->rows[18];
  EXPECT_EQ(w18.past, (std::array<std::string, 4>{"ごぼう", "", "", "しし唐"}));
  ASSERT_EQ(w18.forbidden.size(), 5u);
  EXPECT_EQ(forbiddenText(w18.forbidden[0]),
            "ごぼう（平成11年秋播き：ごぼう／平成13年春播き：しし唐）");
  EXPECT_EQ(w18.allowed.size(), 13u);
  ASSERT_EQ(sheet->rows[20].otherSpellings.size(), 1u);
  EXPECT_EQ(sheet->rows[20].otherSpellings[0].listName, "なす");
  EXPECT_EQ(sheet->rows[20].otherSpellings[0].season, SeasonIndex(6));
  ASSERT_EQ(sheet->rows[21].otherSpellings.size(), 1u);
  EXPECT_EQ(sheet->rows[21].otherSpellings[0].listName, "馬鈴薯");
  EXPECT_TRUE(sheet->rows[22].otherSpellings.empty());
  EXPECT_TRUE(sheet->rows[22].forbidden.empty());
  EXPECT_EQ(sheet->used[0].path, paths[0]);
  EXPECT_EQ(sheet->used[3].season, SeasonIndex(6));
}

TEST_F(PlantingSheetTest, TextHasOneLinePerWindowInOrder) {
  const std::vector<std::string> paths = files(everyRule(), 7);
  Strings chosen = paths;
  const std::string other = seasonFile("other.txt", 12, {{0, "なす"}});
  chosen.insert(chosen.begin(), other);
  ScriptedUiServices ui;
  PlannerState state(ui);
  const auto sheet = makePlantingSheet(state, 7, chosen);
  ASSERT_TRUE(sheet);
  ASSERT_EQ(sheet->unused.size(), 1u);
  EXPECT_EQ(sheet->unused[0].season, SeasonIndex(12));

  const std::string text = sheetText(*sheet);
  Strings windowLines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    const std::string line = text.substr(start, end - start);
    if (line.starts_with("作付窓")) windowLines.push_back(line);
    start = end + 1;
  }
  ASSERT_EQ(windowLines.size(), 33u);
  for (PlotIndex p = 0; p < kPlotCount; ++p) {
    EXPECT_TRUE(windowLines[slot(p)].starts_with("作付窓" + std::to_string(p + 1) + "\t"))
        << windowLines[slot(p)];
  }
  // ごぼう grew in the oldest season: the mutual group, each with its reason.
  // Three fields each: the window, the forbidden vegetables, the undecided ones.
  EXPECT_EQ(windowLines[3],
            "作付窓4\tごぼう（平成11年秋播き：ごぼう）、しし唐（平成11年秋播き：ごぼう）、"
            "トマト（平成11年秋播き：ごぼう）、なす（平成11年秋播き：ごぼう）、"
            "馬鈴薯（平成11年秋播き：ごぼう）\t");
  EXPECT_EQ(windowLines[0], "作付窓1\tいんげん（平成11年秋播き：いんげん）\t");
  EXPECT_EQ(windowLines[22], "作付窓23\t\t");
  // ナス and じゃがいも leave the mutual group undecided, in the list's order.
  EXPECT_EQ(windowLines[20],
            "作付窓21\t\tごぼう（平成13年春播き：ナス）、しし唐（平成13年春播き：ナス）、"
            "トマト（平成13年春播き：ナス）、なす（平成13年春播き：ナス）、"
            "馬鈴薯（平成13年春播き：ナス）");
  EXPECT_EQ(windowLines[23],
            "作付窓24\t\tごぼう（平成13年春播き：なす ）、しし唐（平成13年春播き：なす ）、"
            "トマト（平成13年春播き：なす ）、なす（平成13年春播き：なす ）、"
            "馬鈴薯（平成13年春播き：なす ）");
  for (const std::string& line : windowLines) {
    EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 2) << line;
  }
  EXPECT_NE(text.find("平成13年秋播きの作付表\n"), std::string::npos);
  EXPECT_NE(text.find("使わなかったファイル：ほかの作期（平成16年春播き）　" + other + "\n"),
            std::string::npos);
  EXPECT_NE(
      text.find("チェックしていません：\n・平成13年春播き　作付窓21「ナス」（一覧では「なす」）"),
      std::string::npos);
}

// A season file written as an editor saves it in UTF-8.
std::string utf8SeasonBytes(SeasonIndex season, const std::string& crop) {
  std::string bytes = std::to_string(season.number()) + "\r\n\"" + crop + "\"\r\n";
  for (PlotIndex p = 1; p < kPlotCount; ++p) bytes += "\"\"\r\n";
  return bytes;
}

TEST_F(PlantingSheetTest, TakesAWholeFolderAndSetsAsideWhatItDoesNotUse) {
  const std::vector<std::string> paths = files(everyRule(), 7);
  auto write = [&](const std::string& name, const std::string& bytes) {
    const std::string path = dir.file(name);
    writeBytes(path, bytes);
    return path;
  };
  const std::string memo = write("メモ.txt", "種を買う：トマト、なす\n土を耕す\n");
  const std::string sjisMemo = write("古いメモ.txt", "\x8E\xED\x82\xF0\x94\x83\x82\xA4\r\n");
  const std::string utf8Other = write("utf8.txt", utf8SeasonBytes(12, "なす"));
  const std::string empty = write("空.txt", "");
  const std::string picture = write("写真.jpg", std::string("\xFF\xD8\xFF\xE0\0\x10JFIF", 10));
  const std::string large = write("大きい.txt", std::string(kMaxSeasonFileSize + 1, 'a'));
  const std::string damagedOther = write("壊れた別の作期.txt", "12\r\n\"なす\r\n");
  const std::string copy = write("写し.txt", readBytes(paths[1]));
  const std::string other = seasonFile("other.txt", 2, {{0, "なす"}});
  const std::string gone = dir.file("消えた.txt");

  const Strings chosen{memo,         paths[0], sjisMemo, utf8Other, paths[1],
                       empty,        copy,     picture,  paths[2],  large,
                       damagedOther, other,    paths[3], gone,      dir.path().string()};
  ScriptedUiServices ui;
  PlannerState state(ui);
  const auto sheet = makePlantingSheet(state, 7, chosen);
  ASSERT_TRUE(sheet);
  EXPECT_TRUE(ui.calls().empty());
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(sheet->used[i].path, paths[i]);
  const std::pair<std::string, std::string> expected[] = {
      {memo, "作付データファイルではありません"},
      {sjisMemo, "作付データファイルではありません"},
      {utf8Other, "ほかの作期（平成16年春播き）"},
      {empty, "作付データファイルではありません"},
      {copy, "同じ内容の写し（平成12年春播き）"},
      {picture, "作付データファイルではありません"},
      {large, "作付データファイルではありません"},
      {damagedOther, "ほかの作期（平成16年春播き）"},
      {other, "ほかの作期（平成11年春播き）"},
      {gone, "読み込めませんでした"},
      {dir.path().string(), "作付データファイルではありません"},
  };
  ASSERT_EQ(sheet->unused.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(sheet->unused[i].path, expected[i].first);
    EXPECT_EQ(unusedReason(sheet->unused[i]), expected[i].second) << expected[i].first;
  }
  // The text form lists them in its header, and the sheet is the one made
  // from the four files alone.
  const std::string text = sheetText(*sheet);
  EXPECT_NE(text.find("使わなかったファイル：同じ内容の写し（平成12年春播き）　" + copy + "\n"),
            std::string::npos);
  ScriptedUiServices alone;
  PlannerState fresh(alone);
  const auto fromFour = makePlantingSheet(fresh, 7, paths);
  ASSERT_TRUE(fromFour);
  EXPECT_EQ(text.substr(text.find("作付窓1\t")),
            sheetText(*fromFour).substr(sheetText(*fromFour).find("作付窓1\t")));
}

// No file name can start a line, hold a tab or bring bytes that are not
// UTF-8 into the text form: a name made to forge a 作付窓1 line stays on its own.
TEST_F(PlantingSheetTest, TextEscapesTheFileNames) {
  Strings paths = files(everyRule(), 7);
  const struct {
    std::string name;
    std::string shown;
  } renames[] = {
      {"x\n作付窓1\tなす.txt", "x\\n作付窓1\\tなす.txt"},
      {"\x82\xB7.txt", "\\x82\\xB7.txt"},  // a Shift_JIS す
      {"a\\b.txt", "a\\\\b.txt"},
  };
  for (std::size_t i = 0; i < std::size(renames); ++i) {
    const std::string renamed = paths[i].substr(0, paths[i].rfind('/') + 1) + renames[i].name;
    std::filesystem::rename(paths[i], renamed);
    paths[i] = renamed;
  }
  ScriptedUiServices ui;
  PlannerState state(ui);
  const auto sheet = makePlantingSheet(state, 7, paths);
  ASSERT_TRUE(sheet);
  const std::string text = sheetText(*sheet);
  EXPECT_TRUE(isUtf8(text));
  int windowLines = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    const std::string line = text.substr(start, end - start);
    if (line.starts_with("作付窓")) {
      ++windowLines;
      EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 2) << line;
    }
    start = end + 1;
  }
  EXPECT_EQ(windowLines, 33);
  for (const auto& rename : renames) {
    EXPECT_NE(text.find(rename.shown + "\n"), std::string::npos) << rename.shown;
  }
}

// However many files were chosen, a refusal's box fits the screen: differing
// copies of a season name the first two, and files that could not be read
// are listed a dozen in all, then how many more.
TEST_F(PlantingSheetTest, ARefusalListsADozenFilesThenHowManyMore) {
  const std::vector<std::string> paths = files(everyRule(), 7);
  {
    Strings chosen = paths;
    for (int i = 0; i < 299; ++i) {
      chosen.push_back(seasonFile("spring" + std::to_string(i) + ".txt", 4, {{0, "なす"}}));
    }
    ScriptedUiServices ui;
    PlannerState state(ui);
    EXPECT_FALSE(makePlantingSheet(state, 7, chosen));
    const Strings calls = ui.takeCalls();
    ASSERT_EQ(calls.size(), 1u);
    int named = 0;
    for (std::size_t at = 0;
         (at = calls[0].find("・" + dir.path().string(), at)) != std::string::npos; ++at) {
      ++named;
    }
    EXPECT_EQ(named, 2) << calls[0];
  }
  const struct {
    const char* name;
    int unreadable;
    const char* more;
  } cases[] = {
      {"a dozen", 12, nullptr},
      {"one more", 13, "・ほかに1個のファイルがあります。"},
      {"three hundred", 300, "・ほかに288個のファイルがあります。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // 平成13年春播き's file is missing; the others could not be read.
    Strings chosen(paths.begin(), paths.begin() + 3);
    for (int i = 0; i < c.unreadable; ++i) chosen.push_back(dir.file("gone" + std::to_string(i)));
    ScriptedUiServices ui;
    PlannerState state(ui);
    EXPECT_FALSE(makePlantingSheet(state, 7, chosen));
    const Strings calls = ui.takeCalls();
    ASSERT_EQ(calls.size(), 1u);
    int listed = 0;
    for (std::size_t at = 0;
         (at = calls[0].find("・" + dir.path().string(), at)) != std::string::npos; ++at) {
      ++listed;
    }
    EXPECT_EQ(listed, 12) << calls[0];
    if (c.more != nullptr) {
      EXPECT_NE(calls[0].find(c.more), std::string::npos) << calls[0];
    } else {
      EXPECT_EQ(calls[0].find("ほかに"), std::string::npos) << calls[0];
    }
  }
}

TEST_F(PlantingSheetTest, RefusesWhatItCannotUse) {
  const std::vector<std::string> paths = files(everyRule(), 7);
  const std::string differs = seasonFile("again.txt", 4, {{5, "なす"}});
  const std::string broken = dir.file("broken.txt");
  writeBytes(broken, "7\r\n\"なす\r\n");
  const std::string brokenPast = dir.file("broken-past.txt");
  writeBytes(brokenPast, "5\r\n\"なす\r\n");
  const std::string utf8Past = dir.file("utf8-past.txt");
  writeBytes(utf8Past, utf8SeasonBytes(5, "なす"));
  const std::string gone = dir.file("none.txt");
  struct Case {
    const char* name;
    SeasonIndex season;
    Strings chosen;
    std::vector<std::string> inMessage;
  };
  const Case cases[] = {
      {"a season missing",
       7,
       {paths[0], paths[2], paths[3]},
       {"・平成12年春播き", "すべて選び直して"}},
      {"nothing chosen", 7, {}, {"・平成11年秋播き", "・平成13年春播き"}},
      {"a season missing, a file unreadable",
       7,
       {paths[0], gone, paths[2], paths[3]},
       {"・平成12年春播き", "読み込めなかった",
        "・" + gone + "　ファイルまたはフォルダーが見つかりません"}},
      {"two files of one season that differ",
       7,
       {paths[0], paths[1], differs, paths[2], paths[3]},
       {"「平成12年春播き」のファイルが2つあり、中身が違います。\n・" + paths[1] + "\n・" +
            differs + "\n作付窓6が空欄と「なす」で違います。",
        "作期ごとにファイルを1つだけ選び直してください"}},
      {"a damaged file of a past season",
       7,
       {paths[0], paths[1], paths[2], brokenPast, paths[3]},
       {"「" + brokenPast + "」", "作付表は作れませんでした"}},
      {"a past season saved as UTF-8",
       7,
       {paths[0], paths[1], utf8Past, paths[3]},
       {"「" + utf8Past + "」は、文字コード「UTF-8」で保存されている"}},
      {"a damaged file of the planned season itself: the plan, not to be passed over",
       7,
       {paths[0], paths[1], paths[2], paths[3], broken},
       {"「" + broken + "」", "作付表は作れませんでした"}},
      {"too early a season", 3, paths, {"「平成11年秋播き」の前の4作期"}},
      {"no season", kNoSeason, paths, {"「計画する作期」を選んでください。"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedUiServices ui;
    PlannerState state(ui);
    const bool made = makePlantingSheet(state, c.season, c.chosen).has_value();
    const Strings calls = ui.takeCalls();
    EXPECT_FALSE(made);
    ASSERT_EQ(calls.size(), 1u);
    for (const std::string& part : c.inMessage) {
      EXPECT_NE(calls[0].find(part), std::string::npos) << calls[0];
    }
  }
}

// What 連作障害チェック says of `plan` for season `planned` over `paths`: the
// tip of each mark, the verdict, and the list of names it did not compare.
struct MainWindowCheck {
  std::map<PlotIndex, std::string> marks;
  PlanVerdict verdict = PlanVerdict::NoInjury;
  Strings uncompared;
};

MainWindowCheck continuousCroppingCheck(SeasonIndex planned, const SeasonColumn& plan,
                                        const std::vector<std::string>& paths) {
  ScriptedUiServices ui;
  PlannerState state(ui);
  state.board.setSelectionIndex(SelectionId::Season, planned.number());
  for (PlotIndex p = 0; p < kPlotCount; ++p) state.board.setCrop(p, plan[slot(p)]);
  for (const std::string& path : paths) ui.answerOpenFile(path);
  checkContinuousCropping(state);
  MainWindowCheck check;
  for (PlotIndex p = 0; p < kPlotCount; ++p) {
    const Plot& plot = state.board.plot(p);
    if (plot.label.empty()) continue;
    EXPECT_EQ(plot.label, plan[slot(p)]);
    check.marks[p] = plot.labelTip;
  }
  bool verdictSeen = false;
  for (const std::string& call : ui.calls()) {
    const bool list = call.find(texts::kSpellingIntro) != std::string::npos;
    if (call.find(texts::kNoInjuryElsewhere) != std::string::npos) {
      check.verdict = PlanVerdict::NoInjuryElsewhere;
    } else if (call.find(texts::kInjuryFound) != std::string::npos) {
      check.verdict = PlanVerdict::Injury;
    } else if (call.find(texts::kNoInjury) == std::string::npos && !list) {
      continue;
    }
    verdictSeen = true;
    // The listed names: the lines that begin with ・ and name a season.
    std::size_t start = 0;
    while (start < call.size()) {
      const std::size_t end = std::min(call.find('\n', start), call.size());
      const std::string line = call.substr(start, end - start);
      if (line.starts_with("・平成")) check.uncompared.push_back(line);
      start = end + 1;
    }
  }
  EXPECT_TRUE(verdictSeen);
  return check;
}

// A plan line of the text form: 計画, 作付窓N, the planned text, the reasons.
Strings planLines(const std::string& text) {
  Strings lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    const std::string line = text.substr(start, end - start);
    if (line.starts_with("計画\t")) lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

// Plans that meet every rule of every history: each injury-prone crop, a crop
// of the list that is none, other spellings, a name the list does not have,
// and a mixed plan whose crops differ window by window.
std::vector<std::pair<std::string, SeasonColumn>> plans() {
  std::vector<std::pair<std::string, SeasonColumn>> result;
  auto everywhere = [&](const std::string& crop) {
    SeasonColumn plan;
    plan.fill(crop);
    result.emplace_back(crop, plan);
  };
  for (std::string_view crop : injuryCrops()) everywhere(std::string(crop));
  for (const char* crop : {"きぬさや", "ナス", "じゃがいも", "オクラ", "なす ", ""})
    everywhere(crop);
  SeasonColumn mixed;
  const auto crops = plantingCrops();
  for (PlotIndex p = 0; p < kPlotCount; ++p) {
    mixed[slot(p)] = std::string(crops[(slot(p) * 7) % crops.size()]);
  }
  mixed[5] = "ピーマン ";
  mixed[6] = "";
  result.emplace_back("mixed", mixed);
  return result;
}

TEST_F(PlantingSheetTest, PlanIsCheckedAsTheContinuousCroppingCheckChecksIt) {
  for (const History& history : {everyRule(), carryOver()}) {
    for (SeasonIndex planned : {SeasonIndex(7), SeasonIndex(8)}) {
      const std::vector<std::string> paths = files(history, planned);
      for (const auto& [name, plan] : plans()) {
        SCOPED_TRACE(std::string(history.name) + " for " + std::string(seasonName(planned)) +
                     ", plan " + name);
        std::vector<std::string> chosen = paths;
        const std::string planPath =
            seasonFile("plan" + std::to_string(planned.number()) + ".txt", planned, {});
        writeBytes(planPath, std::get<std::string>(formatSeasonFile(planned, plan)));
        chosen.insert(chosen.begin() + 2, planPath);
        ScriptedUiServices ui;
        PlannerState state(ui);
        const auto sheet = makePlantingSheet(state, planned, chosen);
        ASSERT_TRUE(sheet);
        ASSERT_TRUE(sheet->plan);
        EXPECT_TRUE(sheet->unused.empty());  // the plan is no unused file
        EXPECT_EQ(sheet->plan->file.path, planPath);

        const MainWindowCheck check = continuousCroppingCheck(planned, plan, paths);
        std::map<PlotIndex, std::string> onSheet;
        Strings expectedLines;
        for (const PlanWindow& window : sheet->plan->windows) {
          EXPECT_EQ(window.planned, plan[slot(window.plot)]);
          std::string tip;
          for (const SheetReason& reason : window.reasons) {
            tip += "\n" + std::string(seasonName(reason.season)) + "：" + reason.pastCrop;
          }
          if (!tip.empty()) onSheet[window.plot] = plotName(window.plot) + tip;
          if (!window.planned.empty()) {
            std::string reasons = tip.empty() ? "" : tip.substr(1);
            for (std::size_t at; (at = reasons.find('\n')) != std::string::npos;) {
              reasons.replace(at, 1, "／");
            }
            expectedLines.push_back("計画\t" + plotName(window.plot) + "\t" + window.planned +
                                    "\t" + reasons);
          }
        }
        EXPECT_EQ(onSheet, check.marks);
        EXPECT_EQ(sheet->plan->verdict, check.verdict);
        // Every name the check listed as not compared is listed at the top of
        // the sheet, the plan's as a file's rather than the screen's.
        const std::string verdict = planVerdictText(*sheet);
        for (std::string line : check.uncompared) {
          if (const auto at = line.find("（画面）"); at != std::string::npos) {
            line.erase(at, std::string_view("（画面）").size());
          }
          EXPECT_NE(verdict.find(line), std::string::npos) << line << "\n" << verdict;
        }
        const std::string text = sheetText(*sheet);
        EXPECT_EQ(planLines(text), expectedLines);
        EXPECT_NE(
            text.find("計画のファイル：" + std::string(seasonName(planned)) + "　" + planPath),
            std::string::npos);
        EXPECT_NE(text.find("計画の連作障害チェック：" + verdict.substr(0, verdict.find('\n'))),
                  std::string::npos);
      }
    }
  }
}

TEST_F(PlantingSheetTest, PlanVerdictNamesTheWindowsConcerned) {
  const std::vector<std::string> paths = files(everyRule(), 7);
  struct Case {
    const char* name;
    Crops plan;
    std::string verdict;
  };
  const Case cases[] = {
      {"injured windows, in order",
       {{3, "馬鈴薯"}, {0, "いんげん"}, {23, "ナス"}},
       "連作障害です。当該作付をやり直してください。\n障害のある作付窓：作付窓1、作付窓4\n"
       "次の野菜名は一覧の名前と書き方や呼び名が違うため、チェックしていません。\n"
       "・平成13年秋播き　作付窓24「ナス」（一覧では「なす」）\n"
       "・平成11年秋播き　作付窓22「じゃがいも」（一覧では「馬鈴薯」）\n"
       "・平成13年春播き　作付窓21「ナス」（一覧では「なす」）\n"
       "・平成13年春播き　作付窓24「なす 」（一覧では「なす」）"},
      {"clean but for the names not compared",
       {{5, "大根"}},
       "一覧の名前と書き方や呼び名が違う野菜名が3か所あり、その作付窓はチェックできていません。"
       "それ以外の作付窓には、連作障害はありません。\n"
       "・平成11年秋播き　作付窓22「じゃがいも」（一覧では「馬鈴薯」）\n"
       "・平成13年春播き　作付窓21「ナス」（一覧では「なす」）\n"
       "・平成13年春播き　作付窓24「なす 」（一覧では「なす」）"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> chosen = paths;
    chosen.push_back(seasonFile("plan.txt", 7, c.plan));
    ScriptedUiServices ui;
    PlannerState state(ui);
    const auto sheet = makePlantingSheet(state, 7, chosen);
    ASSERT_TRUE(sheet && sheet->plan);
    EXPECT_EQ(planVerdictText(*sheet), c.verdict);
  }
  // Without any other spelling, a clean plan is clean.
  std::vector<std::string> clean = files(carryOver(), 8);
  clean.push_back(seasonFile("clean.txt", 8, {{0, "ごぼう"}, {11, "大根"}, {12, "大\t根"}}));
  ScriptedUiServices ui;
  PlannerState state(ui);
  const auto sheet = makePlantingSheet(state, 8, clean);
  ASSERT_TRUE(sheet && sheet->plan);
  EXPECT_EQ(planVerdictText(*sheet), "連作障害はありません。");
  // A tab in a planned text is written as \t: the line keeps its four fields.
  EXPECT_EQ(
      planLines(sheetText(*sheet)),
      (Strings{"計画\t作付窓1\tごぼう\t", "計画\t作付窓12\t大根\t", "計画\t作付窓13\t大\\t根\t"}));
  // A copy of the plan is set aside; two plans that differ cannot both be meant.
  clean.push_back(seasonFile("copy.txt", 8, {{0, "ごぼう"}, {11, "大根"}, {12, "大\t根"}}));
  ScriptedUiServices copied;
  PlannerState withCopy(copied);
  const auto copy = makePlantingSheet(withCopy, 8, clean);
  ASSERT_TRUE(copy && copy->plan);
  ASSERT_EQ(copy->unused.size(), 1u);
  EXPECT_EQ(copy->unused[0].why, UnusedFile::Why::Copy);
  clean.push_back(seasonFile("clean2.txt", 8, {}));
  ScriptedUiServices twice;
  PlannerState again(twice);
  EXPECT_FALSE(makePlantingSheet(again, 8, clean));
  ASSERT_EQ(twice.calls().size(), 1u);
  EXPECT_NE(twice.calls()[0].find("「平成14年春播き」のファイルが2つあり、中身が違います"),
            std::string::npos)
      << twice.calls()[0];
  // Without a plan file the sheet is as before.
  ScriptedUiServices none;
  PlannerState plain(none);
  const auto withoutPlan = makePlantingSheet(plain, 8, files(carryOver(), 8));
  ASSERT_TRUE(withoutPlan);
  EXPECT_FALSE(withoutPlan->plan);
  EXPECT_TRUE(planLines(sheetText(*withoutPlan)).empty());
  EXPECT_EQ(planVerdictText(*withoutPlan), "");
}

TEST_F(PlantingSheetTest, MadeAgainFromItsFilesAsTheyAreNow) {
  const std::vector<std::string> paths = files(everyRule(), 7);
  const std::string planPath = seasonFile("plan.txt", 7, {{5, "大根"}});
  std::vector<std::string> chosen = paths;
  chosen.push_back(planPath);
  ScriptedUiServices ui;
  PlannerState state(ui);
  const auto first = makePlantingSheet(state, 7, chosen);
  ASSERT_TRUE(first && first->plan);
  const std::string added = seasonFile("new plan.txt", 7, {{1, "えんどう"}});
  const std::string other = seasonFile("other.txt", 12, {{1, "えんどう"}});
  const std::string notSeason = dir.file("notes.txt");
  writeBytes(notSeason, "畑のメモ\n");
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> write;  // path, bytes
    Strings added;
    std::optional<std::string> planFile;  // with a sheet: its plan's file
    std::vector<PlotIndex> injured;       // and the plan's injured windows
    std::vector<std::string> inProblem;   // without one: what the problem says
  };
  const std::string damaged = "7\r\n\"なす\r\n";
  const Case cases[] = {
      {"nothing changed", {}, {}, planPath, {}, {}},
      {"the plan saved again with an injured crop",
       {{planPath, std::get<std::string>(formatSeasonFile(7, column({{0, "いんげん"}})))}},
       {},
       planPath,
       {0},
       {}},
      {"the plan damaged",
       {{planPath, damaged}},
       {},
       {},
       {},
       {"「" + planPath + "」", "作付表は前に作ったときのままです"}},
      {"the plan gone",
       {{planPath, ""}},
       {},
       {},
       {},
       {"「" + planPath + "」は計画として読めなくなりました（作付データファイルではありません）"}},
      {"the plan now of another season",
       {{planPath, std::get<std::string>(formatSeasonFile(8, {}))}},
       {},
       {},
       {},
       {"「" + planPath +
        "」には「平成14年春播き」のデータが入っています（前は「平成13年秋播き」"}},
      {"a past season's file now of another season",
       {{paths[1], std::get<std::string>(formatSeasonFile(12, {}))}},
       {},
       {},
       {},
       {"「" + paths[1] + "」には「平成16年春播き」のデータ"}},
      {"a new file of the planned season beside them",
       {},
       {added, other, notSeason},
       added,
       {1},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string planBefore = test::readBytes(planPath);
    const std::string pastBefore = test::readBytes(paths[1]);
    for (const auto& [path, bytes] : c.write) writeBytes(path, bytes);
    const SheetRemake remade = remakePlantingSheet(*first, c.added);
    if (c.planFile) {
      ASSERT_TRUE(remade.sheet) << remade.problem;
      EXPECT_EQ(remade.problem, "");
      ASSERT_TRUE(remade.sheet->plan);
      EXPECT_EQ(remade.sheet->plan->file.path, *c.planFile);
      EXPECT_TRUE(remade.sheet->unused.empty());  // the old plan and other new files left out
      std::vector<PlotIndex> injured;
      for (const PlanWindow& window : remade.sheet->plan->windows) {
        if (!window.reasons.empty()) injured.push_back(window.plot);
      }
      EXPECT_EQ(injured, c.injured);
    } else {
      EXPECT_FALSE(remade.sheet);
      for (const std::string& part : c.inProblem) {
        EXPECT_NE(remade.problem.find(part), std::string::npos) << remade.problem;
      }
    }
    writeBytes(planPath, planBefore);
    writeBytes(paths[1], pastBefore);
  }
  // Mended, the files make the sheet again; nobody was asked anything.
  EXPECT_TRUE(remakePlantingSheet(*first, {}).sheet);
  EXPECT_TRUE(ui.calls().empty());

  // Stopped before any file or part of the way (the window closing): neither
  // a sheet nor a problem, whether new files came or not.
  for (const Strings& newFiles : {Strings{}, Strings{added, other, notSeason}}) {
    for (const std::size_t stopAt : {std::size_t{0}, std::size_t{2}}) {
      const SheetRemake stopped = remakePlantingSheet(
          *first, newFiles, [&](std::size_t read, std::size_t) { return read < stopAt; });
      EXPECT_FALSE(stopped.sheet) << stopAt;
      EXPECT_EQ(stopped.problem, "") << stopAt;
    }
  }
}

}  // namespace
}  // namespace unenowa
