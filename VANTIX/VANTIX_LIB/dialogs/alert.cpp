// ALERT: the message box, one line or an array of lines, closed by "OK" or Enter.
#include <algorithm>
#include <cstdint>
#include <span>
#include <string>

#include "VANTIX/VANTIX_LIB/dialogs/dialog_window.hpp"
#include "VANTIX/VANTIX_LIB/dialogs/dialogs.hpp"
#include "VANTIX/VANTIX_LIB/input/input.hpp"
#include "VANTIX/VANTIX_LIB/pump/pump.hpp"
#include "VANTIX/VANTIX_LIB/records/enumerations.hpp"
#include "VANTIX/VANTIX_LIB/records/globals.hpp"
#include "platform/input/keys.hpp"
#include "platform/input/timing.hpp"

namespace {

namespace dl = vantix::dialogs;

constexpr std::uint32_t kBody = 0xFFFFFFFFu;

// `rows` lines from the start of `lines`, in a window `text_width` + 16 wide centred on the
// whole window.
void message_box(std::span<const std::string> lines, std::int32_t rows, std::int32_t text_width,
                 const std::string& title) {
  dl::DialogWindow dialog(0);
  if (!dialog.ready()) return;
  FONT.FONTINDEX(MYFONT.TXTBOX_INDX);
  const std::int32_t th = FONT.TEXTHEIGHT();
  const std::int32_t width = text_width + 16;
  const std::int32_t height = th * rows + 55;

  FORM& f = dialog.form();
  // A window larger than the screen starts at its top-left corner rather than off it.
  f.X1 = std::max(0, (SCREEN_WIDTH - width) / 2);
  f.Y1 = std::max(0, (SCREEN_HEIGHT - height) / 2);
  f.X2 = f.X1 + width;
  f.Y2 = f.Y1 + height;
  f.COLOR = kBody;
  f.TITLE = title;
  f.EXIT_BUTTON_MSSG = "OK";
  dialog.show();

  FONT.FONTINDEX(MYFONT.TXTBOX_INDX);
  FONT.FORECOLOR(COLOR_TXTBOXTXT);
  FONT.BACKCOLOR(COLOR_TRANSPARENT);
  for (std::int32_t i = 0; i < rows; ++i) {
    FONT.DRAWSTRING(nullptr, lines[static_cast<std::size_t>(i)],
                    static_cast<std::int16_t>(f.X1 + 10),
                    static_cast<std::int16_t>(f.Y1 + 25 + i * th), 1.0f, 1.0f, 0);
  }
  dialog.begin_input();

  for (;;) {
    const std::int32_t code = POLLEVENT();
    if (code == POLL_CMDBUTTON_UP && dl::clicked_label() == dialog.form().EXIT_BUTTON_MSSG) break;
    if (code == POLL_KEYPRESS) {
      if (ACTIVE_CTRL.KEY == dl::kKeyEnter) break;
      while (!platform::input::read_key().empty()) {
      }
    }
    platform::input::sleep_ms(SLEEPTIME);
  }
  dialog.close();
  CLEAREVENTS();
}

}  // namespace

void ALERT(const std::string& PROMPT, const std::string& TITLE) {
  FONT.FONTINDEX(MYFONT.TXTBOX_INDX);
  message_box(std::span(&PROMPT, 1), 1, FONT.STRINGWIDTH(PROMPT), TITLE);
}

// Empty entries are not counted but keep their place: the window has a row for each non-empty
// entry, and the rows show the entries from the first on.
void ALERT(std::span<const std::string> PROMPT, const std::string& TITLE) {
  FONT.FONTINDEX(MYFONT.TXTBOX_INDX);
  std::int32_t rows = 0;
  std::int32_t widest = 0;
  for (const std::string& line : PROMPT) {
    if (line.empty()) continue;
    ++rows;
    widest = std::max<std::int32_t>(widest, FONT.STRINGWIDTH(line));
  }
  message_box(PROMPT, rows, widest, TITLE);
}
