// A button pressed: the hit test at the pointer's last position, then the control's own
// behaviour. Tracking loops run inside this call and return when their interaction ends.
#include "VANTIX/VANTIX_LIB/hittest/hittest.hpp"
#include "VANTIX/VANTIX_LIB/hooks/hooks.hpp"
#include "VANTIX/VANTIX_LIB/lists/list_tracking.hpp"
#include "VANTIX/VANTIX_LIB/menus/menu_tracking.hpp"
#include "VANTIX/VANTIX_LIB/menus/menus.hpp"
#include "VANTIX/VANTIX_LIB/pump/pump_steps.hpp"
#include "VANTIX/VANTIX_LIB/records/enumerations.hpp"
#include "VANTIX/VANTIX_LIB/records/globals.hpp"
#include "VANTIX/VANTIX_LIB/records/pump_state.hpp"
#include "VANTIX/VANTIX_LIB/sliders/sliders.hpp"
#include "VANTIX/VANTIX_LIB/text/text.hpp"
#include "platform/input/event.hpp"

namespace vantix::pump {

void place_caret(const CONTROL& c) {
  if (c.SUB_MENU_STATE[3] != 0) {
    SELECT_TEXT();
    return;
  }
  const auto length = static_cast<std::int32_t>(c.TXTSTR.size());
  // Positions count from 1: "hello" gives first 1, number 5 and caret 6, just past the end; an
  // empty text gives 1, 0 and 1.
  TEXTBOX::CURSOR_PROPERTY.FIRST_SELECTED = 1;
  TEXTBOX::CURSOR_PROPERTY.NUMBER_SELECTED = length;
  TEXTBOX::CURSOR_PROPERTY.CURSOR_LOCATION = length + 1;
}

std::int32_t button_pressed(std::int32_t button) {
  using platform::input::kButtonLeft;
  using platform::input::kButtonRight;
  // The index outlives this call: button_released uses it to finish a click, a thumb drag or a
  // slider.
  ACTIVE_CTRL.INDX = WHICHCTRL();
  if (ACTIVE_CTRL.INDX < 0) {
    ACTIVE_CTRL.CTRL_TYPE = 0;
    MOUSE_NOW.B = button;
    return POLL_NONE;
  }
  CONTROL& c = B[ACTIVE_CTRL.INDX];
  ACTIVE_CTRL.CTRL_TYPE = c.CTRL_TYPE;
  switch (c.CTRL_TYPE) {
    case CTRL_CMDBUTTON:
      // Only the pressed look; button_released reports the click itself as POLL_CMDBUTTON_UP.
      c.STATE = STATE_CLICKED;
      c.DRAW_CONTROL(nullptr);
      return POLL_CMDBUTTON_DOWN;
    case CTRL_PULLDOWNMENU:
      c.STATE = STATE_CLICKED;
      ACTIVE_CTRL.ACTIVE_MENU = ACTIVE_CTRL.INDX;
      return menus::track_menu() ? POLL_PULLDOWNMENU : POLL_NONE;
    case CTRL_TXTBOX:
      c.STATE = STATE_CLICKED;
      c.DRAW_CONTROL(nullptr);
      TEXTBOX_PROCESS();
      return POLL_TXTBOX;
    case CTRL_POPUP_BAR:
      // A second button pressed during a drag must not restart it: start_window_drag would
      // overwrite the MOUSE_PREV origin from which drop_window computes the displacement.
      if (POPUP_SELECT == 0) start_window_drag();
      return POLL_NONE;
    case CTRL_SCROLLBAR:
      // Position and redraw are handled here and in thumb_drag_step, so the program gets no code.
      scroll_bar_pressed();
      return POLL_NONE;
    case CTRL_CHECKBOX:
      c.STATE = STATE_CLICKED;
      // A state other than 1 becomes 1, so the box flips between 0 and 1.
      c.CHECKSTATE = c.CHECKSTATE == 1 ? 0 : 1;
      c.DRAW_CONTROL(nullptr);
      return POLL_CHECKBOX;
    case CTRL_SLIDER:
      c.STATE = STATE_CLICKED;
      c.DRAW_CONTROL(nullptr);
      SLIDER_PROCESS();
      return POLL_SLIDER;
    case CTRL_LISTBOX:
      c.STATE = STATE_CLICKED;
      c.DRAW_CONTROL(nullptr);
      return lists::track_list() ? POLL_LISTBOX : POLL_NONE;
    case CTRL_MOUSE_POPUP:
      if (button != kButtonRight) return POLL_NONE;
      MOUSE_POPUP_PROCESS();
      return POLL_POPUP;
    case CTRL_GRAPH:
      // The right button runs MOUSE_POPUP_PROCESS before GRAPH_POPUP, the left one PLOT_CURSOR2;
      // another button does neither but still returns POLL_GRAPH.
      if (button == kButtonRight) {
        MOUSE_POPUP_PROCESS();
        GRAPH_POPUP();
      } else if (button == kButtonLeft) {
        PLOT_CURSOR2();
      }
      return POLL_GRAPH;
    case CTRL_TXTBOXCUR:
      c.STATE = STATE_CLICKED;
      // Sets the selection and caret for the edit, so it has to come before EDIT_TEXT.
      place_caret(c);
      EDIT_TEXT();
      return POLL_TXTBOXCUR;
    default:
      return POLL_NONE;  // kinds 4, 8 and 9
  }
}

}  // namespace vantix::pump
