// Kind 3, the simple text box. Minimal form: draws nothing yet.
#include "VANTIX/VANTIX_LIB/drawing/draw_frame.hpp"

namespace vantix::draw {

std::int32_t text_box(Frame&) { return -1; }

}  // namespace vantix::draw
