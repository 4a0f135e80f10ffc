// A GY font as the tools build it, and its encoding into the bytes of a GY file.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace gytools {

inline constexpr std::uint32_t kHeaderBytes = 445;
inline constexpr std::uint32_t kGlyphRecordBytes = 10;
inline constexpr std::uint8_t kInk = 0;      // pixel byte of full ink
inline constexpr std::uint8_t kBlank = 255;  // pixel byte that leaves the target untouched

// One glyph: pen moves by `start` before it is drawn and by `pitch` after; `top` is its first
// row counted from the top of the line; `pixels` holds width x height transparency bytes.
struct Glyph {
  std::uint16_t pitch = 0;
  std::int16_t start = 0;
  std::uint16_t top = 0;
  std::uint16_t width = 0;
  std::uint16_t height = 0;
  std::vector<std::uint8_t> pixels;

  std::size_t area() const { return static_cast<std::size_t>(width) * height; }
};

struct Font {
  std::string message;  // at most 192 bytes
  std::string name;     // at most 192 bytes
  std::uint16_t size = 0;
  std::uint16_t height = 0;
  std::uint16_t flags = 0;  // bit 0 bold, bit 1 italic, bit 2 underline
  std::uint8_t bit_quality = 8;
  Glyph glyph0;                           // stands in for codes without a glyph
  std::map<std::uint16_t, Glyph> glyphs;  // codes 1 to 65535
};

// The file image: header, used-code bitmap for codes 1 up to the highest code, glyph 0 and the
// glyphs in code order, the glyph data padded with zeros to at least `min_data_length` bytes
// (and never below the format's 445). Throws std::invalid_argument for a font the format
// cannot hold.
std::vector<std::uint8_t> encode_gy(const Font& font, std::uint32_t min_data_length = 0);

}  // namespace gytools
