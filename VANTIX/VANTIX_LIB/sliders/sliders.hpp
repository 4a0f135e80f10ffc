// Sliders: the tracking the pump runs on a press, and placing a thumb from program code.
#pragma once
#include <cstdint>

// Steps, pages or drags slider ACTIVE_CTRL.INDX from the press at MOUSE_NOW until the left
// button is let go, redrawing it and calling SERVE_SLIDER at every step.
void SLIDER_PROCESS();

// Moves the thumb of slider CTRL_INDX to the place of SVALUE and redraws it; SLIDER_VALUE keeps
// its value.
void SET_SLIDER_POS(std::int32_t CTRL_INDX, float SVALUE);
