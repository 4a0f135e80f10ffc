// The built-in 8-pixel font and the text cursor.
#include "platform/gfx/text.hpp"

#include <algorithm>
#include <bit>

#include "platform/gfx/font8_data.hpp"
#include "platform/gfx/raster.hpp"
#include "platform/gfx/screen.hpp"
#include "platform/gfx/screen_state.hpp"
#include "platform/gfx/surface.hpp"

namespace platform::gfx {
namespace {

// Any height other than 14 selects the 8-row table, so callers must keep the row index below the
// matching cell height.
const std::uint8_t* glyph(unsigned char code, int cell_height) {
  return cell_height == 14 ? kFont8x14[code] : kFont8x8[code];
}

// Ink pixels only, in the first `rows` rows of each cell (1 to cell_height); the cell's other
// pixels keep what they hold.
void draw_glyphs(const Surface& s, std::int64_t x, std::int64_t y, std::string_view text,
                 Color color, int cell_height, int rows) {
  // Clipping the rows once serves the whole line: with y = -3, 8 rows and a clip starting at 0,
  // rows 0 to 4 are drawn from glyph rows 3 to 7.
  const std::int64_t row_first = std::max<std::int64_t>(y, s.clip.y1);
  const std::int64_t row_last = std::min<std::int64_t>(y + rows - 1, s.clip.y2);
  if (row_first > row_last) return;
  for (std::size_t i = 0; i < text.size(); ++i, x += kTextCellWidth) {
    // Cells only move right, so the first one past the clip ends the line, while one wholly left
    // of it is just skipped. These two tests also keep the shifts below between 1 and 7.
    if (x > s.clip.x2) break;
    if (x + kTextCellWidth - 1 < s.clip.x1) continue;
    // The columns of the cell inside the clip, as glyph bits (bit 7 the leftmost).
    unsigned inside = 0xFFu;
    // With x = 0 and a clip starting at 3, 0xFF >> 3 is 0x1F, which keeps columns 3 to 7.
    if (x < s.clip.x1) inside &= 0xFFu >> (s.clip.x1 - x);
    if (x + kTextCellWidth - 1 > s.clip.x2) inside &= 0xFFu << (x + kTextCellWidth - 1 - s.clip.x2);
    const std::uint8_t* g = glyph(static_cast<unsigned char>(text[i]), cell_height);
    for (std::int64_t py = row_first; py <= row_last; ++py) {
      // Only the ink bits are visited.
      for (unsigned bits = g[py - y] & inside; bits != 0;) {
        // For bits 0x28 this gives 2, then 4 once 0x20 is cleared. Without the cast to 8 bits the
        // count would include the leading zeros of the wider type.
        const int b = std::countl_zero(static_cast<std::uint8_t>(bits));
        s.row(py)[x + b] = color;
        bits &= ~(0x80u >> b);
      }
    }
  }
}

// Without a grid the rows follow from the height, 480 / 8 = 60 for example; the minimum of 1 also
// covers a closed screen, whose height is 0.
int text_rows(const ScreenState& s) {
  return s.grid_rows > 0 ? s.grid_rows : std::max(1, s.height / s.cell_height);
}

}  // namespace

int text_cell_height() { return screen_state().cell_height; }

void draw_text(IMAGE* target, double x, double y, std::string_view text, Color color) {
  draw_text(target, x, y, text, color, text_cell_height());
}

void draw_text(IMAGE* target, double x, double y, std::string_view text, Color color,
               int cell_height) {
  draw_text(target, x, y, text, color, cell_height, cell_height);
}

void draw_text(IMAGE* target, double x, double y, std::string_view text, Color color,
               int cell_height, int rows) {
  TargetSurface t(target);
  const Surface& s = *t;
  std::int64_t px, py;
  if (rows <= 0 || s.empty() || !s.map(x, y, px, py)) return;
  // Heights other than 14 fall back to 8, and capping the rows at the cell keeps draw_glyphs()
  // inside the glyph: height 10 with 10 rows draws 8.
  const int cell = cell_height == 14 ? 14 : 8;
  draw_glyphs(s, px, py, text, color, cell, std::min(rows, cell));
}

// Only the lower bound is enforced; a position beyond the screen is kept, and its text is clipped
// away.
void set_text_cursor(int row, int column) {
  ScreenState& s = screen_state();
  s.cursor_row = std::max(1, row);
  s.cursor_column = std::max(1, column);
}

int text_cursor_row() { return screen_state().cursor_row; }
int text_cursor_column() { return screen_state().cursor_column; }

void print(std::string_view text, bool newline) {
  ScreenState& s = screen_state();
  if (s.open) {
    // The cursor works in whole-screen pixels, whatever view or world window is set.
    screen_lock();
    Surface screen;
    screen.pixels = s.page_pixels(s.work);
    screen.stride = s.stride();
    screen.clip = Rect{0, 0, s.width - 1, s.height - 1};
    const std::int64_t x = static_cast<std::int64_t>(s.cursor_column - 1) * kTextCellWidth;
    const std::int64_t y = static_cast<std::int64_t>(s.cursor_row - 1) * s.cell_height;
    // Empty text would give a right edge of x - 1, and raster_fill() accepts corners in any order,
    // so it would paint a stray strip.
    if (!text.empty()) {
      raster_fill(screen, x, y, x + static_cast<std::int64_t>(text.size()) * kTextCellWidth - 1,
                  y + s.cell_height - 1, s.background);
    }
    draw_glyphs(screen, x, y, text, s.foreground, s.cell_height, s.cell_height);
    screen_unlock();
  }
  if (newline) {
    // Nothing scrolls: in a 25-row grid a newline on row 25 stays there, and the next print paints
    // over that row.
    s.cursor_row = std::min(s.cursor_row + 1, text_rows(s));
    s.cursor_column = 1;
  } else {
    // The cap keeps the column, and its pixel position, well within range however much is printed
    // without a newline; text does not wrap.
    constexpr long long kFarRight = 1 << 24;
    s.cursor_column = static_cast<int>(
        std::min<long long>(s.cursor_column + static_cast<long long>(text.size()), kFarRight));
  }
}

}  // namespace platform::gfx
