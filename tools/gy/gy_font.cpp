// Writes a GY file image: 445-byte header, the bitmap of codes with glyphs, the glyph data.
#include "gy_font.hpp"

#include <algorithm>
#include <stdexcept>

namespace gytools {
namespace {

constexpr std::size_t kTextField = 192;
constexpr std::size_t kMaxGlyphArea = 32767;  // the renderers keep row offsets in 16 bits

// Low byte first: 300 is stored as 2C 01. The buffer must already reach past at + 1, since nothing
// here makes it grow.
void put16(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
  out[at] = static_cast<std::uint8_t>(v);
  out[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

void put32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
  put16(out, at, v & 0xFFFF);
  put16(out, at + 2, v >> 16);
}

// Writes a length byte and then the text. The rest of the 192-byte field keeps the zeros the
// header was filled with.
void put_text(std::vector<std::uint8_t>& out, std::size_t length_at, const std::string& text) {
  if (text.size() > kTextField) throw std::invalid_argument("text field longer than 192 bytes");
  out[length_at] = static_cast<std::uint8_t>(text.size());
  std::copy(text.begin(), text.end(), out.begin() + static_cast<std::ptrdiff_t>(length_at + 1));
}

void append_glyph(std::vector<std::uint8_t>& data, const Glyph& g) {
  if (g.pixels.size() != g.area()) throw std::invalid_argument("glyph pixel count mismatch");
  if (g.area() > kMaxGlyphArea) throw std::invalid_argument("glyph larger than 32767 pixels");
  const std::size_t at = data.size();
  data.resize(at + kGlyphRecordBytes);
  // Each record is five 16-bit fields followed directly by the pixels; a negative start is stored
  // in two's complement.
  put16(data, at, g.pitch);
  put16(data, at + 2, static_cast<std::uint16_t>(g.start));
  put16(data, at + 4, g.top);
  put16(data, at + 6, g.width);
  put16(data, at + 8, g.height);
  data.insert(data.end(), g.pixels.begin(), g.pixels.end());
}

}  // namespace

std::vector<std::uint8_t> encode_gy(const Font& font, std::uint32_t min_data_length) {
  if (font.glyphs.empty()) throw std::invalid_argument("font has no glyphs");
  if (font.glyphs.begin()->first == 0) throw std::invalid_argument("code 0 is glyph 0");
  const std::uint32_t range = font.glyphs.rbegin()->first;  // codes 1 .. range
  // One bit per code, rounded up to whole bytes: a highest code of 255 takes 262 / 8 = 32 bytes.
  const std::uint32_t char_length = (range + 7) / 8;

  std::vector<std::uint8_t> data;
  append_glyph(data, font.glyph0);
  // The records carry no codes. The glyphs must follow glyph 0 in ascending order, so that the nth
  // set bit of the bitmap belongs to the nth record after it.
  for (const auto& [code, glyph] : font.glyphs) append_glyph(data, glyph);
  const std::size_t data_length =
      std::max<std::size_t>({data.size(), min_data_length, kHeaderBytes});
  data.resize(data_length, 0);

  // Header and bitmap come before the data, so a highest code of 255 puts it at 445 + 32 = 477.
  const std::uint32_t data_offset = kHeaderBytes + char_length;
  std::vector<std::uint8_t> out(data_offset, 0);
  out[0] = 'G';
  out[1] = 'Y';
  put_text(out, 22, font.message);
  put_text(out, 216, font.name);
  put16(out, 410, font.size);
  put16(out, 412, font.height);
  put16(out, 414, font.flags);
  out[416] = font.bit_quality;
  put32(out, 417, 1);  // CHARSTART
  put32(out, 421, range);
  put32(out, 427, kHeaderBytes);  // CHAROFFSET: the bitmap follows the header
  put32(out, 431, char_length);
  put32(out, 437, data_offset);
  put32(out, 441, static_cast<std::uint32_t>(data_length));
  for (const auto& [code, glyph] : font.glyphs) {
    // Bit 0 stands for code 1: code 65 is bit 64, the lowest bit of bitmap byte 8.
    const std::uint32_t bit = code - 1u;
    out[kHeaderBytes + bit / 8] |= static_cast<std::uint8_t>(1u << (bit % 8));
  }
  out.insert(out.end(), data.begin(), data.end());
  return out;
}

}  // namespace gytools
