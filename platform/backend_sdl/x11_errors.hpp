// X errors that SDL's own working causes and that must not end the program.
#pragma once

namespace platform::sdl {

// Installs the X error handler that SDL then keeps beneath its own. Call before SDL starts.
// Does nothing where the build has no Xlib.
void pass_over_stale_wakeups();

}  // namespace platform::sdl
