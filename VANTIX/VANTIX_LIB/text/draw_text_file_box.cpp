// Kind 8, the text-file box: the lines of the text file its TXTSTR names, in the runtime's
// 8 x 14 font, with a scroll bar once they overflow the box. A missing file is created empty.
#include <algorithm>
#include <cstdint>
#include <string>

#include "VANTIX/VANTIX_LIB/drawing/draw_frame.hpp"
#include "VANTIX/VANTIX_LIB/drawing/drawing.hpp"
#include "VANTIX/VANTIX_LIB/records/globals.hpp"
#include "VANTIX/VANTIX_LIB/records/round_even.hpp"
#include "VANTIX/VANTIX_LIB/scroll/scroll.hpp"
#include "VANTIX/VANTIX_LIB/scroll/scroll_link.hpp"
#include "VANTIX/VANTIX_LIB/text/text_file.hpp"
#include "platform/gfx/text.hpp"

namespace vantix::draw {
namespace {

constexpr std::int32_t kRowPitch = 14;  // rows of the runtime's font
constexpr std::uint32_t kInk = 0xFF000000u;
constexpr std::int32_t kFrame = 2;  // BOX_3D's edge lines along the bottom

// The text-box font's height sets how many rows fit. A slot without a usable font measures 0,
// which must not divide; the rows' own pitch stands in for it.
std::int32_t counting_height() {
  FONT.FONTINDEX(MYFONT.TXTBOX_INDX);
  const std::int32_t h = FONT.TEXTHEIGHT();
  return h > 0 ? h : kRowPitch;
}

}  // namespace

std::int32_t text_file_box(Frame& f) {
  CONTROL& c = f.ctrl;
  BOX_3D(f.XL, f.YU, f.XR - f.XL, f.YD - f.YU, COLOR_FG, nullptr);
  const std::int32_t MAX_LINE = (f.YD - f.YU) / counting_height() - 1;

  vantix::text::TextFile file;
  if (!file.open_for_reading(c.TXTSTR)) return -1;
  const std::int32_t LINECNT = file.count_lines();
  const std::int32_t bar_len =
      round_even(static_cast<double>(f.YD - f.YU - 2) * MAX_LINE / LINECNT);

  std::int32_t FIRST_LINE = 0;
  if (LINECNT > MAX_LINE) {
    if (c.V_SCROLL_ENABLE == 1 &&
        (c.V_SCROLL_ACTIVE == 0 || vantix::scroll::live_bar(c.INDEX) == nullptr)) {
      CREATE_SCROLL(c.X2, c.Y2, c.Y2 - c.Y1, "v");
      if (vantix::scroll::live_bar(c.INDEX) != nullptr) {
        c.V_SCROLL_ACTIVE = 1;
        SET_SCROLL_LEN(bar_len);
        if (ACTIVE_CTRL.ACTIVE_POPUP == -1) c.V_SCROLL_POS = 1.0f;  // a new bar starts at the end
        DRAW_SCROLL();
      }
    }
    FIRST_LINE = round_even(static_cast<float>(LINECNT - MAX_LINE) * c.V_SCROLL_POS);
    if (FIRST_LINE == 0) FIRST_LINE = 1;
  } else {
    FIRST_LINE = TXTBOX.OFFSET;
    if (c.V_SCROLL_ACTIVE == 1) c.V_SCROLL_ACTIVE = 0;  // the bar stays in the table
  }
  if (c.V_SCROLL_ACTIVE == 1) SET_SCROLL_LEN(bar_len);

  if (!file.seek_line(FIRST_LINE)) return -1;
  const std::int32_t chars = std::max(0, (f.XR - f.XL - SCROLL_WIDTH) / 8);
  // A text-box font shorter than the rows leaves rows that do not fit: they are cut at the
  // inside of the box's frame, and those below it are not drawn.
  const std::int32_t inside_bottom = f.YD - kFrame;
  const int cell = platform::gfx::text_cell_height();
  std::string line;
  for (std::int32_t I = 0;; ++I) {
    const std::int32_t top = f.YU + 4 + kRowPitch * I;
    if (top > inside_bottom) break;
    file.read_line(line, static_cast<std::size_t>(chars));
    platform::gfx::draw_text(nullptr, f.XL + 4, top, line, kInk, cell,
                             std::min(cell, inside_bottom - top + 1));
    if (file.at_end() || I >= MAX_LINE) break;
  }
  file.close();
  return -1;
}

}  // namespace vantix::draw
