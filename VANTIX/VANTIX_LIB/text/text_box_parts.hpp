// What the two text-box kinds share: the side captions and the caret spacing table.
#pragma once
#include <cstdint>
#include <string>

#include "VANTIX/VANTIX_LIB/drawing/draw_frame.hpp"

namespace vantix::text {

// The captions left and right of a box that SUB_MENU_STATE(0) and (1) ask for, in the font and
// colour already set. `right_text` is what a -1 right caption shows.
void draw_side_captions(const vantix::draw::Frame& f, const std::string& right_text);

// Makes TEXTBOX::TXT_SPACING_ADJUST fit the selected font, unless it already does.
void refresh_spacing_table();

// The pixel correction between character `code` and the next one.
std::int32_t spacing_adjust(unsigned char code);

}  // namespace vantix::text
