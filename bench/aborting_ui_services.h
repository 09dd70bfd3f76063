// Services for benchmarks: nothing may ask the gardener anything, so any
// message or dialog aborts the run; the beep and printing do nothing.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "board/ui_services.h"

namespace unenowa::bench {

class AbortingUiServices : public UiServices {
 public:
  void message(std::string_view text, std::string_view, MessageIcon) override { fail(text); }
  bool askYesNo(std::string_view text, std::string_view, YesNoDefault) override { fail(text); }
  std::string chooseOpenFile(std::string_view title, const FileFilters&) override { fail(title); }
  std::vector<std::string> chooseOpenFiles(std::string_view title, const FileFilters&,
                                           std::string_view) override {
    fail(title);
  }
  std::string chooseSaveFile(std::string_view title, const FileFilters&) override { fail(title); }
  std::string choosePdfFile(std::string_view title, const FileFilters&, PrintableWindow,
                            std::string_view) override {
    fail(title);
  }
  void beep() override {}
  std::string today() override { return "2026/12/12"; }

 private:
  [[noreturn]] static void fail(std::string_view what) {
    std::fprintf(stderr, "unexpected interaction: %.*s\n", static_cast<int>(what.size()),
                 what.data());
    std::abort();
  }
};

}  // namespace unenowa::bench
