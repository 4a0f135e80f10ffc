// The direct reads of the input beside the event pump: dropping the events that wait and
// reading the mouse. The tracking loops use them while the pump waits.
#pragma once
#include "platform/input/event.hpp"

using platform::input::EVENT;

// Drops every event in the queue; MOUSE_NOW still follows the moves dropped, except during a
// drag.
void CLEAREVENTS();
// MOUSE_NOW into MOUSE_PREV, then the mouse's position, wheel and buttons into MOUSE_NOW; with
// the pointer outside the window MOUSE_NOW keeps its values.
void MOUSE_UPDATE();
