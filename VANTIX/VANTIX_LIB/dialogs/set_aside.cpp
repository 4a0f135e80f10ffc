// Setting aside the window beneath a dialog and giving it back.
#include "VANTIX/VANTIX_LIB/dialogs/set_aside.hpp"

#include <algorithm>
#include <cstddef>

#include "VANTIX/VANTIX_LIB/dialogs/dialog_window.hpp"
#include "VANTIX/VANTIX_LIB/records/enumerations.hpp"
#include "VANTIX/VANTIX_LIB/records/globals.hpp"
#include "VANTIX/VANTIX_LIB/records/table_use.hpp"
#include "platform/gfx/screen.hpp"

namespace vantix::dialogs {
namespace {

namespace gfx = platform::gfx;

// Moves the shared pop-up state of an open window into a SetAside and back, so a second window can
// run on the same globals. DialogWindow sets the state aside before it claims its own record and
// restores it after giving that record back. The page helpers copy whole screen pages as raw
// pixels; a page that could not be read is kept as an empty vector, which write_page then skips.
std::vector<std::uint32_t> read_page(int page) {
  gfx::ScreenInfo info;
  if (!gfx::screen_info(info) || page >= gfx::page_count()) return {};
  gfx::screen_lock();
  const int work = gfx::work_page();
  gfx::set_pages(page, gfx::visible_page());
  const std::uint32_t* pixels = gfx::screen_pixels();
  // The pitch is in bytes and a pixel takes 4, so a pitch of 3200 and a height of 600 give 480000
  // values, any row padding included.
  std::vector<std::uint32_t> out(pixels,
                                 pixels + static_cast<std::size_t>(info.height) * (info.pitch / 4));
  gfx::set_pages(work, gfx::visible_page());
  gfx::screen_unlock();
  return out;
}

// Writes only when the saved size matches the screen's present one, so the copy cannot run past
// the end of the page.
void write_page(int page, const std::vector<std::uint32_t>& pixels) {
  gfx::ScreenInfo info;
  if (!gfx::screen_info(info) || page >= gfx::page_count() ||
      pixels.size() != static_cast<std::size_t>(info.height) * (info.pitch / 4))
    return;
  gfx::screen_lock();
  const int work = gfx::work_page();
  gfx::set_pages(page, gfx::visible_page());
  std::copy(pixels.begin(), pixels.end(), gfx::screen_pixels());
  gfx::set_pages(work, gfx::visible_page());
  gfx::screen_unlock();
}

}  // namespace

bool window_open_beneath() {
  const std::int32_t open = ACTIVE_CTRL.ACTIVE_POPUP;
  return open >= 0 && open < std::min(NUM_POPUP_TOTAL, POPUP.size());
}

SetAside set_aside_open_window() {
  SetAside s;
  s.popup = ACTIVE_CTRL.ACTIVE_POPUP;
  s.popup_ctrl = NUM_POPUP_CTRL;
  s.popup_temp_ctrl = NUM_POPUP_TEMP_CTRL;
  s.ctrl_total = controls_in_use();
  s.states.reserve(static_cast<std::size_t>(s.ctrl_total));
  s.label_fonts.reserve(static_cast<std::size_t>(s.ctrl_total));
  for (std::int32_t i = 0; i < s.ctrl_total; ++i) {
    s.states.push_back(B[i].STATE);
    s.label_fonts.push_back(B[i].LABELFONT);
  }
  for (std::int32_t i = 0; i < TEMP_FONT.size(); ++i) s.temp_font.push_back(TEMP_FONT[i]);
  s.page0 = read_page(0);
  s.page1 = read_page(1);
  s.image = IMAGE_POPUP;
  // The picture now belongs to the SetAside; with the global cleared, the destroy in
  // restore_window_beneath cannot hit it.
  IMAGE_POPUP = nullptr;

  // From the dialog's side everything beneath is one program: its counts start at 0.
  NUM_POPUP_CTRL = 0;
  NUM_POPUP_TEMP_CTRL = 0;
  // The states were recorded above, before this change, so restoring them also brings the drag
  // bars back.
  for (std::int32_t i = 0; i < s.ctrl_total; ++i) {
    if (B[i].CTRL_TYPE == CTRL_POPUP_BAR && B[i].STATE >= STATE_ENABLED)
      B[i].STATE = STATE_DISABLED;
  }
  return s;
}

void restore_window_beneath(SetAside& saved) {
  write_page(0, saved.page0);
  write_page(1, saved.page1);
  // Covers just the controls that were in use beneath; the dialog's own came after them.
  const std::int32_t n = std::min(saved.ctrl_total, B.size());
  for (std::int32_t i = 0; i < n; ++i) {
    B[i].STATE = saved.states[static_cast<std::size_t>(i)];
    B[i].LABELFONT = saved.label_fonts[static_cast<std::size_t>(i)];
  }
  const std::int32_t fonts =
      std::min<std::int32_t>(TEMP_FONT.size(), static_cast<std::int32_t>(saved.temp_font.size()));
  for (std::int32_t i = 0; i < fonts; ++i)
    TEMP_FONT[i] = saved.temp_font[static_cast<std::size_t>(i)];
  NUM_POPUP_CTRL = saved.popup_ctrl;
  NUM_POPUP_TEMP_CTRL = saved.popup_temp_ctrl;
  // Frees what the dialog left here before the saved pointer overwrites it.
  platform::gfx::image_destroy(IMAGE_POPUP);
  IMAGE_POPUP = saved.image;
  saved.image = nullptr;
  ACTIVE_CTRL.ACTIVE_POPUP = saved.popup;
}

}  // namespace vantix::dialogs
