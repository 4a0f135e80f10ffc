// Closing the open pop-up window.
#include <algorithm>
#include <cstdint>

#include "VANTIX/VANTIX_LIB/checks/checks.hpp"
#include "VANTIX/VANTIX_LIB/hittest/hittest.hpp"
#include "VANTIX/VANTIX_LIB/input/input.hpp"
#include "VANTIX/VANTIX_LIB/popups/popups.hpp"
#include "VANTIX/VANTIX_LIB/popups/window_parts.hpp"
#include "VANTIX/VANTIX_LIB/records/enumerations.hpp"
#include "VANTIX/VANTIX_LIB/records/globals.hpp"
#include "VANTIX/VANTIX_LIB/startup/startup.hpp"

// Works back from the screen to the tables: the saved screen returns first, then members and
// appended controls drop out, and last the remaining controls and the ACTIVE_CTRL selection are
// reset. An index outside the pop-up table is refused before anything changes.
void CLOSE_POPUP() {
  const int32_t index = ACTIVE_CTRL.ACTIVE_POPUP;
  if (!vantix::checks::popup_index_valid(index, "Error in: Close_PopUp")) return;
  FORM& f = POPUP[index];

  RESTVID();
  const int32_t members = std::clamp<int32_t>(f.NUM_CTRL, 0, vantix::popups::kMostMembers);
  const int32_t table = B.size();
  for (int32_t i = 0; i < members; ++i) {
    const int32_t m = f.CTRL_INDX[i];
    if (m < 0 || m >= table) continue;
    B[m].STATE = STATE_HIDDEN;
    B[m].V_SCROLL_ACTIVE = 0;  // its bar goes with the generated controls below
  }
  // Counts gone wrong must not take the control count outside its table.
  NUM_CTRL_TOTAL = std::clamp(NUM_CTRL_TOTAL - NUM_POPUP_CTRL - NUM_POPUP_TEMP_CTRL, 0, table);
  // Cleared so that a later close does not subtract the same controls again.
  NUM_POPUP_CTRL = 0;
  NUM_POPUP_TEMP_CTRL = 0;
  // KILL_POPUP moves later records down, so `f` may name another window afterwards; its members
  // have to be hidden before this point.
  if (f.TEMP_FLG == 1) KILL_POPUP(index);
  ACTIVE_CTRL.ACTIVE_POPUP = -1;

  ENABLE_CONTROLS();
  ACTIVE_CTRL.INDX = -1;
  ACTIVE_CTRL.CTRL_TYPE = 0;
  ACTIVE_CTRL.ACTIVE_MENU = -1;
  ACTIVE_CTRL.MENU_SELECT = -1;
  CLEAREVENTS();
}
