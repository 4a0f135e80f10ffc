// The hooks' empty bodies. They are weak: a program that defines a routine of the same name
// replaces the body at link time.
#include "VANTIX/VANTIX_LIB/hooks/hooks.hpp"

[[gnu::weak]] void SERVE_SLIDER() {}
[[gnu::weak]] void PLOT_CURSOR2() {}
[[gnu::weak]] void GRAPH_POPUP() {}
[[gnu::weak]] void SETFONTS() {}
[[gnu::weak]] void GRAPH_AXIS_ZOOM() {}
