// Opens a window through the SDL backend, draws, and ends: by returning from main ("return"),
// through exit_program ("exit"), or by std::exit with the window thread still running
// ("std-exit"). Always with code 7, so the test can tell a clean end from a crash.
#include <cstdlib>
#include <string>

#include "platform/backend_sdl/sdl_backend.hpp"
#include "platform/platform.hpp"

// libdbus, which SDL loads, keeps a buffer for the life of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

int main(int argc, char** argv) {
  const std::string how = argc > 1 ? argv[1] : "return";
  platform::install_backend(platform::sdl::make_backend());
  if (!platform::gfx::screen_open(64, 48)) return 2;
  platform::gfx::fill_box(nullptr, 0, 0, 63, 47, 0xFF336699u);
  platform::input::sleep_ms(30);
  if (how == "exit") platform::base::exit_program(7);
  if (how == "std-exit") std::exit(7);
  return 7;
}
