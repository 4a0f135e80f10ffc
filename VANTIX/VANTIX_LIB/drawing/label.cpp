// Kind 9, the label: a filled box with its caption centred and cut at the box's edges.
#include "VANTIX/VANTIX_LIB/drawing/draw_frame.hpp"
#include "VANTIX/VANTIX_LIB/records/globals.hpp"
#include "platform/gfx/draw.hpp"
#include "platform/gfx/view.hpp"

namespace vantix::draw {

std::int32_t label(Frame& f) {
  CONTROL& c = f.ctrl;
  FONT.FONTINDEX(MYFONT.LABEL_INDX);
  FONT.FORECOLOR(COLOR_LABELTXT);
  const CaptionPlace at = centred_caption(f, c.LABEL);
  platform::gfx::fill_box(f.target, f.XL, f.YU, f.XR, f.YD, c.COLOR);
  // The box is already filled: the caption needs no background of its own. The engine clips
  // to the view only while asked to, so ask for the caption's sake and put the setting back.
  FONT.BACKCOLOR(COLOR_TRANSPARENT);
  const std::int8_t clipped = FONT.USEVIEWPORT();
  FONT.USEVIEWPORT(-1);
  platform::gfx::view_set(f.XL, f.YU, f.XR, f.YD, platform::gfx::ViewCoords::Screen);
  draw_text(f.target, c.LABEL, at.x, at.y);
  platform::gfx::view_reset();
  FONT.USEVIEWPORT(clipped);
  return -1;
}

}  // namespace vantix::draw
