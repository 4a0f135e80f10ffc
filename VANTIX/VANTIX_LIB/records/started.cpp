// Whether the start-up block has run, and the report of a use before it.
#include "VANTIX/VANTIX_LIB/records/started.hpp"

#include "platform/failure.hpp"

namespace vantix {
namespace {

bool has_started = false;

}  // namespace

bool started() { return has_started; }

void mark_started() { has_started = true; }

void require_started(const std::source_location& where) {
  if (has_started) return;
  platform::fail(platform::FailureKind::NotStarted,
                 "the start-up block has not run. A program does not define main: the "
                 "toolkit's main (library vantix_main) runs the start-up block and then the "
                 "program's own part, int vantix::program_main(), whose result is the exit code",
                 where);
}

}  // namespace vantix
