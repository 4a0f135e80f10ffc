// A tiny program for the headless tests to run as a child process. It opens a 40 x 30 screen,
// fills it, and prints every event it takes as "TIME TYPE W0 W1 W2 W3", ending with exit code 0
// at the close box. With the argument "wait-key" it first sleeps until a key arrives and prints
// "key CODE".
#include <cstdio>
#include <cstring>

#include "platform/platform.hpp"

int main(int argc, char** argv) {
  using namespace platform;
  gfx::screen_open(40, 30);
  gfx::fill_box(nullptr, 0, 0, 39, 29, 0xFF102030u);
  gfx::set_pixel(nullptr, 0, 29, 0xFFFFFFFFu);  // bottom-left, first pixel of the BMP's data
  if (argc > 1 && std::strcmp(argv[1], "wait-key") == 0) {
    std::printf("key %d\n", input::wait_key());
    std::fflush(stdout);
  }
  for (;;) {
    input::EVENT e;
    while (input::poll_event(e)) {
      std::printf("%.3f %d %d %d %d %d\n", input::timer(), e.TYPE, e.WORDS[0], e.WORDS[1],
                  e.WORDS[2], e.WORDS[3]);
      if (e.TYPE == input::EV_CLOSE_BOX) base::exit_program(0);
    }
    input::sleep_ms(10);
  }
}
