// GET_INPUT: one line edited in a box over the middle of the screen, with no window. The box
// lives in the first free record of the control table without being counted.
#include <algorithm>
#include <cstdint>
#include <string>

#include "VANTIX/VANTIX_LIB/dialogs/dialogs.hpp"
#include "VANTIX/VANTIX_LIB/drawing/capture_clipped.hpp"
#include "VANTIX/VANTIX_LIB/popups/window_parts.hpp"
#include "VANTIX/VANTIX_LIB/records/enumerations.hpp"
#include "VANTIX/VANTIX_LIB/records/globals.hpp"
#include "VANTIX/VANTIX_LIB/text/text.hpp"
#include "platform/failure.hpp"
#include "platform/gfx/image.hpp"

std::string GET_INPUT(const std::string& PROMPT) {
  // The box needs one free record past the program's controls.
  if (NUM_CTRL_TOTAL < 0 || NUM_CTRL_TOTAL >= B.size()) {
    platform::fail(platform::FailureKind::IndexRange,
                   "no free record in the control table for the input box (" +
                       std::to_string(NUM_CTRL_TOTAL) + " in use)");
    return {};
  }
  FONT.FONTINDEX(MYFONT.TXTBOX_INDX);
  const std::int32_t th = FONT.TEXTHEIGHT();
  const std::int32_t QWIDTH = FONT.STRINGWIDTH(PROMPT) + 50;
  const std::int32_t QHEIGHT = th + 20;

  CONTROL& box = vantix::popups::clear_next_control();
  const std::int32_t index = box.INDEX;
  box.CTRL_TYPE = CTRL_TXTBOXCUR;
  box.STATE = STATE_FOCUS;
  box.X1 = (DXSMAX - DXSMIN - QWIDTH) / 2 + DXSMIN;
  box.X2 = box.X1 + QWIDTH;
  box.Y1 = (SCREEN_HEIGHT - QHEIGHT) / 2;
  box.Y2 = box.Y1 + QHEIGHT;
  box.X_OFFSET = 0;
  box.Y_OFFSET = 0;
  box.LABEL = PROMPT + " ";
  box.LABEL_LEN = FONT.STRINGWIDTH(PROMPT);
  box.LABEL_FONTSIZE = th;
  box.TXTSTR = "";
  box.COLOR = COLOR_BOX_ENABLED;
  box.SUB_MENU_STATE[0] = -1;  // the caption right-aligned, ending 5 pixels left of the box

  // The caption is drawn left of the box on a strip of its own (in the caret box's font), so the
  // screen under both is kept and put back.
  FONT.FONTINDEX(MYFONT.TXTBOXCUR_INDX);
  const std::int32_t left = std::min(box.X1, box.X1 - FONT.STRINGWIDTH(box.LABEL) - 5);
  const std::int32_t top = box.Y1;
  IMAGE* under = platform::gfx::image_create(box.X2 - left + 1, QHEIGHT + 1);
  vantix::capture_clipped(left, top, box.X2, box.Y2, under);

  ACTIVE_CTRL.INDX = index;
  box.DRAW_CONTROL(nullptr);
  SELECT_TEXT();
  EDIT_TEXT();

  CONTROL& done = B[index];
  if (under != nullptr) {
    platform::gfx::image_draw(nullptr, left, top, under, platform::gfx::PutMode::Copy);
  }
  platform::gfx::image_destroy(under);
  done.CTRL_TYPE = CTRL_NONE;
  done.STATE = STATE_HIDDEN;
  ACTIVE_CTRL.INDX = -1;
  return done.TXTSTR;
}
