// HI_LIGHT: inverts a screen rectangle (both ends included) so that a second call with DIRN 0
// gives back its red, green and blue; the blue byte is parked in the alpha byte meanwhile.
#include "VANTIX/VANTIX.hpp"
#include "platform/gfx/draw.hpp"
#include "platform/gfx/screen.hpp"

void HI_LIGHT(std::int32_t X, std::int32_t Y, std::int32_t WID, std::int32_t HGT, std::int8_t DIRN) {
  platform::gfx::screen_lock();  // one presentation for the whole rectangle
  for (std::int32_t y = Y; y <= Y + HGT; ++y) {
    for (std::int32_t x = X; x <= X + WID; ++x) {
      const std::uint32_t c = platform::gfx::get_pixel(nullptr, x, y);
      const std::uint32_t inverted = (c ^ 0x00FFFF00u) & 0x00FFFF00u;
      const std::uint32_t out = DIRN != 0 ? ((c & 0xFFu) << 24) | inverted | 0xFFu
                                          : inverted | (c >> 24);
      platform::gfx::set_pixel(nullptr, x, y, out);
    }
  }
  platform::gfx::screen_unlock();
}
