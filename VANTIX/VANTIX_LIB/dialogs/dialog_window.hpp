// The window every dialog runs in, and what the dialogs share: the bottom row's buttons, the
// loop until an answer and the keys they act on.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "VANTIX/VANTIX_LIB/records/control_records.hpp"

namespace vantix::dialogs {

// Key scan codes the dialogs act on.
inline constexpr std::int32_t kKeyEnter = 28;
inline constexpr std::int32_t kKeyTab = 15;

struct SetAside;  // what a dialog takes over from a window open beneath it

// Makes `c` a command button of a dialog's bottom row: `width` wide from `x1`, its top
// `label_height` + 10 above the window's bottom, `label_height` + `extra_height` high, its
// caption measured in the font selected now.
void make_bottom_button(CONTROL& c, const std::string& caption, std::int32_t x1,
                        std::int32_t width, std::int32_t label_height, std::int32_t extra_height,
                        std::int32_t window_height);

// The pop-up window a dialog runs in: the record at NUM_POPUP_TOTAL and the dialog's temporary
// controls. Opening it over another window or dialog sets that one's state aside (its
// ACTIVE_POPUP, counters, looks, saved screen and picture), and closing gives it all back, so
// the window beneath works as before. Whatever happens, the counts are back at their entry
// values once the dialog is closed.
class DialogWindow {
 public:
  // Takes the record for a dialog that will append `temporaries` controls. When either table
  // has no room for the record, the controls and the window's exit button and drag bar, that
  // is a runtime failure and the dialog is not ready: it must return at once.
  explicit DialogWindow(std::int32_t temporaries);
  ~DialogWindow();  // closes the window when the dialog did not
  DialogWindow(const DialogWindow&) = delete;
  DialogWindow& operator=(const DialogWindow&) = delete;

  bool ready() const { return ready_; }
  std::int32_t index() const { return index_; }
  // The record, cleared, with ACTIVE_POPUP naming it; the dialog fills in the rest.
  FORM& form();

  // Appends a temporary control (a cleared record, hidden) and lists it as the next member.
  CONTROL& add_member();

  // Shows the window with its members (DRAW_POP_UP).
  void show();
  // Resets the interaction state and drops the events queued so far, so nothing from before
  // the dialog reaches its loop.
  void begin_input();

  // CLOSE_POPUP, gives the record back and restores a window beneath.
  void close();

 private:
  bool ready_ = false;
  bool closed_ = false;
  bool shown_ = false;
  std::int32_t added_ = 0;
  std::int32_t locks_held_ = 0;  // the screen lock's depth on entry
  std::int32_t index_ = -1;
  std::int32_t temporaries_left_ = 0;
  std::unique_ptr<SetAside> beneath_;
};

// The loop a dialog runs until `done`(code) holds for a code POLLEVENT returned; SLEEPTIME
// between passes.
void poll_until(const std::function<bool(std::int32_t)>& done);

}  // namespace vantix::dialogs
