// The saved screen under an open list, its row bar, and waiting for the release.
#include "VANTIX/VANTIX_LIB/drop_down/drop_down.hpp"

#include "VANTIX/VANTIX_LIB/drawing/capture_clipped.hpp"
#include "VANTIX/VANTIX_LIB/input/input.hpp"
#include "VANTIX/VANTIX_LIB/records/globals.hpp"
#include "platform/input/timing.hpp"

namespace vantix::drop_down {

namespace gfx = platform::gfx;

void save_under(int x1, int y1, int x2, int y2) {
  gfx::image_destroy(IMAGE_MENUSAVE);
  IMAGE_MENUSAVE = gfx::image_create(x2 - x1 + 1, y2 - y1 + 1);
  vantix::capture_clipped(x1, y1, x2, y2, IMAGE_MENUSAVE);
}

void restore_under(int x, int y) { show(IMAGE_MENUSAVE, x, y); }

void make_row_bar(int width, int height) {
  gfx::image_destroy(IMAGE_MENUMASK);
  IMAGE_MENUMASK = gfx::image_create(width, height, kRowBarColor);
}

void xor_row_bar(int x, int y) {
  if (IMAGE_MENUMASK != nullptr) gfx::image_draw(nullptr, x, y, IMAGE_MENUMASK, gfx::PutMode::Xor);
}

void show(const gfx::IMAGE* image, int x, int y) {
  // A list too narrow or too short to have a picture has nothing to show.
  if (image != nullptr) gfx::image_draw(nullptr, x, y, image, gfx::PutMode::Copy);
}

int menu_top() { return MENU_BAR_HEIGHT + 4; }

bool button_down() { return MOUSE_NOW.B > 0; }

void wait_release() {
  platform::input::wait_until([] {
    MOUSE_UPDATE();
    return !button_down();
  });
}

}  // namespace vantix::drop_down
