// A box and its scroll bar: CREATE_SCROLL links them, SET_SCROLL_LEN and DRAW_SCROLL feed the
// bar from the box. A refusal changes nothing.
#include <cstdint>
#include <string>

#include "VANTIX/VANTIX.hpp"
#include "VANTIX/VANTIX_LIB/popups/popups.hpp"

namespace {

constexpr std::int32_t kShortestThumb = 10;

// The bar of the current control, or null when it has none: its SCROLL_HND must name a scroll
// bar that names it back. A box without a bar holds 0 there, and a bar dropped with its pop-up
// window leaves the link stale; neither may have another control written over. No message:
// these run inside drawing, often under the screen lock, and a bar that could not be made was
// reported when CREATE_SCROLL refused it.
CONTROL* current_bar() {
  const std::int32_t owner = ACTIVE_CTRL.INDX;
  if (owner < 0 || owner >= vantix::controls_in_use()) return nullptr;
  const std::int32_t bar = B[owner].SCROLL_HND;
  if (bar < 0 || bar >= vantix::controls_in_use()) return nullptr;
  CONTROL& s = B[bar];
  return s.CTRL_TYPE == CTRL_SCROLLBAR && s.SCROLL_HND == owner ? &s : nullptr;
}

}  // namespace

void CREATE_SCROLL(std::int32_t XR, std::int32_t YD, std::int32_t S_LENGTH,
                   const std::string& S_TYPE) {
  static const std::string kTitle = "Error in: Create_Scroll";
  const std::int32_t O = ACTIVE_CTRL.INDX;
  const std::int32_t n = NUM_CTRL_TOTAL;
  if (O < 0 || O >= vantix::controls_in_use()) {
    ALERT("Illegal Ctrl_Indx = " + std::to_string(O), kTitle);
    return;
  }
  if (n >= B.size()) {
    ALERT("No room for a scroll bar in the control table", kTitle);
    return;
  }
  FORM* F = nullptr;
  const std::int32_t p = ACTIVE_CTRL.ACTIVE_POPUP;
  if (p != -1) {
    if (!vantix::popups::popup_index_valid(p, kTitle)) return;
    F = &POPUP[p];
    // The bar's index goes into the member slot just past the members.
    if (!F->CTRL_INDX.in_range(F->NUM_CTRL)) {
      ALERT("Illegal number of controls in PopUp: " + std::to_string(F->NUM_CTRL), kTitle);
      return;
    }
  }

  B[O].SCROLL_HND = n;
  CONTROL& s = B[n];
  s.CTRL_TYPE = CTRL_SCROLLBAR;
  s.SCROLL_HND = O;
  s.X2 = XR;
  s.Y2 = YD;
  if (S_TYPE == "V" || S_TYPE == "v") {
    s.X1 = s.X2 - SCROLL_WIDTH;
    s.Y1 = s.Y2 - S_LENGTH;
  } else {
    s.X1 = s.X2 - S_LENGTH;
    s.Y1 = s.Y2 - SCROLL_WIDTH;
  }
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
