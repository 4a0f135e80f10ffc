// The list box's tracking as the pump runs it, and the current item as the face shows it.
#pragma once

#include "VANTIX/VANTIX_LIB/records/control_records.hpp"

namespace vantix::lists {

// LISTBOX_PROCESS for the pump: false when the list was refused (its message box shown), so
// that nothing is reported.
bool track_list();

// A current item that is not one of the list's items counts as the first, as the face shows
// it: SLIDER_POS becomes 0. With a count outside 1 to 17 only the 17 labels bound it.
void hold_current_item(CONTROL& box);

}  // namespace vantix::lists
