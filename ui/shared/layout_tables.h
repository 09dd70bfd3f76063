// The main window's layout as data: every control's place and size in twips,
// its texts and its looks. The window builds itself from these tables.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "board/garden_board.h"

namespace unenowa {

inline constexpr int kTwipsPerPixel = 15;

// Twips to pixels at 96 dots per inch, rounded to the nearest pixel.
constexpr int px(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }

struct TwipsRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

struct TwipsSize {
  int width = 0;
  int height = 0;
};

struct FontSpec {
  double points = 9.75;
  bool bold = false;
};

enum class TextAlign { Left, Centre };

inline constexpr TwipsSize kMainClient{11910, 8340};
inline constexpr TwipsSize kHelpClient{10380, 8340};
inline constexpr TwipsSize kVersionClient{4740, 4635};
// Where the client areas of the help and version windows first appear on the screen.
inline constexpr TwipsRect kHelpClientStart{1095, 1140, 0, 0};
inline constexpr TwipsRect kVersionClientStart{1380, 1665, 0, 0};

inline constexpr std::uint32_t kWindowBackground = 0xFFFFC0;
// The garden's green: the title, the joining lines and the beds' borders.
inline constexpr std::uint32_t kGardenGreen = 0x00C000;
inline constexpr std::uint32_t kBedBorder = kGardenGreen;
inline constexpr std::uint32_t kBedFill = 0xC0FFC0;
inline constexpr int kBedBorderPixels = 3;
inline constexpr FontSpec kWindowFont{9.75, false};

// A label with fixed text (or none, for Label36 which the timer fills).
struct LabelSpec {
  const char* name;
  TwipsRect rect;  // width 0: sized to its text
  const char* text;
  FontSpec font;
  std::uint32_t colour;
  TextAlign align;
  bool opaque;  // paints kWindowBackground behind its text
  const char* accessibleName;
};

// An editable drop-down list; its height follows its font.
struct SelectionSpec {
  SelectionId id;
  const char* name;
  TwipsRect rect;
  FontSpec font;
  const char* toolTip;
  const char* accessibleName;
};

// A horizontal line; `thickness` in pixels.
struct LineSpec {
  const char* name;
  int x1, x2, y;
  std::uint32_t colour;
  int thickness;
};

struct PlannerState;

struct ButtonSpec {
  const char* name;
  TwipsRect rect;
  const char* caption;
  const char* toolTip;
  std::optional<std::uint32_t> face;  // nothing: the style's standard face
  void (*command)(PlannerState& s);   // what a click runs
};

struct BedSpec {
  const char* name;
  TwipsRect rect;
};

// One plot: its planting window Combo1(p) and its label Label3(p).
struct PlotSpec {
  int comboLeft;
  int comboTop;
  TwipsRect label;
  TextAlign align;
  bool opaque;  // paints the bed fill behind its text
};

inline constexpr int kComboWidth = 1935;
inline constexpr FontSpec kComboFont{14, true};
inline constexpr FontSpec kPlotLabelFont{14.25, true};
inline constexpr FontSpec kButtonFont{11.25, false};

// A control of the version window: its place and font; its text is in ui/shared/ui_texts.h.
struct PlacedSpec {
  const char* name;
  TwipsRect rect;
  FontSpec font;
};

inline constexpr PlacedSpec kVersionTitle{"Label1", {960, 360, 2655, 375}, {20.25, true}};
inline constexpr PlacedSpec kVersionNumber{"Label2", {960, 960, 2775, 375}, {15.75, true}};
inline constexpr PlacedSpec kVersionNotice{"Label3", {480, 1440, 3855, 2295}, {12, false}};
inline constexpr PlacedSpec kVersionOk{"Command1", {1680, 3840, 1095, 615}, {15.75, true}};

// The help window's text box fills its client area.
inline constexpr FontSpec kHelpTextFont{12, false};

std::span<const LabelSpec> headerLabels();
std::span<const SelectionSpec> selections();  // cbojikkou, cboyasai
std::span<const LineSpec> joinLines();        // Line1, Line3
std::span<const ButtonSpec> buttons();
std::span<const BedSpec> beds();
std::span<const PlotSpec> plots();  // 33 rows, plot 0 first

}  // namespace unenowa
