// The one seam through which the planner reaches the gardener: messages, the
// yes/no question, file dialogs, the beep, printing and the date. Every call is
// modal and returns only when the gardener has answered.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace unenowa {

enum class MessageIcon { Error, Exclamation, Information };

// One entry of a file dialog's filter list; patterns are separated by ";".
struct FileFilter {
  std::string label;
  std::string patterns;
  friend bool operator==(const FileFilter&, const FileFilter&) = default;
};
using FileFilters = std::vector<FileFilter>;

// The answer Enter gives to a question: Yes, or No where Yes would lose data.
enum class YesNoDefault { Yes, No };

// The windows whose picture can be printed.
enum class PrintableWindow { Main, Help, Sheet };

class UiServices {
 public:
  virtual ~UiServices() = default;

  // A message box with one OK button.
  virtual void message(std::string_view text, std::string_view title, MessageIcon icon) = 0;
  // A question with Yes and No; true for Yes. Enter alone answers `preset`.
  virtual bool askYesNo(std::string_view text, std::string_view title, YesNoDefault preset) = 0;
  bool askYesNo(std::string_view text, std::string_view title) {
    return askYesNo(text, title, YesNoDefault::Yes);
  }
  // An open dialog for an existing file; the full path, or empty when cancelled.
  virtual std::string chooseOpenFile(std::string_view title, const FileFilters& filters) = 0;
  // The same dialog taking several existing files at once, opened in
  // `folder` where that is not empty; their full paths in the order the
  // dialog gives them, or none when cancelled.
  virtual std::vector<std::string> chooseOpenFiles(std::string_view title,
                                                   const FileFilters& filters,
                                                   std::string_view folder) = 0;
  // A save dialog that takes a name only in a folder that exists, and starts
  // from the last path chosen in either dialog (an open dialog forgets it
  // first); the full path, or empty when cancelled. It does not ask about a
  // file already there: the planner asks before it replaces one (see
  // board/file_replace.h), so that the promise to ask before overwriting holds
  // with one question, not two.
  virtual std::string chooseSaveFile(std::string_view title, const FileFilters& filters) = 0;
  // A save dialog for a PDF file of `window`'s picture. It keeps its own last
  // path for each window, apart from the season dialogs' and without changing
  // it, and starts from `documentName` as the file's name where that is not
  // empty, else from a name of its own; the full path, or empty when
  // cancelled.
  virtual std::string choosePdfFile(std::string_view title, const FileFilters& filters,
                                    PrintableWindow window, std::string_view documentName) = 0;
  virtual void beep() = 0;
  // Today's date in the desktop's short date format.
  virtual std::string today() = 0;
};

// Services where no one can answer, such as a command line or work done
// unasked: every question is No, every dialog cancelled, no beep and no
// date. What the gardener would be told is the subclass's to keep or write.
class NoOneToAskUiServices : public UiServices {
 public:
  using UiServices::askYesNo;
  bool askYesNo(std::string_view, std::string_view, YesNoDefault) override { return false; }
  std::string chooseOpenFile(std::string_view, const FileFilters&) override { return {}; }
  std::vector<std::string> chooseOpenFiles(std::string_view, const FileFilters&,
                                           std::string_view) override {
    return {};
  }
  std::string chooseSaveFile(std::string_view, const FileFilters&) override { return {}; }
  std::string choosePdfFile(std::string_view, const FileFilters&, PrintableWindow,
                            std::string_view) override {
    return {};
  }
  void beep() override {}
  std::string today() override { return {}; }
};

}  // namespace unenowa
