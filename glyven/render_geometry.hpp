// Where the renderers put the background box and the glyph pixels, shared by every renderer
// family. A family supplies a pixel writer:
//
//   using Pixel = ...;                               the target's pixel type
//   bool glyphs_visible() const;                     false: the text colour draws nothing
//   void glyph(Pixel& p, std::uint8_t v) const;      one glyph byte onto one pixel
//   void box(INTERFACE& e, x1, y1, x2, y2) const;    the background box, corners inclusive
//   void block(const GlyphBlock<Pixel>&) const;      optional: glyph() over a block, faster
//
// With kView the box and the glyph pixels are clipped to the view as well as to the target;
// the early ends and the pen's stop stay those of the target. The loops walk only the rows
// and columns that land inside, which is where the stepwise loops would write.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "glyven/GLYVEN.hpp"
#include "glyven/glyph_block.hpp"
#include "glyven/glyph_lookup.hpp"
#include "glyven/scale_math.hpp"

namespace GLYVEN::detail {

struct ClipRect {  // corners inclusive
  std::int64_t x1, y1, x2, y2;
};

template <bool kView>
ClipRect clip_of(const INTERFACE& e) {
  ClipRect c{0, 0, e.IMAGEBUFFER.WIDTH - 1, e.IMAGEBUFFER.HEIGHT - 1};
  if constexpr (kView) {
    c.x1 = std::max<std::int64_t>(c.x1, e.CLIPX1);
    c.y1 = std::max<std::int64_t>(c.y1, e.CLIPY1);
    c.x2 = std::min<std::int64_t>(c.x2, e.CLIPX2);
    c.y2 = std::min<std::int64_t>(c.y2, e.CLIPY2);
  }
  return c;
}

// The box as the renderer computed it, cut to the view for the twins.
template <bool kView, class Px>
void draw_box(INTERFACE& e, const Px& px, std::int64_t x1, std::int64_t y1, std::int64_t x2,
              std::int64_t y2) {
  if constexpr (kView) {
    x1 = std::max<std::int64_t>(x1, e.CLIPX1);
    y1 = std::max<std::int64_t>(y1, e.CLIPY1);
    x2 = std::min<std::int64_t>(x2, e.CLIPX2);
    y2 = std::min<std::int64_t>(y2, e.CLIPY2);
  }
  if (x1 > x2 || y1 > y2) return;
  px.box(e, static_cast<std::int16_t>(x1), static_cast<std::int16_t>(y1),
         static_cast<std::int16_t>(x2), static_cast<std::int16_t>(y2));
}

template <class Px>
typename Px::Pixel* row_of(const INTERFACE& e, std::int64_t py) {
  return reinterpret_cast<typename Px::Pixel*>(e.IMAGEBUFFER.TARGETPTR) +
         static_cast<std::ptrdiff_t>(py) * e.IMAGEBUFFER.PITCH;
}

inline const GLYVEN_DATA& selected_slot(const INTERFACE& e) {
  return e.FONTCOLLECTION[e.SELECTEDFONTINDEX];
}

inline bool has_pixels(const GLYVEN_SEQUENCE& g) {
  return g.SEQUENCE != nullptr && g.WIDTH != 0 && g.HEIGHT != 0;
}

// A sample index floor(i * r) of a scaled glyph, kept inside the glyph.
inline int sample(std::int64_t i, double r, int size) {
  const double s = static_cast<double>(i) * r;
  return s < size ? static_cast<int>(s) : size - 1;
}

template <class Px>
void draw_block(const Px& px, const GlyphBlock<typename Px::Pixel>& b) {
  if (b.rows <= 0 || b.n <= 0) return;
  if constexpr (requires { px.block(b); }) {
    px.block(b);
  } else {
    blend_block_by_pixel(px, b);
  }
}

inline bool bad_scale(double s) { return !(s >= 0.0) || std::isinf(s); }

// Horizontal text, top left of the line box at (x, y).
template <class Px, bool kView>
void draw_mode0(INTERFACE& e, const Px& px, std::int16_t x, std::int16_t y) {
  const int tw = e.IMAGEBUFFER.WIDTH;
  const int th = e.IMAGEBUFFER.HEIGHT;
  if (x > tw - 1) return;
  const GLYVEN_DATA& slot = selected_slot(e);
  int w = static_cast<std::int16_t>(e.BACKENDSTRINGWIDTH());
  if (w > 0) {
    if (x + w > tw - 1) w = tw - x - 1;
    int h = slot.HEADER.FONTHEIGHT;
    if (y + h > th - 1) h = th - y - 1;
    draw_box<kView>(e, px, std::max(0, int{x}), std::max(0, int{y}), x + w, y + h);
  }
  if (!px.glyphs_visible()) return;
  const ClipRect clip = clip_of<kView>(e);
  std::int64_t pen = x;
  for (std::size_t i = 0; i < e.CHARLEN; ++i) {
    const GLYVEN_SEQUENCE& g = glyph_of(slot, e.CHARVAL[i]);
    pen += g.START;
    if (has_pixels(g)) {
      const std::int64_t top = std::int64_t{y} + g.TOP;
      const std::int64_t row_lo = std::max(top, clip.y1);
      const std::int64_t row_hi = std::min(top + g.HEIGHT - 1, clip.y2);
      const std::int64_t col_lo = std::max(pen, clip.x1);
      const std::int64_t col_hi = std::min(pen + g.WIDTH - 1, clip.x2);
      if (row_lo <= row_hi && col_lo <= col_hi) {
        draw_block(px, GlyphBlock<typename Px::Pixel>{
                           row_of<Px>(e, row_lo) + col_lo, e.IMAGEBUFFER.PITCH,
                           g.SEQUENCE + (row_lo - top) * g.WIDTH + (col_lo - pen), g.WIDTH, 1,
                           row_hi - row_lo + 1, col_hi - col_lo + 1});
      }
    }
    pen += g.PITCH;
    if (pen >= tw) break;
  }
}

// Quarter turn counter-clockwise, reading upward from (x, y): glyph pixel (column k, row r)
// lands at (x + r, pen - k).
template <class Px, bool kView>
void draw_mode2(INTERFACE& e, const Px& px, std::int16_t x, std::int16_t y) {
  const int tw = e.IMAGEBUFFER.WIDTH;
  const int th = e.IMAGEBUFFER.HEIGHT;
  if (y < 0 || x >= tw) return;
  const GLYVEN_DATA& slot = selected_slot(e);
  int w = static_cast<std::int16_t>(e.BACKENDSTRINGWIDTH());
  if (w > 0) {
    if (y - w < 0) w = y;
    if (y - w >= th) return;
    int h = slot.HEADER.FONTHEIGHT;
    if (x + h > tw - 1) h = tw - x - 1;
    if (x + h < 0) return;
    draw_box<kView>(e, px, std::max(0, int{x}), std::max(0, y - w), x + h,
                    y >= th ? th - 1 : int{y});
  }
  if (!px.glyphs_visible()) return;
  const ClipRect clip = clip_of<kView>(e);
  std::int64_t pen = y;
  for (std::size_t i = 0; i < e.CHARLEN; ++i) {
    const GLYVEN_SEQUENCE& g = glyph_of(slot, e.CHARVAL[i]);
    pen -= g.START;
    if (has_pixels(g)) {
      const std::int64_t left = std::int64_t{x} + g.TOP;
      const std::int64_t k_lo = std::max<std::int64_t>(0, pen - clip.y2);
      const std::int64_t k_hi = std::min<std::int64_t>(g.WIDTH - 1, pen - clip.y1);
      const std::int64_t r_lo = std::max<std::int64_t>(0, clip.x1 - left);
      const std::int64_t r_hi = std::min<std::int64_t>(g.HEIGHT - 1, clip.x2 - left);
      if (k_lo <= k_hi && r_lo <= r_hi) {
        // Glyph column k lands on target row pen - k: the block runs up the target.
        draw_block(px, GlyphBlock<typename Px::Pixel>{
                           row_of<Px>(e, pen - k_lo) + (left + r_lo), -e.IMAGEBUFFER.PITCH,
                           g.SEQUENCE + r_lo * g.WIDTH + k_lo, 1, g.WIDTH, k_hi - k_lo + 1,
                           r_hi - r_lo + 1});
      }
    }
    pen -= g.PITCH;
    if (pen < 0) break;
  }
}

// Horizontal text stretched by sx across and sy down.
template <class Px, bool kView>
void draw_mode1(INTERFACE& e, const Px& px, std::int16_t x, std::int16_t y, double sx,
                double sy) {
  if (bad_scale(sx) || bad_scale(sy)) {
    e.LASTERRORCODE = kErrorHeader;
    return;
  }
  const int tw = e.IMAGEBUFFER.WIDTH;
  const int th = e.IMAGEBUFFER.HEIGHT;
  if (sx == 0.0 || sy == 0.0 || x >= tw) return;
  const GLYVEN_DATA& slot = selected_slot(e);
  int w = floor_as_int16(e.BACKENDSTRINGWIDTH() * sx);
  if (w > 0) {
    if (x + w >= tw) w = tw - x - 1;
    std::int64_t h = floor_int(slot.HEADER.FONTHEIGHT * sy);
    if (y + h >= th) h = th - y - 1;
    draw_box<kView>(e, px, std::max(0, int{x}), std::max(0, int{y}), x + w, y + h);
  }
  if (!px.glyphs_visible()) return;
  const ClipRect clip = clip_of<kView>(e);
  const double rx = 1.0 / sx;
  const double ry = 1.0 / sy;
  double pen = x;
  for (std::size_t i = 0; i < e.CHARLEN; ++i) {
    const GLYVEN_SEQUENCE& g = glyph_of(slot, e.CHARVAL[i]);
    pen += g.START * sx;
    if (has_pixels(g)) {
      const std::int64_t px0 = floor_int(pen);
      const std::int64_t top = nearest_int(g.TOP * sy);
      const std::int64_t bottom = floor_int(g.TOP * sy + g.HEIGHT * sy) - 1;
      const std::int64_t right = floor_int(g.WIDTH * sx) - 1;
      const std::int64_t r_lo = std::max(top, clip.y1 - y);
      const std::int64_t r_hi = std::min(bottom, clip.y2 - y);
      const std::int64_t c_lo = std::max<std::int64_t>(0, clip.x1 - px0);
      const std::int64_t c_hi = std::min(right, clip.x2 - px0);
      for (std::int64_t r = r_lo; r <= r_hi && c_lo <= c_hi; ++r) {
        const std::uint8_t* src = g.SEQUENCE + sample(r - top, ry, g.HEIGHT) * g.WIDTH;
        typename Px::Pixel* dst = row_of<Px>(e, y + r) + (px0 + c_lo);
        for (std::int64_t c = c_lo; c <= c_hi; ++c)
          px.glyph(dst[c - c_lo], src[sample(c, rx, g.WIDTH)]);
      }
    }
    pen += g.PITCH * sx;
    if (pen >= tw) break;
  }
}

// Turned as MODE2 and scaled: sx along the text (upward), sy across it.
template <class Px, bool kView>
void draw_mode3(INTERFACE& e, const Px& px, std::int16_t x, std::int16_t y, double sx,
                double sy) {
  if (bad_scale(sx) || bad_scale(sy)) {
    e.LASTERRORCODE = kErrorHeader;
    return;
  }
  const int tw = e.IMAGEBUFFER.WIDTH;
  const int th = e.IMAGEBUFFER.HEIGHT;
  if (y < 0 || x >= tw) return;
  const GLYVEN_DATA& slot = selected_slot(e);
  int w = floor_as_int16(e.BACKENDSTRINGWIDTH() * sx);
  if (w > 0) {
    if (y - w < 0) w = y;
    if (y - w >= th) return;
    std::int64_t h = floor_int(slot.HEADER.FONTHEIGHT * sy);
    if (x + h > tw - 1) h = tw - x - 1;
    if (x + h < 0) return;
    draw_box<kView>(e, px, std::max(0, int{x}), std::max(0, y - w), x + h,
                    y >= th ? th - 1 : int{y});
  }
  if (!px.glyphs_visible()) return;
  const ClipRect clip = clip_of<kView>(e);
  const double rx = 1.0 / sx;
  const double ry = 1.0 / sy;
  double pen = y;
  for (std::size_t i = 0; i < e.CHARLEN; ++i) {
    const GLYVEN_SEQUENCE& g = glyph_of(slot, e.CHARVAL[i]);
    pen -= g.START * sx;
    if (has_pixels(g)) {
      const std::int64_t row0 = floor_int(pen);
      const std::int64_t last = nearest_int(g.WIDTH * sx - 1);
      const std::int64_t top = nearest_int(g.TOP * sy);
      const std::int64_t bottom = floor_int(g.TOP * sy + g.HEIGHT * sy) - 1;
      const std::int64_t k_lo = std::max<std::int64_t>(0, row0 - clip.y2);
      const std::int64_t k_hi = std::min(last, row0 - clip.y1);
      const std::int64_t r_lo = std::max(top, clip.x1 - x);
      const std::int64_t r_hi = std::min(bottom, clip.x2 - x);
      for (std::int64_t k = k_lo; k <= k_hi && r_lo <= r_hi; ++k) {
        const std::uint8_t* src = g.SEQUENCE + sample(k, rx, g.WIDTH);
        typename Px::Pixel* dst = row_of<Px>(e, row0 - k) + (x + r_lo);
        for (std::int64_t r = r_lo; r <= r_hi; ++r)
          px.glyph(dst[r - r_lo], src[sample(r - top, ry, g.HEIGHT) * g.WIDTH]);
      }
    }
    pen -= g.PITCH * sx;
    if (pen < 0) break;
  }
}

}  // namespace GLYVEN::detail
