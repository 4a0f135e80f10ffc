// Refusing a bad argument: the message box that reports it and the index checks that several
// modules share. Each refusal leaves everything as it was.
#pragma once
#include <cstdint>
#include <string>

namespace vantix::checks {

// Shows one of the toolkit's own refusals with ALERT. It is shown even when the program has
// filled the control or pop-up table (the box uses the records kept in reserve), and INDX,
// CTRL_TYPE, ACTIVE_MENU and MENU_SELECT are as they were before it. The dialogs show it
// (dialogs/refusal.cpp); every module may refuse, the dialogs included.
void refuse(const std::string& prompt, const std::string& title);

// Whether `index` names a control in use; otherwise reports `what` and the index under
// `title`.
bool control_in_use(std::int32_t index, const std::string& what, const std::string& title);

// Whether `index` names a record of the pop-up table; otherwise shows
// "Illegal index for PopUp: " + index under `title` and returns false.
bool popup_index_valid(std::int32_t index, const std::string& title);

}  // namespace vantix::checks
