// The main window's layout tables.
#include "ui/shared/layout_tables.h"

#include <iterator>

#include "board/garden_board.h"
#include "board/load_save.h"
#include "board/month_display.h"
#include "board/window_commands.h"
#include "checks/check_sequence.h"
#include "domain/colours.h"

namespace unenowa {
namespace {

// Short names for the table rows below, as the plain 0xRRGGBB numbers that LabelSpec and LineSpec
// take; the blue and black are read from the rgb field of the shared Colour values.
constexpr std::uint32_t kGreen = kGardenGreen;
constexpr std::uint32_t kBlueText = kBlue.rgb;
constexpr std::uint32_t kBlackText = kBlack.rgb;

// clang-format off
constexpr LabelSpec kHeaderLabels[] = {
    {"Label1", {0, 240, 3735, 495}, "ウ ネ ノ ワ", {20.25, true}, kGreen, TextAlign::Centre, false,
     "ウネノワ"},
    {"Label36", {2760, 840, 0, 0}, "", {11.25, true}, kBlueText, TextAlign::Left, false,
     "今日の日付"},
    {"Label2", {4200, 120, 1575, 375}, "実行年度：", {14.25, true}, kBlackText, TextAlign::Centre,
     true, "実行年度："},
    {"Label4", {4320, 600, 1575, 375}, "障害野菜：", {14.25, true}, kBlackText, TextAlign::Left,
     false, "障害野菜："},
};

// Season comes first and Vegetable second. Each rect turns into pixels with px(), so a left of
// 5760 twips is 384 pixels and a width of 2175 is (2175 + 7) / 15 = 145 pixels.
constexpr SelectionSpec kSelections[] = {
    {SelectionId::Season, "cbojikkou", {5760, 120, 2175, 315}, {12, true}, "実行年度を選択してください。", "実行年度"},
    {SelectionId::Vegetable, "cboyasai", {5760, 600, 2175, 315}, {14, true}, "障害畝の野菜を選択してください。",
     "障害野菜"},
};

// Line1 runs from 7920, just inside the selections' right edge at 5760 + 2175 = 7935, to 8160,
// where the first column of buttons starts. Both lines are 3 pixels thick.
constexpr LineSpec kJoinLines[] = {
    {"Line1", 7920, 8160, 240, kGreen, 3},
    {"Line3", 7800, 8280, 720, kGreen, 3},
};

// The buttons stand in two columns, at lefts 8160 and 10080, with cmdcls under the selections. The
// two month buttons carry their own face colours; the others keep the style's face. A click calls
// the row's function with the planner's state.
constexpr ButtonSpec kButtons[] = {
    {"cmdrensaku", {8160, 120, 1815, 375}, "連作障害チェック", "作付後に連作障害をチェックします。",
     std::nullopt, checkContinuousCropping},
    {"cmdune", {8160, 600, 1815, 375}, "障害畝のチェック", "選択した野菜の障害畝をチェックします。",
     std::nullopt, checkObstacleBeds},
    {"cmdhozon", {8160, 1080, 1815, 375}, "データの保存", "畝の作付データを保存します。",
     std::nullopt, saveSeason},
    {"cmdcls", {6240, 1080, 1815, 375}, "画面のクリアー", "現在の画面をクリアーします。",
     std::nullopt, clearScreen},
    {"cmdinput", {10080, 120, 1695, 375}, "データの読込み", "ファイルから作付データを読み込みます。",
     std::nullopt, loadSeason},
    {"cmdcrop", {10080, 600, 1695, 375}, "収穫月表示", "作付野菜の収穫月を表示します。", 0xFFC080,
     showHarvestMonths},
    {"cmdsowing", {10080, 1080, 1695, 375}, "播種定植月表示", "作付野菜の播種定植月を表示します。",
     0x80FF80, showSowingMonths},
};

// Six horizontal beds lie 1200 twips apart from top 1080, and five vertical beds lie 1200 apart
// from left 6000. The names keep their order as they stand, and the static_assert ties the row
// count to kBedCount.
constexpr BedSpec kBeds[] = {
    {"Shape4", {120, 1080, 5655, 1095}},  {"Shape5", {120, 2280, 5655, 1095}},
    {"Shape7", {120, 3480, 5655, 1095}},  {"Shape8", {120, 4680, 5655, 1095}},
    {"Shape9", {120, 5880, 5655, 1095}},  {"Shape6", {120, 7080, 5655, 1095}},
    {"Shape1", {6000, 1680, 975, 6495}},  {"Shape2", {7200, 1680, 975, 6495}},
    {"Shape3", {8400, 1680, 975, 6495}},  {"Shape10", {9600, 1680, 975, 6495}},
    {"Shape11", {10800, 1680, 975, 6495}},
};

// Single letters keep the align column of kPlots narrow.
constexpr TextAlign L = TextAlign::Left;
constexpr TextAlign C = TextAlign::Centre;

// The row index is the plot number. The rows come three to a bed, in the order of kBeds, as the
// trailing comments show. For plot 0, the combo at (240, 1200) lands at pixel (16, 80), and its
// label rect {240, 1680, 1695, 375} becomes (16, 112, 113, 25).
constexpr PlotSpec kPlots[] = {
    {240, 1200, {240, 1680, 1695, 375}, C, false},     // 0  Shape4
    {1920, 1680, {2040, 1200, 1695, 375}, C, false},   // 1
    {3720, 1200, {3960, 1680, 1695, 375}, C, true},    // 2
    {240, 2400, {240, 2880, 1695, 375}, C, true},      // 3  Shape5
    {1920, 2880, {2160, 2400, 1695, 375}, C, true},    // 4
    {3720, 2400, {3960, 2880, 1695, 375}, C, false},   // 5
    {240, 3600, {240, 4080, 1695, 375}, C, false},     // 6  Shape7
    {1920, 4080, {2160, 3600, 1695, 375}, C, false},   // 7
    {3720, 3600, {3960, 4080, 1695, 375}, C, false},   // 8
    {240, 4800, {240, 5280, 1695, 375}, C, false},     // 9  Shape8
    {1920, 5280, {2160, 4800, 1695, 375}, L, false},   // 10
    {3720, 4800, {3840, 5280, 1815, 375}, L, false},   // 11
    {240, 6000, {240, 6480, 1695, 375}, L, false},     // 12 Shape9
    {1920, 6480, {2160, 6000, 1695, 375}, L, false},   // 13
    {3720, 6000, {3840, 6480, 1695, 375}, L, false},   // 14
    {240, 7200, {240, 7560, 1695, 495}, L, false},     // 15 Shape6
    {1920, 7680, {2160, 7320, 1695, 375}, L, false},   // 16
    {3720, 7200, {3960, 7680, 1695, 375}, L, false},   // 17
    {5640, 2640, {5760, 2280, 1695, 375}, L, false},   // 18 Shape1
    {5640, 4440, {5760, 3960, 1695, 375}, L, false},   // 19
    {5640, 6600, {5760, 6120, 1695, 375}, L, false},   // 20
    {6720, 3480, {6960, 3120, 1695, 375}, L, false},   // 21 Shape2
    {6720, 5400, {6960, 5040, 1695, 375}, L, false},   // 22
    {6720, 7680, {6960, 7320, 1695, 375}, L, false},   // 23
    {7800, 2280, {7920, 1920, 1695, 375}, L, false},   // 24 Shape3
    {7800, 4320, {7920, 3960, 1695, 375}, L, false},   // 25
    {7800, 6480, {7800, 6120, 1695, 375}, L, false},   // 26
    {9120, 3120, {9240, 2760, 1695, 375}, L, false},   // 27 Shape10
    {9120, 5160, {9360, 4680, 1695, 375}, L, false},   // 28
    {9120, 7320, {9240, 6960, 1695, 375}, L, false},   // 29
    {9960, 2160, {10440, 1800, 1695, 375}, L, false},  // 30 Shape11
    {9960, 4080, {10440, 3600, 1695, 375}, L, false},  // 31
    {9960, 6360, {10440, 5880, 1695, 375}, L, false},  // 32
};

// clang-format on

static_assert(std::size(kPlots) == kPlotCount);
// With the kPlots check above it, adding or dropping a row without changing kPlotCount or
// kBedCount stops the build.
static_assert(std::size(kBeds) == kBedCount);

}  // namespace

// Each accessor hands out a read-only view of a namespace-level constexpr array. The view stays
// valid for the whole run and copies no rows.
std::span<const LabelSpec> headerLabels() { return kHeaderLabels; }
std::span<const SelectionSpec> selections() { return kSelections; }
std::span<const LineSpec> joinLines() { return kJoinLines; }
std::span<const ButtonSpec> buttons() { return kButtons; }
std::span<const BedSpec> beds() { return kBeds; }
std::span<const PlotSpec> plots() { return kPlots; }

}  // namespace unenowa
