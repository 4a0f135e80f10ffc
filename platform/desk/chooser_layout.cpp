// Where the chooser's parts lie.
#include <algorithm>

#include "platform/desk/chooser.hpp"

namespace platform::desk {
namespace {

// Derives every rectangle of the chooser from the screen size alone. A frame of at most 520 by 380
// is centred; the title bar, heading and list are placed down from its top edge and the two field
// rows up from its bottom, so the list takes the height left between. Corners are inclusive, which
// is why widths and heights carry a -1.
constexpr int kWidth = 520;
constexpr int kHeight = 380;
constexpr int kRowHeight = 16;
constexpr int kScrollWidth = 12;
constexpr int kButtonWidth = 72;
constexpr int kFieldHeight = 20;

}  // namespace

gfx::Rect ChooserLayout::row(int i) const {
  const int y = list.y1 + 2 + i * row_height;
  return gfx::Rect{list.x1 + 1, y, scroll.x1 - 1, y + row_height - 1};
}

ChooserLayout chooser_layout(int screen_width, int screen_height) {
  ChooserLayout l;
  const int w = std::max(1, std::min(screen_width, kWidth));
  const int h = std::max(1, std::min(screen_height, kHeight));
  const int x0 = std::max(0, (screen_width - w) / 2);
  const int y0 = std::max(0, (screen_height - h) / 2);
  const int right = x0 + w - 1;
  const int bottom = y0 + h - 1;
  l.frame = {x0, y0, right, bottom};
  l.title_bar = {x0 + 1, y0 + 1, right - 1, y0 + 18};
  l.heading_y = y0 + 24;
  l.label_x = x0 + 8;
  const int type_y = bottom - 29;
  const int name_y = type_y - 26;
  l.list = {x0 + 8, y0 + 42, right - 8, std::max(y0 + 42 + 3, name_y - 8)};
  l.scroll = {l.list.x2 - kScrollWidth, l.list.y1 + 1, l.list.x2 - 1, l.list.y2 - 1};
  l.row_height = kRowHeight;
  // On a 640 by 480 screen the list runs from y 92 to 366, so (366 - 92 - 3) / 16 gives 16 whole
  // rows. The floor of 1 covers screens too low for one.
  l.rows = std::max(1, (l.list.y2 - l.list.y1 - 3) / kRowHeight);
  const int field_right = right - 8 - kButtonWidth - 8;
  l.name_field = {x0 + 96, name_y, field_right, name_y + kFieldHeight - 1};
  l.type_field = {x0 + 96, type_y, field_right, type_y + kFieldHeight - 1};
  l.ok_button = {right - 8 - kButtonWidth + 1, name_y, right - 8, name_y + kFieldHeight - 1};
  l.cancel_button = {right - 8 - kButtonWidth + 1, type_y, right - 8, type_y + kFieldHeight - 1};
  return l;
}

}  // namespace platform::desk
