// MENU_PROCESS: tracking an open pull-down menu. The row bar follows the pointer until an item
// is picked, another title is pressed or a press lands elsewhere.
#include <cmath>
#include <cstdint>
#include <string>

#include "VANTIX/VANTIX_LIB/checks/checks.hpp"
#include "VANTIX/VANTIX_LIB/drop_down/drop_down.hpp"
#include "VANTIX/VANTIX_LIB/hittest/hittest.hpp"
#include "VANTIX/VANTIX_LIB/input/input.hpp"
#include "VANTIX/VANTIX_LIB/menus/menu_tracking.hpp"
#include "VANTIX/VANTIX_LIB/menus/menus.hpp"
#include "VANTIX/VANTIX_LIB/records/enumerations.hpp"
#include "VANTIX/VANTIX_LIB/records/globals.hpp"
#include "platform/gfx/screen.hpp"
#include "platform/input/timing.hpp"

namespace {

namespace dd = vantix::drop_down;
namespace gfx = platform::gfx;

constexpr int32_t kMostItems = 16;

// How one opening of a menu ended.
enum class Ending { Done, SwitchTitle };

// The open menu, in screen pixels.
struct OpenMenu {
  CONTROL& title;
  int32_t items;
  int32_t left;    // X_OFFSET + X1
  int32_t top;     // MENU_BAR_HEIGHT + 4
  int32_t width;   // of MENU_IMAGE
  int32_t height;  // of MENU_IMAGE
  int32_t row_height;

  bool over_rows(int32_t mx, int32_t my) const {
    return left < mx && mx < left + width - 12 && top < my && my < height + MENU_BAR_HEIGHT - 11;
  }
  // The row under pointer row my. Each row's band starts 0.35 of a row below the row's top.
  int32_t row_at(int32_t my) const {
    if (row_height <= 0) return 0;
    const double r = std::floor(((my - top) - 0.35 * row_height) / row_height);
    if (r < 0) return 0;
    return r > items - 1 ? items - 1 : static_cast<int32_t>(r);
  }
  void toggle_bar(int32_t row) const {
    const double y = (row + 0.35) * row_height + top;
    dd::xor_row_bar(left + 4, static_cast<int32_t>(std::round(y)));
  }
  // Takes the drop-down off the screen and shows the title plain.
  void close() const {
    dd::restore_under(title.X1, top);
    title.STATE = STATE_ENABLED;
    title.DRAW_CONTROL(nullptr);
  }
};

Ending track(const OpenMenu& m) {
  CURRENT_STATE& a = ACTIVE_CTRL;
  for (;;) {
    MOUSE_UPDATE();
    const int32_t mx = MOUSE_NOW.X, my = MOUSE_NOW.Y;
    const bool down = dd::button_down();
    if (m.over_rows(mx, my)) {
      const int32_t r = m.row_at(my);
      if (r != a.MENU_SELECT) {  // the bar moves as one step on the screen
        gfx::screen_lock();
        if (a.MENU_SELECT != -1) m.toggle_bar(a.MENU_SELECT);
        a.MENU_SELECT = r;
        m.toggle_bar(r);
        gfx::screen_unlock();
      }
      if (down && (m.title.SUB_MENU_STATE[r] & MENU_ITEM_ENABLED)) {
        a.MENU_SELECT = r;
        m.close();
        dd::wait_release();
        return Ending::Done;
      }
    } else if (down) {
      const int32_t k = WHICHCTRL();
      if (k != -1 && B[k].CTRL_TYPE == CTRL_PULLDOWNMENU) {  // the open title too: it re-opens
        m.close();
        a.INDX = k;
        B[k].STATE = STATE_CLICKED;
        a.ACTIVE_MENU = k;
        a.CTRL_TYPE = B[k].CTRL_TYPE;
        return Ending::SwitchTitle;
      }
      a.MENU_SELECT = -1;
      m.close();
      return Ending::Done;  // with the button still down
    } else if (a.MENU_SELECT != -1) {
      m.toggle_bar(a.MENU_SELECT);
      a.MENU_SELECT = -1;
    }
    platform::input::sleep_ms(SLEEPTIME);
  }
}

int32_t image_side(const IMAGE* image, bool width) {
  if (image == nullptr) return 0;
  return static_cast<int32_t>(width ? image->WIDTH : image->HEIGHT);
}

}  // namespace

namespace vantix::menus {

bool track_menu() {
  CURRENT_STATE& a = ACTIVE_CTRL;
  for (;;) {
    if (!checks::control_in_use(a.ACTIVE_MENU, "Error! Illegal menu index: ",
                                "Menu_Process Error")) {
      return false;
    }
    CONTROL& title = B[a.ACTIVE_MENU];
    const int32_t n = title.SUB_MENU_NUM;
    if (n == 0) {  // a title without items is a command
      a.ACTIVE_MENU = a.INDX;
      a.MENU_SELECT = 0;
      title.STATE = STATE_ENABLED;
      title.DRAW_CONTROL(nullptr);
      return true;
    }
    if (n > kMostItems) {
      checks::refuse("Error! Too many items in submenu", "Menu_Process Error");
      return false;
    }
    if (n < 0) {
      checks::refuse("Error! Illegal number of items in submenu: " + std::to_string(n),
                     "Menu_Process Error");
      return false;
    }

    UPDATE_MENU(a.ACTIVE_MENU);
    title.DRAW_CONTROL(nullptr);  // in STATE 2 it saves the screen below and shows the drop-down
    const OpenMenu m{title,
                     n,
                     title.X_OFFSET + title.X1,
                     dd::menu_top(),
                     image_side(title.MENU_IMAGE, true),
                     image_side(title.MENU_IMAGE, false),
                     MENUROWHEIGHT};
    dd::make_row_bar(m.width - 12, MENUROWHEIGHT);
    a.MENU_SELECT = -1;
    dd::wait_release();  // the press that opened the menu
    if (track(m) == Ending::Done) return true;
  }
}

}  // namespace vantix::menus

void MENU_PROCESS() { vantix::menus::track_menu(); }
