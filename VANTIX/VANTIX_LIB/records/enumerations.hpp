// Control kinds, control states, event codes and menu item bits.
#pragma once
#include <cstdint>

// Values of CTRL_TYPE. Kind 4 is never created and draws nothing.
inline constexpr std::int32_t CTRL_NONE = 0;
// A command button reports twice, POLL_CMDBUTTON_DOWN on the press and POLL_CMDBUTTON_UP on the
// release.
inline constexpr std::int32_t CTRL_CMDBUTTON = 1;
inline constexpr std::int32_t CTRL_PULLDOWNMENU = 2;
inline constexpr std::int32_t CTRL_TXTBOX = 3;
inline constexpr std::int32_t CTRL_POPUP_BAR = 5;
inline constexpr std::int32_t CTRL_SCROLLBAR = 6;
inline constexpr std::int32_t CTRL_CHECKBOX = 7;
// A press on this kind or on a label falls to the default case of button_pressed and yields
// POLL_NONE.
inline constexpr std::int32_t CTRL_TXTFILEBOX = 8;
inline constexpr std::int32_t CTRL_LABEL = 9;
inline constexpr std::int32_t CTRL_SLIDER = 10;
inline constexpr std::int32_t CTRL_LISTBOX = 11;
inline constexpr std::int32_t CTRL_MOUSE_POPUP = 12;
inline constexpr std::int32_t CTRL_GRAPH = 13;
inline constexpr std::int32_t CTRL_TXTBOXCUR = 14;

// Values of STATE.
inline constexpr std::int32_t STATE_HIDDEN = -2;
inline constexpr std::int32_t STATE_DISABLED = -1;
// Being 0, this is the state of a freshly zero-filled record.
inline constexpr std::int32_t STATE_ENABLED = 0;
// A scroll bar gets this on release when the pointer is still over it, and STATE_ENABLED
// otherwise.
inline constexpr std::int32_t STATE_FOCUS = 1;
inline constexpr std::int32_t STATE_CLICKED = 2;

// Codes that POLLEVENT returns; 4, 6, 7, 8, 12 and 16 are not produced.
inline constexpr std::int32_t POLL_NONE = 0;
inline constexpr std::int32_t POLL_CMDBUTTON_DOWN = 1;
inline constexpr std::int32_t POLL_CMDBUTTON_UP = 2;
inline constexpr std::int32_t POLL_TXTBOX = 3;
// Returned only when track_menu reports true; otherwise the press gives POLL_NONE.
inline constexpr std::int32_t POLL_PULLDOWNMENU = 5;
// The scancode is left in ACTIVE_CTRL.KEY.
inline constexpr std::int32_t POLL_KEYPRESS = 9;
// POLLEVENT only passes this on; acting on it is up to the caller.
inline constexpr std::int32_t POLL_CLOSE = 10;
inline constexpr std::int32_t POLL_CHECKBOX = 11;
inline constexpr std::int32_t POLL_SLIDER = 13;
inline constexpr std::int32_t POLL_SLIDER_UP = 14;
inline constexpr std::int32_t POLL_LISTBOX = 15;
inline constexpr std::int32_t POLL_POPUP = 17;
inline constexpr std::int32_t POLL_GRAPH = 18;
inline constexpr std::int32_t POLL_TXTBOXCUR = 19;

// Bits of a menu title's SUB_MENU_STATE elements.
inline constexpr std::int8_t MENU_ITEM_ENABLED = 1;
// Each item constant is a separate bit, so they combine: enabled and checked is 1 + 2 = 3.
inline constexpr std::int8_t MENU_ITEM_CHECKED = 2;
inline constexpr std::int8_t MENU_ITEM_UP_ARROW = 4;
inline constexpr std::int8_t MENU_ITEM_DOWN_ARROW = 8;
inline constexpr std::int8_t MENU_ITEM_RIGHT_ARROW = 16;
inline constexpr std::int8_t MENU_ITEM_LEFT_ARROW = 32;
// The last bit free in a signed 8-bit element; all seven together make 127.
inline constexpr std::int8_t MENU_ITEM_CROSS = 64;
