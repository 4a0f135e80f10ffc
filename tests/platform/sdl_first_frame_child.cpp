// Opens a 160 x 120 window through the SDL backend, fills it once and then only waits for a
// key (the close box gives one), as a program that draws its interface once does. It writes
// the window's X11 id on its first line. "reopen" first opens a larger window and then this
// one, as the toolkit's start-up does.
#include <cstdio>
#include <string>

#include "platform/backend_sdl/sdl_backend.hpp"
#include "platform/platform.hpp"

// libdbus, which SDL loads, keeps a buffer for the life of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

int main(int argc, char** argv) {
  const bool reopen = argc > 1 && std::string(argv[1]) == "reopen";
  platform::install_backend(platform::sdl::make_backend());
  if (reopen && !platform::gfx::screen_open(800, 600)) return 2;
  if (!platform::gfx::screen_open(160, 120, 32, 2)) return 2;
  platform::gfx::fill_box(nullptr, 0, 0, 159, 119, 0xFF336699u);
  std::printf("%lu\n", static_cast<unsigned long>(platform::gfx::native_window()));
  std::fflush(stdout);
  platform::input::sleep_ms(-1);
  return 0;
}
