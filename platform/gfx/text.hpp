// The runtime's built-in 8-pixel text font and the text cursor.
#pragma once
#include <string_view>

#include "platform/gfx/color.hpp"
#include "platform/gfx/image.hpp"

namespace platform::gfx {

inline constexpr int kTextCellWidth = 8;
// 8 before the text grid is set, 14 after set_text_grid().
int text_cell_height();

// Draws `text` with the top left of its first cell at (x, y): one 8-pixel cell per byte, only
// the ink pixels written, in `color` exactly as given (alpha included, no blending).
void draw_text(IMAGE* target, double x, double y, std::string_view text, Color color);
// The same in cells of `cell_height` rows (8 or 14), whatever text grid is set.
void draw_text(IMAGE* target, double x, double y, std::string_view text, Color color,
               int cell_height);
// The same, only the first `rows` pixel rows of each cell: a line cut off at a box's edge.
void draw_text(IMAGE* target, double x, double y, std::string_view text, Color color,
               int cell_height, int rows);

// The text cursor: row and column counted from 1 in cells of the current grid.
void set_text_cursor(int row, int column);
int text_cursor_row();
int text_cursor_column();
// Prints at the cursor in the default colours (cells painted in the background colour) and
// moves the cursor on; with `newline` to the start of the next row (the last row stays last).
void print(std::string_view text, bool newline = true);

}  // namespace platform::gfx
