// Painting the chooser: a framed panel with a title bar, the folder line, the list with its
// scroll bar, the name and type fields and two buttons, in the runtime's 8 x 14 font.
#include <algorithm>

#include "platform/desk/chooser_draw.hpp"
#include "platform/gfx/draw.hpp"
#include "platform/gfx/screen.hpp"
#include "platform/gfx/text.hpp"

namespace platform::desk {
namespace {

using gfx::Color;
using gfx::Rect;

// Paints the whole chooser from its layout and model and changes neither. draw_chooser fills the
// panel first and lays title, folder line, list, fields and buttons over it, so each call repaints
// everything. Texts are first cut to the number of 8-pixel cells that fit their box: names and
// captions keep their start, paths and typed names their end. Lengths are counted in bytes, one
// cell per byte.
constexpr Color kFace = 0xFFD4D0C8u;
constexpr Color kDark = 0xFF404040u;
constexpr Color kShade = 0xFF808080u;
constexpr Color kLight = 0xFFFFFFFFu;
constexpr Color kInk = 0xFF000000u;
constexpr Color kTitle = 0xFF0A246Au;
constexpr Color kTrack = 0xFFE4E4E4u;
constexpr int kCell = 14;

// Rounds down, so 100 pixels hold 12 cells; a box too small for its margins gives 0 instead of a
// negative count.
int columns(int pixels) { return std::max(0, pixels / gfx::kTextCellWidth); }

void text(int x, int y, std::string_view s, Color c) {
  gfx::draw_text(nullptr, x, y, s, c, kCell);
}

// The end of a long text stays in view (paths, typed names).
std::string keep_end(std::string_view s, int cols) {
  if (static_cast<int>(s.size()) <= cols) return std::string(s);
  // With three cells or fewer the dots would leave no room for text, so the bare end is shown;
  // zero or a negative count gives "".
  if (cols <= 3) return std::string(s.substr(s.size() - std::max(0, cols)));
  // With 10 cells, "/home/user/docs" becomes "...er/docs": three dots and the last seven
  // characters.
  return "..." + std::string(s.substr(s.size() - (cols - 3)));
}

std::string keep_start(std::string_view s, int cols) {
  return std::string(s.substr(0, std::min<std::size_t>(s.size(), std::max(0, cols))));
}

void fill(const Rect& r, Color c) { gfx::fill_box(nullptr, r.x1, r.y1, r.x2, r.y2, c); }

void sunken(const Rect& r, Color inside) {
  fill(r, inside);
  gfx::box(nullptr, r.x1, r.y1, r.x2, r.y2, kShade);
}

void button(const Rect& r, std::string_view caption, bool pressed) {
  fill(r, kFace);
  // Light edges above and left make the button look raised; swapping the two colours makes it look
  // pushed in.
  const Color top_left = pressed ? kDark : kLight;
  const Color bottom_right = pressed ? kLight : kDark;
  gfx::line(nullptr, r.x1, r.y1, r.x2, r.y1, top_left);
  gfx::line(nullptr, r.x1, r.y1, r.x1, r.y2, top_left);
  gfx::line(nullptr, r.x1, r.y2, r.x2, r.y2, bottom_right);
  gfx::line(nullptr, r.x2, r.y1, r.x2, r.y2, bottom_right);
  const std::string shown = keep_start(caption, columns(r.x2 - r.x1 - 3));
  const int width = static_cast<int>(shown.size()) * gfx::kTextCellWidth;
  const int shift = pressed ? 1 : 0;
  // The + 1 accounts for the inclusive right edge. From 100 to 179, "Cancel" is 48 pixels wide and
  // starts at 116, leaving 16 on either side. A pressed caption moves one pixel right and down.
  text((r.x1 + r.x2 + 1 - width) / 2 + shift, r.y1 + 3 + shift, shown, kInk);
}

void list(const ChooserLayout& l, const ChooserModel& m) {
  sunken(l.list, kLight);
  const int count = static_cast<int>(m.entries().size());
  // Text ends before the scroll bar's column whether or not a bar is drawn.
  const int cols = columns(l.scroll.x1 - l.list.x1 - 5);
  for (int i = 0; i < l.rows && m.top() + i < count; ++i) {
    const int index = m.top() + i;
    const Rect r = l.row(i);
    const bool selected = index == m.selected();
    // The bar goes down before the text, which would otherwise be painted over.
    if (selected) fill(r, kTitle);
    text(r.x1 + 3, r.y1 + 1, keep_start(row_text(m.entries()[index]), cols),
         selected ? kLight : kInk);
  }
  // The same condition under which Session::press ignores the bar, so what is shown and what
  // reacts agree.
  if (count <= l.rows) return;
  fill(l.scroll, kTrack);
  const int track = l.scroll.y2 - l.scroll.y1 + 1;
  // The thumb's share of the track is the share of entries in view, at least 8 pixels so it stays
  // visible. A 160-pixel track with 10 of 40 entries gives 40 pixels. The products are taken in
  // long long so that long lists do not overflow int.
  const int thumb = std::max(8, static_cast<int>(static_cast<long long>(track) * l.rows / count));
  const int travel = std::max(0, track - thumb);
  // Spreads the remaining travel over the possible top rows. With 120 pixels of travel and 30
  // positions, top 15 puts the thumb 60 pixels down, and top 30 puts its last pixel on the track's
  // end.
  const int at = l.scroll.y1 + static_cast<int>(static_cast<long long>(travel) * m.top() /
                                                std::max(1, count - l.rows));
  fill(Rect{l.scroll.x1 + 1, at, l.scroll.x2 - 1, at + thumb - 1}, kShade);
}

}  // namespace

std::string row_text(const Entry& entry) {
  // The slash marks folders in the list; a name too long for the row loses it when cut.
  return entry.folder ? entry.name + "/" : entry.name;
}

void draw_chooser(const ChooserLayout& l, const ChooserModel& m, const std::string& caption,
                  const std::string& heading, HeldButton held) {
  // Held until the last button is drawn, so the repaint is one locked unit; each lock needs its
  // unlock at the end.
  gfx::screen_lock();
  fill(l.frame, kFace);
  gfx::box(nullptr, l.frame.x1, l.frame.y1, l.frame.x2, l.frame.y2, kDark);
  fill(l.title_bar, kTitle);
  const int wide = columns(l.title_bar.x2 - l.title_bar.x1 - 10);
  text(l.title_bar.x1 + 5, l.title_bar.y1 + 2, keep_start(caption, wide), kLight);

  const bool folder_kind = m.kind() == ChooserKind::Folder;
  const std::string lead = m.kind() == ChooserKind::Save ? "Save in: " : "Look in: ";
  const int line_cols = columns(l.frame.x2 - l.label_x - 8);
  if (folder_kind) {
    text(l.label_x, l.heading_y, keep_start(heading, line_cols), kInk);
  } else {
    // The lead-in is kept whole and the path gets the cells left over; a negative remainder leaves
    // the path empty.
    text(l.label_x, l.heading_y,
         lead + keep_end(m.folder(), line_cols - static_cast<int>(lead.size())), kInk);
  }
  list(l, m);

  const int field_cols = columns(l.name_field.x2 - l.name_field.x1 - 7);
  text(l.label_x, l.name_field.y1 + 3, folder_kind ? "Folder:" : "File name:", kInk);
  sunken(l.name_field, kLight);
  const std::string field = folder_kind ? keep_end(m.chosen_folder(), field_cols)
                                        : keep_end(m.name() + "_", field_cols);
  text(l.name_field.x1 + 4, l.name_field.y1 + 3, field, kInk);
  if (!folder_kind) {
    text(l.label_x, l.type_field.y1 + 3, "File type:", kInk);
    sunken(l.type_field, kLight);
    const auto& filters = m.filters();
    // An empty filter list must be caught before indexing by the active filter.
    const std::string type = filters.empty() ? "All files" : filters[m.active_filter()].description;
    text(l.type_field.x1 + 4, l.type_field.y1 + 3, keep_start(type, field_cols), kInk);
  }
  const char* ok = m.kind() == ChooserKind::Open ? "Open" : m.kind() == ChooserKind::Save ? "Save" : "OK";
  button(l.ok_button, ok, held == HeldButton::Ok);
  button(l.cancel_button, "Cancel", held == HeldButton::Cancel);
  gfx::screen_unlock();
}

}  // namespace platform::desk
