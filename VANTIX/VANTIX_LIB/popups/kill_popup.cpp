// Deleting a record of the pop-up table.
#include <algorithm>
#include <cstdint>
#include <string>

#include "VANTIX/VANTIX_LIB/checks/checks.hpp"
#include "VANTIX/VANTIX_LIB/popups/popups.hpp"
#include "VANTIX/VANTIX_LIB/records/globals.hpp"

void KILL_POPUP(int32_t INDX) {
  // Only a record in use can go: deleting one above the count would drop the last real window
  // and could take the count below zero.
  const int32_t in_use = std::min(NUM_POPUP_TOTAL, POPUP.size());
  if (INDX < 0 || INDX >= in_use) {
    vantix::checks::refuse("Illegal index for PopUp: " + std::to_string(INDX),
                           "Error in: Kill_PopUp");
    return;
  }
  if (INDX < in_use - 1) {
    for (int32_t i = INDX; i < in_use - 1; ++i) POPUP[i] = POPUP[i + 1];
    POPUP[in_use - 1].TEMP_FLG = 0;
  } else {
    FORM& last = POPUP[INDX];
    last.NUM_CTRL = 0;
    last.TITLE.clear();
    last.TEMP_FLG = 0;
  }
  --NUM_POPUP_TOTAL;
}
