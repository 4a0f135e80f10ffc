// SETVIDEO, SETPANEL and CLRSCRN: the program's window and its panel layouts.
#include <algorithm>

#include "VANTIX/VANTIX_LIB/drawing/drawing.hpp"
#include "VANTIX/VANTIX_LIB/records/globals.hpp"
#include "VANTIX/VANTIX_LIB/records/started.hpp"
#include "VANTIX/VANTIX_LIB/startup/startup.hpp"
#include "platform/gfx/draw.hpp"
#include "platform/gfx/screen.hpp"
#include "platform/gfx/view.hpp"
#include "platform/input/mouse.hpp"

namespace {

// The sunken work area of layouts 2 and 3, below the menu bar's room.
void draw_work_area() {
  BOX_3D(DXSMIN, MENU_BAR_HEIGHT + DYSMIN + 3, DXSMAX - DXSMIN,
         DYSMAX - DYSMIN - MENU_BAR_HEIGHT - 4, COLOR_SCRN, nullptr);
}

// The button panel right of the work area, then the work area.
void draw_right_panel() {
  const std::int32_t top = MENU_BAR_HEIGHT + DYSMIN + 3;
  platform::gfx::fill_box(nullptr, DXSMAX + 1, top, SCREEN_WIDTH - 2, SCREEN_HEIGHT, COLOR_BUTTON_AREA);
  platform::gfx::box(nullptr, DXSMAX + 1, top, SCREEN_WIDTH - 2, SCREEN_HEIGHT, COLOR_FG);
  draw_work_area();
}

// `edge` no further than `last`, and not before `first`.
void hold(std::int32_t& edge, std::int32_t first, std::int32_t last) {
  edge = std::clamp(edge, first, std::max(first, last));
}

// IMAGE_BUFFER at the work area's size; the one before is let go.
void make_work_area_image() {
  platform::gfx::image_destroy(IMAGE_BUFFER);
  IMAGE_BUFFER = platform::gfx::image_create(DXSMAX - DXSMIN + 1, DYSMAX - DYSMIN + 1);
}

}  // namespace

void SETVIDEO(const std::string& TITLE, std::int32_t PANELS, std::int32_t PWIDTH) {
  namespace gfx = platform::gfx;
  vantix::require_started();
  const std::int32_t W = SCREEN_WIDTH, H = SCREEN_HEIGHT;
  gfx::screen_open(W, H, 32, 2, 0);
  gfx::set_pages(0, 0);
  gfx::set_text_grid(W / 8, H / 14);
  gfx::set_title(TITLE);
  gfx::clear_screen();
  gfx::fill_box(nullptr, 0, 0, W - 1, H - 1, COLOR_MENUBAR);
  if (PANELS == 2) {
    DXSMAX = W - 2;
    draw_work_area();
  } else if (PANELS == 3) {
    DXSMAX = PWIDTH == 0 ? (W * 4) / 5 : W - PWIDTH;
    draw_right_panel();
  } else {
    DXSMAX = W - 1;
    DYSMAX = H - 1;
  }
  // A window smaller than the start-up work area: the work area and the graph view end at its
  // edges, so that what captures or draws them stays on the screen.
  hold(DXSMAX, DXSMIN, W - 1);
  hold(DYSMAX, DYSMIN, H - 1);
  hold(XSMAX, XSMIN, W - 1);
  hold(YSMAX, YSMIN, H - 1);
  gfx::image_destroy(IMAGE_BLANK_CHECK);
  IMAGE_BLANK_CHECK = gfx::image_create(8, 8, 0xFFFFFFFFu);
  make_work_area_image();
  gfx::set_default_colors(COLOR_FG, 0);
  platform::input::mouse_set(0, 0, true, false);
  gfx::view_reset();
}

void SETPANEL(std::int32_t PWIDTH) {
  DXSMAX = SCREEN_WIDTH - PWIDTH;
  platform::gfx::fill_box(nullptr, 0, 0, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1, COLOR_MENUBAR);
  draw_right_panel();
  make_work_area_image();
}

void CLRSCRN() { BOX_3D(DXSMIN, DYSMIN, DXSMAX - DXSMIN, DYSMAX - DYSMIN, COLOR_SCRN, nullptr); }
