// caretbox: the text box with caret, the one-line editor with selection and clipboard. One box
// in an 18-point font, seven lines of instructions, and after each edit a panel that shows the
// edited text in rows of 48 characters. The close box ends the program.
#include <cstdint>
#include <string>

#include "VANTIX/VANTIX.hpp"
#include "platform/base/process.hpp"
#include "platform/gfx/draw.hpp"
#include "platform/gfx/text.hpp"
#include "platform/input/timing.hpp"

namespace {

namespace gfx = platform::gfx;

constexpr std::uint32_t kBlack = 0xFF000000u;
constexpr std::uint32_t kBlue = 0xFF0000FFu;
constexpr std::uint32_t kRed = 0xFFFF0000u;
constexpr std::int32_t kRowChars = 48;

// Called when an edit of the box has ended.
void SERVE_TXTBOXCUR() {
  const std::string& text = B[ACTIVE_CTRL.INDX].TXTSTR;
  gfx::fill_box(nullptr, 100, 210, 500, 340, COLOR_MENUBAR);
  gfx::line(nullptr, 100, 210, 500, 210, kRed);
  gfx::draw_text(nullptr, 100, 215, "Text String returned from TextBoxCur:", kBlack);
  const auto L = static_cast<std::int32_t>(text.size());
  const std::int32_t R = L / kRowChars;
  gfx::fill_box(nullptr, 100, 240, 500, 260 + R * 20, COLOR_SCRN);
  for (std::int32_t I = 0; I <= R; ++I) {
    const auto from = static_cast<std::size_t>(I * kRowChars);
    if (from >= text.size()) continue;  // a row past the end of the text draws nothing
    gfx::draw_text(nullptr, 105, I * 20 + 245, text.substr(from, kRowChars), kBlack);
  }
}

}  // namespace

int vantix::program_main() {
  SCREEN_WIDTH = 640;
  SCREEN_HEIGHT = 480;
  SETVIDEO("VANTIX caretbox     VANTIX Version: 1.20.3", 0, 0);
  LOAD_GLYVEN("Micross18.gy", MYFONT.TXTBOXCUR_INDX);

  NUM_CTRL_TOTAL = 0;
  CONTROL& box = B[0];
  box.CTRL_TYPE = CTRL_TXTBOXCUR;
  box.STATE = STATE_ENABLED;
  box.X1 = 100;
  box.X2 = 500;
  box.Y1 = 20;
  box.Y2 = 0;  // the drawing sets the height from the box's font
  box.X_OFFSET = 0;
  box.Y_OFFSET = 0;
  box.COLOR = 0xFFFFFFFFu;
  box.TXTSTR = "Micross 18 pt font.  Edit me.";
  box.LABEL = "TextBox: ";
  box.SUB_MENU_STATE[0] = static_cast<std::int8_t>(255);  // -1: the caption right-aligned to the box
  box.DRAW_CONTROL(nullptr);
  NUM_CTRL_TOTAL += 1;

  const struct {
    std::int32_t y;
    const char* text;
    std::uint32_t color;
  } lines[] = {
      {70, "Click on TextBox to edit string", kBlack},
      {90, "Arrow keys or mouse to move cursor", kBlack},
      {110, "Shfit + cursor movement to select", kBlack},
      {130, "Copy ctrl+c or paste Ctrl+v", kBlack},
      {150, "Home / End keys work, too", kBlack},
      {170, "Scolling if text is too long", kBlack},
      {190, "Click close-window to quit", kBlue},
  };
  for (const auto& l : lines) gfx::draw_text(nullptr, 100, l.y, l.text, l.color);
  CLEAR_ALL();

  while (true) {
    switch (POLLEVENT()) {
      case POLL_TXTBOXCUR:
        SERVE_TXTBOXCUR();
        break;
      case POLL_CLOSE:
        SHUTDOWN();
        platform::base::exit_program(0);
        break;
      default:
        break;
    }
    platform::input::sleep_ms(SLEEPTIME);
  }
}
