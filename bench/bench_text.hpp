// What both sides of the benchmark draw: one 60-character line of a 14-pixel font onto a
// 1920 x 1080 32-bit image, and where each glyph of it lands.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "glyven/GLYVEN.hpp"
#include "platform/gfx/image.hpp"

namespace glyven_bench {

inline constexpr int kWidth = 1920;
inline constexpr int kHeight = 1080;
inline const std::string kLine = "The quick brown fox jumps over the lazy dog, 0123456789 ABCD";
static_assert(60 == std::char_traits<char>::length(
                        "The quick brown fox jumps over the lazy dog, 0123456789 ABCD"));

// One glyph of the line as drawn: its top-left corner in the target and its transparency bytes
// (already turned for the quarter-turn case).
struct PlacedGlyph {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // row by row, width bytes a row
};

struct Scene {
  std::unique_ptr<GLYVEN::INTERFACE> engine;
  platform::gfx::IMAGE* image = nullptr;
  std::vector<PlacedGlyph> horizontal;  // the line drawn at (kLeft, kTop)
  std::vector<PlacedGlyph> turned;      // the line drawn turned at (kLeft, kBottom)
  std::int64_t glyph_pixels = 0;        // pixels of all glyph masks of the line
};

inline constexpr int kLeft = 100;
inline constexpr int kTop = 400;
inline constexpr int kBottom = 900;

// Loads the benchmark font into slot 1 and prepares the image; exits with a message on failure.
Scene& scene();

}  // namespace glyven_bench
