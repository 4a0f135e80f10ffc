// The hint box's pieces: its lines cut from the prompt and the soft shadow shaded into its
// composed image.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/gfx/image.hpp"

namespace vantix::hint {

inline constexpr std::size_t kMaxLines = 20;

// Shadow factors by distance from the shadow's outer edge: SCALE[I - 1] for I = 1 to 4, and
// CORNER_MATRIX[I - 1][J - 1].
inline constexpr std::array<float, 4> SCALE{0.95f, 0.83f, 0.67f, 0.56f};
inline constexpr std::array<std::array<float, 4>, 4> CORNER_MATRIX{{
    {0.61f, 0.71f, 0.85f, 0.95f},
    {0.71f, 0.78f, 0.89f, 0.96f},
    {0.85f, 0.89f, 0.95f, 0.98f},
    {0.95f, 0.96f, 0.98f, 0.99f},
}};

struct HintLines {
  std::vector<std::string> lines;  // never empty ones, at most kMaxLines
  std::int32_t widest = 0;         // pixels, in the font selected on FONT
};

// A line feed ends a non-empty line, a carriage return is dropped; measured with FONT.
HintLines cut_lines(const std::string& prompt);

// Red, green and blue times `factor` in single precision, nearest with ties to even; alpha 255.
std::uint32_t shade_pixel(std::uint32_t argb, float factor);

// The shadow in the bands right of and below the box (0, 0)-(hwidth, hheight) of `image`,
// which is (hwidth + 5) x (hheight + 5) pixels.
void shade_shadow(platform::gfx::IMAGE* image, std::int32_t hwidth, std::int32_t hheight);

}  // namespace vantix::hint
