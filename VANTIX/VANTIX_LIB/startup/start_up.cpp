// The start-up block: the control families' fonts, the two tables, the interaction state and
// a first window the size of the desktop, whose size gives the default window and work area.
#include "VANTIX/VANTIX_LIB/records/globals.hpp"
#include "VANTIX/VANTIX_LIB/records/owned_images.hpp"
#include "VANTIX/VANTIX_LIB/records/round_even.hpp"
#include "VANTIX/VANTIX_LIB/records/started.hpp"
#include "VANTIX/VANTIX_LIB/records/table_use.hpp"
#include "VANTIX/VANTIX_LIB/startup/start_up.hpp"
#include "VANTIX/VANTIX_LIB/startup/startup.hpp"
#include "platform/base/process.hpp"
#include "platform/gfx/screen.hpp"

namespace vantix {

void start_up() {
  mark_started();
  const struct {
    const std::string& file;
    std::uint8_t slot;
  } families[] = {{MYFONT.BUTTON, MYFONT.BUTTON_INDX}, {MYFONT.LABEL, MYFONT.LABEL_INDX},
                  {MYFONT.MENU, MYFONT.MENU_INDX},     {MYFONT.POPUP, MYFONT.POPUP_INDX},
                  {MYFONT.TXTBOX, MYFONT.TXTBOX_INDX}, {MYFONT.TXTBOXCUR, MYFONT.TXTBOXCUR_INDX}};
  for (const auto& family : families) {
    if (LOAD_GLYVEN(family.file, family.slot) != 0) {
      platform::base::console_line(family.file + " not found.");
    }
  }

  B.allocate(MAX_CTRL, kReservedControls);
  B.open_reserve();
  for (std::int32_t i = 0; i < B.size(); ++i) B[i].INDEX = i;
  TEMP_FONT.allocate(B.size());  // the reserve included: ENABLE_CONTROLS runs inside its boxes
  B.close_reserve();
  POPUP.allocate(MAX_POPUP, kReservedWindows);
  release_images_at_exit();

  TXTBOX = {5, 0, 1.0f};
  ACTIVE_CTRL = {0, 0, 0, 0, -1, -1, -1};
  NUM_POPUP_TEMP_CTRL = 0;

  const platform::Size desktop = platform::gfx::desktop_size();
  SCREEN_WIDTH = desktop.width;
  SCREEN_HEIGHT = desktop.height;
  platform::gfx::screen_open(SCREEN_WIDTH, SCREEN_HEIGHT, 32, 1);

  SCREEN_WIDTH = round_even(SCREEN_WIDTH * 0.9);
  SCREEN_HEIGHT = round_even(SCREEN_HEIGHT * 0.85);
  DXSMAX = (SCREEN_WIDTH * 4) / 5;
  DYSMAX = round_even(SCREEN_HEIGHT * 0.8);
  XSMIN = DXSMIN;
  XSMAX = DXSMAX;
  YSMIN = DYSMIN;
  YSMAX = DYSMAX;
}

}  // namespace vantix
