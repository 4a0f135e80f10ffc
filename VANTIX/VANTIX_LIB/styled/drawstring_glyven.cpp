// DRAWSTRING_GLYVEN and its two public forms: styled text in a font file named at the call.
#include <cstdint>
#include <string>

#include "VANTIX/VANTIX_LIB/dialogs/dialogs.hpp"
#include "VANTIX/VANTIX_LIB/records/globals.hpp"
#include "VANTIX/VANTIX_LIB/startup/startup.hpp"
#include "VANTIX/VANTIX_LIB/styled/markup.hpp"
#include "VANTIX/VANTIX_LIB/styled/styled_text.hpp"
#include "platform/gfx/text.hpp"

namespace {

namespace st = vantix::styled;

// The slots borrowed for the call: the caller's font and its variants.
constexpr std::uint8_t kOwnSlot = 2;
// One slot serves bold, italic and symbol alike, so each variant loaded replaces the one before.
constexpr std::uint8_t kVariantSlot = 3;

// The file of a style's variant: "B.gy" or "I.gy" in place of the name's last 3 characters,
// or the symbol font of the size selected now.
std::string variant_file(const std::string& FONTNAME, char style) {
  // The size comes from whichever font is selected at the call, so this must run before the
  // variant slot is selected.
  if (style == 'G') return "Symb" + std::to_string(FONT.TEXTSIZE()) + ".gy";
  // "Sans12.gy" gives the stem "Sans12" and so "Sans12B.gy" for bold; a name under 3 characters
  // gives an empty stem instead of a wrapped-around length.
  const std::string stem = FONTNAME.substr(0, FONTNAME.size() < 3 ? 0 : FONTNAME.size() - 3);
  return stem + (style == 'B' ? "B.gy" : "I.gy");
}

}  // namespace

void DRAWSTRING_GLYVEN(platform::gfx::IMAGE* TARGET, std::int32_t X, std::int32_t Y,
                       const std::string& TEXT, const std::string& FONTNAME,
                       std::uint32_t FORE_COLOR, std::uint32_t BACK_COLOR,
                       std::int32_t ROTATION) {
  const std::uint8_t INITIAL_FONTINDEX = FONT.FONTINDEX();
  if (LOAD_GLYVEN(FONTNAME, kOwnSlot) != 0) platform::gfx::print("Font not found: " + FONTNAME);
  FONT.FONTINDEX(kOwnSlot);
  FONT.FORECOLOR(FORE_COLOR);
  FONT.BACKCOLOR(BACK_COLOR);

  std::int32_t DPOS = 0;
  // Draws one piece at the running distance DPOS, then adds its width, measured while the font
  // that drew it is still selected. With X = 100, pieces 40 and 25 wide start at 100 and 140;
  // rotated from Y = 200 they start at 200 and 160, since upward is a smaller Y.
  auto draw_piece = [&](const std::string& piece) {
    if (ROTATION == 0) {
      FONT.DRAWSTRING(TARGET, piece, static_cast<std::int16_t>(X + DPOS), static_cast<std::int16_t>(Y),
                      1.0f, 1.0f, 0);
    } else {
      FONT.DRAWSTRING(TARGET, piece, static_cast<std::int16_t>(X), static_cast<std::int16_t>(Y - DPOS),
                      1.0f, 1.0f, static_cast<std::uint8_t>(ROTATION));
    }
    DPOS += FONT.STRINGWIDTH(piece);
  };
  for (const st::Step& step : st::read_markup(TEXT)) {
    switch (step.kind) {
      case st::Step::Kind::Piece:
        draw_piece(step.text);
        break;
      case st::Step::Kind::Variant:
        LOAD_GLYVEN(variant_file(FONTNAME, step.style), kVariantSlot);  // missing: no message
        FONT.FONTINDEX(kVariantSlot);
        break;
      case st::Step::Kind::RunEnd:
        // No reload is needed: a variant only ever goes into the other slot, so the caller's font
        // is still in its own.
        FONT.FONTINDEX(kOwnSlot);
        break;
      case st::Step::Kind::Truncated:
        ALERT("Text string truncated. Delimiter \"\\\" error", "Error");
        break;
    }
  }

  // Both slots are refilled even when the text had no markup, because the caller's font has
  // displaced the button font in any case. The selection comes back last, so a caller that had
  // slot 2 or 3 selected finds the toolkit's font there again.
  LOAD_GLYVEN(MYFONT.BUTTON, kOwnSlot);
  LOAD_GLYVEN(MYFONT.LABEL, kVariantSlot);
  FONT.FONTINDEX(INITIAL_FONTINDEX);
}

void DRAWSTRING_CUSTOM(platform::gfx::IMAGE* TARGET, std::int32_t X, std::int32_t Y,
                       const std::string& TEXT, const std::string& FONTNAME,
                       std::uint32_t FORE_COLOR, std::uint32_t BACK_COLOR, std::int32_t ROTATION) {
  DRAWSTRING_GLYVEN(TARGET, X, Y, TEXT, FONTNAME, FORE_COLOR, BACK_COLOR, ROTATION);
}

void DRAWSTRING_CUSTOM(std::int32_t X, std::int32_t Y, const std::string& TEXT,
                       const std::string& FONTNAME, std::uint32_t FORE_COLOR,
                       std::uint32_t BACK_COLOR, std::int32_t ROTATION) {
  DRAWSTRING_GLYVEN(nullptr, X, Y, TEXT, FONTNAME, FORE_COLOR, BACK_COLOR, ROTATION);
}
