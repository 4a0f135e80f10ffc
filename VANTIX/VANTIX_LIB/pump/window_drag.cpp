// Dragging the open pop-up window by its drag bar. While the drag lasts, video page 1 holds
// the screen without the window and IMAGE_POPUP the window itself; each step puts the screen
// back and draws the window at its new place, kept inside the screen and below DYSMIN.
#include <algorithm>

#include "VANTIX/VANTIX_LIB/popups/window_parts.hpp"
#include "VANTIX/VANTIX_LIB/pump/pump_steps.hpp"
#include "VANTIX/VANTIX_LIB/records/globals.hpp"
#include "VANTIX/VANTIX_LIB/records/pump_state.hpp"
#include "VANTIX/VANTIX_LIB/records/table_use.hpp"
#include "VANTIX/VANTIX_LIB/startup/startup.hpp"
#include "platform/gfx/screen.hpp"
#include "platform/gfx/view.hpp"

namespace vantix::pump {
namespace {

// The window being dragged, or null when ACTIVE_POPUP no longer names one.
FORM* dragged_window() {
  const std::int32_t w = ACTIVE_CTRL.ACTIVE_POPUP;
  if (w < 0 || w >= NUM_POPUP_TOTAL || !POPUP.in_range(w)) return nullptr;
  return &POPUP[w];
}

void move_control(std::int32_t index, std::int32_t dx, std::int32_t dy) {
  if (!B.in_range(index)) return;
  B[index].X_OFFSET += dx;
  B[index].Y_OFFSET += dy;
}

}  // namespace

void start_window_drag() {
  const FORM* f = dragged_window();
  if (!f) return;  // a drag bar with no open window to move
  POPUP_SELECT = 1;
  MOUSE_PREV.X = MOUSE_NOW.X;
  MOUSE_PREV.Y = MOUSE_NOW.Y;
  X_LAST = MOUSE_NOW.X;
  Y_LAST = MOUSE_NOW.Y;
  vantix::popups::capture_window(*f);
}

void window_drag_step() {
  const FORM* f = dragged_window();
  if (!f) {
    POPUP_SELECT = 0;
    return;
  }
  if (MOUSE_NOW.X == X_LAST && MOUSE_NOW.Y == Y_LAST) return;
  const std::int32_t ww = f->X2 - f->X1, wh = f->Y2 - f->Y1;
  platform::gfx::screen_lock();
  RESTVID();
  std::int32_t left = f->X_OFFSET + f->X1 + MOUSE_NOW.X - MOUSE_PREV.X;
  bool clamped = true;
  if (left < 1) {
    left = 1;
  } else if (left + ww + 1 > SCREEN_WIDTH) {
    left = SCREEN_WIDTH - ww - 1;
  } else {
    clamped = false;
  }
  if (clamped) MOUSE_NOW.X = MOUSE_PREV.X + left - f->X1 - f->X_OFFSET;
  std::int32_t top = f->Y_OFFSET + f->Y1 + MOUSE_NOW.Y - MOUSE_PREV.Y;
  clamped = true;
  if (top < DYSMIN) {
    top = DYSMIN;
  } else if (top + wh + 1 > SCREEN_HEIGHT) {
    top = SCREEN_HEIGHT - wh - 1;
  } else {
    clamped = false;
  }
  if (clamped) MOUSE_NOW.Y = MOUSE_PREV.Y + top - f->Y1 - f->Y_OFFSET;
  platform::gfx::image_draw(nullptr, left, top, IMAGE_POPUP, platform::gfx::PutMode::Copy);
  platform::gfx::screen_unlock();
  X_LAST = MOUSE_NOW.X;
  Y_LAST = MOUSE_NOW.Y;
}

void drop_window() {
  POPUP_SELECT = 0;
  FORM* f = dragged_window();
  if (!f) return;
  const std::int32_t dx = MOUSE_NOW.X - MOUSE_PREV.X, dy = MOUSE_NOW.Y - MOUSE_PREV.Y;
  f->X_OFFSET += dx;
  f->Y_OFFSET += dy;
  const std::int32_t members = std::clamp(f->NUM_CTRL, 0, f->CTRL_INDX.size());
  for (std::int32_t i = 0; i < members; ++i) move_control(f->CTRL_INDX[i], dx, dy);
  const std::int32_t total = controls_in_use();
  for (std::int32_t i = std::max(0, total - NUM_POPUP_CTRL); i < total; ++i) move_control(i, dx, dy);
  platform::gfx::view_reset();
}

}  // namespace vantix::pump
