// The planting sheet against the obstacle-bed check run for each of the 18
// vegetables over the same files, its refusals, and its text form.
#include "checks/planting_sheet.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "board/season_messages.h"
#include "checks/check_sequence.h"
#include "domain/crops.h"
#include "domain/texts.h"
#include "tests/support/scripted_ui_services.h"
#include "tests/support/season_bytes.h"
#include "tests/support/temp_dir.h"

namespace unenowa {
namespace {

using test::column;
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
  state.board.setSelectionIndex(SelectionId::Season, planned);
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
    if (call.find(texts::kNoInjuryAmongCompared) != std::string::npos) {
      check.verdict = PlanVerdict::NoInjuryAmongCompared;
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
    for (SeasonIndex planned : {7, 8}) {
      const std::vector<std::string> paths = files(history, planned);
      for (const auto& [name, plan] : plans()) {
        SCOPED_TRACE(std::string(history.name) + " for " + std::string(seasonName(planned)) +
                     ", plan " + name);
        std::vector<std::string> chosen = paths;
        const std::string planPath =
            seasonFile("plan" + std::to_string(planned) + ".txt", planned, {});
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
      {"clean only among the names compared",
       {{5, "大根"}},
       "チェックできた野菜名の範囲では、連作障害はありません。\nただし、"
       "次の野菜名は一覧の名前と書き方や呼び名が違うため、チェックしていません。\n"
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
  clean.push_back(seasonFile("clean.txt", 8, {{0, "ごぼう"}, {11, "大根"}}));
  ScriptedUiServices ui;
  PlannerState state(ui);
  const auto sheet = makePlantingSheet(state, 8, clean);
  ASSERT_TRUE(sheet && sheet->plan);
  EXPECT_EQ(planVerdictText(*sheet), "連作障害はありません。");
  EXPECT_EQ(planLines(sheetText(*sheet)),
            (Strings{"計画\t作付窓1\tごぼう\t", "計画\t作付窓12\t大根\t"}));
  // Two plans: which one was meant cannot be told.
  clean.push_back(seasonFile("clean2.txt", 8, {}));
  ScriptedUiServices twice;
  PlannerState again(twice);
  EXPECT_FALSE(makePlantingSheet(again, 8, clean));
  ASSERT_EQ(twice.calls().size(), 1u);
  EXPECT_NE(twice.calls()[0].find("「平成14年春播き」のファイルが2つ以上"), std::string::npos);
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
