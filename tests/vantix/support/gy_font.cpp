/*
 * Builds a GY font image in memory and writes it to disk. The header and the bitmap of present
 * codes are allocated first and patched at fixed offsets; the glyph records are then appended in
 * code order. The data length is patched last, since it is known only once the records are in
 * place.
 */
#include "gy_font.hpp"

#include <fstream>
#include <string>

namespace vantix_test {
namespace {

// Stores the low byte first whatever the host's byte order; the bytes must already exist in the
// vector.
void put16(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
  b[at] = static_cast<std::uint8_t>(v);
  b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}
void put32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}
void add16(std::vector<std::uint8_t>& b, std::uint32_t v) {
  b.push_back(static_cast<std::uint8_t>(v));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}

bool has_glyph(unsigned code) { return (code >= 32 && code <= 126) || code >= 160; }

}  // namespace

std::vector<std::uint8_t> block_font_image(const BlockFont& font) {
  // The header ends with the four bytes at 441, and 32 bytes give 256 bits, enough for 255 codes.
  constexpr std::size_t kHeader = 445, kBitmap = 32;  // codes 1 to 255
  std::vector<std::uint8_t> b(kHeader + kBitmap, 0);
  b[0] = 'G';
  b[1] = 'Y';
  const std::string name = "Block";
  b[216] = static_cast<std::uint8_t>(name.size());
  for (std::size_t i = 0; i < name.size(); ++i) b[217 + i] = static_cast<std::uint8_t>(name[i]);
  put16(b, 410, font.height);  // FONTSIZE
  put16(b, 412, font.height);  // FONTHEIGHT
  put32(b, 417, 1);            // CHARSTART
  put32(b, 421, 255);          // CHARRANGE
  put32(b, 427, kHeader);      // CHAROFFSET
  put32(b, 431, kBitmap);      // CHARLENGTH
  put32(b, 437, kHeader + kBitmap);  // DATAOFFSET
  for (unsigned code = 1; code <= 255; ++code) {
    // Code 1 is bit 0 of the first byte, so code 65 sets bit 0 of byte 8.
    if (has_glyph(code)) b[kHeader + (code - 1) / 8] |= static_cast<std::uint8_t>(1u << ((code - 1) % 8));
  }
  for (int i = 0; i < 5; ++i) add16(b, 0);  // glyph 0: nothing
  for (unsigned code = 1; code <= 255; ++code) {
    if (!has_glyph(code)) continue;
    const bool blank = code == 32 || code == 160;
    // Blanks have no pixels but keep the pitch, so they still advance the text.
    const std::uint16_t w = blank ? 0 : font.ink;
    add16(b, font.pitch);
    add16(b, 0);  // START
    add16(b, 0);  // TOP
    add16(b, w);
    add16(b, blank ? 0 : font.height);
    // One byte per pixel, 0 being full ink: a 5 x 10 glyph adds 50 bytes after its 10 bytes of
    // metrics.
    b.insert(b.end(), static_cast<std::size_t>(w) * (blank ? 0 : font.height), 0);
  }
  const std::size_t data = b.size() - (kHeader + kBitmap);
  if (data < kHeader) b.resize(b.size() + (kHeader - data), 255);
  put32(b, 441, static_cast<std::uint32_t>(b.size() - (kHeader + kBitmap)));  // DATALENGTH
  return b;
}

void write_block_font(const std::filesystem::path& file, const BlockFont& font) {
  const std::vector<std::uint8_t> image = block_font_image(font);
  // Binary mode keeps a byte of value 10, such as the default height, from being expanded as a
  // line break on Windows.
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
}

}  // namespace vantix_test
