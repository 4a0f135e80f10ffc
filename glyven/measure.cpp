// Taking a text into CHARVAL and measuring it with the width rule.
#include <algorithm>

#include "glyven/GLYVEN.hpp"
#include "glyven/glyph_lookup.hpp"

namespace GLYVEN {

namespace {

// Copies at most 32767 codes of a zero-terminated text; an element above 65535 becomes 0.
template <typename Unit>
std::uint16_t take_terminated(const Unit* text, std::uint16_t* out) {
  std::size_t n = 0;
  if (text != nullptr) {
    // The bound is tested before text[n], so a text with no terminator is read for 32767 elements
    // at most. A 0 stored for a large element does not end the copy: {65, 70000, 66} returns 3,
    // yet the width rule stops after 65.
    for (; n < kMaxTextCodes && text[n] != 0; ++n) {
      if constexpr (sizeof(Unit) > 2)
        out[n] = text[n] > 0xFFFF ? std::uint16_t{0} : static_cast<std::uint16_t>(text[n]);
      else
        out[n] = static_cast<std::uint16_t>(text[n]);
    }
  }
  // With n at most 32767, out needs room for 32768 elements. A null text arrives here with n still
  // 0 and becomes the empty text.
  out[n] = 0;
  return static_cast<std::uint16_t>(n);
}

std::uint16_t take_bytes(const std::string& text, std::uint16_t* out) {
  const std::size_t n = std::min(text.size(), kMaxTextCodes);
  // Through unsigned char, byte 0xE9 becomes code 233; a signed char would widen it to 65513. Zero
  // bytes inside the string are copied and counted.
  for (std::size_t i = 0; i < n; ++i) out[i] = static_cast<unsigned char>(text[i]);
  out[n] = 0;
  return static_cast<std::uint16_t>(n);
}

}  // namespace

// Runs before CHARLEN and CHARVAL are written, so a refused call leaves the earlier text in place.
// The range check comes first because it guards the index into FONTCOLLECTION.
bool INTERFACE::text_intake_ready() {
  if (SELECTEDFONTINDEX >= kSlotCount) {
    LASTERRORCODE = kErrorRange;
    return false;
  }
  const GLYVEN_DATA& slot = FONTCOLLECTION[SELECTEDFONTINDEX];
  if (slot.LOADED != -1) {
    LASTERRORCODE = kErrorHeader;
    return false;
  }
  // A font of height 0 is refused without touching LASTERRORCODE, unlike the two refusals above.
  return slot.HEADER.FONTHEIGHT != 0;
}

std::uint16_t INTERFACE::STRINGWIDTH(const std::string& text) {
  if (!text_intake_ready()) return 0;
  CHARLEN = take_bytes(text, CHARVAL);
  return CHARLEN == 0 ? 0 : BACKENDSTRINGWIDTH();
}

std::uint16_t INTERFACE::STRINGWIDTH(const char16_t* text) {
  if (!text_intake_ready()) return 0;
  CHARLEN = take_terminated(text, CHARVAL);
  return CHARLEN == 0 ? 0 : BACKENDSTRINGWIDTH();
}

std::uint16_t INTERFACE::STRINGWIDTH(const std::uint32_t* text) {
  if (!text_intake_ready()) return 0;
  CHARLEN = take_terminated(text, CHARVAL);
  return CHARLEN == 0 ? 0 : BACKENDSTRINGWIDTH();
}

void INTERFACE::DRAWSTRING(void* target, const std::string& text, std::int16_t x, std::int16_t y,
                           float sx, float sy, std::uint8_t mode) {
  if (!text_intake_ready()) return;
  CHARLEN = take_bytes(text, CHARVAL);
  draw_taken_text(target, x, y, sx, sy, mode);
}

void INTERFACE::DRAWSTRING(void* target, const char16_t* text, std::int16_t x, std::int16_t y,
                           float sx, float sy, std::uint8_t mode) {
  if (!text_intake_ready()) return;
  CHARLEN = take_terminated(text, CHARVAL);
  draw_taken_text(target, x, y, sx, sy, mode);
}

void INTERFACE::DRAWSTRING(void* target, const std::uint32_t* text, std::int16_t x,
                           std::int16_t y, float sx, float sy, std::uint8_t mode) {
  if (!text_intake_ready()) return;
  CHARLEN = take_terminated(text, CHARVAL);
  draw_taken_text(target, x, y, sx, sy, mode);
}

void INTERFACE::draw_taken_text(void* target, std::int16_t x, std::int16_t y, float sx, float sy,
                                std::uint8_t mode) {
  // A text that begins with code 0 measures 0 and is not drawn, even when CHARLEN is larger.
  if (CHARLEN == 0 || BACKENDSTRINGWIDTH() == 0) return;
  BACKEND_DRAWSTRING(target, x, y, sx, sy, mode);
}

// The sum wraps modulo 65536 and ends at the first code 0. The last glyph counts WIDTH - START
// when that (as unsigned 16-bit) exceeds its PITCH, else START + PITCH like all the others.
std::uint16_t INTERFACE::BACKENDSTRINGWIDTH() {
  if (SELECTEDFONTINDEX >= kSlotCount) return 0;
  const GLYVEN_DATA& slot = FONTCOLLECTION[SELECTEDFONTINDEX];
  std::uint16_t sum = 0;
  constexpr std::size_t kEnd = kMaxTextCodes + 1;
  for (std::size_t i = 0; i < kEnd && CHARVAL[i] != 0; ++i) {
    const GLYVEN_SEQUENCE& g = detail::glyph_of(slot, CHARVAL[i]);
    // Testing i + 1 against kEnd first keeps the look-ahead inside the 32768 codes.
    const bool last = i + 1 == kEnd || CHARVAL[i + 1] == 0;
    const auto tail = static_cast<std::uint16_t>(g.WIDTH - g.START);
    // With PITCH 8, START 1 and WIDTH 12 a glyph adds 9 inside the text but 11 at its end, as tail
    // 11 exceeds 8. With WIDTH 2 and START 5 tail wraps to 65533, so a last glyph adds -3.
    const int add = last && g.PITCH < tail ? g.WIDTH - g.START : g.START + g.PITCH;
    sum = static_cast<std::uint16_t>(sum + add);
  }
  return sum;
}

}  // namespace GLYVEN
