// The colours' blend factors in exact fixed point, for the 24/32-bit and 16-bit renderers.
//
// Every factor the pixel rules use (the alpha tables, a colour's alpha factors, f and g) is a
// single-precision value at least 2^-16 or exactly 0, hence a whole multiple of 2^-40 below 2^9.
// The double-precision sum d * g + c * f then holds at most 49 significant bits, so it is exact,
// and the same sum in 40-bit fixed point is exact too: rounding it ties-to-even gives the very
// value the double computation gives, with one integer multiply per channel.
#pragma once
#include <cstdint>

#include "glyven/records.hpp"

namespace GLYVEN::detail {

inline constexpr int kFixShift = 40;
inline constexpr std::uint64_t kFixHalf = std::uint64_t{1} << (kFixShift - 1);

// A single-precision factor as an exact 40-bit fixed-point integer.
std::uint64_t to_fixed(float factor);

// nearest(x / 2^40), ties to even.
constexpr std::uint32_t round_fixed(std::uint64_t x) {
  return static_cast<std::uint32_t>((x + (kFixHalf - 1) + ((x >> kFixShift) & 1)) >> kFixShift);
}

// A target channel d becomes nearest(d * keep + add) (in units of 2^-40). `add_half` holds add
// plus one half, so that a shift rounds halves up; exact halves are so rare (five among all the
// billions of colour, glyph byte and target combinations) that only an entry marked `may_tie`
// rounds the slow way, to even.
struct BlendEntry {
  std::uint64_t keep = 0;
  std::uint64_t add_half[3]{};  // red, green, blue
  bool may_tie = false;
};

inline std::uint32_t blend_channel(std::uint64_t d, const BlendEntry& e, int channel) {
  const std::uint64_t x = d * e.keep + e.add_half[channel];
  if (!e.may_tie) return static_cast<std::uint32_t>(x >> kFixShift);
  return round_fixed(x - kFixHalf);
}

// The text colour's entries per glyph byte v, each made the first time a byte needs it, so that
// a colour change costs nothing until a blended pixel is drawn. Entry 255 is never used (the
// byte leaves the pixel), nor entry 0 of an opaque colour (it writes PALETTE).
class GlyphBlend {
 public:
  // Fits the table to `color` (opaque when ALPHA == opaque_alpha, 255 or 31); forgets the
  // entries only when the colour differs from the last. `a255`, `ia255`: the 255-step tables.
  void prepare(const GLYVEN_COLOR& color, std::uint8_t opaque_alpha, const float* a255,
               const float* ia255);
  bool opaque() const { return opaque_; }
  const BlendEntry& entry(std::uint8_t v) {
    if (!ready_[v]) fill(v);
    return entries_[v];
  }

 private:
  void fill(std::uint8_t v);

  GLYVEN_COLOR source_{};
  std::uint8_t opaque_alpha_ = 0;  // 0 while nothing is prepared
  bool opaque_ = false;
  const float* a255_ = nullptr;
  const float* ia255_ = nullptr;
  BlendEntry entries_[256];
  bool ready_[256]{};
};

// Whether two depth-matched colours have the same channels and factors, bit for bit.
bool same_color(const GLYVEN_COLOR& a, const GLYVEN_COLOR& b);

// The background box: nearest(d * IALPHAFACTOR + AFchannel). `d_max` is the largest channel
// value of the target (255 or 31).
BlendEntry box_blend(const GLYVEN_COLOR& color, std::uint32_t d_max);

}  // namespace GLYVEN::detail
