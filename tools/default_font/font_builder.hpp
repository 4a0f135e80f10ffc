// The built-in font "Default" assembled from a monochrome rendering of the source font.
#pragma once
#include <cstdint>
#include <map>

#include "gy/ft_face.hpp"
#include "gy/gy_font.hpp"
#include "ink_glyph.hpp"

namespace default_font {

inline constexpr std::size_t kImageBytes = 15262;
inline constexpr std::uint32_t kDataLength = 14785;
inline constexpr std::size_t kPixelBytes = kDataLength - 192 * gytools::kGlyphRecordBytes;

// Every glyph of codes 32 to 126 and 160 to 255, measured and padded to the image's budget.
std::map<std::uint16_t, InkGlyph> build_glyphs(gytools::FtFace& face);

gytools::Font to_font(const std::map<std::uint16_t, InkGlyph>& glyphs);

}  // namespace default_font
