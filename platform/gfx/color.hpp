// Pixels and colours: 32-bit &HAARRGGBB values, stored in memory as the bytes B, G, R, A.
#pragma once
#include <cstdint>

namespace platform::gfx {

using Color = std::uint32_t;

// RGB FF00FF marks pixels that the blended image draw skips; new images are filled with it.
inline constexpr Color kMaskColor = 0xFFFF00FFu;
inline constexpr Color kMaskRgb = 0x00FF00FFu;

constexpr bool is_mask(Color c) { return (c & 0x00FFFFFFu) == kMaskRgb; }

// Floating-point coordinates become pixels by rounding halves away from zero.
int to_pixel(double v);

}  // namespace platform::gfx
