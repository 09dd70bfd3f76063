// The services of the sheet's command line: messages go to standard error,
// nothing else is ever asked, and no display is needed.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "board/ui_services.h"

namespace unenowa {

class ConsoleUiServices final : public UiServices {
 public:
  void message(std::string_view text, std::string_view, MessageIcon) override {
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fputc('\n', stderr);
    told_ = true;
  }
  // The command line has no one to answer: every question is No, every
  // dialog cancelled.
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

  // Whether anything was written to standard error.
  bool told() const { return told_; }

 private:
  bool told_ = false;
};

}  // namespace unenowa
