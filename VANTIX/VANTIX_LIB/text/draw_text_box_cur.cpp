// Kind 14, the text box with caret. Minimal form: draws nothing yet.
#include "VANTIX/VANTIX_LIB/drawing/draw_frame.hpp"

namespace vantix::draw {

std::int32_t text_box_cur(Frame&) { return -1; }

}  // namespace vantix::draw
