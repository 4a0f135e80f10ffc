// A tiny program for the headless tests to run as a child process. It opens a 40 x 30 screen,
// fills it, and prints every event it takes as "TIME TYPE W0 W1 W2 W3", ending with exit code 0
// at the close box. With the argument "wait-key" it first sleeps until a key arrives and prints
// "key CODE". With "window W H PAGES MB" it then opens that window instead, with MB mebibytes
// of address space left to it, says "opened" and closes it.
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "platform/platform.hpp"

namespace {

// Limits the address space to what the process holds now plus `mib` mebibytes.
void leave_address_space(long long mib) {
  std::ifstream status("/proc/self/status");
  std::string key;
  long long kib = 0;
  while (status >> key && key != "VmSize:") status.ignore(1 << 16, '\n');
  status >> kib;
  const rlim_t limit = static_cast<rlim_t>((kib + mib * 1024) * 1024);
  const rlimit r{limit, limit};
  if (kib == 0 || setrlimit(RLIMIT_AS, &r) != 0) std::exit(4);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace platform;
  gfx::screen_open(40, 30);
  if (argc == 6 && std::strcmp(argv[1], "window") == 0) {
    leave_address_space(std::atoll(argv[5]));
    if (!gfx::screen_open(std::atoi(argv[2]), std::atoi(argv[3]), 32, std::atoi(argv[4]))) return 5;
    std::printf("opened\n");
    gfx::screen_close();  // no snapshot of it at the end
    return 0;
  }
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
