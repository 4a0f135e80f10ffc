// The toolkit's main: the start-up block runs before the program's own statements, which are
// its vantix::program_main(). Built as the library vantix_main, which every program links.
#include "VANTIX/VANTIX_LIB/startup/start_up.hpp"
#include "VANTIX/VANTIX_LIB/startup/startup.hpp"
#include "platform/base/process.hpp"

int main() {
  vantix::start_up();
  platform::base::exit_program(vantix::program_main());
}
