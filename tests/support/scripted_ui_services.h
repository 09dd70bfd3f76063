// A UiServices for tests: records every call in order, answers dialogs and
// questions from a queue, and fails the test on a call nobody queued an answer
// for, or on answers left unused.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "board/ui_services.h"

namespace unenowa::test {

class ScriptedUiServices : public UiServices {
 public:
  ScriptedUiServices() = default;
  ScriptedUiServices(const ScriptedUiServices&) = delete;
  ScriptedUiServices& operator=(const ScriptedUiServices&) = delete;
  ~ScriptedUiServices() override;

  // Queued answers. An empty path is a cancelled dialog. `whileOpen` runs as
  // the dialog is answered, to change the world between dialog and read.
  // `whileOpen` runs while the question is up, to change the files it is about.
  void answerYesNo(bool yes, std::function<void()> whileOpen = {});
  void answerOpenFile(std::string path, std::function<void()> whileOpen = {});
  // Several files at once; none is a cancelled dialog.
  void answerOpenFiles(std::vector<std::string> paths);
  void answerSaveFile(std::string path, std::function<void()> whileOpen = {});
  void answerPdfFile(std::string path);
  void setToday(std::string date) { today_ = std::move(date); }

  // Each call and its answer as one line, e.g.
  // "message[exclamation] 年度確認: 実行年度を入れてください。",
  // "open テキストファイルを開く -> /tmp/a.txt",
  // "open several テキストファイルを開く -> /tmp/a.txt | /tmp/b.txt" (opened in a
  // folder: "open several テキストファイルを開く in /tmp -> …"), "save テキストファイルの保存
  // -> ", "yesno 終了確認: 終了しますか？ -> yes" (a question whose Enter answers No: "yesno[no]
  // …"), "beep", "today", "pdf[main] PDFファイルの保存 -> /tmp/a.pdf"; a document
  // name follows the window where there is one: "pdf[main
  // 平成13年秋播き] PDFファイルの保存 -> /tmp/a.pdf". Where a real dialog would start is the Qt
  // services' business and is not imitated here.
  const std::vector<std::string>& calls() const { return calls_; }
  // The calls so far, forgetting them.
  std::vector<std::string> takeCalls();
  // The filter lists the dialogs were opened with, in order.
  const std::vector<FileFilters>& dialogFilters() const { return dialogFilters_; }
  std::size_t pendingAnswers() const { return answers_.size(); }

  void message(std::string_view text, std::string_view title, MessageIcon icon) override;
  using UiServices::askYesNo;
  bool askYesNo(std::string_view text, std::string_view title, YesNoDefault preset) override;
  std::string chooseOpenFile(std::string_view title, const FileFilters& filters) override;
  std::vector<std::string> chooseOpenFiles(std::string_view title, const FileFilters& filters,
                                           std::string_view folder) override;
  std::string chooseSaveFile(std::string_view title, const FileFilters& filters) override;
  std::string choosePdfFile(std::string_view title, const FileFilters& filters,
                            PrintableWindow window, std::string_view documentName) override;
  void beep() override;
  std::string today() override;

 private:
  enum class AnswerKind { YesNo, OpenFile, OpenFiles, SaveFile, PdfFile };
  struct Answer {
    AnswerKind kind;
    bool yes = false;
    std::string path;
    std::function<void()> whileOpen;
    std::vector<std::string> paths{};
  };
  bool takeAnswer(AnswerKind kind, const std::string& call, Answer& out);
  std::string chooseFile(AnswerKind kind, std::string call, const FileFilters& filters);

  std::deque<Answer> answers_;
  std::vector<std::string> calls_;
  std::vector<FileFilters> dialogFilters_;
  std::string today_ = "2026/12/12";
};

std::string iconName(MessageIcon icon);
std::string windowName(PrintableWindow window);

}  // namespace unenowa::test
