// DATA_FORM: named values edited in a window of text boxes with caret, with "Clear" and
// "Close". The values are written back all at once when "Close" or Enter ends the form.
#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "VANTIX/VANTIX_LIB/dialogs/dialog_window.hpp"
#include "VANTIX/VANTIX_LIB/dialogs/dialogs.hpp"
#include "VANTIX/VANTIX_LIB/dialogs/form_fields.hpp"
#include "VANTIX/VANTIX_LIB/popups/window_parts.hpp"
#include "VANTIX/VANTIX_LIB/records/enumerations.hpp"
#include "VANTIX/VANTIX_LIB/records/globals.hpp"
#include "VANTIX/VANTIX_LIB/startup/startup.hpp"
#include "VANTIX/VANTIX_LIB/text/text.hpp"

namespace {

namespace dl = vantix::dialogs;

// Measures the names and values, builds a window with one text box per field and two buttons, and
// polls until the form is ended. Edits live in each control's TXTSTR in table B, and the caller's
// strings change only in the copy after the loop. The list of table indexes, kept in form order,
// ties each value to its control for clearing, Tab movement and that copy.
constexpr std::uint32_t kBody = 0xFFE6E6E6u;
constexpr std::int32_t kEmptyValueWidth = 50;
// The caption offset lives in a signed byte; wider names are right-aligned beside their box,
// which puts the widest one exactly where the offset would have.
constexpr std::int32_t kWidestOffset = 127;
// Two members are the buttons.
constexpr std::int32_t kMostFields = vantix::popups::kMostMembers - 2;
const std::string kTitle = "Data_Form Error";

// While the field last edited was left with Tab, the next one (the first after the last) is
// typed in. Only the form's own fields take part.
void tab_walk(const std::vector<std::int32_t>& fields) {
  for (;;) {
    const std::int32_t next = dl::next_field(fields, ACTIVE_CTRL.INDX);
    // The index is tested first, so B is not read when there is no next field. A mark other than
    // -1 in SUB_MENU_STATE[2] means the field was not left with Tab and ends the walk.
    if (next < 0 || B[ACTIVE_CTRL.INDX].SUB_MENU_STATE[2] != -1) return;
    ACTIVE_CTRL.INDX = next;
    B[next].STATE = STATE_CLICKED;
    B[next].DRAW_CONTROL(nullptr);
    TEXTBOX_PROCESS();
  }
}

}  // namespace

void DATA_FORM(std::span<const std::string> FORMLABEL, std::span<std::string> FORMCONTENT,
               std::int32_t BOX_WIDTH) {
  DATA_FORM_PROC(FORMLABEL, FORMCONTENT, BOX_WIDTH, "");
}

void DATA_FORM(std::span<const std::string> FORMLABEL, std::span<std::string> FORMCONTENT,
               std::int32_t BOX_WIDTH, const std::string& FORMTITLE) {
  DATA_FORM_PROC(FORMLABEL, FORMCONTENT, BOX_WIDTH, FORMTITLE);
}

// The early returns leave FORMCONTENT as it was.
void DATA_FORM_PROC(std::span<const std::string> FORMLABEL, std::span<std::string> FORMCONTENT,
                    std::int32_t BOX_WIDTH, const std::string& FORMTITLE) {
  const std::int32_t FORMNUM = dl::field_count(FORMLABEL);
  if (FORMNUM > kMostFields) {
    ALERT("Error! Too many fields in form: " + std::to_string(FORMNUM), kTitle);
    return;
  }
  // Surplus values are accepted and stay untouched; too few would make the loops below index past
  // the span.
  if (static_cast<std::int64_t>(FORMCONTENT.size()) < FORMNUM) {
    ALERT("Error! Fewer values than fields in form: " + std::to_string(FORMCONTENT.size()), kTitle);
    return;
  }

  FONT.FONTINDEX(MYFONT.TXTBOX_INDX);
  const std::int32_t th = FONT.TEXTHEIGHT();
  std::int32_t MAXLEN = 0, MAXCONTLEN = 0;
  for (std::int32_t i = 0; i < FORMNUM; ++i) {
    const std::string& name = FORMLABEL[static_cast<std::size_t>(i)];
    // A nameless field adds nothing to the widths but still takes its row.
    if (name.empty()) continue;
    MAXLEN = std::max<std::int32_t>(MAXLEN, FONT.STRINGWIDTH(name));
    const std::string& value = FORMCONTENT[static_cast<std::size_t>(i)];
    const std::int32_t CONTENTLEN = value.empty() ? kEmptyValueWidth : FONT.STRINGWIDTH(value);
    MAXCONTLEN = std::max(MAXCONTLEN, CONTENTLEN);
  }
  // Only a width of 0 is worked out from the values. With a widest value of 120 and a widest name
  // of 80, the box is 140 wide and the form 270; the box then runs from 100 to 240.
  if (BOX_WIDTH == 0) BOX_WIDTH = MAXCONTLEN + 20;
  const std::int32_t FORM_WIDTH = BOX_WIDTH + MAXLEN + 50;
  const std::int32_t row = TXTBOXFONT_SIZE + 10;
  const std::int32_t FORM_HEIGHT = row * FORMNUM + 70;

  dl::DialogWindow dialog(FORMNUM + 2);
  if (!dialog.ready()) return;
  FORM& f = dialog.form();
  f.X1 = 100;
  f.Y1 = 100;
  f.X2 = 100 + FORM_WIDTH;
  f.Y2 = 100 + FORM_HEIGHT;
  f.COLOR = kBody;
  f.TITLE = FORMTITLE;
  f.EXIT_BUTTON_MSSG = "";

  const std::int32_t offset = MAXLEN + 5;
  std::vector<std::int32_t> fields;
  for (std::int32_t i = 0; i < FORMNUM; ++i) {
    CONTROL& c = dialog.add_member();
    fields.push_back(c.INDEX);
    c.CTRL_TYPE = CTRL_TXTBOXCUR;
    c.X1 = MAXLEN + 20;
    c.X2 = c.X1 + BOX_WIDTH;
    c.Y1 = row * i + 30;
    c.Y2 = c.Y1 + 25;
    c.X_OFFSET = 0;
    c.Y_OFFSET = 0;
    c.LABEL = FORMLABEL[static_cast<std::size_t>(i)];
    c.TXTSTR = FORMCONTENT[static_cast<std::size_t>(i)];
    c.LABEL_FONTSIZE = th;
    c.LABEL_LEN = -1;
    c.V_SCROLL_ENABLE = 0;
    // A widest name of 122 gives offset 127, which still fits; 123 gives 128, so -1 is stored
    // instead.
    c.SUB_MENU_STATE[0] = static_cast<std::int8_t>(offset <= kWidestOffset ? offset : -1);
    c.COLOR = COLOR_BOX_ENABLED;
  }
  // The captions are measured in the button font, so it must be selected before the width and
  // height are taken.
  FONT.FONTINDEX(MYFONT.BUTTON_INDX);
  const std::int32_t BUTTON_WIDTH = FONT.STRINGWIDTH("Clear") + 20;
  const std::int32_t button_height = FONT.TEXTHEIGHT();
  // The buttons sit either side of the middle with 20 between them: in a form 270 wide with
  // buttons of 60, "Clear" starts at 65 and "Close" at 145.
  dl::make_bottom_button(dialog.add_member(), "Clear", FORM_WIDTH / 2 - BUTTON_WIDTH - 10,
                         BUTTON_WIDTH, button_height, 3, FORM_HEIGHT);
  dl::make_bottom_button(dialog.add_member(), "Close", FORM_WIDTH / 2 + 10, BUTTON_WIDTH,
                         button_height, 3, FORM_HEIGHT);

  dialog.show();
  CLEAR_ALL();
  dl::poll_until([&](std::int32_t code) {
    if (code == POLL_CMDBUTTON_UP) {
      const std::string caption = dl::clicked_label();
      if (caption == "Close" && ACTIVE_CTRL.INDX >= 0) return true;
      if (caption == "Clear") {
        // Only the controls are emptied here; the caller's strings follow when the form ends.
        for (const std::int32_t k : fields) {
          B[k].TXTSTR = "";
          B[k].DRAW_CONTROL(nullptr);
        }
      }
    } else if (code == POLL_KEYPRESS) {
      if (ACTIVE_CTRL.KEY == dl::kKeyEnter) return true;
      if (ACTIVE_CTRL.KEY == dl::kKeyTab) tab_walk(fields);
    }
    return false;
  });
  // The edited text is read from B before the dialog is closed, while its controls are still in
  // place.
  for (std::int32_t i = 0; i < FORMNUM; ++i)
    FORMCONTENT[static_cast<std::size_t>(i)] = B[fields[static_cast<std::size_t>(i)]].TXTSTR;
  dialog.close();
}
