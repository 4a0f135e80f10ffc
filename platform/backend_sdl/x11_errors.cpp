// SDL wakes its event wait from another thread by sending a message to the window over a
// connection of its own. When the window thread closes the window at that moment (the program
// ends while its last wake is on its way), the X server can take the close first and answer
// the message with BadWindow; Xlib's default handler would then end the program with code 1
// when SDL closes that connection. A message to a window that is gone has no one to read it:
// that error is passed over, and every other one is handled as before.
#include "platform/backend_sdl/x11_errors.hpp"

#include <X11/Xlib.h>
#include <X11/Xproto.h>

#include <mutex>

namespace platform::sdl {
namespace {

XErrorHandler g_before = nullptr;

int handle(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
  return g_before != nullptr ? g_before(display, error) : 0;
}

}  // namespace

void pass_over_stale_wakeups() {
  static std::once_flag once;
  std::call_once(once, [] { g_before = XSetErrorHandler(handle); });
}

}  // namespace platform::sdl
