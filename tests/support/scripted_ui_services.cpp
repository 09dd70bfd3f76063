// The scripted UiServices used by every headless and widget test.
#include "tests/support/scripted_ui_services.h"

#include <gtest/gtest.h>

namespace unenowa::test {

// Gives the word shown in brackets in a recorded message line, as in "message[exclamation] …"; a
// value outside the three cases falls past the switch to "?".
std::string iconName(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Error:
      return "error";
    case MessageIcon::Exclamation:
      return "exclamation";
    case MessageIcon::Information:
      return "information";
  }
  return "?";
}

// Gives the window word inside "pdf[…]" call lines; a value outside the three cases gives "?".
std::string windowName(PrintableWindow window) {
  switch (window) {
    case PrintableWindow::Main:
      return "main";
    case PrintableWindow::Help:
      return "help";
    case PrintableWindow::Sheet:
      return "sheet";
  }
  return "?";
}

// An answer still queued when the object dies is one the test expected a dialog to take, so it is
// reported as a non-fatal failure with the count, e.g. "1 queued answer(s) never asked for".
ScriptedUiServices::~ScriptedUiServices() {
  if (!answers_.empty()) {
    ADD_FAILURE() << answers_.size() << " queued answer(s) never asked for";
  }
}

// Answers are taken strictly from the front of the queue, so the answer… calls must be made in the
// order the code under test will ask.
void ScriptedUiServices::answerYesNo(bool yes, std::function<void()> whileOpen) {
  answers_.push_back({AnswerKind::YesNo, yes, {}, std::move(whileOpen)});
}

void ScriptedUiServices::answerOpenFile(std::string path, std::function<void()> whileOpen) {
  answers_.push_back({AnswerKind::OpenFile, false, std::move(path), std::move(whileOpen)});
}

void ScriptedUiServices::answerOpenFiles(std::vector<std::string> paths) {
  answers_.push_back({AnswerKind::OpenFiles, false, {}, {}, std::move(paths)});
}

void ScriptedUiServices::answerSaveFile(std::string path, std::function<void()> whileOpen) {
  answers_.push_back({AnswerKind::SaveFile, false, std::move(path), std::move(whileOpen)});
}

// A PDF answer carries no whileOpen hook.
void ScriptedUiServices::answerPdfFile(std::string path) {
  answers_.push_back({AnswerKind::PdfFile, false, std::move(path), {}});
}

// The swap leaves calls_ empty, so the next takeCalls returns only calls made after this one.
std::vector<std::string> ScriptedUiServices::takeCalls() {
  std::vector<std::string> taken;
  taken.swap(calls_);
  return taken;
}

// Only the front answer is looked at. A call of another kind fails and leaves that answer queued
// for a later matching call; the self-test relies on this when a yes/no answer survives an
// open-file call.
bool ScriptedUiServices::takeAnswer(AnswerKind kind, const std::string& call, Answer& out) {
  if (answers_.empty() || answers_.front().kind != kind) {
    ADD_FAILURE() << "unexpected call with no answer queued: " << call;
    return false;
  }
  // The answer is popped before whileOpen runs, so a hook that opens a dialog of its own takes the
  // next queued answer, not this one.
  out = std::move(answers_.front());
  answers_.pop_front();
  if (out.whileOpen) out.whileOpen();
  return true;
}

void ScriptedUiServices::message(std::string_view text, std::string_view title, MessageIcon icon) {
  calls_.push_back("message[" + iconName(icon) + "] " + std::string(title) + ": " +
                   std::string(text));
}

bool ScriptedUiServices::askYesNo(std::string_view text, std::string_view title,
                                  YesNoDefault preset) {
  std::string call = std::string(preset == YesNoDefault::No ? "yesno[no] " : "yesno ") +
                     std::string(title) + ": " + std::string(text);
  Answer answer;
  // With no matching answer the failure is already recorded and the reply is No.
  bool yes = takeAnswer(AnswerKind::YesNo, call, answer) && answer.yes;
  // whileOpen ran inside takeAnswer, so anything it recorded appears before this line.
  calls_.push_back(call + (yes ? " -> yes" : " -> no"));
  return yes;
}

std::string ScriptedUiServices::chooseFile(AnswerKind kind, std::string call,
                                           const FileFilters& filters) {
  // Filters are kept even when no answer matches, so dialogFilters() gets one entry for each
  // dialog asked for.
  dialogFilters_.push_back(filters);
  Answer answer;
  // On failure the answer stays default, and its empty path reads as a cancelled dialog; the line
  // then ends in "-> ".
  takeAnswer(kind, call, answer);
  calls_.push_back(call + " -> " + answer.path);
  return answer.path;
}

std::string ScriptedUiServices::chooseOpenFile(std::string_view title, const FileFilters& filters) {
  return chooseFile(AnswerKind::OpenFile, "open " + std::string(title), filters);
}

std::vector<std::string> ScriptedUiServices::chooseOpenFiles(std::string_view title,
                                                             const FileFilters& filters,
                                                             std::string_view folder) {
  std::string call = "open several " + std::string(title);
  if (!folder.empty()) call += " in " + std::string(folder);
  dialogFilters_.push_back(filters);
  Answer answer;
  takeAnswer(AnswerKind::OpenFiles, call, answer);
  call += " ->";
  // Paths are joined with " | ", e.g. "-> /tmp/a.txt | /tmp/b.txt"; an empty list leaves the line
  // ending in "->".
  for (std::size_t i = 0; i < answer.paths.size(); ++i) {
    call += i == 0 ? " " : " | ";
    call += answer.paths[i];
  }
  calls_.push_back(std::move(call));
  return answer.paths;
}

std::string ScriptedUiServices::chooseSaveFile(std::string_view title, const FileFilters& filters) {
  return chooseFile(AnswerKind::SaveFile, "save " + std::string(title), filters);
}

std::string ScriptedUiServices::choosePdfFile(std::string_view title, const FileFilters& filters,
                                              PrintableWindow window,
                                              std::string_view documentName) {
  std::string which = windowName(window);
  // For the main window with document 平成13年秋播き this gives "pdf[main 平成13年秋播き] …".
  if (!documentName.empty()) which += " " + std::string(documentName);
  return chooseFile(AnswerKind::PdfFile, "pdf[" + which + "] " + std::string(title), filters);
}

void ScriptedUiServices::beep() { calls_.push_back("beep"); }

std::string ScriptedUiServices::today() {
  calls_.push_back("today");
  return today_;
}

}  // namespace unenowa::test
