// MOUSE_POPUP_PROCESS: the context menu of a right-click zone or graph area, opened at the
// pointer and tracked until the next press.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "VANTIX/VANTIX_LIB/checks/checks.hpp"
#include "VANTIX/VANTIX_LIB/drop_down/drop_down.hpp"
#include "VANTIX/VANTIX_LIB/input/input.hpp"
#include "VANTIX/VANTIX_LIB/menus/context_place.hpp"
#include "VANTIX/VANTIX_LIB/menus/menus.hpp"
#include "VANTIX/VANTIX_LIB/records/globals.hpp"
#include "platform/gfx/draw.hpp"
#include "platform/gfx/image.hpp"
#include "platform/gfx/screen.hpp"
#include "platform/input/timing.hpp"

namespace {

namespace cm = vantix::context_menu;
namespace dd = vantix::drop_down;
namespace gfx = platform::gfx;

using cm::kRow;
constexpr std::int32_t kItemSlots = decltype(CONTROL::SUB_MENU_LABEL)::size();
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
constexpr std::uint32_t kBlack = 0xFF000000u;
constexpr std::uint32_t kGrey = 0xFFBEBEBEu;  // items whose state is 0; they can still be chosen
const std::string kTitle = "Mouse_Popup_Process Error";

// The menu's picture: white, framed, one row per item.
const IMAGE* make_menu_image(CONTROL& zone, std::int32_t width) {
  const std::int32_t n = zone.SUB_MENU_NUM;
  // The zone keeps its picture after the menu closes, and it is released here at the next opening.
  gfx::image_destroy(zone.MENU_IMAGE);
  IMAGE* image = gfx::image_create(width, kRow * n, kWhite);
  zone.MENU_IMAGE = image;
  if (image == nullptr) return nullptr;
  gfx::box(image, 0, 0, width - 1, kRow * n - 1, kBlack);
  for (std::int32_t i = 0; i < n; ++i) {
    FONT.FORECOLOR(zone.SUB_MENU_STATE[i] == 0 ? kGrey : COLOR_MENUTXT);
    FONT.DRAWSTRING(image, zone.SUB_MENU_LABEL[i], 4, static_cast<std::int16_t>(kRow * i + 4),
                    1.0f, 1.0f, 0);
  }
  FONT.FORECOLOR(COLOR_MENUTXT);
  return image;
}

// Place and row count of one opening, fixed while it is tracked. Row r is drawn from at.yu + 1 +
// 20 r.
struct OpenMenu {
  cm::Place at;
  std::int32_t n;

  // The strict bounds keep the row found in track below n. With yu = 100 and n = 3, my runs from
  // 101 to 159, and 159 gives floor(2.95) = 2, while 160 would give 3.
  bool over_items(std::int32_t mx, std::int32_t my) const {
    return at.yu < my && my < at.yu + kRow * n && at.xl < mx && mx < at.xr;
  }
  // The bar is an XOR, so a second call for the same row takes it away again. It starts 2 pixels
  // in, matching the bar width of the menu width less 4.
  void toggle_bar(std::int32_t row) const { dd::xor_row_bar(at.xl + 2, at.yu + 1 + kRow * row); }
  void close() const {
    dd::restore_under(at.xl, at.yu + 1);
    dd::wait_release();
  }
};

// Between passes MENU_SELECT is the row whose bar is on the screen, or -1 when there is none. Each
// change of one must go with the other, or a stray bar stays behind.
void track(const OpenMenu& m) {
  CURRENT_STATE& a = ACTIVE_CTRL;
  for (;;) {
    MOUSE_UPDATE();
    const std::int32_t mx = MOUSE_NOW.X, my = MOUSE_NOW.Y;
    if (m.over_items(mx, my)) {
      if (dd::button_down()) {  // the highlighted row is the choice; none yet gives -1
        m.close();
        return;
      }
      // A pointer at rest changes nothing, so a menu that opens under it has no row highlighted
      // until it moves.
      if (mx != MOUSE_PREV.X || my != MOUSE_PREV.Y) {
        const auto row = static_cast<std::int32_t>(std::floor((my - m.at.yu) / double{kRow}));
        if (row != a.MENU_SELECT) {
          // The old bar goes first, since MENU_SELECT is the only record of where it is.
          if (a.MENU_SELECT != -1) m.toggle_bar(a.MENU_SELECT);
          a.MENU_SELECT = row;
          m.toggle_bar(row);
        }
      }
    } else {
      // Leaving the rows clears the choice, so a press outside ends with -1.
      if (a.MENU_SELECT != -1) m.toggle_bar(a.MENU_SELECT);
      a.MENU_SELECT = -1;
      if (dd::button_down()) {
        m.close();
        return;
      }
    }
    platform::input::sleep_ms(SLEEPTIME);
  }
}

}  // namespace

// Each early return leaves -1 in MENU_SELECT, so a caller never reads a row from an earlier menu.
void MOUSE_POPUP_PROCESS() {
  CURRENT_STATE& a = ACTIVE_CTRL;
  if (!vantix::checks::control_in_use(a.INDX, "Error! Illegal context menu index: ", kTitle)) {
    a.MENU_SELECT = -1;
    return;
  }
  CONTROL& zone = B[a.INDX];
  const std::int32_t n = zone.SUB_MENU_NUM;
  if (n < 0 || n > kItemSlots) {
    vantix::checks::refuse("Error! Illegal number of items in context menu: " + std::to_string(n),
                           kTitle);
    a.MENU_SELECT = -1;
    return;
  }
  if (n == 0) {  // nothing to show: the press chooses nothing
    dd::wait_release();
    a.MENU_SELECT = -1;
    return;
  }

  FONT.FONTINDEX(MYFONT.MENU_INDX);
  FONT.FORECOLOR(COLOR_MENUTXT);
  FONT.BACKCOLOR(kWhite);
  std::int32_t text_width = 0;
  for (std::int32_t i = 0; i < n; ++i)
    text_width = std::max<std::int32_t>(text_width, FONT.STRINGWIDTH(zone.SUB_MENU_LABEL[i]));

  gfx::ScreenInfo screen;
  gfx::screen_info(screen);
  // The work area's edges decide which way the menu turns, the screen size how far it is shifted
  // back.
  const OpenMenu m{cm::place(MOUSE_NOW.X, MOUSE_NOW.Y, text_width, n, DXSMAX, DYSMAX,
                             screen.width, screen.height),
                   n};
  // Both edge columns count: text 92 wide gives a span of 100 and a width of 101.
  const std::int32_t width = m.at.xr - m.at.xl + 1;
  const IMAGE* image = make_menu_image(zone, width);
  // One row more than the picture: the row just below the menu is saved too.
  dd::save_under(m.at.xl, m.at.yu + 1, m.at.xr, m.at.yu + 1 + kRow * n);
  // Shown only after the screen below was saved; the other way round, close would put the menu
  // itself back.
  dd::show(image, m.at.xl, m.at.yu + 1);
  dd::make_row_bar(width - 4, kRow);
  dd::wait_release();  // the press that opened the menu comes up first
  // Must be reset before tracking: a leftover 2 would make the first toggle draw a bar on row 2
  // instead of removing one.
  a.MENU_SELECT = -1;
  track(m);
}
