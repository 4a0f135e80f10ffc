// The engine object: construction, destruction, properties, the last error and the colours.
#include <algorithm>

#include "glyven/GLYVEN.hpp"

namespace GLYVEN {

namespace {

constexpr std::int8_t kOn = -1;
constexpr std::size_t kMaxTextField = 192;

// Folds any nonzero value to -1, so a caller passing 1 still stores the value that tests against
// kOn expect.
std::int8_t as_flag(std::int8_t v) { return v != 0 ? kOn : std::int8_t{0}; }

// Both tables are indexed by the alpha byte, so they must be filled first and hold 256 entries.
// The AF channels are the colour already multiplied by its alpha: 0x80FF0000 gives ALPHA 128,
// ALPHAFACTOR about 0.502 and AFRED about 128, which leaves a blend only d * IALPHAFACTOR to add.
void fill_color(GLYVEN_COLOR& c, std::uint32_t argb, const float* a255, const float* ia255) {
  c.RED = static_cast<std::uint8_t>(argb >> 16);
  c.GREEN = static_cast<std::uint8_t>(argb >> 8);
  c.BLUE = static_cast<std::uint8_t>(argb);
  c.ALPHA = static_cast<std::uint8_t>(argb >> 24);
  c.PALETTE = argb;
  c.ALPHAFACTOR = a255[c.ALPHA];
  c.IALPHAFACTOR = ia255[c.ALPHA];
  c.AFRED = static_cast<float>(c.RED * c.ALPHAFACTOR);
  c.AFGREEN = static_cast<float>(c.GREEN * c.ALPHAFACTOR);
  c.AFBLUE = static_cast<float>(c.BLUE * c.ALPHAFACTOR);
}

}  // namespace

INTERFACE::INTERFACE() {
  BACKEND_LOADFONT(DEFAULT_FONT_0, sizeof DEFAULT_FONT_0, 0);
  for (int i = 0; i < 256; ++i) {
    ALPHAFACTOR255[i] = static_cast<float>(i / 255.0);
    // Taken from the stored single-precision factor rather than from i again, so the two tables
    // stay complements; entry 0 is exactly 0 and 1, entry 255 exactly 1 and 0.
    IALPHAFACTOR255[i] = static_cast<float>(1.0 - ALPHAFACTOR255[i]);
  }
  for (int i = 0; i < 32; ++i) {
    ALPHAFACTOR31[i] = static_cast<float>(i / 31.0);
    IALPHAFACTOR31[i] = static_cast<float>(1.0 - ALPHAFACTOR31[i]);
  }
  // Must follow the table loops, since the colour setters read their factors from the 255-step
  // tables. The start is opaque black on opaque white.
  FORECOLOR(0xFF000000u);
  BACKCOLOR(0xFFFFFFFFu);
  USESCREENLOCK = kOn;
}

// Goes through the backend call because UNLOADFONT refuses slot 0. An empty slot only sets the
// error code, so the loop needs no test of its own.
INTERFACE::~INTERFACE() {
  for (std::uint8_t slot = 0; slot < kSlotCount; ++slot) BACKEND_UNLOADFONT(slot);
}

std::int8_t INTERFACE::ISLOADED(std::uint8_t slot) const {
  return slot < kSlotCount ? FONTCOLLECTION[slot].LOADED : std::int8_t{0};
}

std::int8_t INTERFACE::USEVIEWPORT() const { return USEVIEW; }
void INTERFACE::USEVIEWPORT(std::int8_t on) { USEVIEW = as_flag(on); }
std::int8_t INTERFACE::AUTOREDRAW() const { return USESCREENLOCK; }
void INTERFACE::AUTOREDRAW(std::int8_t on) { USESCREENLOCK = as_flag(on); }

std::int32_t INTERFACE::LASTERROR() const { return LASTERRORCODE; }
void INTERFACE::CLEARERROR() { LASTERRORCODE = 0; }

std::uint8_t INTERFACE::FONTINDEX() const { return static_cast<std::uint8_t>(SELECTEDFONTINDEX); }

// A refused slot leaves the earlier selection in place. Success does not reset the error code, so
// call CLEARERROR first when testing for failure.
void INTERFACE::FONTINDEX(std::uint8_t slot) {
  if (slot >= kSlotCount) {
    LASTERRORCODE = kErrorRange;
  } else if (FONTCOLLECTION[slot].LOADED != kOn) {
    LASTERRORCODE = kErrorHeader;
  } else {
    SELECTEDFONTINDEX = slot;
  }
}

// The readers of the selected slot. The selection is always a valid slot; one set out of range
// by hand reads as an empty header rather than past the table.
namespace {
const GLYVEN_HEADER& selected_header(const INTERFACE& e) {
  static const GLYVEN_HEADER kEmpty{};
  return e.SELECTEDFONTINDEX < kSlotCount ? e.FONTCOLLECTION[e.SELECTEDFONTINDEX].HEADER : kEmpty;
}
// Gives -1 or 0: a FONTFLAG of 5 has bits 0 and 2 set, so BOLD and UNDERLINE read -1 and ITALIC
// reads 0.
std::int8_t flag_bit(const INTERFACE& e, int bit) {
  return (selected_header(e).FONTFLAG >> bit) & 1 ? kOn : std::int8_t{0};
}
}  // namespace

std::uint16_t INTERFACE::TEXTHEIGHT() const { return selected_header(*this).FONTHEIGHT; }
std::uint16_t INTERFACE::TEXTSIZE() const { return selected_header(*this).FONTSIZE; }

std::string INTERFACE::FONTNAME() const {
  const GLYVEN_HEADER& h = selected_header(*this);
  // The length comes from the header, not from a terminator. The byte can say up to 255, and
  // BACKEND_LOADFONT does not run the header test, so the cut to 192 keeps the read inside the
  // field.
  return std::string(h.FONTNAME, std::min<std::size_t>(h.LOFNAME, kMaxTextField));
}

std::string INTERFACE::MESSAGE() const {
  const GLYVEN_HEADER& h = selected_header(*this);
  return std::string(h.MESSAGE, std::min<std::size_t>(h.LOFMSG, kMaxTextField));
}

std::int8_t INTERFACE::BOLD() const { return flag_bit(*this, 0); }
std::int8_t INTERFACE::ITALIC() const { return flag_bit(*this, 1); }
std::int8_t INTERFACE::UNDERLINE() const { return flag_bit(*this, 2); }

std::string INTERFACE::COPYRIGHT() const {
  return "GLYVEN bitmap font engine. Copyright (c) the VANTIX authors.";
}

std::int16_t INTERFACE::MAJORVERSION() const { return 10; }
std::int16_t INTERFACE::MINORVERSION() const { return 6; }
std::int16_t INTERFACE::REVISION() const { return 17; }

std::uint32_t INTERFACE::FORECOLOR() const { return FORE.PALETTE; }
std::uint32_t INTERFACE::BACKCOLOR() const { return BACK.PALETTE; }

// Rebuilds every derived factor together with PALETTE, so the record never mixes two colours.
void INTERFACE::FORECOLOR(std::uint32_t argb) {
  fill_color(FORE, argb, ALPHAFACTOR255, IALPHAFACTOR255);
  COLORCHANGE = kOn;
}

void INTERFACE::BACKCOLOR(std::uint32_t argb) {
  fill_color(BACK, argb, ALPHAFACTOR255, IALPHAFACTOR255);
  COLORCHANGE = kOn;
}

}  // namespace GLYVEN
