// Filling in a sentence's named places.
#include "domain/sentence.h"

#include <gtest/gtest.h>

namespace unenowa {
namespace {

TEST(Sentence, FillsEachPlaceByName) {
  const struct {
    const char* pattern;
    const char* expected;
  } cases[] = {
      {"", ""},
      {"置き換えますか？", "置き換えますか？"},
      {"{a}", "なす"},
      {"「{a}」には「{b}」のデータ", "「なす」には「平成13年春播き」のデータ"},
      {"{b}{a}", "平成13年春播きなす"},
      {"番号は「{n}」です。1行目を「{n}」に", "番号は「4」です。1行目を「4」に"},
      {"{empty}が空", "が空"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(
        sentence(c.pattern, {{"a", "なす"}, {"b", "平成13年春播き"}, {"n", "4"}, {"empty", ""}}),
        c.expected)
        << c.pattern;
  }
}

// A filler's text is put in as it stands, braces and all, never read again.
TEST(Sentence, AFillerIsNotReadForPlaces) {
  EXPECT_EQ(sentence("「{path}」", {{"path", "/tmp/{path}.txt"}}), "「/tmp/{path}.txt」");
}

TEST(SentenceDeath, APlaceWithoutItsFillerIsAProgrammingError) {
  EXPECT_DEATH(sentence("「{path}」", {{"season", "x"}}), "contract violated");
  EXPECT_DEATH(sentence("「{path」", {{"path", "x"}}), "contract violated");
}

}  // namespace
}  // namespace unenowa
