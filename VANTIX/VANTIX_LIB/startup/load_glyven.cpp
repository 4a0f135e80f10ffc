// LOAD_GLYVEN: a font file into a slot of FONT, found by its bare name or in FONT_PATH. A name
// not found as written is also looked for ignoring letter case, as Windows would find it.
#include "VANTIX/VANTIX_LIB/records/globals.hpp"
#include "VANTIX/VANTIX_LIB/startup/startup.hpp"
#include "platform/base/files.hpp"

namespace {

// The file that `name` names, exactly or else ignoring case; "" when there is none.
std::string existing(const std::string& name) { return platform::base::find_ignoring_case(name); }

}  // namespace

std::int32_t LOAD_GLYVEN(std::string_view FONTNAME, std::uint8_t SLOTNO) {
  const std::string name(FONTNAME.substr(0, FONTNAME.find('\0')));
  if (FONT.ISLOADED(SLOTNO)) FONT.UNLOADFONT(SLOTNO);
  std::string file = existing(name);
  if (file.empty()) file = existing(FONT_PATH + name);
  if (file.empty()) return 1;
  FONT.LOADFONT(file, SLOTNO);  // found is what counts; the engine keeps its own error
  return 0;
}
