// IMAGE: an off-screen picture. One block: the 32-byte header, then the pixel rows.
#pragma once
#include <cstdint>
#include <source_location>

#include "platform/gfx/color.hpp"

namespace platform::gfx {

struct IMAGE {
  std::uint32_t TYPE;  // always 7
  std::int32_t BPP;    // bytes per pixel: 4
  std::uint32_t WIDTH;
  std::uint32_t HEIGHT;
  std::uint32_t PITCH;  // bytes per row, a multiple of 16
  std::uint8_t RESERVED[12];
};
static_assert(sizeof(IMAGE) == 32, "the IMAGE header is 32 bytes");

inline constexpr std::uint32_t kImageType = 7;

// A new image filled with `fill`; nullptr when a side is below 1 or the block would be too big.
IMAGE* image_create(int width, int height, Color fill = kMaskColor);
void image_destroy(IMAGE* image);  // nullptr is fine

// Pixel rows of an image, B, G, R, A per pixel; row y starts PITCH bytes after row y - 1.
inline std::uint32_t* image_pixels(IMAGE* image) {
  return reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::uint8_t*>(image) + sizeof(IMAGE));
}
inline const std::uint32_t* image_pixels(const IMAGE* image) {
  return reinterpret_cast<const std::uint32_t*>(reinterpret_cast<const std::uint8_t*>(image) +
                                                sizeof(IMAGE));
}
inline std::uint32_t* image_row(IMAGE* image, int y) {
  return reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::uint8_t*>(image_pixels(image)) +
                                          static_cast<std::size_t>(y) * image->PITCH);
}

enum class PutMode {
  Copy,   // all 32 bits, mask pixels included
  Xor,    // target ^= source
  Blend,  // one alpha for the whole image; mask pixels skipped
};

// Copies the screen rectangle (x1, y1)-(x2, y2), both corners included, into `dst` at its top
// left. Coordinates are those of the current view (and world window, when set). A rectangle not
// wholly inside the clipping view, or larger than `dst`, is a runtime failure. True when the
// pixels were copied (false only when a failure handler let the program go on).
bool image_capture(double x1, double y1, double x2, double y2, IMAGE* dst,
                   std::source_location where = std::source_location::current());

// Draws `src` with its top left at (x, y) on `target` (nullptr: the screen's work page),
// clipped. Blend moves every byte, alpha included, from the target's value d toward the
// image's value s by ((s - d) * (alpha + 1)) / 256, truncated toward zero. A null `src` is a
// runtime failure.
void image_draw(IMAGE* target, double x, double y, const IMAGE* src, PutMode mode = PutMode::Copy,
                int alpha = 255, std::source_location where = std::source_location::current());

// The blend of one byte, exposed for the renderers and tests that need the same rule.
constexpr std::uint8_t blend_byte(int s, int d, int alpha) {
  return static_cast<std::uint8_t>(d + ((s - d) * (alpha + 1)) / 256);
}

}  // namespace platform::gfx
