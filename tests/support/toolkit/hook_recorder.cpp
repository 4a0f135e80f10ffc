// The toolkit tests' graph hooks: linked in with the fixture, they replace the toolkit's empty
// ones and count their calls. (SERVE_SLIDER belongs to the slider tests.)
#include "VANTIX/VANTIX.hpp"
#include "platform/gfx/screen.hpp"
#include "toolkit_fixture.hpp"

namespace vantix_test {

HookCalls& hook_calls() {
  static HookCalls calls;
  return calls;
}

}  // namespace vantix_test

void PLOT_CURSOR2() {
  ++vantix_test::hook_calls().plot_cursor2;
  vantix_test::hook_calls().lock_depths.push_back(platform::gfx::screen_lock_depth());
}

void GRAPH_POPUP() {
  ++vantix_test::hook_calls().graph_popup;
  vantix_test::hook_calls().lock_depths.push_back(platform::gfx::screen_lock_depth());
}
