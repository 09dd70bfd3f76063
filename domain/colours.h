// The colours the planner gives crop texts and labels.
#pragma once

#include <cstdint>

namespace unenowa {

// A 24-bit RGB value, 0xRRGGBB.
struct Colour {
  std::uint32_t rgb = 0;
  friend constexpr bool operator==(Colour, Colour) = default;
};

inline constexpr Colour kBlack{0x000000};
inline constexpr Colour kBlue{0x0000FF};
inline constexpr Colour kRed{0xFF0000};
inline constexpr Colour kOrange{0xFF8000};
inline constexpr Colour kDarkGreen{0x006000};

}  // namespace unenowa
