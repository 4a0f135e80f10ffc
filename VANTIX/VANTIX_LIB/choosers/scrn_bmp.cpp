// SCRNBMP: the whole screen saved as a BMP file under a name the user chooses.
#include "VANTIX/VANTIX_LIB/choosers/choosers.hpp"
#include "platform/gfx/bmp.hpp"
#include "platform/gfx/screen.hpp"

namespace {

bool ends_in_bmp(const std::string& name) {
  if (name.size() < 4) return false;
  std::string tail = name.substr(name.size() - 4);
  for (char& c : tail) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return tail == ".BMP";
}

}  // namespace

std::uint8_t SCRNBMP() {
  std::string name = FILEOPENSAVEDIALOG(1, "Save to BMP file...  ", "",
                                        "BMP file... (*.BMP)|*.BMP||", "untitled.bmp");
  if (name.empty()) return 0;
  if (!ends_in_bmp(name)) name += ".BMP";
  // A file that cannot be written is answered 0; the program goes on.
  return platform::gfx::save_page_bmp(name, platform::gfx::visible_page()) ? 1 : 0;
}
