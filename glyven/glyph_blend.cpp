// Preparing the exact fixed-point blend factors of the text and box colours.
#include "glyven/glyph_blend.hpp"

#include <bit>
#include <cstring>

namespace GLYVEN::detail {

std::uint64_t to_fixed(float factor) {
  if (!(factor > 0.0f)) return 0;
  constexpr double kScale = static_cast<double>(std::uint64_t{1} << kFixShift);  // exact
  return static_cast<std::uint64_t>(static_cast<double>(factor) * kScale);
}

namespace {

constexpr std::uint64_t kFixMask = (std::uint64_t{1} << kFixShift) - 1;

// Whether d * keep + add lands exactly on a half for some d from 0 to d_max: solves the
// congruence d * keep = half - add modulo 2^40 rather than trying every d.
bool meets_half(std::uint64_t keep, std::uint64_t add, std::uint32_t d_max) {
  const std::uint64_t r = (kFixHalf - (add & kFixMask)) & kFixMask;
  keep &= kFixMask;
  if (keep == 0) return r == 0;
  const int shift = std::countr_zero(keep);  // keep = m * 2^shift with m odd
  if ((r & ((std::uint64_t{1} << shift) - 1)) != 0) return false;
  // 1 / m modulo 2^40: (3m) xor 2 holds 5 right low bits, each Newton step doubles them.
  const std::uint64_t m = keep >> shift;
  std::uint64_t inverse = (3 * m) ^ 2;
  for (int i = 0; i < 3; ++i) inverse *= 2 - m * inverse;
  // The solutions are d = (r / 2^shift) / m modulo 2^(40 - shift); the least one decides.
  return (((r >> shift) * inverse) & (kFixMask >> shift)) <= d_max;
}

BlendEntry make_entry(std::uint64_t keep, const std::uint64_t (&add)[3], std::uint32_t d_max) {
  BlendEntry e;
  e.keep = keep;
  for (int c = 0; c < 3; ++c) {
    e.may_tie = e.may_tie || meets_half(keep, add[c], d_max);
    e.add_half[c] = add[c] + kFixHalf;
  }
  return e;
}

bool same_bits(float a, float b) {
  return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

}  // namespace

bool same_color(const GLYVEN_COLOR& a, const GLYVEN_COLOR& b) {
  return a.RED == b.RED && a.GREEN == b.GREEN && a.BLUE == b.BLUE && a.ALPHA == b.ALPHA &&
         same_bits(a.ALPHAFACTOR, b.ALPHAFACTOR) && same_bits(a.IALPHAFACTOR, b.IALPHAFACTOR) &&
         same_bits(a.AFRED, b.AFRED) && same_bits(a.AFGREEN, b.AFGREEN) &&
         same_bits(a.AFBLUE, b.AFBLUE);
}

void GlyphBlend::prepare(const GLYVEN_COLOR& color, std::uint8_t opaque_alpha, const float* a255,
                         const float* ia255) {
  if (opaque_alpha_ == opaque_alpha && a255_ == a255 && same_color(source_, color)) return;
  source_ = color;
  opaque_alpha_ = opaque_alpha;
  opaque_ = color.ALPHA == opaque_alpha;
  a255_ = a255;
  ia255_ = ia255;
  std::memset(ready_, 0, sizeof ready_);
}

void GlyphBlend::fill(std::uint8_t v) {
  const GLYVEN_COLOR& c = source_;
  const std::uint64_t channel[3] = {c.RED, c.GREEN, c.BLUE};
  std::uint64_t keep = 0;
  std::uint64_t add[3] = {0, 0, 0};
  if (opaque_) {
    // nearest(d * A255(v) + channel * IA255(v))
    keep = to_fixed(a255_[v]);
    const std::uint64_t ink = to_fixed(ia255_[v]);
    for (int i = 0; i < 3; ++i) add[i] = channel[i] * ink;
  } else if (v == 0) {
    // nearest(d * IALPHAFACTOR + AFchannel)
    keep = to_fixed(c.IALPHAFACTOR);
    add[0] = to_fixed(c.AFRED);
    add[1] = to_fixed(c.AFGREEN);
    add[2] = to_fixed(c.AFBLUE);
  } else {
    // f = ALPHAFACTOR * IA255(v) and g = 1 - f in single precision; nearest(d * g + ch * f)
    const float f = c.ALPHAFACTOR * ia255_[v];
    const float g = 1.0f - f;
    keep = to_fixed(g);
    const std::uint64_t ink = to_fixed(f);
    for (int i = 0; i < 3; ++i) add[i] = channel[i] * ink;
  }
  entries_[v] = make_entry(keep, add, opaque_alpha_);
  ready_[v] = true;
}

BlendEntry box_blend(const GLYVEN_COLOR& color, std::uint32_t d_max) {
  const std::uint64_t add[3] = {to_fixed(color.AFRED), to_fixed(color.AFGREEN),
                                to_fixed(color.AFBLUE)};
  return make_entry(to_fixed(color.IALPHAFACTOR), add, d_max);
}

}  // namespace GLYVEN::detail
