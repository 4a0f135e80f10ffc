// MOUSE_POPUP_PROCESS: a right-click zone's context menu. Minimal form: it closes at once with no row chosen.
#include "VANTIX/VANTIX.hpp"

void MOUSE_POPUP_PROCESS() { ACTIVE_CTRL.MENU_SELECT = -1; }
