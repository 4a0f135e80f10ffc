// Compositing the line's glyph masks with pixman.
#include "pixman_glyphs.hpp"

#include <pixman.h>

namespace glyven_bench {

// Blends a line of glyph masks in one colour onto an image's pixels through pixman. The
// constructor turns each glyph's transparency bytes into an a8 mask and wraps the target's pixel
// memory once, so repeated draws only build a colour and composite. Pixman borrows both kinds of
// memory, so the target image must outlive this object.
struct PixmanLine::Mask {
  int x, y, width, height;
  std::vector<std::uint32_t> bits;  // rows padded to whole words
  pixman_image_t* image = nullptr;
};

PixmanLine::PixmanLine(const std::vector<PlacedGlyph>& glyphs, platform::gfx::IMAGE* target) {
  for (const PlacedGlyph& g : glyphs) {
    auto* m = new Mask{g.x, g.y, g.width, g.height, {}, nullptr};
    // Pixman wants a row stride in whole 32-bit words, so a glyph 5 pixels wide gets 8-byte rows.
    const int stride = (g.width + 3) / 4 * 4;
    m->bits.assign(static_cast<std::size_t>(stride) * g.height / 4, 0);
    auto* bytes = reinterpret_cast<std::uint8_t*>(m->bits.data());
    for (int y = 0; y < g.height; ++y)
      for (int x = 0; x < g.width; ++x)
        bytes[y * stride + x] = static_cast<std::uint8_t>(255 - g.pixels[y * g.width + x]);
    m->image = pixman_image_create_bits(PIXMAN_a8, g.width, g.height, m->bits.data(), stride);
    masks_.push_back(m);
  }
  target_ = pixman_image_create_bits(PIXMAN_a8r8g8b8, static_cast<int>(target->WIDTH),
                                     static_cast<int>(target->HEIGHT),
                                     platform::gfx::image_pixels(target),
                                     static_cast<int>(target->PITCH));
}

PixmanLine::~PixmanLine() {
  for (Mask* m : masks_) {
    // The image goes before the Mask because it points into the Mask's bits.
    pixman_image_unref(m->image);
    delete m;
  }
  pixman_image_unref(static_cast<pixman_image_t*>(target_));
}

void PixmanLine::draw(std::uint32_t argb) {
  // pixman takes 16-bit premultiplied channels.
  const std::uint32_t a = argb >> 24;
  auto channel = [a](std::uint32_t c) {
    // Premultiplies in 8 bits, then widens: channel 200 at alpha 128 gives 100, then 25700. The
    // factor 257 maps 255 exactly to 65535.
    return static_cast<std::uint16_t>((c * a / 255) * 257);
  };
  const pixman_color_t color{channel((argb >> 16) & 0xFF), channel((argb >> 8) & 0xFF),
                             channel(argb & 0xFF), static_cast<std::uint16_t>(a * 257)};
  pixman_image_t* solid = pixman_image_create_solid_fill(&color);
  auto* dst = static_cast<pixman_image_t*>(target_);
  for (const Mask* m : masks_)
    pixman_image_composite32(PIXMAN_OP_OVER, solid, m->image, dst, 0, 0, 0, 0, m->x, m->y,
                             m->width, m->height);
  pixman_image_unref(solid);
}

}  // namespace glyven_bench
