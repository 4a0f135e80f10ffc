// LOAD_FONT, and DRAWSTRINGROTATE, which is disabled.
#include <cstdint>
#include <string>

#include "VANTIX/VANTIX_LIB/dialogs/dialogs.hpp"
#include "VANTIX/VANTIX_LIB/records/globals.hpp"
#include "VANTIX/VANTIX_LIB/styled/styled_text.hpp"
#include "platform/base/directory.hpp"

namespace {
// Apart from slots 2 and 3, which DRAWSTRING_GLYVEN overwrites, so a chosen font outlasts styled
// drawing.
constexpr std::uint8_t kChosenSlot = 1;
}  // namespace

// Empties the slot before trying either place, so a failed load also loses the font chosen
// earlier, and the selected index is left as it was. The current folder is tried only when
// FONT_PATH fails.
std::uint8_t LOAD_FONT(const std::string& FONTNAME) {
  FONT.UNLOADFONT(kChosenSlot);
  if (FONT.LOADFONT(FONT_PATH + FONTNAME, kChosenSlot) != 0 &&
      FONT.LOADFONT(platform::base::current_dir() + "/" + FONTNAME, kChosenSlot) != 0) {
    ALERT("LoadFont Error. " + FONTNAME + " not found", "Error");
    return 1;
  }
  FONT.FONTINDEX(kChosenSlot);
  return 0;
}

// The parameter MYFONT hides the global of that name here; no argument is read.
std::uint8_t DRAWSTRINGROTATE([[maybe_unused]] std::int32_t XPHYS,
                              [[maybe_unused]] std::int32_t YPHYS,
                              [[maybe_unused]] const char* TEXT, [[maybe_unused]] void* MYFONT,
                              [[maybe_unused]] std::int32_t FONTSIZE,
                              [[maybe_unused]] std::int32_t ANGLE) {
  ALERT("DrawStringRotate disabled.  Use Font.DrawString", "Warning");
  return 0;
}
