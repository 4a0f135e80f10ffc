// Built without Xlib: SDL has no X connection to raise errors on.
#include "platform/backend_sdl/x11_errors.hpp"

namespace platform::sdl {

void pass_over_stale_wakeups() {}

}  // namespace platform::sdl
