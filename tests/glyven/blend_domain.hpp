// The glyph pixel rules checked against the renderers over whole stretches of their domain:
// every glyph byte against every target value, for the colours a caller names. The rules are
// evaluated here exactly as written (double precision, ties to even); the renderers must give
// the very same bytes.
#pragma once
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "glyven/GLYVEN.hpp"
#include "gy_builder.hpp"
#include "test_image.hpp"

namespace glyven_test {

// Glyph 1 is 127 columns by 256 rows (the most a glyph may hold), row v holding the byte v,
// advancing 127: the text "\1\1\1" puts every byte against 256 target columns (or, turned,
// 256 rows).
inline constexpr int kDomainWidth = 127;
inline std::vector<std::uint8_t> domain_font() {
  std::vector<std::uint8_t> pixels(kDomainWidth * 256);
  for (int v = 0; v < 256; ++v)
    for (int k = 0; k < kDomainWidth; ++k) pixels[v * kDomainWidth + k] = static_cast<std::uint8_t>(v);
  return test_fonts::GyBuilder()
      .height(256)
      .glyph(1, kDomainWidth, 0, 0, kDomainWidth, 256, pixels)
      .build();
}

// nearest(x), ties to even, as an unsigned channel.
inline std::uint32_t nearest(double x) { return static_cast<std::uint32_t>(std::nearbyint(x)); }

// The rule for one channel d of the target under glyph byte v (1 to 254, or 0 of a
// translucent colour); `ch` and `af` are the colour's channel and its alpha factor product.
inline std::uint32_t rule(const GLYVEN::INTERFACE& e, std::uint32_t d, int v, bool opaque,
                          std::uint8_t ch, float af) {
  const GLYVEN::GLYVEN_COLOR& f = e.FORECOMPAT;
  const double dd = d;
  if (opaque) return nearest(dd * e.ALPHAFACTOR255[v] + ch * static_cast<double>(e.IALPHAFACTOR255[v]));
  if (v == 0) return nearest(dd * f.IALPHAFACTOR + af);
  const float fa = f.ALPHAFACTOR * e.IALPHAFACTOR255[v];
  const float g = 1.0f - fa;
  return nearest(dd * g + ch * static_cast<double>(fa));
}

inline std::uint32_t expect32(const GLYVEN::INTERFACE& e, std::uint32_t d, int v) {
  const GLYVEN::GLYVEN_COLOR& f = e.FORECOMPAT;
  const bool opaque = f.ALPHA == 255;
  if (v == 255) return d;
  if (opaque && v == 0) return f.PALETTE;
  return 0xFF000000u | rule(e, (d >> 16) & 0xFF, v, opaque, f.RED, f.AFRED) << 16 |
         rule(e, (d >> 8) & 0xFF, v, opaque, f.GREEN, f.AFGREEN) << 8 |
         rule(e, d & 0xFF, v, opaque, f.BLUE, f.AFBLUE);
}

inline std::uint32_t expect16(const GLYVEN::INTERFACE& e, std::uint32_t d, int v) {
  const GLYVEN::GLYVEN_COLOR& f = e.FORECOMPAT;
  const bool opaque = f.ALPHA == 31;
  if (v == 255) return d;
  if (opaque && v == 0) return f.PALETTE & 0xFFFF;
  return rule(e, d >> 11, v, opaque, f.RED, f.AFRED) << 11 |
         rule(e, (d & 0x7E0) >> 6, v, opaque, f.GREEN, f.AFGREEN) << 6 |
         rule(e, d & 31, v, opaque, f.BLUE, f.AFBLUE);
}

// How the target's channels take the value of a column (or, turned, of a row): all three the
// same, or apart (32 bits: red the value, green its complement, blue the value XOR 0x5A, alpha
// 0x12; 16 bits: red c, green 31 - c, blue 7c mod 32), so that a channel taken for another shows.
enum class Channels { Same, Apart };

// The target value for column (or row) i of 0 to 255: 32 bits, every channel value once;
// 16 bits, every 5-bit value eight times, bit 5 set in every other group of 32.
inline std::uint32_t domain_value(int i, int bpp, Channels channels) {
  const auto u = static_cast<std::uint32_t>(i);
  if (bpp == 4) {
    if (channels == Channels::Same) return 0x5A000000u | u * 0x010101u;
    return 0x12000000u | u << 16 | (255 - u) << 8 | (u ^ 0x5A);
  }
  const std::uint32_t c = u & 31, bit5 = ((u >> 5) & 1u) << 5;
  if (channels == Channels::Same) return c << 11 | c << 6 | c | bit5;
  return c << 11 | (31 - c) << 6 | ((c * 7) & 31) | bit5;
}

// Draws "\1\1\1" in `color` (the domain font selected, no background box) at scale `scale` both
// ways, horizontally at (0, 0) or turned at (0, 255), and compares every pixel with the rules.
// A glyph row (turned: column) r of the scaled text shows source row floor(r / scale), as the
// scaled renderers sample it; the text covers the whole target. "" or the first difference.
inline std::string check_domain(GLYVEN::INTERFACE& e, std::uint32_t color, int bpp, bool turned,
                                float scale = 1.0f, Channels channels = Channels::Same) {
  const int across = static_cast<int>(std::floor(256 * static_cast<double>(scale)));
  const int w = turned ? across : 256, h = turned ? 256 : across;
  const double step = 1.0 / static_cast<double>(scale);
  TestImage img(w, h, bpp, 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.set(x, y, domain_value(turned ? y : x, bpp, channels));
  e.FORECOLOR(color);
  e.DRAWSTRING(img.target(), std::string("\x01\x01\x01"), 0, turned ? 255 : 0, scale, scale,
               turned ? 1 : 0);
  const bool none = bpp == 4 ? (color >> 24) == 0 : ((color >> 24) & 31) == 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const std::uint32_t d = domain_value(turned ? y : x, bpp, channels);
      const int v = static_cast<int>(std::floor((turned ? x : y) * step));
      const std::uint32_t want = none ? d : bpp == 4 ? expect32(e, d, v) : expect16(e, d, v);
      if (img.at(x, y) != want) {
        std::ostringstream out;
        out << std::hex << "colour 0x" << color << (turned ? " turned" : "") << " at scale "
            << scale << ", glyph byte " << std::dec << v << ", target 0x" << std::hex << d
            << ": got 0x" << img.at(x, y) << ", the rule gives 0x" << want;
        return out.str();
      }
    }
  }
  if (!img.untouched_outside()) return "written outside the target";
  return "";
}

}  // namespace glyven_test
