// The picture of a pull-down menu: shadow, body, frame, item texts and their symbols.
#include <algorithm>
#include <cstdint>
#include <string>

#include "VANTIX/VANTIX_LIB/checks/checks.hpp"
#include "VANTIX/VANTIX_LIB/drawing/capture_clipped.hpp"
#include "VANTIX/VANTIX_LIB/drop_down/drop_down.hpp"
#include "VANTIX/VANTIX_LIB/menus/menus.hpp"
#include "VANTIX/VANTIX_LIB/records/enumerations.hpp"
#include "VANTIX/VANTIX_LIB/records/globals.hpp"
#include "platform/gfx/draw.hpp"
#include "platform/gfx/image.hpp"

namespace {

namespace gfx = platform::gfx;

constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
constexpr std::uint32_t kInk = 0xFF000000u;
constexpr std::uint32_t kGrey = 0xFFBEBEBEu;
constexpr int kCell = 10;  // the symbol cell is kCell x kCell
// Taken from the array itself, so the bound in UPDATE_MENU follows any change to the record.
constexpr int32_t kItemSlots = decltype(CONTROL::SUB_MENU_LABEL)::size();

struct Segment {
  int x1, y1, x2, y2;
};

// The symbol lines of one item bit; q is the arrowheads' half-width.
void draw_symbol(gfx::IMAGE* cell, int bit, int q, std::uint32_t color) {
  // No symbol needs more than three lines. An unlisted bit leaves n at 0 and draws nothing.
  Segment s[3];
  int n = 0;
  switch (bit) {
    case MENU_ITEM_CHECKED:
      s[n++] = {1, 5, 3, 8};
      s[n++] = {3, 8, 10, 1};
      break;
    case MENU_ITEM_UP_ARROW:
      s[n++] = {5, 0, 5, 10};
      // With q = 3 the head runs from the tip (5, 0) to (2, 3) and (8, 3).
      s[n++] = {5, 0, 5 - q, 3};
      s[n++] = {5, 0, 5 + q, 3};
      break;
    case MENU_ITEM_DOWN_ARROW:
      s[n++] = {5, 0, 5, 10};
      s[n++] = {5, 10, 5 - q, 7};
      s[n++] = {5, 10, 5 + q, 7};
      break;
    case MENU_ITEM_RIGHT_ARROW:
      s[n++] = {1, 5, 10, 5};
      s[n++] = {10, 5, 7, 5 + q};
      s[n++] = {10, 5, 7, 5 - q};
      break;
    case MENU_ITEM_LEFT_ARROW:
      s[n++] = {1, 5, 10, 5};
      s[n++] = {1, 5, 4, 5 + q};
      s[n++] = {1, 5, 4, 5 - q};
      break;
    case MENU_ITEM_CROSS:
      s[n++] = {1, 1, 9, 9};
      s[n++] = {1, 9, 9, 1};
      break;
    default:
      break;
  }
  for (int i = 0; i < n; ++i) gfx::line(cell, s[i].x1, s[i].y1, s[i].x2, s[i].y2, color);
}

// Each bit is tested on its own, so an item with several of them gets its symbols drawn over one
// another in one cell.
constexpr int kSymbolBits[] = {MENU_ITEM_CHECKED,     MENU_ITEM_UP_ARROW,   MENU_ITEM_DOWN_ARROW,
                               MENU_ITEM_RIGHT_ARROW, MENU_ITEM_LEFT_ARROW, MENU_ITEM_CROSS};

}  // namespace

// Works in two passes over the items: the first finds the widest text, which sizes the picture,
// and the second draws into it. It also sets MENUROWHEIGHT, which track_menu reads after this call
// for its row bar and hit test.
void UPDATE_MENU(int32_t INDX) {
  if (!vantix::checks::control_in_use(INDX, "Error! Illegal menu index: ", "Update_Menu Error")) {
    return;
  }
  CONTROL& title = B[INDX];
  const int32_t n = title.SUB_MENU_NUM;
  if (n == 0) return;
  // More items than the item arrays hold, or fewer than none, cannot be drawn.
  if (n < 0 || n > kItemSlots) {
    vantix::checks::refuse("Error! Illegal number of items in submenu: " + std::to_string(n),
                           "Update_Menu Error");
    return;
  }

  // If this fails, the menu is still drawn, only without symbols.
  gfx::IMAGE* cell = gfx::image_create(kCell, kCell);
  FONT.FONTINDEX(MYFONT.MENU_INDX);
  FONT.BACKCOLOR(kWhite);
  int32_t text_width = 0;
  for (int32_t i = 0; i < n; ++i) {
    text_width = std::max<int32_t>(text_width, FONT.STRINGWIDTH(title.SUB_MENU_LABEL[i]));
  }
  MENUROWHEIGHT = MENUFONT_SIZE + 5;
  const int32_t rows = n * MENUROWHEIGHT;

  // The title owns its picture, so the old one is released before the pointer is replaced. After a
  // failed creation MENU_IMAGE is null, which show_drop_down takes as nothing to show.
  gfx::image_destroy(title.MENU_IMAGE);
  // Body and shadow overlap, offset by 5 pixels. Text 100 wide with three rows of 17 gives a 126 x
  // 72 picture: the body covers (0, 0) to (120, 66), the shadow (5, 5) to (125, 71).
  gfx::IMAGE* image = gfx::image_create(text_width + 26, rows + 21);
  title.MENU_IMAGE = image;
  if (image == nullptr) {
    gfx::image_destroy(cell);
    return;
  }
  // The corners that the shadow's L leaves uncovered show the screen as it is now.
  const int32_t top = vantix::drop_down::menu_top();
  vantix::capture_clipped(title.X1, top, title.X1 + text_width + 25, top + rows + 20, image);
  // The order matters: the shadow goes over the captured screen and the body over the shadow, so
  // that only an L at the right and bottom stays grey.
  gfx::fill_box(image, 5, 5, text_width + 25, rows + 20, 0xFFAAAAAAu);
  gfx::fill_box(image, 0, 0, text_width + 20, rows + 15, kWhite);
  gfx::box(image, 0, 0, text_width + 20, rows + 15, 0xFF404040u);

  // Integer division: size 14 gives 3, and below 4 the heads collapse onto the shaft.
  const int q = MENUFONT_SIZE / 4;
  for (int32_t i = 0; i < n; ++i) {
    const int y = 10 + i * MENUROWHEIGHT;
    const int bits = title.SUB_MENU_STATE[i];
    const std::uint32_t color = (bits & MENU_ITEM_ENABLED) ? kInk : kGrey;
    FONT.FORECOLOR(color);
    FONT.DRAWSTRING(image, title.SUB_MENU_LABEL[i], 15, static_cast<int16_t>(y), 1.0f, 1.0f, 0);
    if (cell == nullptr) continue;
    // The cell is reused for each item, so without this the symbols of earlier items would show
    // through.
    gfx::fill_box(cell, 0, 0, kCell - 1, kCell - 1, kWhite);
    for (int bit : kSymbolBits) {
      if (bits & bit) draw_symbol(cell, bit, q, color);
    }
    gfx::image_draw(image, 1, y, cell, gfx::PutMode::Copy);
  }
  gfx::image_destroy(cell);
}
