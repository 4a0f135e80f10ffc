// What the pull-down menu, the list box and the context menu share while a list hangs open:
// the screen saved under it (IMAGE_MENUSAVE), the XOR row bar (IMAGE_MENUMASK) and waiting for
// the mouse buttons to come up. Only one such list is open at a time; each opening makes both
// images anew.
#pragma once
#include <cstdint>

#include "platform/gfx/image.hpp"

namespace vantix::drop_down {

// The colour of the row bar; XOR-drawn twice in one place it leaves the screen as it was.
inline constexpr std::uint32_t kRowBarColor = 0xFF141400u;

// Replaces IMAGE_MENUSAVE by a copy of the screen rectangle (x1, y1)-(x2, y2), both corners
// included. Only the part inside the clipping view is copied, so a list that reaches past the
// window's edge is saved and shown clipped instead of failing.
void save_under(int x1, int y1, int x2, int y2);
// Puts IMAGE_MENUSAVE back with its top-left corner at (x, y); what lies off the screen is
// clipped away.
void restore_under(int x, int y);

// Replaces IMAGE_MENUMASK by a width x height bar of kRowBarColor.
void make_row_bar(int width, int height);
// XOR-draws IMAGE_MENUMASK with its top-left corner at (x, y).
void xor_row_bar(int x, int y);

// Shows `image` opaquely on the screen with its top-left corner at (x, y).
void show(const platform::gfx::IMAGE* image, int x, int y);

// The row where a pull-down menu's picture starts: just below the menu bar.
int menu_top();

// Reads the mouse (MOUSE_UPDATE) until no button is down.
void wait_release();

// Whether MOUSE_NOW reports a button down.
bool button_down();

}  // namespace vantix::drop_down
