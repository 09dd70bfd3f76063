// The names the messages give.
#include "domain/names.h"

#include "domain/texts.h"

namespace unenowa {

std::string quoted(std::string_view text) {
  std::string result(texts::kQuoteOpen);
  result += text;
  result += texts::kQuoteClose;
  return result;
}

// The index is shown counted from one, so plot 4 is named 作付窓5.
std::string plotName(PlotIndex p) {
  return std::string(texts::kPlotPlacePrefix) + std::to_string(p + 1);
}

// Beds 0 to 5 lie across and are counted from the top; beds 6 to 10 stand upright and are counted
// from the left. For example, plot 20 is on bed 6, which gives 6 - 6 + 1 = 1, so 左から1番目の縦の畝.
std::string bedName(PlotIndex p) {
  const int bed = bedOf(p);
  const bool across = bed < kBedsAcross;
  std::string name(across ? texts::kSheetBedTop : texts::kSheetBedLeft);
  name += std::to_string(across ? bed + 1 : bed - kBedsAcross + 1);
  name += across ? texts::kSheetBedAcross : texts::kSheetBedDown;
  return name;
}

}  // namespace unenowa
