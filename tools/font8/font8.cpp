// font8: turns an X11 PCF bitmap font (uncompressed) into the C++ table of the runtime's built-in
// 8-pixel font: one byte per glyph row, bit 7 the leftmost pixel, 256 glyphs (ISO 8859-1).
//
//   font8 FONT.pcf CELL_HEIGHT COLUMN_OFFSET NAME SOURCE_NOTE > out.cpp
//
// Each glyph is placed on the font's baseline in a cell 8 pixels wide and CELL_HEIGHT high,
// moved COLUMN_OFFSET pixels right; pixels outside the cell are dropped. Codes the font has no
// glyph for stay blank. Every offset read from the file is checked against its size.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t kMetrics = 1u << 2, kBitmaps = 1u << 3, kEncodings = 1u << 5,
                        kAccelerators = 1u << 8;
constexpr std::uint32_t kCompressedMetrics = 0x100, kMsbByte = 1u << 2, kMsbBit = 1u << 3;

class Reader {
 public:
  explicit Reader(std::vector<std::uint8_t> bytes) : b_(std::move(bytes)) {}
  std::size_t size() const { return b_.size(); }
  std::uint8_t u8(std::size_t at) const {
    if (at >= b_.size()) throw std::runtime_error("font file ends early");
    return b_[at];
  }
  std::uint32_t u32(std::size_t at, bool msb) const {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
      const std::uint32_t byte = u8(at + (msb ? i : 3 - i));
      v = v << 8 | byte;
    }
    return v;
  }
  std::int32_t i16(std::size_t at, bool msb) const {
    const std::uint16_t v = msb ? (u8(at) << 8 | u8(at + 1)) : (u8(at + 1) << 8 | u8(at));
    return static_cast<std::int16_t>(v);
  }

 private:
  std::vector<std::uint8_t> b_;
};

struct Table {
  std::uint32_t format = 0;
  std::size_t offset = 0;
  bool found = false;
};

struct Metric {
  int left = 0, right = 0, width = 0, ascent = 0, descent = 0;
};

Table find_table(const Reader& r, std::uint32_t type) {
  if (r.u32(0, true) != 0x01666370u) throw std::runtime_error("not a PCF file");
  const std::uint32_t count = r.u32(4, false);
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::size_t at = 8 + 16ull * i;
    if (r.u32(at, false) == type) {
      Table t;
      t.format = r.u32(at + 4, false);
      t.offset = r.u32(at + 12, false);
      t.found = true;
      return t;
    }
  }
  return {};
}

std::vector<Metric> read_metrics(const Reader& r) {
  const Table t = find_table(r, kMetrics);
  if (!t.found) throw std::runtime_error("no metrics");
  const bool msb = t.format & kMsbByte;
  std::vector<Metric> out;
  if (t.format & kCompressedMetrics) {
    const int n = r.i16(t.offset + 4, msb) & 0xFFFF;
    for (int i = 0; i < n; ++i) {
      const std::size_t at = t.offset + 6 + 5ull * i;
      out.push_back({r.u8(at) - 0x80, r.u8(at + 1) - 0x80, r.u8(at + 2) - 0x80,
                     r.u8(at + 3) - 0x80, r.u8(at + 4) - 0x80});
    }
  } else {
    const std::uint32_t n = r.u32(t.offset + 4, msb);
    for (std::uint32_t i = 0; i < n; ++i) {
      const std::size_t at = t.offset + 8 + 12ull * i;
      out.push_back({r.i16(at, msb), r.i16(at + 2, msb), r.i16(at + 4, msb), r.i16(at + 6, msb),
                     r.i16(at + 8, msb)});
    }
  }
  return out;
}

int font_ascent(const Reader& r) {
  Table t = find_table(r, kAccelerators);
  if (!t.found) t = find_table(r, 1u << 1);
  if (!t.found) throw std::runtime_error("no accelerators");
  return static_cast<int>(r.u32(t.offset + 12, t.format & kMsbByte));
}

// The glyph index of each code 0..255, or -1.
std::vector<int> read_encoding(const Reader& r) {
  const Table t = find_table(r, kEncodings);
  if (!t.found) throw std::runtime_error("no encodings");
  const bool msb = t.format & kMsbByte;
  const int min2 = r.i16(t.offset + 4, msb), max2 = r.i16(t.offset + 6, msb);
  const int min1 = r.i16(t.offset + 8, msb), max1 = r.i16(t.offset + 10, msb);
  if (min1 != 0 || max1 != 0) throw std::runtime_error("not a one-byte encoding");
  std::vector<int> out(256, -1);
  for (int code = min2; code <= max2 && code < 256; ++code) {
    const int index = r.i16(t.offset + 14 + 2ull * (code - min2), msb) & 0xFFFF;
    if (code >= 0 && index != 0xFFFF) out[code] = index;
  }
  return out;
}

struct Bitmaps {
  std::size_t data = 0;
  std::vector<std::uint32_t> offsets;
  int pad = 1;
  bool msb_bit = true;
};

Bitmaps read_bitmaps(const Reader& r) {
  const Table t = find_table(r, kBitmaps);
  if (!t.found) throw std::runtime_error("no bitmaps");
  const bool msb = t.format & kMsbByte;
  Bitmaps b;
  const std::uint32_t n = r.u32(t.offset + 4, msb);
  for (std::uint32_t i = 0; i < n; ++i) b.offsets.push_back(r.u32(t.offset + 8 + 4ull * i, msb));
  b.data = t.offset + 8 + 4ull * n + 16;
  b.pad = 1 << (t.format & 3);
  b.msb_bit = t.format & kMsbBit;
  return b;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fprintf(stderr, "usage: font8 FONT.pcf CELL_HEIGHT COLUMN_OFFSET NAME SOURCE_NOTE\n");
    return 2;
  }
  try {
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) throw std::runtime_error("cannot read the font file");
    const Reader r(std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {}));
    const int cell = std::atoi(argv[2]), shift = std::atoi(argv[3]);
    const std::vector<Metric> metrics = read_metrics(r);
    const std::vector<int> encoding = read_encoding(r);
    const Bitmaps bitmaps = read_bitmaps(r);
    const int ascent = font_ascent(r);

    std::printf("// Generated by tools/font8 from %s. Do not edit.\n", argv[5]);
    std::printf("// The X11 misc-fixed fonts (font-misc-misc) say of themselves: \"Public domain "
                "font.  Share and enjoy.\"\n");
    std::printf("#include \"platform/gfx/font8_data.hpp\"\n\nnamespace platform::gfx {\n\n");
    std::printf("const std::uint8_t %s[256][%d] = {\n", argv[4], cell);
    for (int code = 0; code < 256; ++code) {
      std::vector<std::uint8_t> rows(cell, 0);
      const int g = encoding[code];
      if (g >= 0 && static_cast<std::size_t>(g) < metrics.size() &&
          static_cast<std::size_t>(g) < bitmaps.offsets.size()) {
        const Metric& m = metrics[g];
        const int w = m.right - m.left, h = m.ascent + m.descent;
        const int row_bytes = ((w + 7) / 8 + bitmaps.pad - 1) / bitmaps.pad * bitmaps.pad;
        for (int y = 0; y < h; ++y) {
          const int cy = ascent - m.ascent + y;
          if (cy < 0 || cy >= cell) continue;
          for (int x = 0; x < w; ++x) {
            const std::size_t at = bitmaps.data + bitmaps.offsets[g] +
                                   static_cast<std::size_t>(y) * row_bytes + x / 8;
            const int bit = bitmaps.msb_bit ? 7 - x % 8 : x % 8;
            if (!((r.u8(at) >> bit) & 1)) continue;
            const int cx = m.left + x + shift;
            if (cx >= 0 && cx < 8) rows[cy] |= static_cast<std::uint8_t>(0x80 >> cx);
          }
        }
      }
      std::printf("    {");
      for (int y = 0; y < cell; ++y) std::printf("%s0x%02X", y ? ", " : "", rows[y]);
      std::printf("},  // %d\n", code);
    }
    std::printf("};\n\n}  // namespace platform::gfx\n");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "font8: %s\n", e.what());
    return 1;
  }
  return 0;
}
