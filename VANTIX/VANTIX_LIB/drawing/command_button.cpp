// Kind 1, the command button: nested filled boxes by state, the centred caption and, when
// hovered or pressed, the dotted focus outline.
#include "VANTIX/VANTIX_LIB/drawing/draw_frame.hpp"
#include "VANTIX/VANTIX_LIB/records/enumerations.hpp"
#include "VANTIX/VANTIX_LIB/records/globals.hpp"
#include "platform/gfx/draw.hpp"

namespace vantix::draw {
namespace {

// Paints a push button as filled boxes laid one inside another, outermost first, so that each
// later fill leaves only a thin edge of the earlier one showing. The state picks the stack of
// boxes, and the caption is then written over the finished face. The font must be selected before
// the caption is measured, because its place depends on the text's width and height.
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
constexpr std::uint32_t kBlack = 0xFF000000u;

struct Layer {
  std::int32_t a, b;  // the box (XL + a, YU + a)-(XR - b, YD - b)
  std::uint32_t color;
};

void fill(const Frame& f, const Layer& l) {
  platform::gfx::fill_box(f.target, f.XL + l.a, f.YU + l.a, f.XR - l.b, f.YD - l.b, l.color);
}

void focus_outline(const Frame& f) {
  // In the focus look the face spans XL + 2 to XR - 3, so this outline runs one pixel inside it.
  platform::gfx::line(f.target, f.XL + 3, f.YU + 3, f.XR - 4, f.YD - 4, kBlack,
                      platform::gfx::Shape::Box, f.MASK);
}

}  // namespace

std::int32_t command_button(Frame& f) {
  CONTROL& c = f.ctrl;
  FONT.FONTINDEX(MYFONT.BUTTON_INDX);
  FONT.FORECOLOR(COLOR_BUTTONTXT);
  const CaptionPlace at = centred_caption(f, c.LABEL);
  const std::uint32_t color = c.COLOR;
  std::uint32_t face = color;
  switch (c.STATE) {
    case STATE_DISABLED:
      face = f.COLOR_INACTIVE;
      // The order makes the raised edge. With XL 10 and XR 50, dark fills 10 to 50, white 10 to
      // 49, light 11 to 49 and the face 11 to 48, which leaves dark at 50, light at 49 and white
      // at 10.
      for (const Layer& l : {Layer{0, 0, f.COLOR_DRK}, Layer{0, 1, kWhite}, Layer{1, 1, f.COLOR_LT},
                             Layer{1, 2, f.COLOR_INACTIVE}})
        fill(f, l);
      break;
    case STATE_ENABLED:
      for (const Layer& l :
           {Layer{0, 0, f.COLOR_DRK}, Layer{0, 1, kWhite}, Layer{1, 1, f.COLOR_LT}, Layer{1, 2, color}})
        fill(f, l);
      break;
    case STATE_FOCUS:
      for (const Layer& l : {Layer{0, 0, kBlack}, Layer{1, 1, f.COLOR_DRK}, Layer{1, 2, kWhite},
                             Layer{2, 2, f.COLOR_LT}, Layer{2, 3, color}})
        fill(f, l);
      break;
    case STATE_CLICKED:
      for (const Layer& l : {Layer{0, 0, kBlack}, Layer{1, 1, f.COLOR_LT}, Layer{2, 2, color}}) fill(f, l);
      focus_outline(f);
      break;
    default:
      return -1;  // no look for any other state
  }
  // The text background must match the innermost box, which is why the disabled case changes
  // `face`.
  FONT.BACKCOLOR(face);
  draw_text(f.target, c.LABEL, at.x, at.y);
  if (c.STATE == STATE_FOCUS) focus_outline(f);
  return -1;
}

}  // namespace vantix::draw
