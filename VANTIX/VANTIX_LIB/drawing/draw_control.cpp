// CONTROL::DRAW_CONTROL: the frame every kind shares. The control becomes the current one
// while it draws, its rectangle is normalised and written back, and the kind's look is drawn.
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "VANTIX/VANTIX_LIB/checks/checks.hpp"
#include "VANTIX/VANTIX_LIB/drawing/draw_frame.hpp"
#include "VANTIX/VANTIX_LIB/records/enumerations.hpp"
#include "VANTIX/VANTIX_LIB/records/globals.hpp"
#include "VANTIX/VANTIX_LIB/records/round_even.hpp"

namespace {

// Draws one control by bringing its record into a usable shape, deriving a frame of screen
// coordinates and shades from it, and passing that frame to the routine for its kind. The geometry
// is clamped before any arithmetic, and the corrected corners stay in the record. A negative index
// or a kind without a routine gives 0, a hidden control gives -1, and otherwise the kind's own
// result is passed on.
void order(std::int32_t& low, std::int32_t& high) {
  if (high < low) std::swap(low, high);
}

void normalise(CONTROL& c) {
  vantix::draw::hold_geometry(c);
  switch (c.CTRL_TYPE) {
    case CTRL_LISTBOX:
      order(c.X1, c.X2);
      // A zero Y2 stands for a height not given. It must be filled in before the ordering: with Y1
      // 100 the box becomes 100 to 120, where ordering first would make it 0 to 100.
      if (c.Y2 == 0) c.Y2 = c.Y1 + 20;
      order(c.Y1, c.Y2);
      break;
    case CTRL_SLIDER:
      // The longer side sets the slider's direction, a tie counting as vertical. Only that side is
      // ordered; the other is recomputed from its first corner, replacing what the record held.
      if (std::abs(c.X2 - c.X1) > std::abs(c.Y2 - c.Y1)) {
        order(c.X1, c.X2);
        c.Y2 = c.Y1 + SLIDERHEIGHT;
      } else {
        order(c.Y1, c.Y2);
        c.X2 = c.X1 + SLIDERHEIGHT;
      }
      break;
    case CTRL_TXTBOXCUR:
      FONT.FONTINDEX(MYFONT.TXTBOXCUR_INDX);
      // TEXTHEIGHT depends on the font selected above. A height of 16 gives 1.4 x 16 = 22.4,
      // rounded to 22, so Y2 becomes Y1 + 30.
      if (c.Y2 == 0) c.Y2 = c.Y1 + 8 + vantix::round_even(1.4 * FONT.TEXTHEIGHT());
      break;
    default:
      order(c.X1, c.X2);
      order(c.Y1, c.Y2);
      break;
  }
}

// Puts the caller's current control back on every return.
class CurrentControl {
 public:
  explicit CurrentControl(std::int32_t index) : saved_(ACTIVE_CTRL.INDX) { ACTIVE_CTRL.INDX = index; }
  ~CurrentControl() { ACTIVE_CTRL.INDX = saved_; }
  CurrentControl(const CurrentControl&) = delete;
  CurrentControl& operator=(const CurrentControl&) = delete;

 private:
  std::int32_t saved_;
};

}  // namespace

namespace vantix::draw {

void hold_geometry(CONTROL& c) {
  for (std::int32_t* v : {&c.X1, &c.X2, &c.Y1, &c.Y2, &c.X_OFFSET, &c.Y_OFFSET, &c.V_SCROLL_LEN,
                          &c.SLIDER_POS}) {
    *v = std::clamp(*v, -kFarthest, kFarthest);
  }
}

}  // namespace vantix::draw

std::int32_t CONTROL::DRAW_CONTROL(IMAGE* CTRLPTR) {
  using namespace vantix::draw;
  const CurrentControl current(INDEX);
  if (INDEX < 0) {
    vantix::checks::refuse("Must set Active_Ctrl.Indx for control " + LABEL,
                           ".Draw_Control Error");
    return 0;
  }
  normalise(*this);
  // The offsets go into the frame only, so repeated drawing doesn't shift the record's corners. A
  // clamped corner plus a clamped offset reaches 2^29 at most.
  Frame f{*this,
          CTRLPTR,
          X1 + X_OFFSET,
          X2 + X_OFFSET,
          Y1 + Y_OFFSET,
          Y2 + Y_OFFSET,
          shade(COLOR, 0.3),
          shade(COLOR, 0.6),
          shade(COLOR, 0.85),
          COLOR,
          0xCCCC,
          1};
  // This comes after normalising, so a hidden control's rectangle is still corrected.
  if (STATE == STATE_HIDDEN) return -1;
  switch (CTRL_TYPE) {
    case CTRL_NONE:
    case 4: return -1;
    case CTRL_CMDBUTTON: return command_button(f);
    case CTRL_PULLDOWNMENU: return menu_title(f);
    case CTRL_TXTBOX: return text_box(f);
    case CTRL_SCROLLBAR: return scroll_bar(f);
    case CTRL_CHECKBOX: return check_box(f);
    case CTRL_TXTFILEBOX: return text_file_box(f);
    case CTRL_LABEL: return label(f);
    case CTRL_SLIDER: return slider_face(f);
    case CTRL_LISTBOX: return list_face(f);
    case CTRL_TXTBOXCUR: return text_box_cur(f);
    default: return 0;  // the drag bar, right-click zones, graph areas: no look of their own
  }
}
