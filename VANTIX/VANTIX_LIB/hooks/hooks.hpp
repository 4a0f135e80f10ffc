// The hooks: empty in the toolkit; a program replaces one by defining a routine of the same
// name (the toolkit's bodies are weak symbols).
#pragma once

// At every step of a slider's tracking.
void SERVE_SLIDER();
// A left press on a graph control.
void PLOT_CURSOR2();
// A right press on a graph control, after its context menu.
void GRAPH_POPUP();
// Not called by the toolkit itself.
void SETFONTS();
void GRAPH_AXIS_ZOOM();
