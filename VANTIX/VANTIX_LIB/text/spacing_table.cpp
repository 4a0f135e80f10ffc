// The caret spacing table: for each character, how much closer (or further) the next one
// stands in a whole string than the two widths measured alone say. The caret editor places its
// caret with it, and a box with a selection draws character by character with it.
#include <cstdint>

#include "VANTIX/VANTIX_LIB/records/globals.hpp"
#include "VANTIX/VANTIX_LIB/text/text_box_parts.hpp"

namespace vantix::text {
namespace {

// The font the table was built for: its slot and that slot's load. A font's own name would
// miss a slot loaded again with another size of the same face.
struct BuiltFor {
  bool built = false;
  std::uint8_t slot = 0;
  std::uint32_t loads = 0;
};
BuiltFor built_for;

}  // namespace

void refresh_spacing_table() {
  const std::uint8_t slot = FONT.FONTINDEX();
  const std::uint32_t loads = FONT.load_count(slot);
  if (built_for.built && built_for.slot == slot && built_for.loads == loads) return;
  const std::int32_t o = FONT.STRINGWIDTH("o");
  // Typed and pasted text is Latin-1: every code from the space up gets its entry.
  for (std::int32_t code = 32; code < TEXTBOX::TXT_SPACING_ADJUST.size(); ++code) {
    const std::string ch(1, static_cast<char>(code));
    TEXTBOX::TXT_SPACING_ADJUST[code] = FONT.STRINGWIDTH(ch + "o") - FONT.STRINGWIDTH(ch) - o;
  }
  built_for = {true, slot, loads};
}

std::int32_t spacing_adjust(unsigned char code) { return TEXTBOX::TXT_SPACING_ADJUST[code]; }

}  // namespace vantix::text
