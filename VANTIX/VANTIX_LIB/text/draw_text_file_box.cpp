// Kind 8, the text-file box. Minimal form: draws nothing yet.
#include "VANTIX/VANTIX_LIB/drawing/draw_frame.hpp"

namespace vantix::draw {

std::int32_t text_file_box(Frame&) { return -1; }

}  // namespace vantix::draw
