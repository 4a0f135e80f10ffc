// The menu bar: its painting and its title controls.
#include <string>

#include "VANTIX/VANTIX_LIB/checks/checks.hpp"
#include "VANTIX/VANTIX_LIB/menus/menus.hpp"
#include "VANTIX/VANTIX_LIB/records/enumerations.hpp"
#include "VANTIX/VANTIX_LIB/records/globals.hpp"
#include "platform/gfx/draw.hpp"
#include "platform/gfx/image.hpp"

namespace gfx = platform::gfx;

// Both refusals come before the first painting or assignment, so a refused call leaves the bar,
// DYSMIN, the control table and FIRST_MENU_CTRL as they were. Titles are appended one after
// another, so title i has index FIRST_MENU_CTRL + i.
void CREATE_MENU(int32_t NUMMENU, int32_t& FIRST_MENU_CTRL) {
  constexpr int32_t kTitleSlots = decltype(MENU_TITLE)::size();
  if (NUMMENU > kTitleSlots) {
    vantix::checks::refuse("Error! Too many menu titles: " + std::to_string(NUMMENU),
                           "Create_Menu Error");
    return;
  }
  // A count of 0 or less skips this check: the bar is still painted, but no title is added.
  if (NUMMENU > 0 && NUM_CTRL_TOTAL + NUMMENU > B.size()) {
    vantix::checks::refuse("Error! No room in the control table", "Create_Menu Error");
    return;
  }

  const int bottom = MENU_BAR_HEIGHT + DYSMIN;
  gfx::fill_box(nullptr, DXSMIN, DYSMIN, SCREEN_WIDTH, bottom, COLOR_MENUBAR);
  gfx::line(nullptr, DXSMIN, bottom, SCREEN_WIDTH, bottom, 0xFFFFFFFFu);
  gfx::line(nullptr, DXSMIN, bottom + 1, SCREEN_WIDTH, bottom + 1, 0xFFACA899u);
  gfx::line(nullptr, DXSMIN, bottom + 2, SCREEN_WIDTH, bottom + 2, 0xFFFFFFFFu);
  DYSMIN = MENU_BAR_HEIGHT + 4;

  // The work-area copy follows the smaller work area.
  gfx::image_destroy(IMAGE_BUFFER);
  // Both edges belong to the work area, hence the + 1: columns 0 to 799 need 800.
  IMAGE_BUFFER = gfx::image_create(DXSMAX - DXSMIN + 1, DYSMAX - DYSMIN + 1);

  // The font must be selected before the loop, because STRINGWIDTH sets how wide each title is.
  FONT.FONTINDEX(MYFONT.MENU_INDX);
  FIRST_MENU_CTRL = NUM_CTRL_TOTAL;
  int32_t x = 5;
  for (int32_t i = 0; i < NUMMENU; ++i) {
    CONTROL& title = B[NUM_CTRL_TOTAL];
    title.CTRL_TYPE = CTRL_PULLDOWNMENU;
    title.LABEL = MENU_TITLE[i];
    title.STATE = STATE_ENABLED;
    title.X1 = x;
    title.Y1 = 0;
    title.LABEL_LEN = FONT.STRINGWIDTH(title.LABEL);
    // A 40-pixel caption at x = 5 ends at 57, where the next title starts.
    title.X2 = title.X1 + title.LABEL_LEN + 12;
    title.Y2 = MENU_BAR_HEIGHT;
    title.X_OFFSET = 0;
    title.Y_OFFSET = 0;
    title.LABELFONT = MENUFONT;
    title.LABELFONTSEL = MENUFONTSEL;
    title.LABEL_FONTSIZE = MENUFONTSEL_SIZE;
    // Neighbouring titles share their border column.
    x = title.X2;
    ++NUM_CTRL_TOTAL;
  }
}
