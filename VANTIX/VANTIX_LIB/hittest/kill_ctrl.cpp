// KILL_CTRL: removes the first control of a caption; the ones above it move down a slot and a
// box and its scroll bar keep pointing at each other.
#include "VANTIX/VANTIX_LIB/checks/checks.hpp"
#include "VANTIX/VANTIX_LIB/hittest/hittest.hpp"
#include "VANTIX/VANTIX_LIB/records/enumerations.hpp"
#include "VANTIX/VANTIX_LIB/records/globals.hpp"
#include "VANTIX/VANTIX_LIB/records/owned_images.hpp"
#include "VANTIX/VANTIX_LIB/records/table_use.hpp"

namespace {

// The partner that links back to `index`, or -1.
std::int32_t linked_partner(std::int32_t index) {
  const std::int32_t p = B[index].SCROLL_HND;
  if (!B.in_range(p) || p == index || B[p].SCROLL_HND != index) return -1;
  const bool bar_here = B[index].CTRL_TYPE == CTRL_SCROLLBAR;
  const bool bar_there = B[p].CTRL_TYPE == CTRL_SCROLLBAR;
  return bar_here != bar_there ? p : -1;
}

// The removed control's partner no longer has one: a box loses its bar, a bar is emptied.
void unlink_partner(std::int32_t removed) {
  const std::int32_t p = linked_partner(removed);
  if (p < 0) return;
  CONTROL& partner = B[p];
  if (partner.CTRL_TYPE == CTRL_SCROLLBAR) {
    partner.CTRL_TYPE = 0;
    partner.STATE = STATE_HIDDEN;
  } else {
    partner.SCROLL_HND = 0;
    partner.V_SCROLL_ACTIVE = 0;
  }
}

}  // namespace

void KILL_CTRL(const std::string& LBL) {
  const std::int32_t total = vantix::controls_in_use();
  std::int32_t i0 = 0;
  while (i0 < total && B[i0].LABEL != LBL) ++i0;
  if (i0 == total) {
    vantix::checks::refuse("Control not found. " + LBL, "Error in: Kill_Ctrl");
    return;
  }
  unlink_partner(i0);
  vantix::release_record_image(i0);  // the removed control's drop-down goes with it
  for (std::int32_t i = i0; i < total - 1; ++i) {
    // Checked before the copy, while the partner still names the old slot i + 1.
    const std::int32_t partner = linked_partner(i + 1);
    B[i] = B[i + 1];
    B[i].INDEX = i;
    if (partner >= 0) B[partner].SCROLL_HND = i;
  }
  // The slot left free is an empty hidden record: a copy of the control now below it would
  // share that control's drop-down picture, and the next control appended there would inherit
  // its fields.
  const std::int32_t vacated = total - 1;
  B[vacated] = CONTROL{};
  B[vacated].INDEX = vacated;
  B[vacated].STATE = STATE_HIDDEN;
  NUM_CTRL_TOTAL = total - 1;
}
