// What a dialog takes over from a window or dialog open beneath it, kept while the dialog runs.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/gfx/image.hpp"

namespace vantix::dialogs {

struct SetAside {
  std::int32_t popup = -1;  // ACTIVE_POPUP of the window beneath
  std::int32_t popup_ctrl = 0;
  std::int32_t popup_temp_ctrl = 0;
  std::int32_t ctrl_total = 0;
  std::vector<std::int32_t> states;       // STATE of each control in use
  std::vector<void*> label_fonts;         // and its LABELFONT
  std::vector<void*> temp_font;           // TEMP_FONT, which the dialog's DISABLE overwrites
  std::vector<std::uint32_t> page0;       // the screen as it was, window beneath included
  std::vector<std::uint32_t> page1;       // the screen under the window beneath
  platform::gfx::IMAGE* image = nullptr;  // that window's IMAGE_POPUP
};

// Whether a window is open that a dialog opening now would take over.
bool window_open_beneath();

// Takes the state of the open window: records it, then clears the counters for the dialog and
// takes the window's drag bar out of reach, so only the dialog moves.
SetAside set_aside_open_window();

// Gives it all back once the dialog's window has closed: the screen shows the window beneath
// again, which works as it did.
void restore_window_beneath(SetAside& saved);

}  // namespace vantix::dialogs
