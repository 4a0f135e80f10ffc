// HI_LIGHT: inverts a screen rectangle (both ends included) so that a second call with DIRN 0
// gives back its red, green and blue; the blue byte is parked in the alpha byte meanwhile.
#include <algorithm>
#include <cstdint>

#include "VANTIX/VANTIX_LIB/hittest/hittest.hpp"
#include "platform/gfx/draw.hpp"
#include "platform/gfx/screen.hpp"

void HI_LIGHT(std::int32_t X, std::int32_t Y, std::int32_t WID, std::int32_t HGT, std::int8_t DIRN) {
  platform::gfx::ScreenInfo screen;
  if (!platform::gfx::screen_info(screen)) return;
  // Only the part on the screen can change (the rest reads and writes nothing), so only that
  // part is visited; the far corner in 64 bits, as X + WID may pass the 32-bit range.
  const std::int64_t x_first = std::max<std::int64_t>(X, 0);
  const std::int64_t y_first = std::max<std::int64_t>(Y, 0);
  const std::int64_t x_last = std::min<std::int64_t>(std::int64_t{X} + WID, screen.width - 1);
  const std::int64_t y_last = std::min<std::int64_t>(std::int64_t{Y} + HGT, screen.height - 1);
  platform::gfx::screen_lock();  // one presentation for the whole rectangle
  for (std::int64_t y = y_first; y <= y_last; ++y) {
    for (std::int64_t x = x_first; x <= x_last; ++x) {
      const auto px = static_cast<double>(x), py = static_cast<double>(y);
      const std::uint32_t c = platform::gfx::get_pixel(nullptr, px, py);
      const std::uint32_t inverted = (c ^ 0x00FFFF00u) & 0x00FFFF00u;
      const std::uint32_t out = DIRN != 0 ? ((c & 0xFFu) << 24) | inverted | 0xFFu
                                          : inverted | (c >> 24);
      platform::gfx::set_pixel(nullptr, px, py, out);
    }
  }
  platform::gfx::screen_unlock();
}
