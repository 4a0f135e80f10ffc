// GLYVEN: the bitmap font engine. One object holds nine font slots (slot 0 the built-in font),
// measures text and draws it onto the screen's work page or an image at 8-bit palette, 15/16-bit
// or 24/32-bit depth, horizontally or turned a quarter turn, scaled or not, optionally clipped
// to the view. Failures are only recorded in LASTERROR.
//
// The object is large (nine slots of 65536 glyphs): keep it in static storage or on the heap.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "glyven/default_font.hpp"
#include "glyven/glyph_blend.hpp"
#include "glyven/glyph_rows32.hpp"
#include "glyven/records.hpp"

namespace GLYVEN {

class INTERFACE {
 public:
  INTERFACE();
  ~INTERFACE();
  INTERFACE(const INTERFACE&) = delete;
  INTERFACE& operator=(const INTERFACE&) = delete;

  // ---- properties
  std::int8_t ISLOADED(std::uint8_t slot) const;  // -1 loaded, 0 empty or above 8
  std::int8_t USEVIEWPORT() const;
  void USEVIEWPORT(std::int8_t on);  // non-zero stores -1
  std::int8_t AUTOREDRAW() const;
  void AUTOREDRAW(std::int8_t on);  // non-zero stores -1
  std::int32_t LASTERROR() const;
  void CLEARERROR();
  std::uint8_t FONTINDEX() const;
  void FONTINDEX(std::uint8_t slot);  // 102 above 8, 106 for an empty slot
  std::uint16_t TEXTHEIGHT() const;
  std::uint16_t TEXTSIZE() const;
  std::string FONTNAME() const;
  std::string MESSAGE() const;
  std::int8_t BOLD() const;
  std::int8_t ITALIC() const;
  std::int8_t UNDERLINE() const;
  std::string COPYRIGHT() const;
  std::int16_t MAJORVERSION() const;
  std::int16_t MINORVERSION() const;
  std::int16_t REVISION() const;
  std::uint32_t FORECOLOR() const;
  void FORECOLOR(std::uint32_t argb);
  std::uint32_t BACKCOLOR() const;
  void BACKCOLOR(std::uint32_t argb);

  // ---- font slots; LOADFONT gives 0 or -1, UNLOADFONT always 0
  std::int32_t LOADFONT(const std::string& file, std::uint8_t slot);
  // The image must hold at least DATAOFFSET + DATALENGTH bytes, as its header says.
  std::int32_t LOADFONT(const std::uint8_t* data, std::uint8_t slot);
  // The same for an image of `length` bytes: nothing beyond them is read.
  std::int32_t LOADFONT(const std::uint8_t* data, std::size_t length, std::uint8_t slot);
  std::int32_t UNLOADFONT(std::uint8_t slot);
  std::int32_t QUERYHEADERCOMPAT(const GLYVEN_HEADER& header, std::int64_t size);
  std::int32_t BACKEND_LOADFONT(const std::uint8_t* data, std::uint32_t size, std::uint8_t slot);
  std::int32_t BACKEND_UNLOADFONT(std::uint8_t slot);
  // How many loads `slot` has seen (0 above 8). Each load changes it, so what is kept for one
  // font, such as a table of pair spacings, can tell a slot loaded again, even with a font of
  // the same name.
  std::uint32_t load_count(std::uint8_t slot) const;
  static GLYVEN_HEADER CREATECOMPATIBLEHEADER(const std::uint8_t* data);

  // ---- measuring and drawing. target: nullptr for the screen, an IMAGE, or an image with the
  // older 4-byte header. Texts are cut at 32767 codes.
  std::uint16_t STRINGWIDTH(const std::string& text);
  std::uint16_t STRINGWIDTH(const char16_t* text);
  std::uint16_t STRINGWIDTH(const std::uint32_t* text);
  void DRAWSTRING(void* target, const std::string& text, std::int16_t x, std::int16_t y, float sx,
                  float sy, std::uint8_t mode);
  void DRAWSTRING(void* target, const char16_t* text, std::int16_t x, std::int16_t y, float sx,
                  float sy, std::uint8_t mode);
  void DRAWSTRING(void* target, const std::uint32_t* text, std::int16_t x, std::int16_t y,
                  float sx, float sy, std::uint8_t mode);
  void BACKEND_DRAWSTRING(void* target, std::int16_t x, std::int16_t y, float sx, float sy,
                          std::uint8_t mode);
  std::uint16_t BACKENDSTRINGWIDTH();

  // ---- renderers: draw CHARVAL into IMAGEBUFFER with FORECOMPAT and BACKCOMPAT
  void BACKENDDRAWRECT24(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2);
  void BACKEND_DRAW24MODE0(std::int16_t x, std::int16_t y);
  void BACKEND_DRAW24MODE1(std::int16_t x, std::int16_t y, double sx, double sy);
  void BACKEND_DRAW24MODE2(std::int16_t x, std::int16_t y);
  void BACKEND_DRAW24MODE3(std::int16_t x, std::int16_t y, double sx, double sy);
  void BACKEND_DRAW24MODE0EX(std::int16_t x, std::int16_t y);
  void BACKEND_DRAW24MODE1EX(std::int16_t x, std::int16_t y, double sx, double sy);
  void BACKEND_DRAW24MODE2EX(std::int16_t x, std::int16_t y);
  void BACKEND_DRAW24MODE3EX(std::int16_t x, std::int16_t y, double sx, double sy);

  static std::uint16_t BACKEND_RGB16_555(std::uint8_t red, std::uint8_t green,
                                         std::uint8_t blue);
  void BACKENDDRAWRECT16_555(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2);
  void BACKEND_DRAW16_555MODE0(std::int16_t x, std::int16_t y);
  void BACKEND_DRAW16_555MODE1(std::int16_t x, std::int16_t y, double sx, double sy);
  void BACKEND_DRAW16_555MODE2(std::int16_t x, std::int16_t y);
  void BACKEND_DRAW16_555MODE3(std::int16_t x, std::int16_t y, double sx, double sy);
  void BACKEND_DRAW16_555MODE0EX(std::int16_t x, std::int16_t y);
  void BACKEND_DRAW16_555MODE1EX(std::int16_t x, std::int16_t y, double sx, double sy);
  void BACKEND_DRAW16_555MODE2EX(std::int16_t x, std::int16_t y);
  void BACKEND_DRAW16_555MODE3EX(std::int16_t x, std::int16_t y, double sx, double sy);

  void BACKENDDRAWRECT8(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2);
  void BACKEND_DRAW8MODE0(std::int16_t x, std::int16_t y);
  void BACKEND_DRAW8MODE1(std::int16_t x, std::int16_t y, double sx, double sy);
  void BACKEND_DRAW8MODE2(std::int16_t x, std::int16_t y);
  void BACKEND_DRAW8MODE3(std::int16_t x, std::int16_t y, double sx, double sy);
  void BACKEND_DRAW8MODE0EX(std::int16_t x, std::int16_t y);
  void BACKEND_DRAW8MODE1EX(std::int16_t x, std::int16_t y, double sx, double sy);
  void BACKEND_DRAW8MODE2EX(std::int16_t x, std::int16_t y);
  void BACKEND_DRAW8MODE3EX(std::int16_t x, std::int16_t y, double sx, double sy);

  // ---- fields
  GLYVEN_DATA FONTCOLLECTION[kSlotCount]{};
  std::int32_t LASTERRORCODE = 0;
  float ALPHAFACTOR255[256]{};
  float ALPHAFACTOR31[32]{};
  float IALPHAFACTOR255[256]{};
  float IALPHAFACTOR31[32]{};
  GLYVEN_COLOR FORE{};
  GLYVEN_COLOR BACK{};
  GLYVEN_COLOR FORECOMPAT{};
  GLYVEN_COLOR BACKCOMPAT{};
  std::uint16_t CHARVAL[kMaxTextCodes + 1]{};
  std::uint16_t CHARLEN = 0;
  GLYVEN_IMAGE_BUFFER IMAGEBUFFER{};
  std::uint16_t SELECTEDFONTINDEX = 0;
  std::int8_t COLORCHANGE = 0;
  std::int8_t USESCREENLOCK = 0;
  std::int8_t USEVIEW = 0;
  std::int32_t CLIPX1 = 0;
  std::int32_t CLIPY1 = 0;
  std::int32_t CLIPX2 = 0;
  std::int32_t CLIPY2 = 0;

 private:
  // Shared by the three intake forms of STRINGWIDTH and DRAWSTRING: the checks before the text
  // is copied. False when nothing is to be measured or drawn.
  bool text_intake_ready();
  void draw_taken_text(void* target, std::int16_t x, std::int16_t y, float sx, float sy,
                       std::uint8_t mode);
  bool set_up_target(void* target);
  void match_colors();

  detail::GlyphBlend glyph_blend_;  // FORECOMPAT's factors per glyph byte
  detail::GlyphRows32 glyph_rows_;  // the same for whole 32-bit rows
  std::uint32_t load_counts_[kSlotCount]{};
};

}  // namespace GLYVEN
