// The picture of a pop-up window: body, title bar, frames, title and the exit button's strip.
#include <cstdint>

#include "VANTIX/VANTIX_LIB/drawing/capture_clipped.hpp"
#include "VANTIX/VANTIX_LIB/popups/window_parts.hpp"
#include "VANTIX/VANTIX_LIB/records/globals.hpp"
#include "platform/gfx/draw.hpp"

namespace vantix::popups {

namespace gfx = platform::gfx;

void paint_window_image(int32_t index, gfx::IMAGE* image) {
  const FORM& f = POPUP[index];
  const int32_t w = f.X2 - f.X1;
  const int32_t h = f.Y2 - f.Y1;

  gfx::fill_box(image, 0, 0, w, h, f.COLOR);
  for (int r = 0; r < 10; ++r) {
    gfx::line(image, 0, r, w, r, title_bar_upper(r));
    gfx::line(image, 0, 19 - r, w, 19 - r, kTitleBarLower);
  }
  gfx::box(image, 0, 0, w, h, kOuterFrame);
  gfx::box(image, 1, 1, w - 1, h - 1, kInnerFrame);

  if (!f.TITLE.empty()) {
    FONT.FONTINDEX(MYFONT.POPUP_INDX);
    FONT.FORECOLOR(kTitleText);
    FONT.BACKCOLOR(kNoBackground);
    const int32_t title_len = FONT.STRINGWIDTH(f.TITLE);
    FONT.DRAWSTRING(image, f.TITLE, static_cast<int16_t>((w - title_len) / 2), 2, 1.0f, 1.0f, 0);
  }
  if (!f.EXIT_BUTTON_MSSG.empty()) gfx::fill_box(image, 2, h - 25, w - 2, h - 2, COLOR_BUTTON_AREA);
}

void capture_window(const FORM& f) {
  const int32_t w = f.X2 - f.X1 + 1, h = f.Y2 - f.Y1 + 1;
  if (!IMAGE_POPUP || static_cast<int32_t>(IMAGE_POPUP->WIDTH) != w ||
      static_cast<int32_t>(IMAGE_POPUP->HEIGHT) != h) {
    gfx::image_destroy(IMAGE_POPUP);
    IMAGE_POPUP = gfx::image_create(w, h);
  }
  // A window reaching past the screen's edge keeps what is shown of it.
  capture_clipped(f.X_OFFSET + f.X1, f.Y_OFFSET + f.Y1, f.X_OFFSET + f.X2, f.Y_OFFSET + f.Y2,
                  IMAGE_POPUP);
}

}  // namespace vantix::popups
