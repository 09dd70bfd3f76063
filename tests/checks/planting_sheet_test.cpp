// The planting sheet against the obstacle-bed check run for each of the 18
// vegetables over the same files, its refusals, and its text form.
#include "checks/planting_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <vector>

#include "board/season_messages.h"
#include "checks/check_sequence.h"
#include "domain/crops.h"
#include "domain/utf8.h"
#include "tests/support/scripted_ui_services.h"
#include "tests/support/season_bytes.h"
#include "tests/support/temp_dir.h"

namespace unenowa {
namespace {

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

class PlantingSheetTest : public ::testing::Test {
 protected:
  std::string seasonFile(const std::string& name, SeasonIndex season,
                         const std::vector<std::pair<PlotIndex, std::string>>& crops) {
    SeasonColumn column;
    for (const auto& [p, crop] : crops) column[static_cast<std::size_t>(p)] = crop;
    auto formatted = formatSeasonFile(season, column);
    const std::string path = dir.file(name);
    writeBytes(path, std::get<std::string>(formatted));
    return path;
  }
  // The four files of `history` for the seasons before `planned`, oldest
  // first, named after nothing in particular: only their first lines count.
  std::vector<std::string> files(const History& history, SeasonIndex planned) {
    std::vector<std::string> paths;
    for (std::size_t i = 0; i < 4; ++i) {
      paths.push_back(
          seasonFile("file" + std::to_string(planned) + "_" + std::to_string(i) + ".txt",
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
  state.board.setSelectionIndex(SelectionId::Season, planned);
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

TEST_F(PlantingSheetTest, ForbidsExactlyWhatTheObstacleBedCheckMarks) {
  for (const History& history : {everyRule(), carryOver()}) {
    for (SeasonIndex planned : {7, 8}) {
      SCOPED_TRACE(std::string(history.name) + " for " + std::string(seasonName(planned)));
      const std::vector<std::string> paths = files(history, planned);
      ScriptedUiServices ui;
      PlannerState state(ui);
      const auto sheet = makePlantingSheet(state, planned, paths);
      ASSERT_TRUE(sheet);
      EXPECT_TRUE(ui.calls().empty());
      for (std::size_t v = 0; v < injuryCrops().size(); ++v) {
        const std::string_view crop = injuryCrops()[v];
        SCOPED_TRACE(std::string(crop));
        std::map<PlotIndex, std::string> onSheet;
        for (const SheetRow& window : sheet->rows) {
          const bool allowed =
              std::find(window.allowed.begin(), window.allowed.end(), crop) != window.allowed.end();
          std::string tip;
          for (const ForbiddenCrop& forbidden : window.forbidden) {
            if (forbidden.crop != crop) continue;
            for (const SheetReason& reason : forbidden.reasons) {
              if (!tip.empty()) tip += '\n';
              tip += std::string(seasonName(reason.season)) + "：" + reason.pastCrop;
            }
          }
          EXPECT_NE(allowed, !tip.empty()) << window.plot;
          // A mark's tip names its planting window first.
          if (!tip.empty()) onSheet[window.plot] = plotName(window.plot) + "\n" + tip;
        }
        EXPECT_EQ(onSheet, obstacleBeds(planned, static_cast<int>(v), paths));
      }
    }
  }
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
  EXPECT_EQ(sheet->rows[20].otherSpellings[0].season, 6);
  ASSERT_EQ(sheet->rows[21].otherSpellings.size(), 1u);
  EXPECT_EQ(sheet->rows[21].otherSpellings[0].listName, "馬鈴薯");
  EXPECT_TRUE(sheet->rows[22].otherSpellings.empty());
  EXPECT_TRUE(sheet->rows[22].forbidden.empty());
  EXPECT_EQ(sheet->used[0].path, paths[0]);
  EXPECT_EQ(sheet->used[3].season, 6);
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
  EXPECT_EQ(sheet->unused[0].season, 12);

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
    EXPECT_TRUE(windowLines[static_cast<std::size_t>(p)].starts_with("作付窓" +
                                                                     std::to_string(p + 1) + "\t"))
        << windowLines[static_cast<std::size_t>(p)];
  }
  // ごぼう grew in the oldest season: the mutual group, each with its reason.
  EXPECT_EQ(windowLines[3],
            "作付窓4\tごぼう（平成11年秋播き：ごぼう）、しし唐（平成11年秋播き：ごぼう）、"
            "トマト（平成11年秋播き：ごぼう）、なす（平成11年秋播き：ごぼう）、"
            "馬鈴薯（平成11年秋播き：ごぼう）");
  EXPECT_EQ(windowLines[0], "作付窓1\tいんげん（平成11年秋播き：いんげん）");
  EXPECT_EQ(windowLines[22], "作付窓23\t");
  EXPECT_NE(text.find("平成13年秋播きの作付表\n"), std::string::npos);
  EXPECT_NE(text.find("使わなかったファイル（ほかの作期）：平成16年春播き　" + other),
            std::string::npos);
  EXPECT_NE(text.find("・平成13年春播き　作付窓21「ナス」（一覧では「なす」）"), std::string::npos);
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
      EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 1) << line;
    }
    start = end + 1;
  }
  EXPECT_EQ(windowLines, 33);
  for (const auto& rename : renames) {
    EXPECT_NE(text.find(rename.shown + "\n"), std::string::npos) << rename.shown;
  }
}

// However many files of a past season were chosen, the refusal lists a dozen
// in all, then how many more: the box fits the screen.
TEST_F(PlantingSheetTest, ADoubledSeasonListsADozenFilesThenHowManyMore) {
  const std::vector<std::string> paths = files(everyRule(), 7);
  const struct {
    const char* name;
    int copies;        // more files of 平成12年春播き beside its own
    int copiesOfNext;  // more files of 平成12年秋播き beside its own
    int listed;
    std::vector<std::string> more;
  } cases[] = {
      {"a dozen in all", 11, 0, 12, {}},
      {"one more", 12, 0, 12, {"・ほかに1個のファイルがあります。"}},
      {"three hundred", 299, 0, 12, {"・ほかに288個のファイルがあります。"}},
      {"two seasons share the dozen", 11, 4, 12, {"・ほかに5個のファイルがあります。"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Strings chosen = paths;
    for (int i = 0; i < c.copies; ++i) {
      chosen.push_back(seasonFile("spring" + std::to_string(i) + ".txt", 4, {}));
    }
    for (int i = 0; i < c.copiesOfNext; ++i) {
      chosen.push_back(seasonFile("autumn" + std::to_string(i) + ".txt", 5, {}));
    }
    ScriptedUiServices ui;
    PlannerState state(ui);
    EXPECT_FALSE(makePlantingSheet(state, 7, chosen));
    const Strings calls = ui.takeCalls();
    ASSERT_EQ(calls.size(), 1u);
    int files = 0;
    for (std::size_t at = 0;
         (at = calls[0].find("・" + dir.path().string(), at)) != std::string::npos; ++at) {
      ++files;
    }
    EXPECT_EQ(files, c.listed) << calls[0];
    for (const std::string& line : c.more) EXPECT_NE(calls[0].find(line), std::string::npos);
    if (c.more.empty()) {
      EXPECT_EQ(calls[0].find("ほかに"), std::string::npos) << calls[0];
    }
  }
}

TEST_F(PlantingSheetTest, RefusesWhatItCannotUse) {
  const std::vector<std::string> paths = files(everyRule(), 7);
  const std::string again = seasonFile("again.txt", 4, {});
  const std::string broken = dir.file("broken.txt");
  writeBytes(broken, "7\r\n\"なす\r\n");
  struct Case {
    const char* name;
    SeasonIndex season;
    Strings chosen;
    std::vector<std::string> inMessage;
  };
  const Case cases[] = {
      {"a season missing", 7, {paths[0], paths[2], paths[3]}, {"・平成12年春播き"}},
      {"nothing chosen", 7, {}, {"・平成11年秋播き", "・平成13年春播き"}},
      {"two files of one season",
       7,
       {paths[0], paths[1], again, paths[2], paths[3]},
       {"「平成12年春播き」のファイルが2つ以上", "・" + paths[1], "・" + again}},
      {"a file the reader refuses",
       7,
       {paths[0], broken},
       {"「" + broken + "」", "作付表は作れませんでした"}},
      {"a file that is not there", 7, {paths[0], dir.file("none.txt")}, {dir.file("none.txt")}},
      {"too early a season", 3, paths, {"「平成11年秋播き」の前の4作期"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedUiServices ui;
    PlannerState state(ui);
    EXPECT_FALSE(makePlantingSheet(state, c.season, c.chosen));
    const Strings calls = ui.takeCalls();
    ASSERT_EQ(calls.size(), 1u);
    for (const std::string& part : c.inMessage) {
      EXPECT_NE(calls[0].find(part), std::string::npos) << calls[0];
    }
    // Nothing was taken into the tables.
    for (SeasonIndex m = 0; m < kSeasonCount; ++m) EXPECT_EQ(state.tables.kakodata(0, m), "");
  }
}

TEST(PlantingSheetNames, BedsAndSeasons) {
  EXPECT_EQ(bedName(0), "上から1番目の横の畝");
  EXPECT_EQ(bedName(17), "上から6番目の横の畝");
  EXPECT_EQ(bedName(18), "左から1番目の縦の畝");
  EXPECT_EQ(bedName(32), "左から5番目の縦の畝");
  EXPECT_EQ(seasonByName("平成13年秋播き"), 7);
  EXPECT_EQ(seasonByName("平成13年秋"), kNoSeason);
}

}  // namespace
}  // namespace unenowa
