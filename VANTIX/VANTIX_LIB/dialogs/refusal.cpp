// The toolkit's own refusals: a message box that leaves the program's interaction state alone.
#include <tuple>

#include "VANTIX/VANTIX_LIB/checks/checks.hpp"
#include "VANTIX/VANTIX_LIB/dialogs/dialogs.hpp"
#include "VANTIX/VANTIX_LIB/records/globals.hpp"

namespace vantix::checks {

void refuse(const std::string& prompt, const std::string& title) {
  CURRENT_STATE& a = ACTIVE_CTRL;
  // Handlers read B(ACTIVE_MENU) and B(INDX) after the pump returns: the box's own reset to -1
  // must not reach them.
  const auto kept = std::tuple(a.INDX, a.CTRL_TYPE, a.ACTIVE_MENU, a.MENU_SELECT);
  B.open_reserve();
  POPUP.open_reserve();
  ALERT(prompt, title);
  POPUP.close_reserve();
  B.close_reserve();
  std::tie(a.INDX, a.CTRL_TYPE, a.ACTIVE_MENU, a.MENU_SELECT) = kept;
}

}  // namespace vantix::checks
