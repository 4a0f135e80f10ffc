// What CONTROL::DRAW_CONTROL hands to the drawing of each kind: the control, the target and
// the values the frame computed. Each kind's routine returns DRAW_CONTROL's result.
#pragma once
#include <cstdint>
#include <string>

#include "VANTIX/VANTIX_LIB/records/control_records.hpp"

namespace vantix::draw {

struct Frame {
  CONTROL& ctrl;
  IMAGE* target;  // CTRLPTR: an image, or null for the screen
  std::int32_t XL, XR, YU, YD;  // screen rectangle
  std::uint32_t COLOR_DRK;
  std::uint32_t COLOR_LT;
  std::uint32_t COLOR_INACTIVE;
  std::uint32_t FGND_COLOR;
  std::uint16_t MASK;  // dash pattern of the dotted focus outline
  std::int32_t DELTA;
};

// The farthest a control's corners, offsets, thumb length and thumb offset may lie from 0.
// No screen comes near it, and with every one of them held to it the sums and differences the
// drawing and the tracking compute stay far inside 32 bits.
inline constexpr std::int32_t kFarthest = 1 << 28;

// Holds those fields of the record to -kFarthest to kFarthest. The first drawing does it as it
// normalises the rectangle; the slider routines do it before they compute with them.
void hold_geometry(CONTROL& c);

// COLOR's red, green and blue each times `factor`, nearest with ties to even; alpha FF.
std::uint32_t shade(std::uint32_t color, double factor);

// Top-left corner of a caption centred in the frame, in the font already selected.
struct CaptionPlace {
  std::int32_t x, y;
};
CaptionPlace centred_caption(const Frame& f, const std::string& text);

// The toolkit's text drawing call: unscaled, horizontal.
void draw_text(IMAGE* target, const std::string& text, std::int32_t x, std::int32_t y);

std::int32_t command_button(Frame& f);  // kind 1
std::int32_t menu_title(Frame& f);      // kind 2
std::int32_t check_box(Frame& f);       // kind 7
std::int32_t label(Frame& f);           // kind 9
std::int32_t text_box(Frame& f);        // kind 3
std::int32_t text_file_box(Frame& f);   // kind 8
std::int32_t text_box_cur(Frame& f);    // kind 14
std::int32_t scroll_bar(Frame& f);      // kind 6
std::int32_t slider_face(Frame& f);     // kind 10
std::int32_t list_face(Frame& f);       // kind 11

}  // namespace vantix::draw
