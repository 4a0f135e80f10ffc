// What the pop-up routines share with the dialogs: the window image's colours and pieces, the
// members' limit and the next control record.
#pragma once
#include <cstdint>

#include "VANTIX/VANTIX_LIB/records/control_records.hpp"
#include "platform/gfx/image.hpp"

namespace vantix::popups {

// Window image colours.
inline constexpr std::uint32_t kTitleBarLower = 0xFF006EFFu;  // rows 10 to 19
inline constexpr std::uint32_t kOuterFrame = 0xFF0019CFu;
inline constexpr std::uint32_t kInnerFrame = 0xFF166AEBu;
inline constexpr std::uint32_t kTitleText = 0xFFFFFFFFu;
inline constexpr std::uint32_t kNoBackground = 0x00FF00FFu;
// Row r (0 to 9) of the title bar's upper half.
constexpr std::uint32_t title_bar_upper(int r) {
  return 0xFF0000F0u | (static_cast<std::uint32_t>(65 + 5 * r) << 8);
}
inline constexpr int kTitleBarHeight = 20;  // the drag bar covers rows 0 to 19
inline constexpr int kMostMembers = 64;

// The record at NUM_CTRL_TOTAL, cleared (its INDEX kept), for a control the toolkit appends:
// nothing of the record's last use may show through.
CONTROL& clear_next_control();

// Paints window F = POPUP(index) into `image`, made (W + 1) x (H + 1): body, title bar, frames,
// title and the strip behind the exit button.
void paint_window_image(int32_t index, platform::gfx::IMAGE* image);

// Makes IMAGE_POPUP a copy of open window `f` as the screen shows it (what lies off the screen
// stays unset), sized to the window; text drawn into it afterwards then moves with the window.
void capture_window(const FORM& f);

}  // namespace vantix::popups
