// A box and its scroll bar: CREATE_SCROLL links them, SET_SCROLL_LEN and DRAW_SCROLL feed the
// bar from the box. A refusal changes nothing.
#include <algorithm>
#include <cstdint>
#include <string>

#include "VANTIX/VANTIX_LIB/checks/checks.hpp"
#include "VANTIX/VANTIX_LIB/records/enumerations.hpp"
#include "VANTIX/VANTIX_LIB/records/globals.hpp"
#include "VANTIX/VANTIX_LIB/records/table_use.hpp"
#include "VANTIX/VANTIX_LIB/scroll/scroll.hpp"
#include "VANTIX/VANTIX_LIB/scroll/scroll_link.hpp"

namespace {

constexpr std::int32_t kShortestThumb = 10;

// The bar of the current control. No message when there is none: these run inside drawing,
// often under the screen lock, and a bar that could not be made was reported when
// CREATE_SCROLL refused it.
CONTROL* current_bar() { return vantix::scroll::live_bar(ACTIVE_CTRL.INDX); }

// Whether control `index` is one of window F's members.
bool member_of(const FORM& F, std::int32_t index) {
  const std::int32_t members = F.NUM_CTRL < 0 ? 0 : std::min(F.NUM_CTRL, F.CTRL_INDX.size());
  for (std::int32_t i = 0; i < members; ++i) {
    if (F.CTRL_INDX[i] == index) return true;
  }
  return false;
}

void place(CONTROL& s, std::int32_t XR, std::int32_t YD, std::int32_t S_LENGTH,
           const std::string& S_TYPE) {
  s.X2 = XR;
  s.Y2 = YD;
  if (S_TYPE == "V" || S_TYPE == "v") {
    s.X1 = s.X2 - SCROLL_WIDTH;
    s.Y1 = s.Y2 - S_LENGTH;
  } else {
    s.X1 = s.X2 - S_LENGTH;
    s.Y1 = s.Y2 - SCROLL_WIDTH;
  }
}

}  // namespace

namespace vantix::scroll {

CONTROL* live_bar(std::int32_t owner) {
  // A box without a bar holds 0 in SCROLL_HND, and a bar dropped with its pop-up window leaves
  // the link stale; neither may have another control written through it.
  if (owner < 0 || owner >= vantix::controls_in_use()) return nullptr;
  const std::int32_t bar = B[owner].SCROLL_HND;
  if (bar < 0 || bar >= vantix::controls_in_use() || bar == owner) return nullptr;
  CONTROL& s = B[bar];
  return s.CTRL_TYPE == CTRL_SCROLLBAR && s.SCROLL_HND == owner ? &s : nullptr;
}

}  // namespace vantix::scroll

void CREATE_SCROLL(std::int32_t XR, std::int32_t YD, std::int32_t S_LENGTH,
                   const std::string& S_TYPE) {
  static const std::string kTitle = "Error in: Create_Scroll";
  const std::int32_t O = ACTIVE_CTRL.INDX;
  const std::int32_t n = NUM_CTRL_TOTAL;
  if (O < 0 || O >= vantix::controls_in_use()) {
    vantix::checks::refuse("Illegal Ctrl_Indx = " + std::to_string(O), kTitle);
    return;
  }
  // A box that overflows, fits and overflows again keeps the bar it has: that needs no room.
  if (CONTROL* bar = vantix::scroll::live_bar(O)) {
    place(*bar, XR, YD, S_LENGTH, S_TYPE);
    return;
  }
  if (n >= B.size()) {
    vantix::checks::refuse("No room for a scroll bar in the control table", kTitle);
    return;
  }
  FORM* F = nullptr;
  const std::int32_t p = ACTIVE_CTRL.ACTIVE_POPUP;
  if (p != -1) {
    if (!vantix::checks::popup_index_valid(p, kTitle)) return;
    // Only a member's bar belongs to the window. Any other box is drawn meanwhile only as the
    // window greys it; a bar made now would sit among the window's controls and be cut off
    // with them, so it gets its bar when it is drawn after the window has closed.
    if (!member_of(POPUP[p], O)) return;
    F = &POPUP[p];
    // The bar's index goes into the member slot just past the members.
    if (!F->CTRL_INDX.in_range(F->NUM_CTRL)) {
      vantix::checks::refuse("Illegal number of controls in PopUp: " + std::to_string(F->NUM_CTRL),
                             kTitle);
      return;
    }
  }

  B[O].SCROLL_HND = n;
  CONTROL& s = B[n];
  s.CTRL_TYPE = CTRL_SCROLLBAR;
  s.SCROLL_HND = O;
  place(s, XR, YD, S_LENGTH, S_TYPE);
  s.STATE = STATE_ENABLED;
  s.V_SCROLL_POS = 1.0f;
  s.LABEL = "Scroll_" + std::to_string(n);
  if (F == nullptr) {
    s.X_OFFSET = 0;
    s.Y_OFFSET = 0;
  } else {
    // Counted among the window's generated controls: it moves with the window and goes when
    // the window closes.
    F->CTRL_INDX[F->NUM_CTRL] = n;
    s.X_OFFSET = F->X1 + F->X_OFFSET;
    s.Y_OFFSET = F->Y1 + F->Y_OFFSET;
    NUM_POPUP_CTRL += 1;
  }
  NUM_CTRL_TOTAL += 1;
}

void SET_SCROLL_LEN(std::int32_t BAR_LEN) {
  CONTROL* bar = current_bar();
  if (bar != nullptr) bar->V_SCROLL_LEN = BAR_LEN > kShortestThumb ? BAR_LEN : kShortestThumb;
}

void DRAW_SCROLL() {
  CONTROL* bar = current_bar();
  if (bar == nullptr) return;
  bar->V_SCROLL_POS = B[ACTIVE_CTRL.INDX].V_SCROLL_POS;
  bar->DRAW_CONTROL(nullptr);
}
