// The window a dialog runs in.
#include <string>

#include "VANTIX/VANTIX_LIB/dialogs/dialog_window.hpp"
#include "VANTIX/VANTIX_LIB/dialogs/dialogs.hpp"
#include "VANTIX/VANTIX_LIB/dialogs/set_aside.hpp"
#include "VANTIX/VANTIX_LIB/input/input.hpp"
#include "VANTIX/VANTIX_LIB/popups/popups.hpp"
#include "VANTIX/VANTIX_LIB/popups/window_parts.hpp"
#include "VANTIX/VANTIX_LIB/pump/pump.hpp"
#include "VANTIX/VANTIX_LIB/records/enumerations.hpp"
#include "VANTIX/VANTIX_LIB/records/globals.hpp"
#include "VANTIX/VANTIX_LIB/records/table_use.hpp"
#include "platform/failure.hpp"
#include "platform/gfx/screen.hpp"
#include "platform/input/timing.hpp"

namespace vantix::dialogs {

namespace gfx = platform::gfx;

// Room for the record, the temporary controls and the window's exit button and drag bar is
// made sure of before anything changes: a dialog never writes outside a table.
DialogWindow::DialogWindow(std::int32_t temporaries) {
  if (NUM_POPUP_TOTAL < 0 || NUM_POPUP_TOTAL >= POPUP.size()) {
    platform::fail(platform::FailureKind::IndexRange,
                   "no free record in the pop-up table for a dialog (" +
                       std::to_string(NUM_POPUP_TOTAL) + " in use)");
    return;
  }
  if (temporaries < 0 || temporaries > popups::kMostMembers || NUM_CTRL_TOTAL < 0 ||
      NUM_CTRL_TOTAL > B.size() - temporaries - 2) {
    platform::fail(platform::FailureKind::IndexRange,
                   "no room in the control table for a dialog's controls (" +
                       std::to_string(NUM_CTRL_TOTAL) + " in use)");
    return;
  }
  // Opened from code that holds the screen lock (a hook run inside it), the dialog would never
  // be shown: the lock is let go while the dialog runs and taken again when it closes.
  locks_held_ = gfx::screen_lock_depth();
  for (std::int32_t i = 0; i < locks_held_; ++i) gfx::screen_unlock();
  if (window_open_beneath()) beneath_ = std::make_unique<SetAside>(set_aside_open_window());
  index_ = NUM_POPUP_TOTAL;
  POPUP[index_] = FORM{};
  ACTIVE_CTRL.ACTIVE_POPUP = index_;
  ++NUM_POPUP_TOTAL;
  temporaries_left_ = temporaries;
  ready_ = true;
}

DialogWindow::~DialogWindow() { close(); }

FORM& DialogWindow::form() { return POPUP[index_]; }

CONTROL& DialogWindow::add_member() {
  if (!ready_ || closed_ || temporaries_left_ <= 0) return scratch_element<CONTROL>();
  --temporaries_left_;
  ++added_;
  const std::int32_t n = NUM_CTRL_TOTAL;
  CONTROL& c = popups::clear_next_control();
  c.STATE = STATE_HIDDEN;
  FORM& f = form();
  f.CTRL_INDX[f.NUM_CTRL] = n;
  ++f.NUM_CTRL;
  ++NUM_CTRL_TOTAL;
  ++NUM_POPUP_TEMP_CTRL;
  return c;
}

void DialogWindow::show() {
  if (!ready_ || closed_) return;
  shown_ = true;
  DRAW_POP_UP(index_);
}

void DialogWindow::begin_input() {
  ACTIVE_CTRL.INDX = -1;
  ACTIVE_CTRL.CTRL_TYPE = 0;
  ACTIVE_CTRL.ACTIVE_MENU = -1;
  ACTIVE_CTRL.MENU_SELECT = -1;
  CLEAREVENTS();
}

void DialogWindow::close() {
  if (!ready_ || closed_) return;
  closed_ = true;
  // Over another window the whole hand-back is one picture: nothing in between is shown.
  if (beneath_) gfx::screen_lock();
  if (shown_) {
    CLOSE_POPUP();
  } else {
    NUM_CTRL_TOTAL -= added_;
    NUM_POPUP_TEMP_CTRL = 0;
    ACTIVE_CTRL.ACTIVE_POPUP = -1;
  }
  --NUM_POPUP_TOTAL;
  if (beneath_) {
    restore_window_beneath(*beneath_);
    beneath_.reset();
    gfx::screen_unlock();
  }
  for (std::int32_t i = 0; i < locks_held_; ++i) gfx::screen_lock();
}

std::string clicked_label() {
  const std::int32_t i = ACTIVE_CTRL.INDX;
  return i >= 0 && i < controls_in_use() ? B[i].LABEL : std::string();
}

void poll_until(const std::function<bool(std::int32_t)>& done) {
  while (!done(POLLEVENT())) platform::input::sleep_ms(SLEEPTIME);
}

}  // namespace vantix::dialogs
