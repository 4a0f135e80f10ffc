// The double-precision entries of the 32-bit glyph rows and the vector row blend.
#include "glyven/glyph_rows32.hpp"


#include "glyven/glyph_blend.hpp"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define GLYVEN_ROWS_AVX2 1
#endif

namespace GLYVEN::detail {

namespace {

// The opaque 0 writes PALETTE itself, so it is part of what an entry table is made from.
bool same_entries(const GLYVEN_COLOR& a, const GLYVEN_COLOR& b) {
  return a.PALETTE == b.PALETTE && same_color(a, b);
}

}  // namespace

void GlyphRows32::prepare(const GLYVEN_COLOR& color, const float* a255, const float* ia255) {
  ++clock_;
  if (current_ != nullptr && current_->a255 == a255 && same_entries(current_->color, color)) {
    current_->used = clock_;
    return;
  }
  Table* oldest = &tables_[0];
  for (Table& t : tables_) {
    if (t.used != 0 && t.a255 == a255 && same_entries(t.color, color)) {
      current_ = &t;
      t.used = clock_;
      return;
    }
    if (t.used < oldest->used) oldest = &t;
  }
  oldest->color = color;
  oldest->a255 = a255;
  oldest->used = clock_;
  fill(*oldest, a255, ia255);
  current_ = oldest;
}

void GlyphRows32::fill(Table& t, const float* a255, const float* ia255) {
  const GLYVEN_COLOR& c = t.color;
  const bool opaque = c.ALPHA == 255;
  const double channel[3] = {static_cast<double>(c.BLUE), static_cast<double>(c.GREEN),
                             static_cast<double>(c.RED)};
  for (int v = 0; v < 255; ++v) {
    RowEntry& e = t.entries[v];
    double keep = 0.0;
    if (opaque && v == 0) {
      // PALETTE as it stands, all four bytes
      for (int i = 0; i < 4; ++i) {
        e.keep[i] = 0.0;
        e.add[i] = static_cast<double>((c.PALETTE >> (8 * i)) & 0xFF);
      }
      continue;
    }
    if (opaque) {
      // nearest(d * A255(v) + channel * IA255(v))
      keep = a255[v];
      const double ink = ia255[v];
      for (int i = 0; i < 3; ++i) e.add[i] = channel[i] * ink;
    } else if (v == 0) {
      // nearest(d * IALPHAFACTOR + AFchannel)
      keep = c.IALPHAFACTOR;
      e.add[0] = c.AFBLUE;
      e.add[1] = c.AFGREEN;
      e.add[2] = c.AFRED;
    } else {
      // f = ALPHAFACTOR * IA255(v) and g = 1 - f in single precision; nearest(d * g + ch * f)
      const float f = c.ALPHAFACTOR * ia255[v];
      const float g = 1.0f - f;
      keep = g;
      for (int i = 0; i < 3; ++i) e.add[i] = channel[i] * static_cast<double>(f);
    }
    for (int i = 0; i < 3; ++i) e.keep[i] = keep;
    e.keep[3] = 0.0;  // every pixel written gets the alpha byte 255
    e.add[3] = 255.0;
  }
  // The byte that leaves the pixel as it is.
  t.entries[255] = RowEntry{{1.0, 1.0, 1.0, 1.0}, {0.0, 0.0, 0.0, 0.0}};
}

#ifdef GLYVEN_ROWS_AVX2

namespace {

__attribute__((target("avx2"))) void blend_block_avx2(const RowEntry* entries, std::uint32_t* dst,
                                                      std::ptrdiff_t dst_stride,
                                                      const std::uint8_t* src,
                                                      std::ptrdiff_t src_row,
                                                      std::ptrdiff_t src_step,
                                                      std::int64_t rows, std::int64_t n) {
  // Bytes 0, 4, 8 and 12 of the four 32-bit results, in order.
  const __m128i pack = _mm_setr_epi8(0, 4, 8, 12, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1);
  for (std::int64_t r = 0; r < rows; ++r, dst += dst_stride, src += src_row) {
    for (std::int64_t i = 0; i < n; ++i) {
      const RowEntry& e = entries[src[i * src_step]];
      const __m128i bytes = _mm_cvtepu8_epi32(_mm_cvtsi32_si128(static_cast<int>(dst[i])));
      __m256d x = _mm256_cvtepi32_pd(bytes);
      x = _mm256_add_pd(_mm256_mul_pd(x, _mm256_load_pd(e.keep)), _mm256_load_pd(e.add));
      // Converted in the default rounding mode: to nearest, ties to even.
      const __m128i out = _mm_shuffle_epi8(_mm256_cvtpd_epi32(x), pack);
      _mm_storeu_si32(dst + i, out);
    }
  }
}

}  // namespace

bool GlyphRows32::available() {
  static const bool avx2 = __builtin_cpu_supports("avx2");
  return avx2;
}

void GlyphRows32::block(std::uint32_t* dst, std::ptrdiff_t dst_stride, const std::uint8_t* src,
                        std::ptrdiff_t src_row, std::ptrdiff_t src_step, std::int64_t rows,
                        std::int64_t n) {
  blend_block_avx2(current_->entries, dst, dst_stride, src, src_row, src_step, rows, n);
}

#else

bool GlyphRows32::available() { return false; }

void GlyphRows32::block(std::uint32_t*, std::ptrdiff_t, const std::uint8_t*, std::ptrdiff_t,
                        std::ptrdiff_t, std::int64_t, std::int64_t) {}

#endif

}  // namespace GLYVEN::detail
