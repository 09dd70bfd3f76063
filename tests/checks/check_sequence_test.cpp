// The two check commands end to end: real season files in a temporary folder,
// the gardener's answers scripted, every message checked in order.
#include "checks/check_sequence.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "board/load_save.h"
#include "domain/texts.h"
#include "tests/support/scripted_ui_services.h"
#include "tests/support/season_bytes.h"
#include "tests/support/temp_dir.h"

namespace unenowa {
namespace {

using test::ScriptedUiServices;
using test::seasonBytes;
using test::TempDir;
using test::writeBytes;
using Strings = std::vector<std::string>;

const std::string kInjuryVerdict =
    "message[error] 障害メッセージ: 連作障害です。当該作付をやり直してください。";

class CheckSequence : public ::testing::Test {
 protected:
  // Writes the file of one season, named after it as the gardener would.
  std::string seasonFile(SeasonIndex season,
                         std::initializer_list<std::pair<PlotIndex, std::string>> crops) {
    std::string path = dir.file(std::string(seasonName(season)) + ".txt");
    writeBytes(path, seasonBytes(season, crops));
    return path;
  }
  void plan(SeasonIndex season, std::initializer_list<std::pair<PlotIndex, std::string>> crops) {
    state.board.setSelectionIndex(SelectionId::Season, season.number());
    for (const auto& [p, crop] : crops) state.board.setCrop(p, crop);
  }
  std::map<PlotIndex, std::string> marks() const {
    std::map<PlotIndex, std::string> result;
    for (PlotIndex p = 0; p < kPlotCount; ++p) {
      const Plot& plot = state.board.plot(p);
      if (!plot.label.empty()) {
        EXPECT_EQ(plot.labelColour, kRed) << p;
        result[p] = plot.label;
      }
    }
    return result;
  }
  static std::string prompt(const char* title, bool first, SeasonIndex season) {
    return std::string("message[information] ") + title + ": " + (first ? "「" : "引続き「") +
           std::string(seasonName(season)) + "」のデータを読み込んでください。";
  }
  static std::string open(const std::string& path) {
    return "open テキストファイルを開く -> " + path;
  }

  TempDir dir;
  ScriptedUiServices ui;
  PlannerState state{ui};
};

TEST_F(CheckSequence, TypicalRequestForAnAutumnPlan) {
  plan(7, {{0, "なす"},
           {1, "トマト"},
           {2, "きゅうり"},
           {3, "大根"},
           {4, "なす"},
           {5, "ピーマン"},
           {6, "馬鈴薯"},
           {7, "オクラ"}});
  const std::string s3 = seasonFile(3, {{0, "ごぼう"}, {7, "オクラ"}});
  const std::string s4 = seasonFile(4, {{2, "きゅうり"}, {3, "大根"}});
  const std::string s5 = seasonFile(5, {{5, "なす"}});
  // The spring of the same year: トマト may still stand under なす (left
  // alone), なす under 馬鈴薯 injures it.
  const std::string s6 = seasonFile(6, {{4, "トマト"}, {6, "なす"}});
  for (const auto& path : {s3, s4, s5, s6}) ui.answerOpenFile(path);
  state.board.setLabel(20, "a month text");

  checkContinuousCropping(state);

  EXPECT_EQ(ui.takeCalls(),
            (Strings{prompt("障害チェック", true, 3), open(s3), prompt("障害チェック", false, 4),
                     open(s4), prompt("障害チェック", false, 5), open(s5),
                     prompt("障害チェック", false, 6), open(s6), kInjuryVerdict}));
  EXPECT_EQ(marks(),
            (std::map<PlotIndex, std::string>{{0, "なす"}, {2, "きゅうり"}, {6, "馬鈴薯"}}));
  for (PlotIndex p : {0, 1, 2, 4, 5, 6}) EXPECT_EQ(state.board.plot(p).cropColour, kBlue) << p;
  for (PlotIndex p : {3, 7, 8}) EXPECT_EQ(state.board.plot(p).cropColour, kBlack) << p;

  // The gardener changes the red plots, checks again and saves the plan.
  state.board.setCrop(0, "大根");
  state.board.setCrop(2, "人参");
  state.board.setCrop(6, "白菜");
  for (const auto& path : {s3, s4, s5, s6}) ui.answerOpenFile(path);
  checkContinuousCropping(state);
  Strings calls = ui.takeCalls();
  EXPECT_EQ(calls.back(), "message[information] チェック結果: 連作障害はありません。");
  EXPECT_TRUE(marks().empty());
  std::string s7 = dir.file("平成13年秋播き.txt");
  ui.answerSaveFile(s7);
  saveSeason(state);
  EXPECT_EQ(test::readBytes(s7).substr(0, 3), "7\r\n");
}

TEST_F(CheckSequence, ObstacleBedsForAChosenVegetable) {
  plan(8, {{0, "大根"}});
  state.board.setSelectionIndex(SelectionId::Vegetable, 11);  // なす
  const std::string s4 = seasonFile(4, {{1, "ごぼう"}, {2, "ピーマン"}});
  const std::string s5 = seasonFile(5, {{3, "なす"}});
  const std::string s6 = seasonFile(6, {});
  // The most recent season counts like the others: no carry-over here.
  const std::string s7 = seasonFile(7, {{4, "トマト"}, {1, "しし唐"}});
  for (const auto& path : {s4, s5, s6, s7}) ui.answerOpenFile(path);

  checkObstacleBeds(state);

  EXPECT_EQ(
      ui.takeCalls(),
      (Strings{prompt("畝チェック", true, 4), open(s4), prompt("畝チェック", false, 5), open(s5),
               prompt("畝チェック", false, 6), open(s6), prompt("畝チェック", false, 7), open(s7),
               "beep", "message[error] 障害メッセージ: 赤字のところが障害畝です。"}));
  EXPECT_EQ(marks(), (std::map<PlotIndex, std::string>{{1, "なす"}, {3, "なす"}, {4, "なす"}}));
  EXPECT_EQ(state.board.plot(0).cropColour, kBlack);  // this check colours nothing
}

TEST_F(CheckSequence, CleanSeasonFourAsksForTheFirstFourSeasons) {
  plan(4, {{0, "なす"}});
  state.board.setSelectionIndex(SelectionId::Vegetable, 0);  // いんげん
  Strings paths;
  for (SeasonIndex k : pastSeasons(4)) paths.push_back(seasonFile(k, {}));
  for (const auto& path : paths) ui.answerOpenFile(path);
  checkObstacleBeds(state);
  EXPECT_EQ(ui.takeCalls(),
            (Strings{prompt("畝チェック", true, 0), open(paths[0]), prompt("畝チェック", false, 1),
                     open(paths[1]), prompt("畝チェック", false, 2), open(paths[2]),
                     prompt("畝チェック", false, 3), open(paths[3]),
                     "message[information] チェック結果: 障害畝はありません。"}));
}

TEST_F(CheckSequence, CancelAtTheThirdPromptKeepsTheMarksWithoutVerdict) {
  plan(9, {{0, "なす"}, {1, "白菜"}, {2, "西瓜"}});
  const std::string s5 = seasonFile(5, {{0, "トマト"}});
  const std::string s6 = seasonFile(6, {{1, "白菜"}});
  ui.answerOpenFile(s5);
  ui.answerOpenFile(s6);
  ui.answerOpenFile("");
  checkContinuousCropping(state);
  EXPECT_EQ(ui.takeCalls(),
            (Strings{prompt("障害チェック", true, 5), open(s5), prompt("障害チェック", false, 6),
                     open(s6), prompt("障害チェック", false, 7), open("")}));
  EXPECT_EQ(marks(), (std::map<PlotIndex, std::string>{{0, "なす"}, {1, "白菜"}}));
}

TEST_F(CheckSequence, InjuryInTheOldestSeasonOnlyStillGivesTheErrorVerdict) {
  plan(12, {{17, "里芋"}});
  const std::string s8 = seasonFile(8, {{17, "里芋"}});
  const std::string s9 = seasonFile(9, {});
  const std::string s10 = seasonFile(10, {});
  const std::string s11 = seasonFile(11, {});
  for (const auto& path : {s8, s9, s10, s11}) ui.answerOpenFile(path);
  checkContinuousCropping(state);
  EXPECT_EQ(ui.takeCalls().back(), kInjuryVerdict);
  EXPECT_EQ(marks(), (std::map<PlotIndex, std::string>{{17, "里芋"}}));
}

// The typical autumn request with the file of another season picked at one
// of the four prompts: that file is not used, the gardener is told which
// season it holds, and the dialog opens again for the right one.
class WrongSeasonPicked : public CheckSequence, public ::testing::WithParamInterface<int> {};

TEST_P(WrongSeasonPicked, IsRefusedAndTheSameDialogOpensAgain) {
  const int step = GetParam();
  plan(7, {{0, "トマト"}, {1, "なす"}});
  std::map<SeasonIndex, std::string> files;
  const std::array<SeasonIndex, 4> past = pastSeasons(7);
  for (SeasonIndex k : past) files[k] = seasonFile(k, {});
  files[4] = seasonFile(4, {{0, "トマト"}});  // the one injury: トマト after トマト
  files[2] = seasonFile(2, {{1, "トマト"}});  // would injure なす, if it were used
  const SeasonIndex asked = past[static_cast<std::size_t>(step)];
  // The file beside the right one in the dialog; for the last, an older one.
  const SeasonIndex picked = asked == 6 ? 2 : past[static_cast<std::size_t>(step) + 1];
  for (SeasonIndex k : past) {
    if (k == asked) ui.answerOpenFile(files[picked]);
    ui.answerOpenFile(files[k]);
  }

  checkContinuousCropping(state);

  Strings expected;
  for (SeasonIndex k : past) {
    expected.push_back(prompt("障害チェック", k == 3, k));
    if (k == asked) {
      expected.push_back(open(files[picked]));
      expected.push_back("message[exclamation] 障害チェック: 選んだファイルには「" +
                         std::string(seasonName(picked)) +
                         "」のデータが入っているため、使いませんでした。\n「" +
                         std::string(seasonName(asked)) + "」のデータを選んでください。");
    }
    expected.push_back(open(files[k]));
  }
  expected.push_back(kInjuryVerdict);
  EXPECT_EQ(ui.takeCalls(), expected);
  EXPECT_EQ(marks(), (std::map<PlotIndex, std::string>{{0, "トマト"}}));
  EXPECT_EQ(state.board.plot(0).labelTip, "作付窓1\n平成12年春播き：トマト");
}

INSTANTIATE_TEST_SUITE_P(AtEachPrompt, WrongSeasonPicked, ::testing::Range(0, 4),
                         [](const ::testing::TestParamInfo<int>& row) {
                           return "Prompt" + std::to_string(row.param + 1);
                         });

TEST_F(CheckSequence, CancelAfterAWrongSeasonEndsTheCheckWithTheEarlierMarks) {
  plan(8, {{0, "なす"}});
  state.board.setSelectionIndex(SelectionId::Vegetable, 11);  // なす
  const std::string s4 = seasonFile(4, {{2, "トマト"}});
  const std::string s6 = seasonFile(6, {{0, "なす"}});
  ui.answerOpenFile(s4);
  ui.answerOpenFile(s6);
  ui.answerOpenFile("");

  checkObstacleBeds(state);

  EXPECT_EQ(
      ui.takeCalls(),
      (Strings{prompt("畝チェック", true, 4), open(s4), prompt("畝チェック", false, 5), open(s6),
               "message[exclamation] 畝チェック: 選んだファイルには「平成13年春播き」のデータが"
               "入っているため、使いませんでした。\n"
               "「平成12年秋播き」のデータを選んでください。",
               open("")}));
  EXPECT_EQ(marks(), (std::map<PlotIndex, std::string>{{2, "なす"}}));
  EXPECT_EQ(state.board.plot(2).labelTip, "作付窓3\n平成12年春播き：トマト");
}

// Marks name their planting window, then every past season that made them
// red, once each.
TEST_F(CheckSequence, EachMarkSaysWhichSeasonsAndCropsMadeItRed) {
  plan(7, {{0, "なす"}, {1, "白菜"}});
  const std::string s3 = seasonFile(3, {{0, "トマト"}, {1, "白菜"}});
  const std::string s4 = seasonFile(4, {});
  const std::string s5 = seasonFile(5, {{0, "馬鈴薯"}});
  const std::string s6 = seasonFile(6, {{0, "なす"}});  // may still stand: not counted
  for (const auto& path : {s3, s4, s5, s6}) ui.answerOpenFile(path);
  checkContinuousCropping(state);
  EXPECT_EQ(state.board.plot(0).labelTip,
            "作付窓1\n平成11年秋播き：トマト\n平成12年秋播き：馬鈴薯");
  EXPECT_EQ(state.board.plot(1).labelTip, "作付窓2\n平成11年秋播き：白菜");
  EXPECT_EQ(state.board.plot(2).labelTip, "");
}

const std::string kUncomparedIntro = std::string(texts::kSpellingIntro) + "\n";
const std::string kScreenAdvice(texts::kSpellingAdviceScreen);
const std::string kFilesAdvice(texts::kSpellingAdviceFiles);

// Without a mark, a check that met texts it could not compare does not say
// "clean" alone: one box, a warning with the verdict's title, leads with how
// many planting windows went unchecked, then says the others are clean and
// lists them with the advice for the screen and for the files; texts that
// look like no listed crop are not listed.
TEST_F(CheckSequence, NoCleanVerdictAloneOverOtherSpellings) {
  plan(7, {{0, "ナス"}, {4, "トマト "}, {5, "オクラ"}});
  const std::string s3 = seasonFile(3, {{0, "なす"}, {2, "じゃがいも"}});
  const std::string s4 = seasonFile(4, {{4, "ﾄﾏﾄ"}});
  const std::string s5 = seasonFile(5, {{5, "オクラ"}});
  const std::string s6 = seasonFile(6, {});
  for (const auto& path : {s3, s4, s5, s6}) ui.answerOpenFile(path);
  checkContinuousCropping(state);
  Strings calls = ui.takeCalls();
  ASSERT_EQ(calls.size(), 9u);
  EXPECT_EQ(calls[8],
            "message[exclamation] チェック結果: "
            "一覧の名前と書き方や呼び名が違う野菜名が4か所あり、"
            "その作付窓はチェックできていません。"
            "それ以外の作付窓には、連作障害はありません。\n\n"
            "・平成13年秋播き（画面）　作付窓1「ナス」（一覧では「なす」）\n"
            "・平成13年秋播き（画面）　作付窓5「トマト 」（一覧では「トマト」）\n"
            "・平成11年秋播き　作付窓3「じゃがいも」（一覧では「馬鈴薯」）\n"
            "・平成12年春播き　作付窓5「ﾄﾏﾄ」（一覧では「トマト」）\n\n" +
                kScreenAdvice + "\n" + kFilesAdvice);
  EXPECT_TRUE(marks().empty());
}

// The gardener's case: 馬鈴薯 planned where じゃがいも grew last spring, in
// both checks. Marks found elsewhere keep the error verdict, and the list
// follows it as a box of its own; nothing is marked for a look-alike.
struct UncomparedCase {
  const char* name;
  bool beds;     // 障害畝のチェック with 馬鈴薯 chosen, else 連作障害チェック
  bool injured;  // a real injury in plot 10 as well
  Strings verdict;
};
void PrintTo(const UncomparedCase& c, std::ostream* out) { *out << c.name; }

class UncomparedNames : public CheckSequence,
                        public ::testing::WithParamInterface<UncomparedCase> {};

TEST_P(UncomparedNames, GiveOneHonestVerdict) {
  const UncomparedCase& c = GetParam();
  plan(7, {{0, "馬鈴薯"}, {10, "白菜"}});
  if (c.beds) state.board.setSelectionIndex(SelectionId::Vegetable, 13);  // 馬鈴薯
  const std::string s3 = seasonFile(3, {});
  const std::string s4 = seasonFile(4, {});
  const std::string s5 =
      c.injured ? seasonFile(5, {{10, c.beds ? "なす" : "白菜"}}) : seasonFile(5, {});
  const std::string s6 = seasonFile(6, {{0, "じゃがいも"}});
  for (const auto& path : {s3, s4, s5, s6}) ui.answerOpenFile(path);
  if (c.beds) {
    checkObstacleBeds(state);
  } else {
    checkContinuousCropping(state);
  }
  Strings calls = ui.takeCalls();
  ASSERT_GE(calls.size(), 8u);
  EXPECT_EQ(Strings(calls.begin() + 8, calls.end()), c.verdict);
  EXPECT_EQ(marks(), c.injured
                         ? (std::map<PlotIndex, std::string>{{10, c.beds ? "馬鈴薯" : "白菜"}})
                         : (std::map<PlotIndex, std::string>{}));
}

const std::string kPotatoLine =
    "・平成13年春播き　作付窓1「じゃがいも」（一覧では「馬鈴薯」）\n\n" + kFilesAdvice;
const std::string kOneUnchecked =
    "一覧の名前と書き方や呼び名が違う野菜名が1か所あり、その作付窓はチェックできていません。";

const UncomparedCase kUncomparedCases[] = {
    {"CheckClean",
     false,
     false,
     {"message[exclamation] チェック結果: " + kOneUnchecked +
      "それ以外の作付窓には、連作障害はありません。\n\n" + kPotatoLine}},
    {"CheckInjured",
     false,
     true,
     {kInjuryVerdict, "message[information] 野菜名の確認: " + kUncomparedIntro + kPotatoLine}},
    {"BedsClean",
     true,
     false,
     {"message[exclamation] チェック結果: " + kOneUnchecked +
      "それ以外の作付窓には、障害畝はありません。\n\n" + kPotatoLine}},
    {"BedsInjured",
     true,
     true,
     {"beep", "message[error] 障害メッセージ: 赤字のところが障害畝です。",
      "message[information] 野菜名の確認: " + kUncomparedIntro + kPotatoLine}},
};

INSTANTIATE_TEST_SUITE_P(Verdicts, UncomparedNames, ::testing::ValuesIn(kUncomparedCases),
                         [](const auto& row) { return std::string(row.param.name); });

// A box stays readable: twelve lines, then how many more there are.
TEST_F(CheckSequence, ManyOtherSpellingsAreCountedAfterTwelve) {
  state.board.setSelectionIndex(SelectionId::Season, 7);
  for (PlotIndex p = 0; p < 14; ++p) state.board.setCrop(p, "ナス");
  for (SeasonIndex k : pastSeasons(7)) ui.answerOpenFile(seasonFile(k, {}));
  checkContinuousCropping(state);
  const std::string box = ui.takeCalls().back();
  EXPECT_NE(box.find("作付窓12「ナス」"), std::string::npos) << box;
  EXPECT_EQ(box.find("作付窓13「ナス」"), std::string::npos) << box;
  EXPECT_NE(box.find("\nほかに2か所あります。\n"), std::string::npos) << box;
}

// The obstacle-bed check lists a past text only where its listed crop would
// forbid the chosen vegetable; when none would, its verdict is the plain one.
struct BedsListCase {
  const char* name;
  const char* past;  // in plot 3 of the last past season
  Strings verdict;
};
void PrintTo(const BedsListCase& c, std::ostream* out) { *out << c.name; }

class BedsListedTexts : public CheckSequence, public ::testing::WithParamInterface<BedsListCase> {};

TEST_P(BedsListedTexts, AreOnlyThoseThatCouldForbidTheVegetable) {
  plan(8, {});
  state.board.setSelectionIndex(SelectionId::Vegetable, 11);  // なす
  for (SeasonIndex k : {SeasonIndex(4), SeasonIndex(5), SeasonIndex(6)}) {
    ui.answerOpenFile(seasonFile(k, {}));
  }
  ui.answerOpenFile(seasonFile(7, {{3, GetParam().past}}));
  checkObstacleBeds(state);
  const Strings calls = ui.takeCalls();
  ASSERT_EQ(calls.size(), 9u);
  EXPECT_EQ(Strings(calls.begin() + 8, calls.end()), GetParam().verdict);
}

const BedsListCase kBedsListCases[] = {
    {"SameCrop",
     "ナス",
     {"message[exclamation] チェック結果: " + kOneUnchecked +
      "それ以外の作付窓には、障害畝はありません。\n\n"
      "・平成13年秋播き　作付窓4「ナス」（一覧では「なす」）\n\n" +
      kFilesAdvice}},
    {"SameGroup",
     "ﾄﾏﾄ",
     {"message[exclamation] チェック結果: " + kOneUnchecked +
      "それ以外の作付窓には、障害畝はありません。\n\n"
      "・平成13年秋播き　作付窓4「ﾄﾏﾄ」（一覧では「トマト」）\n\n" +
      kFilesAdvice}},
    {"OtherCrop", "キュウリ", {"message[information] チェック結果: 障害畝はありません。"}},
};

INSTANTIATE_TEST_SUITE_P(Verdicts, BedsListedTexts, ::testing::ValuesIn(kBedsListCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(CheckSequence, ObstacleBedCheckListsOnlyThePastSeasonsItRead) {
  plan(8, {{0, "ナス"}});
  state.board.setSelectionIndex(SelectionId::Vegetable, 11);  // なす
  Strings paths;
  for (SeasonIndex k : pastSeasons(8)) paths.push_back(seasonFile(k, {}));
  paths[1] = seasonFile(5, {{3, "茄子"}});
  for (const auto& path : paths) ui.answerOpenFile(path);
  checkObstacleBeds(state);
  const Strings calls = ui.takeCalls();
  ASSERT_EQ(calls.size(), 9u);
  EXPECT_EQ(calls[8].rfind("message[exclamation] チェック結果: ", 0), 0u) << calls[8];
  EXPECT_NE(calls[8].find("\n・平成12年秋播き　作付窓4「茄子」（一覧では「なす」）\n"),
            std::string::npos)
      << calls[8];
  EXPECT_EQ(calls[8].find("ナス"), std::string::npos) << calls[8];
  EXPECT_EQ(calls[8].find(texts::kSpellingAdviceScreen), std::string::npos) << calls[8];
}

TEST_F(CheckSequence, AFileThatCannotBeReadEndsTheCheckAfterSayingWhy) {
  plan(7, {{0, "なす"}});
  const std::string s3 = seasonFile(3, {{0, "なす"}});
  const std::string broken = dir.file("broken.txt");
  writeBytes(broken, "4\r\n\"\"\r\n");
  ui.answerOpenFile(s3);
  ui.answerOpenFile(broken);
  checkContinuousCropping(state);
  Strings calls = ui.takeCalls();
  ASSERT_EQ(calls.size(), 5u);
  EXPECT_EQ(calls[4].rfind("message[error] 読込みエラー: 「" + broken + "」", 0), 0u) << calls[4];
  // The same box says the check stopped, the earlier marks stay, and which
  // button starts it again.
  const std::string stopped(texts::kCheckStopped);
  EXPECT_TRUE(calls[4].ends_with(stopped)) << calls[4];
  EXPECT_EQ(marks(), (std::map<PlotIndex, std::string>{{0, "なす"}}));

  state.board.setSelectionIndex(SelectionId::Vegetable, 11);  // なす
  ui.answerOpenFile(s3);
  ui.answerOpenFile(broken);
  checkObstacleBeds(state);
  calls = ui.takeCalls();
  ASSERT_EQ(calls.size(), 5u);
  EXPECT_TRUE(calls[4].ends_with(texts::kBedCheckStopped)) << calls[4];
  EXPECT_EQ(calls[4].find("「連作障害チェック」"), std::string::npos) << calls[4];
  state.board.setSelectionIndex(SelectionId::Vegetable, Selection::kNone);

  // Loading a season to show it is no check: its read errors say nothing of
  // one. The plan checked was never saved, so the load asks first.
  ui.answerYesNo(true);
  ui.answerOpenFile(broken);
  loadSeason(state);
  calls = ui.takeCalls();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].rfind("yesno[no] 読込み確認: ", 0), 0u) << calls[0];
  EXPECT_FALSE(calls[2].ends_with(stopped)) << calls[2];
  EXPECT_TRUE(calls[2].ends_with(texts::kLoadStopped)) << calls[2];
}

// Refusals: no file is asked for, the labels are cleared first, and only the
// continuous-cropping check refreshes the crop colours of an early season.
TEST_F(CheckSequence, Refusals) {
  enum class Vegetable { None, Chosen, Typed, TypedEntry };
  struct Case {
    SeasonIndex season;
    Vegetable vegetable;
    bool rensaku;
    std::string message;
    bool coloured;
  };
  const std::string enterSeason = "message[exclamation] 年度確認: 実行年度を入れてください。";
  const std::string chooseVegetable = "message[exclamation] 野菜選択確認: 野菜を選択してください。";
  const std::string clearVegetable =
      "message[exclamation] チェック前確認: 障害野菜名を消してください。";
  const std::string noPastCheck =
      "message[exclamation] 連作チェック: 過去のデータがそろわないので障害チェックはできません。";
  const std::string noPastBeds =
      "message[exclamation] 障害畝表示: 過去のデータがそろわないので障害畝表示はできません。";
  std::vector<Case> cases{
      {-1, Vegetable::None, true, enterSeason, false},
      {-1, Vegetable::Chosen, true, enterSeason, false},
      {-1, Vegetable::Chosen, false, enterSeason, false},
      {5, Vegetable::Chosen, true, clearVegetable, false},
      {5, Vegetable::Typed, true, clearVegetable, false},
      {5, Vegetable::Typed, false, chooseVegetable, false},
      {5, Vegetable::TypedEntry, false, chooseVegetable, false},
      {5, Vegetable::None, false, chooseVegetable, false},
  };
  for (SeasonIndex k : pastSeasons(4)) {
    cases.push_back({k, Vegetable::None, true, noPastCheck, true});
    cases.push_back({k, Vegetable::Chosen, false, noPastBeds, false});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.season.number()) + (c.rensaku ? " rensaku " : " une ") +
                 c.message);
    ScriptedUiServices caseUi;
    PlannerState s{caseUi};
    if (c.season >= 0) s.board.setSelectionIndex(SelectionId::Season, c.season.number());
    if (c.vegetable == Vegetable::Chosen) s.board.setSelectionIndex(SelectionId::Vegetable, 11);
    if (c.vegetable == Vegetable::Typed) s.board.setSelectionText(SelectionId::Vegetable, "オクラ");
    if (c.vegetable == Vegetable::TypedEntry)
      s.board.setSelectionText(SelectionId::Vegetable, "なす");
    s.board.setCrop(0, "なす");
    s.board.setLabel(1, "old mark");
    if (c.rensaku) {
      checkContinuousCropping(s);
    } else {
      checkObstacleBeds(s);
    }
    EXPECT_EQ(caseUi.takeCalls(), Strings{c.message});
    EXPECT_EQ(s.board.plot(1).label, "");
    EXPECT_EQ(s.board.plot(0).cropColour, c.coloured ? kBlue : kBlack);
  }
}

}  // namespace
}  // namespace unenowa
