// The services of the sheet's command line: messages go to standard error,
// nothing else is ever asked, and no display is needed.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "board/ui_services.h"

namespace unenowa {

// The command line has no one to answer: every question is No, every dialog
// cancelled.
class ConsoleUiServices final : public NoOneToAskUiServices {
 public:
  void message(std::string_view text, std::string_view, MessageIcon) override {
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fputc('\n', stderr);
    told_ = true;
  }

  // Whether anything was written to standard error.
  bool told() const { return told_; }

 private:
  bool told_ = false;
};

}  // namespace unenowa
