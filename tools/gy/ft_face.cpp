// FreeType behind FtFace. Hinting is the font's own (bytecode) hinting.
#include "ft_face.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_DRIVER_H
#include FT_MODULE_H
#include FT_SFNT_NAMES_H
#include FT_TRUETYPE_IDS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <stdexcept>

namespace gytools {

// Defined here so that the header needs no FreeType types. The face belongs to the library and
// must be released before it.
struct FtFace::Impl {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
};

namespace {

// The bitmap of the glyph slot as coverage bytes, whatever its pixel mode.
Coverage read_slot(FT_GlyphSlot slot) {
  const FT_Bitmap& b = slot->bitmap;
  Coverage c;
  c.left = slot->bitmap_left;
  c.top = slot->bitmap_top;
  c.width = static_cast<int>(b.width);
  c.rows = static_cast<int>(b.rows);
  // The advance is in 64ths of a pixel, and adding 32 rounds it to the nearest whole one: 600
  // becomes 632 >> 6 = 9, 608 becomes 10.
  c.advance = static_cast<int>((slot->advance.x + 32) >> 6);
  c.value.assign(static_cast<std::size_t>(c.width) * c.rows, 0);
  for (int y = 0; y < c.rows; ++y) {
    // Rows are stepped by the bitmap's pitch, not its width, because FreeType may pad them; the
    // pitch is signed, hence the signed cast.
    const unsigned char* row = b.buffer + static_cast<std::ptrdiff_t>(y) * b.pitch;
    for (int x = 0; x < c.width; ++x) {
      std::uint8_t v = 0;
      if (b.pixel_mode == FT_PIXEL_MODE_MONO) {
        // Eight pixels share a byte, the leftmost in the top bit: x = 10 is bit 5 of byte 1.
        v = ((row[x / 8] >> (7 - x % 8)) & 1) ? 255 : 0;
      } else if (b.pixel_mode == FT_PIXEL_MODE_GRAY) {
        // Scales the grey levels to 0 to 255 with rounding. With 256 levels the value is
        // unchanged; with 5, level 2 gives (510 + 2) / 4 = 128.
        const int levels = b.num_grays > 1 ? b.num_grays - 1 : 255;
        v = static_cast<std::uint8_t>((row[x] * 255 + levels / 2) / levels);
      } else {
        throw std::runtime_error("unexpected FreeType pixel mode");
      }
      c.value[static_cast<std::size_t>(y) * c.width + x] = v;
    }
  }
  return c;
}

}  // namespace

Coverage crop_blank_edges(const Coverage& c) {
  // The bounds start inside out, so x1 is still -1 after the scan when no pixel has coverage.
  int x0 = c.width, x1 = -1, y0 = c.rows, y1 = -1;
  for (int y = 0; y < c.rows; ++y) {
    for (int x = 0; x < c.width; ++x) {
      if (c.at(x, y) == 0) continue;
      x0 = std::min(x0, x);
      x1 = std::max(x1, x);
      y0 = std::min(y0, y);
      y1 = std::max(y1, y);
    }
  }
  Coverage out;
  // The advance is kept even for an empty bitmap, so a space still moves the pen.
  out.advance = c.advance;
  if (x1 < 0) return out;
  out.left = c.left + x0;
  // Top counts upwards, so dropping rows from above lowers it: top 12 with two blank rows becomes
  // 10.
  out.top = c.top - y0;
  out.width = x1 - x0 + 1;
  out.rows = y1 - y0 + 1;
  out.value.reserve(static_cast<std::size_t>(out.width) * out.rows);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) out.value.push_back(c.at(x, y));
  return out;
}

// The destructor does not run when a constructor throws, and impl_ frees only the struct with its
// raw handles. Each failure after the library has started must therefore release what is open
// before it throws.
FtFace::FtFace(const std::string& path) : impl_(std::make_unique<Impl>()) {
  if (FT_Init_FreeType(&impl_->library) != 0) throw std::runtime_error("FreeType did not start");
  // The font's own hinting in full, in grey as in monochrome: stems land on whole pixels.
  FT_UInt interpreter = TT_INTERPRETER_VERSION_35;
  FT_Property_Set(impl_->library, "truetype", "interpreter-version", &interpreter);
  const FT_Error error = FT_New_Face(impl_->library, path.c_str(), 0, &impl_->face);
  if (error != 0) {
    FT_Done_FreeType(impl_->library);
    if (error == FT_Err_Cannot_Open_Resource)
      throw std::runtime_error("cannot open '" + path + "'");
    throw std::runtime_error("'" + path + "' is not a font file that FreeType can read");
  }
  // FreeType also opens bitmap-only fonts, which cannot be scaled to an arbitrary pixel size.
  if (!FT_IS_SCALABLE(impl_->face)) {
    FT_Done_Face(impl_->face);
    FT_Done_FreeType(impl_->library);
    throw std::runtime_error("'" + path + "' is not a scalable (TrueType) font");
  }
}

FtFace::~FtFace() {
  FT_Done_Face(impl_->face);
  FT_Done_FreeType(impl_->library);
}

void FtFace::set_pixel_size(int x_ppem, int y_ppem) {
  if (FT_Set_Pixel_Sizes(impl_->face, static_cast<FT_UInt>(x_ppem), static_cast<FT_UInt>(y_ppem)) !=
      0)
    throw std::runtime_error("the font cannot be set to that pixel size");
}

bool FtFace::has_char(std::uint32_t code) const {
  // Index 0 is the missing-glyph shape. render() would draw that shape without an error, so
  // callers that need the real character must ask here first.
  return FT_Get_Char_Index(impl_->face, code) != 0;
}

Coverage FtFace::render(std::uint32_t code, bool mono) const {
  const FT_Int32 flags = FT_LOAD_RENDER | (mono ? FT_LOAD_TARGET_MONO : FT_LOAD_TARGET_NORMAL);
  if (FT_Load_Char(impl_->face, code, flags) != 0)
    throw std::runtime_error("FreeType could not render character " + std::to_string(code));
  // The slot belongs to the face and is overwritten by the next load, so its bitmap is copied out
  // at once.
  return read_slot(impl_->face->glyph);
}

int FtFace::ascender() const { return static_cast<int>(impl_->face->size->metrics.ascender >> 6); }

int FtFace::descender() const {
  // FreeType's descender is negative below the baseline. The shift rounds down before the sign is
  // turned, so -208 (3.25 pixels) gives 4 and no part of a row is lost.
  return static_cast<int>(-(impl_->face->size->metrics.descender >> 6));
}

bool FtFace::is_bold() const { return (impl_->face->style_flags & FT_STYLE_FLAG_BOLD) != 0; }

bool FtFace::is_fixed_width() const { return FT_IS_FIXED_WIDTH(impl_->face); }

bool FtFace::is_sans() const {
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(impl_->face, FT_SFNT_OS2));
  // A font without an OS/2 table counts as sans, as does one whose family kind is not Latin text.
  if (os2 == nullptr) return true;
  // PANOSE: family kind 2 is Latin text; serif styles 11 to 13 are the sans serif ones.
  return os2->panose[0] != 2 || (os2->panose[1] >= 11 && os2->panose[1] <= 13);
}

std::string FtFace::copyright() const {
  const FT_UInt count = FT_Get_Sfnt_Name_Count(impl_->face);
  for (FT_UInt i = 0; i < count; ++i) {
    FT_SfntName name;
    if (FT_Get_Sfnt_Name(impl_->face, i, &name) != 0) continue;
    if (name.name_id != TT_NAME_ID_COPYRIGHT) continue;
    std::string text;
    if (name.platform_id == TT_PLATFORM_MACINTOSH) {
      text.assign(reinterpret_cast<const char*>(name.string), name.string_len);
    } else if (name.platform_id == TT_PLATFORM_MICROSOFT) {  // UTF-16 big-endian
      for (FT_UInt k = 0; k + 1 < name.string_len; k += 2) {
        const unsigned unit = static_cast<unsigned>(name.string[k]) << 8 | name.string[k + 1];
        text.push_back(unit < 256 ? static_cast<char>(unit) : '?');
      }
    } else {
      continue;
    }
    return text;
  }
  return {};
}

}  // namespace gytools
