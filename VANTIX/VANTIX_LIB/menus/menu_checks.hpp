// Argument checks shared by the menu and list routines: each refusal is reported with ALERT and
// leaves everything as it was.
#pragma once
#include <cstdint>
#include <string>

namespace vantix::menus {

// Whether `index` names a control in use; otherwise reports `what` and the index under
// `title`.
bool control_in_use(int32_t index, const std::string& what, const std::string& title);

}  // namespace vantix::menus
