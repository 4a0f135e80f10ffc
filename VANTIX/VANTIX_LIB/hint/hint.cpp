// HINT: a tool-tip box with a drop shadow that stays until the pointer moves away, a key is
// pressed or five seconds pass, and then gives back the screen under it.
#include <cstdlib>

#include "VANTIX/VANTIX_LIB/hint/hint.hpp"
#include "VANTIX/VANTIX_LIB/hint/hint_parts.hpp"
#include "VANTIX/VANTIX_LIB/input/input.hpp"
#include "VANTIX/VANTIX_LIB/records/globals.hpp"
#include "platform/gfx/draw.hpp"
#include "platform/gfx/view.hpp"
#include "platform/input/keys.hpp"
#include "platform/input/mouse.hpp"
#include "platform/input/timing.hpp"

namespace {

namespace gfx = platform::gfx;
namespace input = platform::input;

constexpr std::uint32_t kBoxFill = 0xFFFFFFE1u;
constexpr std::uint32_t kBoxFrame = 0xFF000000u;
constexpr std::int32_t kTextX = 8;
constexpr int kMoveAway = 20;
constexpr double kTimeout = 5.0;
constexpr int kLinger = 500;

void drop(IMAGE*& image) {
  gfx::image_destroy(image);
  image = nullptr;
}

// The pointer, one key and the clock, looked at each time input arrives; asleep in between.
void wait_until_dismissed() {
  MOUSE_UPDATE();
  while (!input::read_key().empty()) {
  }
  const double t0 = input::timer();
  input::wait_until(
      [&] {
        const input::MouseState m = input::mouse_state();
        if (std::abs(m.x - MOUSE_NOW.X) > kMoveAway || std::abs(m.y - MOUSE_NOW.Y) > kMoveAway)
          return true;
        if (!input::read_key().empty()) return true;
        return input::timer() - t0 > kTimeout;
      },
      t0 + kTimeout);
}

}  // namespace

void HINT(const std::string& PROMPT, std::int32_t X, std::int32_t Y) {
  // The colours are left as they are: the text takes whatever the font engine holds.
  FONT.FONTINDEX(MYFONT.TXTBOX_INDX);
  const vantix::hint::HintLines cut = vantix::hint::cut_lines(PROMPT);
  const std::int32_t th = FONT.TEXTHEIGHT();
  const std::int32_t hwidth = cut.widest + 16;
  const std::int32_t hheight = th * static_cast<std::int32_t>(cut.lines.size()) + 10;

  // The previous call's composed image goes now rather than piling up.
  drop(IMAGE_TEMP);
  drop(IMAGE_RESTORE);
  IMAGE_TEMP = gfx::image_create(hwidth + 5, hheight + 5);
  IMAGE_RESTORE = gfx::image_create(hwidth + 5, hheight + 5);
  gfx::view_reset();
  gfx::world_reset();
  const double x2 = static_cast<double>(X) + hwidth + 4, y2 = static_cast<double>(Y) + hheight + 4;
  // A box off the screen is the runtime's capture failure; should the program go on, nothing
  // is shown and nothing waits.
  if (!gfx::image_capture(X, Y, x2, y2, IMAGE_RESTORE) ||
      !gfx::image_capture(X, Y, x2, y2, IMAGE_TEMP)) {
    drop(IMAGE_TEMP);
    drop(IMAGE_RESTORE);
    return;
  }

  vantix::hint::shade_shadow(IMAGE_TEMP, hwidth, hheight);
  gfx::fill_box(IMAGE_TEMP, 0, 0, hwidth, hheight, kBoxFill);
  gfx::box(IMAGE_TEMP, 0, 0, hwidth, hheight, kBoxFrame);
  for (std::size_t k = 0; k < cut.lines.size(); ++k) {
    FONT.DRAWSTRING(IMAGE_TEMP, cut.lines[k], static_cast<std::int16_t>(kTextX),
                    static_cast<std::int16_t>(th * static_cast<std::int32_t>(k) + 5), 1.0f, 1.0f,
                    0);
  }
  gfx::image_draw(nullptr, X, Y, IMAGE_TEMP, gfx::PutMode::Copy);

  wait_until_dismissed();
  input::sleep_ms(kLinger);

  gfx::image_draw(nullptr, X, Y, IMAGE_RESTORE, gfx::PutMode::Copy);
  drop(IMAGE_RESTORE);
}
