// Opening a pop-up window.
#include <cstdint>
#include <string>

#include "VANTIX/VANTIX_LIB/checks/checks.hpp"
#include "VANTIX/VANTIX_LIB/hittest/hittest.hpp"
#include "VANTIX/VANTIX_LIB/popups/popups.hpp"
#include "VANTIX/VANTIX_LIB/popups/window_parts.hpp"
#include "VANTIX/VANTIX_LIB/records/enumerations.hpp"
#include "VANTIX/VANTIX_LIB/records/globals.hpp"
#include "VANTIX/VANTIX_LIB/startup/startup.hpp"
#include "platform/failure.hpp"
#include "platform/gfx/image.hpp"
#include "platform/gfx/view.hpp"
#include "platform/input/timing.hpp"

namespace {

namespace gfx = platform::gfx;
namespace pu = vantix::popups;

const std::string kTitle = "Error in: Draw_Pop_Up";
// Steps 0 to 21 at 15 ms each make the fade last at least 330 ms, and DRAW_POP_UP does not return
// meanwhile.
constexpr int kFadeSteps = 22;
constexpr int kFadeSleepMs = 15;

// A record that would make the window read or write outside a table, or have no picture, is
// refused before anything changes.
bool record_usable(int32_t index) {
  if (!vantix::checks::popup_index_valid(index, kTitle)) return false;
  const FORM& f = POPUP[index];
  if (f.NUM_CTRL < 0 || f.NUM_CTRL > pu::kMostMembers) {
    vantix::checks::refuse("Illegal number of controls in PopUp: " + std::to_string(f.NUM_CTRL),
                           kTitle);
    return false;
  }
  // Members must already be in the control table: with 12 controls in use, index 11 passes and 12
  // is refused.
  for (int32_t i = 0; i < f.NUM_CTRL; ++i) {
    const int32_t m = f.CTRL_INDX[i];
    if (m < 0 || m >= NUM_CTRL_TOTAL) {
      vantix::checks::refuse("Illegal control index in PopUp: " + std::to_string(m), kTitle);
      return false;
    }
  }
  if (f.X2 < f.X1 || f.Y2 < f.Y1) {
    vantix::checks::refuse("Illegal size for PopUp: " + std::to_string(index), kTitle);
    return false;
  }
  // The drag bar always takes a slot and a captioned exit button one more, so a table of 100 that
  // must take both accepts at most 98 controls in use.
  const int32_t generated = f.EXIT_BUTTON_MSSG.empty() ? 1 : 2;
  if (NUM_CTRL_TOTAL < 0 || NUM_CTRL_TOTAL > B.size() - generated) {
    platform::fail(platform::FailureKind::IndexRange,
                   "no room in the control table for the exit button and drag bar of PopUp " +
                       std::to_string(index));
    return false;
  }
  return true;
}

void append_exit_button(const FORM& f, int32_t w, int32_t h) {
  FONT.FONTINDEX(MYFONT.BUTTON_INDX);
  CONTROL& e = pu::clear_next_control();
  e.CTRL_TYPE = CTRL_CMDBUTTON;
  e.COLOR = COLOR_BUTTON_AREA;
  e.LABEL = f.EXIT_BUTTON_MSSG;
  e.LABELFONT = BUTTONFONT;
  e.LABEL_FONTSIZE = FONT.TEXTHEIGHT();
  e.LABEL_LEN = FONT.STRINGWIDTH(e.LABEL);
  e.STATE = STATE_ENABLED;
  // Leaves 10 pixels on each side of the caption: w = 300 and a caption 60 wide give X1 = 110 and
  // X2 = 190.
  e.X1 = (w - e.LABEL_LEN - 20) / 2;
  e.X2 = e.X1 + e.LABEL_LEN + 20;
  e.Y1 = h - 23;
  e.Y2 = e.Y1 + FONT.TEXTHEIGHT() + 6;
  // Zero offsets place the button inside the picture; the screen offsets are set only after that
  // drawing, for hit testing and later redraws.
  e.X_OFFSET = 0;
  e.Y_OFFSET = 0;
  e.DRAW_CONTROL(IMAGE_POPUP);
  e.X_OFFSET = f.X_OFFSET + f.X1;
  e.Y_OFFSET = f.Y_OFFSET + f.Y1;
  // The record is counted only once it is filled. NUM_POPUP_CTRL lets CLOSE_POPUP drop it and
  // drop_window move it with the window.
  ++NUM_CTRL_TOTAL;
  ++NUM_POPUP_CTRL;
}

// The drag bar has no look: the title bar in the window's picture is what the user grabs.
void append_drag_bar(const FORM& f, int32_t w) {
  CONTROL& d = pu::clear_next_control();
  d.CTRL_TYPE = CTRL_POPUP_BAR;
  d.X1 = 0;
  d.X2 = w;
  d.Y1 = 0;
  d.Y2 = pu::kTitleBarHeight - 1;
  d.X_OFFSET = f.X_OFFSET + f.X1;
  d.Y_OFFSET = f.Y_OFFSET + f.Y1;
  d.STATE = STATE_ENABLED;
  ++NUM_CTRL_TOTAL;
  ++NUM_POPUP_CTRL;
}

void show_members(const FORM& f, int32_t left, int32_t top) {
  // Each member becomes the active control while it draws, so the previous index is kept and put
  // back.
  const int32_t temp_indx = ACTIVE_CTRL.INDX;
  for (int32_t i = 0; i < f.NUM_CTRL; ++i) {
    const int32_t m = f.CTRL_INDX[i];
    CONTROL& c = B[m];
    // Members hidden by an earlier CLOSE_POPUP come back here, while disabled ones stay disabled.
    if (c.STATE != STATE_DISABLED) c.STATE = STATE_ENABLED;
    c.X_OFFSET = left;
    c.Y_OFFSET = top;
    ACTIVE_CTRL.INDX = m;
    c.DRAW_CONTROL(nullptr);
  }
  ACTIVE_CTRL.INDX = temp_indx;
}

}  // namespace

// The picture is allocated before any shared state changes, so a refused record or a failed
// allocation leaves the screen and the tables as they were.
void DRAW_POP_UP(int32_t POPUP_INDX) {
  if (!record_usable(POPUP_INDX)) return;
  const FORM& f = POPUP[POPUP_INDX];
  const int32_t w = f.X2 - f.X1;
  const int32_t h = f.Y2 - f.Y1;
  gfx::IMAGE* image = gfx::image_create(w + 1, h + 1);
  if (image == nullptr) {
    platform::fail(platform::FailureKind::OutOfMemory,
                   "no picture for PopUp " + std::to_string(POPUP_INDX));
    return;
  }
  // A view left set by a graph would misplace everything below.
  gfx::view_reset();

  DISABLE("");
  // Has to precede the window's drawing, since CLOSE_POPUP and each drag step restore this screen
  // to take the window away.
  SAVEVID();
  NUM_POPUP_CTRL = 0;
  gfx::image_destroy(IMAGE_POPUP);
  IMAGE_POPUP = image;
  pu::paint_window_image(POPUP_INDX, IMAGE_POPUP);
  // Follows the painting, which would otherwise cover the button with its strip.
  if (!f.EXIT_BUTTON_MSSG.empty()) append_exit_button(f, w, h);
  append_drag_bar(f, w);

  const int32_t left = f.X_OFFSET + f.X1;
  const int32_t top = f.Y_OFFSET + f.Y1;
  if (POPUP_FADE != 0) {
    for (int alpha = 0; alpha < kFadeSteps; ++alpha) {
      gfx::image_draw(nullptr, left, top, IMAGE_POPUP, gfx::PutMode::Blend, alpha);
      platform::input::sleep_ms(kFadeSleepMs);
    }
  }
  gfx::image_draw(nullptr, left, top, IMAGE_POPUP, gfx::PutMode::Copy);
  // Members are not part of IMAGE_POPUP, so they are drawn over the finished window.
  show_members(f, left, top);
  gfx::view_reset();
}
