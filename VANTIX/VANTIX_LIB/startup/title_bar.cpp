// TITLEBAR: a framed caption box at (X, Y), centred in the work area for a negative X.
#include "VANTIX/VANTIX_LIB/drawing/draw_frame.hpp"
#include "VANTIX/VANTIX_LIB/records/globals.hpp"
#include "VANTIX/VANTIX_LIB/startup/startup.hpp"
#include "platform/gfx/draw.hpp"

// Builds the caption in an off-screen image sized from the text, then copies it to the screen and
// frees it; the text box font and colours stay selected afterwards.
void TITLEBAR(std::int32_t X, std::int32_t Y, const std::string& MSSG, std::uint32_t BCK_COLOR,
              std::uint32_t BRD_COLOR) {
  FONT.FONTINDEX(MYFONT.TXTBOX_INDX);
  FONT.FORECOLOR(COLOR_TXTBOXTXT);
  FONT.BACKCOLOR(COLOR_TRANSPARENT);
  const std::int32_t sw = MSSG.empty() ? 0 : FONT.STRINGWIDTH(MSSG);
  const std::int32_t bw = sw + 20;
  const std::int32_t bh = FONT.TEXTHEIGHT() + 10;
  // One pixel more each way, since the frame's far corner (bw, bh) is itself drawn: text 100 wide
  // gives bw 120 and an image 121 wide.
  IMAGE* box = platform::gfx::image_create(bw + 1, bh + 1, BCK_COLOR);
  if (box) {
    platform::gfx::box(box, 0, 0, bw, bh, BRD_COLOR);
    vantix::draw::draw_text(box, MSSG, 10, 5);
  }
  const std::int32_t x = X >= 0 ? X : (DXSMIN + DXSMAX - bw) / 2;
  platform::gfx::image_draw(nullptr, x, Y, box, platform::gfx::PutMode::Copy);
  platform::gfx::image_destroy(box);
}
