// The slider's face: track, thumb and the two arrow buttons, drawn in that order so that the
// buttons lie over the thumb's ends.
#include <cstdint>
#include <cstdlib>

#include "VANTIX/VANTIX_LIB/drawing/draw_frame.hpp"
#include "VANTIX/VANTIX_LIB/records/enumerations.hpp"
#include "VANTIX/VANTIX_LIB/records/globals.hpp"
#include "VANTIX/VANTIX_LIB/sliders/slider_arrows.hpp"
#include "VANTIX/VANTIX_LIB/sliders/slider_geometry.hpp"
#include "platform/gfx/draw.hpp"

namespace vantix::draw {
namespace {

namespace gfx = platform::gfx;

constexpr std::uint32_t kDark = 0xFF716F64u;
constexpr std::uint32_t kLight = 0xFFF1EFE2u;
constexpr std::uint32_t kMid = 0xFFACA899u;
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
constexpr std::uint32_t kFace = 0xFFECE9D8u;

// The thumb's face: the face colour scaled for the look the slider is in.
std::uint32_t thumb_face(const CONTROL& c) {
  double scale = 1.0;
  if (c.STATE == STATE_DISABLED) scale = 0.6;
  if (c.STATE == STATE_FOCUS) scale = 1.05;
  if (c.STATE == STATE_CLICKED && c.SLIDER_CLICK == slider::kThumb) scale = 0.85;
  return shade(kFace, scale);
}

// A raised block of width w and height v with its top-left corner at (x, y).
void raised(IMAGE* t, int x, int y, int w, int v, std::uint32_t fill) {
  gfx::fill_box(t, x, y, x + w, y + v, kDark);
  gfx::fill_box(t, x, y, x + w - 1, y + v - 1, kLight);
  gfx::fill_box(t, x + 1, y + 1, x + w - 1, y + v - 1, kMid);
  gfx::fill_box(t, x + 1, y + 1, x + w - 2, y + v - 2, kWhite);
  gfx::fill_box(t, x + 2, y + 2, x + w - 2, y + v - 2, fill);
}

void arrow_button(IMAGE* t, int x, int y, int sh, bool pressed) {
  if (pressed) {
    gfx::fill_box(t, x, y, x + sh, y + sh, kMid);
    gfx::fill_box(t, x + 1, y + 1, x + sh - 1, y + sh - 1, kFace);
  } else {
    raised(t, x, y, sh, sh, kFace);
  }
}

}  // namespace

std::int32_t slider_face(Frame& f) {
  CONTROL& c = f.ctrl;
  IMAGE* t = f.target;
  if (c.V_SCROLL_LEN == 0) c.V_SCROLL_LEN = SLIDERWIDTH;
  // The orientation as the frame's normalisation leaves the record.
  const bool horizontal = std::abs(c.X2 - c.X1) > std::abs(c.Y2 - c.Y1);
  const std::int32_t SLEN = horizontal ? c.X2 - c.X1 : c.Y2 - c.Y1;
  const std::int32_t SH = SLIDERHEIGHT;
  const std::int32_t LEN = c.V_SCROLL_LEN;
  const std::int32_t XL = f.XL;
  const std::int32_t YU = f.YU;
  const std::int32_t YD = f.YD;

  if (horizontal) {
    gfx::fill_box(t, XL, YU, XL + SLEN, YU + SH, kMid);
    gfx::fill_box(t, XL, YU + 1, XL + SLEN, YU + SH - 1, kFace);
    gfx::fill_box(t, XL, YU + 2, XL + SLEN, YU + SH - 2, kWhite);
    raised(t, XL + SH + c.SLIDER_POS, YU, LEN, SH, thumb_face(c));
  } else {
    gfx::fill_box(t, XL, YU, XL + SH, YU + SLEN, kMid);
    gfx::fill_box(t, XL + 1, YU, XL + SH - 1, YU + SLEN, kFace);
    gfx::fill_box(t, XL + 2, YU, XL + SH - 2, YU + SLEN, kWhite);
    const std::int32_t bottom = YD - c.SLIDER_POS - SH;
    raised(t, XL, bottom - LEN, SH, LEN, thumb_face(c));
  }

  using slider::Arrow;
  const bool dec_pressed = c.SLIDER_CLICK == slider::kDecrement;
  const bool inc_pressed = c.SLIDER_CLICK == slider::kIncrement;
  if (horizontal) {
    arrow_button(t, XL, YU, SH, dec_pressed);
    slider::draw_arrow(t, Arrow::kLeft, XL, YU, dec_pressed);
    arrow_button(t, XL + SLEN - SH, YU, SH, inc_pressed);
    slider::draw_arrow(t, Arrow::kRight, XL + SLEN, YU, inc_pressed);
  } else {
    arrow_button(t, XL, YD - SH, SH, dec_pressed);
    slider::draw_arrow(t, Arrow::kDown, XL, YD - SH, dec_pressed);
    arrow_button(t, XL, YU, SH, inc_pressed);
    slider::draw_arrow(t, Arrow::kUp, XL, YU, inc_pressed);
  }
  return -1;
}

}  // namespace vantix::draw
