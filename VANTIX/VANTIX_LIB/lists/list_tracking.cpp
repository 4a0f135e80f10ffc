// LISTBOX_PROCESS: the open list of a drop-down list box, tracked until the next press.
#include <cmath>
#include <cstdint>
#include <string>

#include "VANTIX/VANTIX_LIB/checks/checks.hpp"
#include "VANTIX/VANTIX_LIB/drop_down/drop_down.hpp"
#include "VANTIX/VANTIX_LIB/input/input.hpp"
#include "VANTIX/VANTIX_LIB/lists/list_tracking.hpp"
#include "VANTIX/VANTIX_LIB/lists/lists.hpp"
#include "VANTIX/VANTIX_LIB/records/globals.hpp"
#include "platform/gfx/draw.hpp"
#include "platform/gfx/image.hpp"
#include "platform/input/timing.hpp"

namespace {

namespace dd = vantix::drop_down;
namespace gfx = platform::gfx;

constexpr int32_t kItemSlots = decltype(CONTROL::SUB_MENU_LABEL)::size();
constexpr int32_t kRow = 20;  // pixels per list row
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
constexpr std::uint32_t kBlack = 0xFF000000u;
const std::string kTitle = "ListBox_Process Error";

// The list's picture: white, framed, one row per item.
const IMAGE* make_list_image(CONTROL& box) {
  const int32_t n = box.SUB_MENU_NUM;
  gfx::image_destroy(box.MENU_IMAGE);
  IMAGE* image = gfx::image_create(box.X2 - box.X1 + 1, kRow * n + 5);
  box.MENU_IMAGE = image;
  if (image == nullptr) return nullptr;
  gfx::flood_fill(image, 10, 10, kWhite);
  gfx::box(image, 0, 0, box.X2 - box.X1, kRow * n + 4, kBlack);
  for (int32_t i = 0; i < n; ++i) {
    FONT.DRAWSTRING(image, box.SUB_MENU_LABEL[i], 4, static_cast<int16_t>(kRow * i + 6), 1.0f,
                    1.0f, 0);
  }
  return image;
}

// The refusal: the list must have items.
bool list_is_sound(const CONTROL& box) {
  const int32_t n = box.SUB_MENU_NUM;
  if (n < 1 || n > kItemSlots) {
    vantix::checks::refuse("Error! Illegal number of items in list box: " + std::to_string(n),
                           kTitle);
    return false;
  }
  return true;
}

struct OpenList {
  CONTROL& box;
  int32_t xl, xr, yu;

  void toggle_bar(int32_t row) const { dd::xor_row_bar(xl + 2, yu + 21 + kRow * row); }
  // Takes the list off the screen and shows item `item` in the box.
  void close(int32_t item) const {
    dd::restore_under(xl, yu + 21);
    gfx::fill_box(nullptr, xl + 2, yu + 2, xr - 19, yu + 18, kWhite);
    FONT.DRAWSTRING(nullptr, box.SUB_MENU_LABEL[item], static_cast<int16_t>(xl + 4),
                    static_cast<int16_t>(yu + 2), 1.0f, 1.0f, 0);
  }
};

void track(const OpenList& l) {
  CURRENT_STATE& a = ACTIVE_CTRL;
  const int32_t n = l.box.SUB_MENU_NUM;
  const int32_t bottom = l.box.Y_OFFSET + l.box.Y2 + kRow * n;
  for (;;) {
    MOUSE_UPDATE();
    const int32_t mx = MOUSE_NOW.X, my = MOUSE_NOW.Y;
    const bool inside = l.yu < my && my < bottom && l.xl < mx && mx < l.xr;
    const bool down = dd::button_down();
    if (inside && down) {  // a press on the box or the list picks the highlighted row
      l.close(a.MENU_SELECT);
      l.box.SLIDER_POS = a.MENU_SELECT;
      l.box.CHECKSTATE = 1;
      return;
    }
    if (inside && (MOUSE_NOW.X != MOUSE_PREV.X || MOUSE_NOW.Y != MOUSE_PREV.Y)) {
      // Row i takes the pointer rows one row above its bar; over the box this gives -1. A box
      // taller than 20 pixels reaches below the last row, where there is no row either.
      const int32_t row = static_cast<int32_t>(std::floor((my - l.yu) / double{kRow} - 1));
      if (row >= 0 && row < n && row != a.MENU_SELECT) {
        l.toggle_bar(a.MENU_SELECT);
        a.MENU_SELECT = row;
        l.toggle_bar(row);
      }
    }
    if (!inside && down) {  // a press elsewhere keeps the current item
      a.MENU_SELECT = l.box.SLIDER_POS;
      l.close(l.box.SLIDER_POS);
      return;
    }
    platform::input::sleep_ms(SLEEPTIME);
  }
}

}  // namespace

namespace vantix::lists {

bool track_list() {
  CURRENT_STATE& a = ACTIVE_CTRL;
  if (!checks::control_in_use(a.INDX, "Error! Illegal list box index: ", kTitle)) return false;
  CONTROL& box = B[a.INDX];
  if (!list_is_sound(box)) return false;
  hold_current_item(box);

  FONT.FONTINDEX(MYFONT.MENU_INDX);
  FONT.BACKCOLOR(kWhite);
  FONT.FORECOLOR(kBlack);
  a.MENU_SELECT = box.SLIDER_POS;
  a.ACTIVE_MENU = a.INDX;
  box.CHECKSTATE = 0;

  const OpenList l{box, box.X_OFFSET + box.X1, box.X_OFFSET + box.X2, box.Y_OFFSET + box.Y1};
  const IMAGE* image = make_list_image(box);
  // Five rows more than the picture: the rows just below the list are saved too.
  dd::save_under(l.xl, l.yu + 21, l.xl + box.X2 - box.X1, l.yu + 30 + kRow * box.SUB_MENU_NUM);
  dd::show(image, l.xl, l.yu + 21);
  dd::make_row_bar(box.X2 - box.X1 - 3, kRow);
  l.toggle_bar(a.MENU_SELECT);
  dd::wait_release();
  LISTBOX_BUTTON(l.xr - 18, l.yu + 2, 0);  // raised while the list is open
  track(l);
  dd::wait_release();
  CLEAREVENTS();
  return true;
}

void hold_current_item(CONTROL& box) {
  const int32_t n = box.SUB_MENU_NUM;
  const int32_t last = n >= 1 && n <= kItemSlots ? n - 1 : kItemSlots - 1;
  if (box.SLIDER_POS < 0 || box.SLIDER_POS > last) box.SLIDER_POS = 0;
}

}  // namespace vantix::lists

void LISTBOX_PROCESS() { vantix::lists::track_list(); }
