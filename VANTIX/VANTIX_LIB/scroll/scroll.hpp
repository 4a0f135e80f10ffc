// Scroll bars of multi-line boxes: making one for the current control and feeding it.
#pragma once
#include <cstdint>
#include <string>

// Appends a scroll bar for the current control ACTIVE_CTRL.INDX, its bottom-right corner at
// (XR, YD) and S_LENGTH long: along the right edge for "V" (either case), else along the bottom.
// A control that still has its bar keeps it (only its place is set again), even in a full table.
// While a pop-up window is open, only one of the window's members gets a bar, counted among the
// window's controls.
void CREATE_SCROLL(std::int32_t XR, std::int32_t YD, std::int32_t S_LENGTH,
                   const std::string& S_TYPE);

// Sets the thumb length of the current control's bar: BAR_LEN, at least 10.
void SET_SCROLL_LEN(std::int32_t BAR_LEN);

// Gives the current control's bar the control's V_SCROLL_POS and draws the bar on the screen.
void DRAW_SCROLL();
