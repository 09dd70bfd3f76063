// One word for each thing in every text the gardener reads: both programs'
// messages and window texts, the help, the README's Japanese part, the four
// manual pages and the package's two menu entries and its description.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace unenowa {
namespace {

std::string readSource(const std::string& relative) {
  std::ifstream in(std::string(UNENOWA_SOURCE_DIR) + "/" + relative, std::ios::binary);
  EXPECT_TRUE(in) << relative;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::size_t count(const std::string& text, const std::string& word) {
  std::size_t n = 0;
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
  return n;
}

struct GardenerText {
  const char* name;
  std::string text;
};

std::vector<GardenerText> gardenerTexts() {
  const std::string readme = readSource("README.md");
  return {
      {"messages", readSource("domain/texts.h")},
      {"window texts", readSource("ui/shared/ui_texts.h")},
      {"help", readSource("ui/planner/help_guide.cpp")},
      {"README", readme.substr(0, readme.find("# For developers"))},
      {"manual page", readSource("packaging/unenowa.ja.1.in")},
      {"sheet's manual page", readSource("packaging/unenowa-sheet.ja.1.in")},
      {"English manual page", readSource("packaging/unenowa.1.in")},
      {"sheet's English manual page", readSource("packaging/unenowa-sheet.1.in")},
      {"desktop entry", readSource("packaging/jp.example.unenowa.desktop")},
      {"sheet's desktop entry", readSource("packaging/jp.example.unenowa.sheet.desktop")},
      {"AppStream", readSource("packaging/jp.example.unenowa.metainfo.xml.in")},
  };
}

// Words that once named a thing another way, each beside the word kept.
TEST(Terms, EachThingHasOneName) {
  const char* const retired[] = {
      "作付データのファイル",  // the season file is 作付データファイル
      "年度名",
      "年度の番号",
      "行目の年度",
      "計画する年度",  // a season is 作期
      "項目が",
      "最初の項目",
      "項目の中",  // a file has lines, 行
      "植えてはいけない畝",
      "作った畝",  // a plot is 区画
      "作付窓 1",
      "作付窓 5",
      "作付窓 N",
      "作付窓 %",  // 作付窓5, no blank
      "パス",
      "通常のファイル",
      "アクセスが許可",
      "たどりきれません",
      "で失敗しました",
      "改行はCR",
      "改行をCR",
      "組み立て",
      "機械",
      "覚えます",
      "自分で入れます",
      "「「",
      "ダイアログ",
      "ファイル選びの画面",
      "ファイルを開く画面",  // ファイルを選ぶ画面
      "消えていません",
      "作っていません",      // the screen: 画面はそのままです
      "書き方が違う",        // 書き方や呼び名が違う
      "（一覧の",            // （一覧では「なす」）
      "と入っている作付窓",  // 「なす」（作付窓5）
      "のデータです。",
      "のデータのため",  // …のデータが入っているため、使いませんでした。
      "エラー番号",
      "2KB",
      "長さが長すぎ",
      "は長すぎます",
      "チェックのボタンを",
      "直したファイルか",
      "古いWindowsの文字",
      "今の文字",  // 文字コード「Shift_JIS」
      "作付が終わったら",
      "「印刷」を押",  // a menu command is chosen: 「印刷」を選んで
      "作付窓に野菜を入れると",
      "読み込めないファイルは書きません",
      "ソフト",                // プログラム
      "前の2年",               // 過去2年分
      "別の場所か",            // 別のフォルダーか別の名前
      "（ほかの作期）",        // （ほかの作期のため）
      "チェックできた野菜名",  // …か所あり、その作付窓はチェックできていません。
      "同じチェックのボタン",  // the button of the check that ran
  };
  for (const GardenerText& source : gardenerTexts()) {
    for (const char* word : retired) {
      EXPECT_EQ(source.text.find(word), std::string::npos) << source.name << ": " << word;
    }
    // 作付データファイル is the file's name; データファイル alone is no other.
    EXPECT_EQ(count(source.text, "データファイル"), count(source.text, "作付データファイル"))
        << source.name;
    // フォルダー, as the planner writes it, never Qt's フォルダ.
    EXPECT_EQ(count(source.text, "フォルダ"), count(source.text, "フォルダー")) << source.name;
    // The past two years are 過去2年分, whatever follows.
    EXPECT_EQ(count(source.text, "過去2年"), count(source.text, "過去2年分")) << source.name;
    // "When" is written とき: 時 only inside words such as 時間 and 同時.
    EXPECT_EQ(count(source.text, "時"), count(source.text, "時間") + count(source.text, "同時"))
        << source.name;
    // 年度 only in the selection's caption 実行年度 and the fixed title 年度確認.
    EXPECT_EQ(count(source.text, "年度"),
              count(source.text, "実行年度") + count(source.text, "年度確認"))
        << source.name;
  }
}

}  // namespace
}  // namespace unenowa
