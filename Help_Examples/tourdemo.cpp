// tourdemo: the showcase of the toolkit. A menu bar with check marks, arrows, a cross and an item
// that is switched on and off; a panel of command buttons, text boxes and check boxes beside the
// work area; the message log across the bottom; seven pop-up windows; graphs, the yes/no
// question, the input pop-up, the file-open dialog, a screenshot and hot keys. Every action is
// written to the message log ("Mssg_Tmp.txt" in the current folder).
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "VANTIX/VANTIX.hpp"
#include "platform/base/process.hpp"
#include "platform/failure.hpp"
#include "platform/gfx/draw.hpp"
#include "platform/gfx/image.hpp"
#include "platform/gfx/screen.hpp"
#include "platform/gfx/text.hpp"
#include "platform/gfx/view.hpp"
#include "platform/input/keys.hpp"
#include "platform/input/timing.hpp"

namespace {

namespace gfx = platform::gfx;

// The big toggle button: its caption carries its state, shared by its click and the T key.
constexpr std::int32_t kBigButton = 21;
const std::string kBigButtonYes = "Big Button with toggle [Y/N]: Yes";
const std::string kBigButtonNo = "Big Button with toggle [Y/N]: No";
constexpr std::uint32_t kBigButtonYesColor = 0xFFF0F0FAu;
constexpr std::uint32_t kBigButtonNoColor = 0xFFDCDCFAu;

// Ends a failed run: the failure report's line at text row 10, column 10, then a key. A failure
// ends the program with a non-zero code, and nothing resumes.
constexpr int kFailedExitCode = 1;

// ---------------------------------------------------------------- reading keys and running

void drop_waiting_keys() {
  while (!platform::input::read_key().empty()) {
  }
}

// The help viewer is started through the command interpreter; what becomes of it is its own
// affair, and the program goes on when it returns.
void run_help(const char* command_line) { platform::base::run_command(command_line); }

void on_failure(const platform::Failure& failure) {
  // A failure inside a locked redraw would otherwise keep the report from ever showing.
  while (gfx::screen_lock_depth() > 0) gfx::screen_unlock();
  gfx::set_text_cursor(10, 10);
  gfx::print("Error on line: ", false);
  gfx::print(std::to_string(failure.where.line()));
  drop_waiting_keys();
  platform::input::wait_key();
  platform::base::exit_program(kFailedExitCode);
}

// ---------------------------------------------------------------- building the controls

struct ButtonSpec {
  const char* label;
  std::uint32_t color;
};

constexpr std::array<ButtonSpec, 19> kButtons = {{
    {"TxtBox Pop-Up", 0xFF96DCDCu},
    {"Mssg Pop-UP", 0xFF96FFFFu},
    {"Pop-Up Graph", 0xFF96FFFFu},
    {"Main Graph", 0xFF28FFFFu},
    {"Screen to BMP", 0xFFEBEBEBu},
    {"Erase Graphics", 0xFFE1E1E1u},
    {"TxtBox VScroll", 0xFFF096F0u},
    {"Show Txt File", 0xFFF0F032u},
    {"Query", 0xFFFF9696u},
    {"Long Prompt", 0xFF96FF96u},
    {"ListBox", 0xFF96FF96u},
    {"PopUp Fade: Off", 0xFF96FF96u},
    {"TxtBox Cursor", 0xFF96FF96u},
    {"Cmmd 13", 0xFF96FF96u},
    {"Cmmd 14", 0xFF96FF96u},
    {"Cmmd 15", 0xFF96FF96u},
    {"Cmmd 16", 0xFF32FF32u},
    {"Cmmd 17", 0xFF32FF32u},
    {"Big Button with toggle [Y/N]: Yes", kBigButtonNoColor},
}};

// The next record of the control table, its kind and state set and its offsets 0.
CONTROL& append_control(std::int32_t kind, std::int32_t state) {
  CONTROL& c = B[NUM_CTRL_TOTAL];
  c.CTRL_TYPE = kind;
  c.STATE = state;
  c.X_OFFSET = 0;
  c.Y_OFFSET = 0;
  return c;
}

void place(CONTROL& c, std::int32_t x1, std::int32_t x2, std::int32_t y1, std::int32_t y2) {
  c.X1 = x1;
  c.X2 = x2;
  c.Y1 = y1;
  c.Y2 = y2;
}

void set_text_box_fonts(CONTROL& c) {
  c.LABELFONT = TXTBOXFONT;
  c.LABELFONTSEL = MENUFONTSEL;
  c.LABEL_FONTSIZE = TXTBOXFONT_SIZE;
}

void set_button_fonts(CONTROL& c) {
  c.LABELFONT = BUTTONFONT;
  c.LABELFONTSEL = BUTTONFONT;
  c.LABEL_FONTSIZE = BUTTONFONT_SIZE;
}

struct MenuItem {
  const char* label;
  std::int8_t extra;  // symbol or check bits; -1 clears the enabled bit
};

void fill_menu(CONTROL& title, std::initializer_list<MenuItem> items) {
  title.SUB_MENU_NUM = static_cast<std::int32_t>(items.size());
  std::int32_t i = 0;
  for (const MenuItem& item : items) {
    title.SUB_MENU_LABEL[i] = item.label;
    title.SUB_MENU_STATE[i] = MENU_ITEM_ENABLED;
    if (item.extra < 0) {
      title.SUB_MENU_STATE[i] = static_cast<std::int8_t>(title.SUB_MENU_STATE[i] & ~MENU_ITEM_ENABLED);
    } else {
      title.SUB_MENU_STATE[i] = static_cast<std::int8_t>(title.SUB_MENU_STATE[i] | item.extra);
    }
    ++i;
  }
}

void build_menus() {
  std::int32_t FIRST_MENU_CTRL = 0;
  MENU_TITLE[0] = "File";
  MENU_TITLE[1] = "Samples";
  MENU_TITLE[2] = "Help";
  CREATE_MENU(3, FIRST_MENU_CTRL);
  fill_menu(B[FIRST_MENU_CTRL], {{"Open..", 0}, {"Exit", 0}});
  fill_menu(B[FIRST_MENU_CTRL + 1], {{"Click to toggle Check Mark", MENU_ITEM_CHECKED},
                                     {"Cross", MENU_ITEM_CROSS},
                                     {"Is this Menu Item enabled?", -1},
                                     {"Toggle Enable / Disable", 0},
                                     {"UpArrow", MENU_ITEM_UP_ARROW},
                                     {"DnArrow", MENU_ITEM_DOWN_ARROW},
                                     {"LtArrow", MENU_ITEM_LEFT_ARROW},
                                     {"RtArrow", MENU_ITEM_RIGHT_ARROW}});
  fill_menu(B[FIRST_MENU_CTRL + 2], {{"Help   F1", 0}, {"Keyboard shortcuts", 0}, {"About", 0}});
}

// Two columns of nine buttons and the big toggle button across the panel under them.
void build_button_panel(std::int32_t NUMBUTTONS) {
  const std::int32_t FIRST_BUTTON = NUM_CTRL_TOTAL;
  const double P = SCREEN_WIDTH - DXSMAX;
  const std::int32_t rows = (NUMBUTTONS - 1) / 2;
  auto button = [&](std::int32_t n) -> CONTROL& {
    CONTROL& c = B[FIRST_BUTTON + n];
    c.CTRL_TYPE = CTRL_CMDBUTTON;
    c.STATE = STATE_ENABLED;
    c.X_OFFSET = 0;
    c.Y_OFFSET = 0;
    set_button_fonts(c);
    c.LABEL = kButtons[static_cast<std::size_t>(n)].label;
    c.COLOR = kButtons[static_cast<std::size_t>(n)].color;
    NUM_CTRL_TOTAL += 1;
    return c;
  };
  for (std::int32_t r = 0; r < rows; ++r) {
    const std::int32_t Y1 = DYSMIN + 2 + 32 * r;
    const std::int32_t left_x1 = DXSMAX + 8;
    place(button(r), left_x1, vantix::round_even(left_x1 + P / 2 - 10), Y1, Y1 + 28);
    place(button(rows + r), vantix::round_even(DXSMAX + P / 2 + 4), SCREEN_WIDTH - 6, Y1, Y1 + 28);
  }
  const std::int32_t big_y1 = vantix::round_even(DYSMIN + (NUMBUTTONS - 1) / 2.0 * 32 + 2);
  place(button(2 * rows), DXSMAX + 8, SCREEN_WIDTH - 6, big_y1, big_y1 + 28);

  FONT.FONTINDEX(MYFONT.BUTTON_INDX);
  for (std::int32_t n = 0; n < NUMBUTTONS; ++n) {
    CONTROL& c = B[FIRST_BUTTON + n];
    if (!c.LABEL.empty()) c.LABEL_LEN = FONT.STRINGWIDTH(c.LABEL);
  }
}

void build_message_log() {
  DEFAULT_TXTFILEBOX = NUM_CTRL_TOTAL;
  CONTROL& log = append_control(CTRL_TXTFILEBOX, STATE_ENABLED);
  place(log, DXSMIN, DXSMAX, DYSMAX + 5, SCREEN_HEIGHT - 5);
  log.LABEL = "Mssg_TxtFileBox";
  log.TXTSTR = "Mssg_Tmp.txt";
  log.V_SCROLL_ENABLE = 1;
  log.V_SCROLL_ACTIVE = 0;
  NUM_CTRL_TOTAL += 1;
}

void build_text_boxes(std::int32_t NUMBUTTONS, std::int32_t NUMTXTBOX) {
  TXTBOX.BOARDER = 5;
  TXTBOX.OFFSET = 0;
  TXTBOX.LINE_SPACING = 1.0f;
  for (std::int32_t I = 1; I <= NUMTXTBOX; ++I) {
    CONTROL& c = append_control(CTRL_TXTBOX, STATE_ENABLED);
    const std::int32_t Y1 =
        vantix::round_even(DYSMIN + ((NUMBUTTONS + 1) / 2.0 + I - 1) * 32 + 2);
    place(c, DXSMAX + 8, SCREEN_WIDTH - 10, Y1, Y1 + 28);
    c.LABEL = "Value_" + std::to_string(I) + ": ";
    c.TXTSTR = "Enter any text here... ";
    set_text_box_fonts(c);
    c.V_SCROLL_ENABLE = 0;
    NUM_CTRL_TOTAL += 1;
  }
}

void build_check_boxes(std::int32_t NUMBUTTONS, std::int32_t NUMTXTBOX) {
  FONT.FONTINDEX(MYFONT.TXTBOX_INDX);
  auto check_box = [](const char* label, const char* side, std::int32_t Y1) {
    CONTROL& c = append_control(CTRL_CHECKBOX, STATE_ENABLED);
    place(c, DXSMAX + 8, SCREEN_WIDTH - 10, Y1, Y1 + 28);
    c.COLOR = 0xFFF0F0FAu;
    c.CHECKSTATE = 0;
    c.LABEL = label;
    c.TXTSTR = side;  // the square's side of the caption
    set_button_fonts(c);
    c.LABEL_LEN = FONT.STRINGWIDTH(c.LABEL);
    c.V_SCROLL_ENABLE = 0;
    NUM_CTRL_TOTAL += 1;
    return c.Y2;
  };
  const std::int32_t left_y2 = check_box(
      "Left CheckBox", "L",
      vantix::round_even(DYSMIN + ((NUMBUTTONS + 1) / 2.0 + NUMTXTBOX) * 32 + 2));
  check_box("Right CheckBox", "R", left_y2 + 4);
}

struct WindowSpec {
  std::int32_t X1, X2, Y1, Y2;
  std::uint32_t COLOR;
  const char* TITLE;
  const char* EXIT_BUTTON_MSSG;
  std::int32_t members;
};

// Declares the next pop-up window; its members are the next controls appended, hidden, with
// coordinates inside the window.
void declare_window(const WindowSpec& w) {
  FORM& F = POPUP[NUM_POPUP_TOTAL];
  F.X1 = w.X1;
  F.X2 = w.X2;
  F.Y1 = w.Y1;
  F.Y2 = w.Y2;
  F.X_OFFSET = 0;
  F.Y_OFFSET = 0;
  F.COLOR = w.COLOR;
  F.TITLE = w.TITLE;
  F.EXIT_BUTTON_MSSG = w.EXIT_BUTTON_MSSG;
  F.NUM_CTRL = w.members;
  for (std::int32_t i = 0; i < w.members; ++i) F.CTRL_INDX[i] = NUM_CTRL_TOTAL + i;
  NUM_POPUP_TOTAL += 1;
}

CONTROL& append_member(std::int32_t kind) { return append_control(kind, STATE_HIDDEN); }

void build_windows() {
  constexpr std::uint32_t kGrey = 0xFFE6E6E6u, kCream = 0xFFFFFFD2u;

  declare_window({100, 500, 100, 300, kGrey, "PopUP: TextBox for Entry", "Close Me", 1});
  CONTROL& entry = append_member(CTRL_TXTBOX);
  place(entry, 50, 300, 50, 80);
  entry.LABEL = "TxtBox for PopUp: ";
  entry.TXTSTR = "";
  set_text_box_fonts(entry);
  entry.V_SCROLL_ENABLE = 0;
  NUM_CTRL_TOTAL += 1;

  declare_window({200, 500, 300, 450, kGrey, "PopUP:  Cmd_Button / Mssg Demo", "Abort", 1});
  CONTROL& greet = append_member(CTRL_CMDBUTTON);
  greet.LABEL = "Click Button for Mssg";
  FONT.FONTINDEX(MYFONT.BUTTON_INDX);
  greet.LABEL_LEN = FONT.STRINGWIDTH(greet.LABEL);
  place(greet, 140 - greet.LABEL_LEN / 2, 0, 40, 65);
  greet.X2 = greet.X1 + greet.LABEL_LEN + 20;
  greet.COLOR = 0xFFDCDCFFu;
  set_button_fonts(greet);
  NUM_CTRL_TOTAL += 1;

  declare_window({100, 600, 100, 400, kGrey, "Pop-Up Graph", "close", 0});

  declare_window({100, 400, 100, 400, kCream, "Pop-Up TextBox with V_Scroll", "Shut Down TextBox", 2});
  for (const auto& [label, y1] : {std::pair{"TxtBox 1 with V_Scroll: ", 50},
                                  std::pair{"TxtBox 2 with V_Scroll: ", 150}}) {
    CONTROL& box = append_member(CTRL_TXTBOX);
    place(box, 50, 250, y1, y1 + 70);
    box.LABEL = label;
    set_text_box_fonts(box);
    box.V_SCROLL_ENABLE = 1;
    box.V_SCROLL_ACTIVE = 0;
    NUM_CTRL_TOTAL += 1;
  }

  declare_window({100, 600, 100, 400, kCream, "Display Ascii Text File", "Close TextBox", 1});
  CONTROL& file_box = append_member(CTRL_TXTFILEBOX);
  place(file_box, 50, 450, 50, 250);
  file_box.LABEL = "File_TxtBox";
  file_box.TXTSTR = "Test_File.TXT";
  file_box.V_SCROLL_ENABLE = 1;
  file_box.V_SCROLL_ACTIVE = 0;
  NUM_CTRL_TOTAL += 1;

  declare_window({100, 400, 100, 400, kCream, "Show ListBox", "Close ListBox", 1});
  CONTROL& list = append_member(CTRL_LISTBOX);
  place(list, 50, 250, 100, 0);  // the toolkit gives the height
  list.LABEL = "ListBox 1";
  list.SUB_MENU_NUM = 5;
  for (std::int32_t i = 0; i < 5; ++i) list.SUB_MENU_LABEL[i] = "Item " + std::to_string(i);
  list.SLIDER_POS = 0;
  NUM_CTRL_TOTAL += 1;

  declare_window({100, 450, 100, 250, 0xFFCDCDC1u, "TxtBox with cursor", "Close TextBoxCur", 1});
  CONTROL& caret = append_member(CTRL_TXTBOXCUR);
  place(caret, 100, 300, 50, 0);
  caret.LABEL = "Sample: ";
  caret.TXTSTR = "This is a text of TextBoxCur";
  caret.COLOR = 0xFFFFFFFFu;
  caret.SUB_MENU_STATE[0] = -1;  // the caption outside the box, on its left
  caret.SUB_MENU_STATE[3] = 0;   // a click selects the whole text
  NUM_CTRL_TOTAL += 1;
}

void INITIALIZE_CONTROLS() {
  constexpr std::int32_t NUMBUTTONS = 19;
  constexpr std::int32_t NUMTXTBOX = 3;
  gfx::world_reset();
  NUM_CTRL_TOTAL = 0;
  NUM_POPUP_TOTAL = 0;

  build_menus();
  build_button_panel(NUMBUTTONS);
  build_message_log();
  build_text_boxes(NUMBUTTONS, NUMTXTBOX);
  build_check_boxes(NUMBUTTONS, NUMTXTBOX);
  ENABLE_CONTROLS();
  build_windows();

  ACTIVE_CTRL.INDX = -1;
  ACTIVE_CTRL.CTRL_TYPE = 0;
  ACTIVE_CTRL.ACTIVE_MENU = -1;
  ACTIVE_CTRL.MENU_SELECT = -1;
  CLEAREVENTS();
}

// ---------------------------------------------------------------- command buttons

void open_window(std::int32_t k) {
  ACTIVE_CTRL.ACTIVE_POPUP = k;
  DRAW_POP_UP(k);
}

// Puts the window's picture, drawn into by the program, back where the window stands.
void show_window_image() {
  const FORM& F = POPUP[ACTIVE_CTRL.ACTIVE_POPUP];
  gfx::image_draw(nullptr, F.X1 + F.X_OFFSET, F.Y1 + F.Y_OFFSET, IMAGE_POPUP, gfx::PutMode::Copy);
}

void draw_popup_curve() {
  for (int I = 1; I <= 400; ++I) {
    const auto y = static_cast<float>(std::sin(I / 100.0 * 6.283) * 100 + 150);
    gfx::set_pixel(IMAGE_POPUP, I + 50, y, 0xFF000000u);
  }
  show_window_image();
}

void draw_greeting() {
  gfx::draw_text(IMAGE_POPUP, 110, 75, "Hello World!", 0x00000000u);
  show_window_image();
}

// Axes across the work area and the 21 points of a cube from (0, -1000) to (20, 1000), drawn over
// whatever the work area shows.
void draw_main_graph() {
  // Through SUBPLOT, the graph view's edges, to which the axes add their label positions, are
  // those of the work area that the view is set to; the work area lies below the menu bar.
  SUBPLOT(0, 0, 1, 1);
  XAXIS(0, 20, -1000, 1000, 0, 0, 0, "X-Axis Label");
  YAXIS(0, 20, -1000, 1000, 0, 0, "Y-Axis Label");
  for (int I = 0; I <= 20; ++I) {
    const int cube = (I - 10) * (I - 10) * (I - 10);
    PLOT(static_cast<float>(I), static_cast<float>(cube), 0, 20, -1000, 1000, 0xFFFF0000u, -1);
  }
  gfx::view_reset();
}

void toggle_big_button(CONTROL& c) {
  if (c.LABEL == kBigButtonNo) {
    c.COLOR = kBigButtonYesColor;
    c.LABEL = kBigButtonYes;
  } else if (c.LABEL == kBigButtonYes) {
    c.COLOR = kBigButtonNoColor;
    c.LABEL = kBigButtonNo;
  } else {
    return;
  }
  c.DRAW_CONTROL(nullptr);
}

void ask_question() {
  BOX_PRINT("  ");
  if (QUERY("Type any question here!  Cool, huh?") == 0) {
    BOX_PRINT("The response is... NO");
  } else {
    BOX_PRINT("The response is... YES");
  }
}

// The input pop-up: a title, two lines of text and a field that offers "default".
void ask_for_text() {
  const std::array<std::string, 3> prompt = {"Title for Long Prompt", "Put any text here",
                                             "It can be very long if you want"};
  BOX_PRINT(INQUIRE(prompt, "Enter Text: ", "default"));  // logged as typed
}

void SERVE_CMDBUTTON() {
  const std::string caption = vantix::dialogs::clicked_label();
  const std::int32_t open = ACTIVE_CTRL.ACTIVE_POPUP;
  if (caption == "TxtBox Pop-Up") {
    open_window(0);
  } else if (caption == "Mssg Pop-UP") {
    open_window(1);
  } else if (caption == "Pop-Up Graph") {
    open_window(2);
    draw_popup_curve();
  } else if (caption == "TxtBox VScroll") {
    open_window(3);
  } else if (caption == "Show Txt File") {
    open_window(4);
  } else if (caption == "Main Graph") {
    draw_main_graph();
  } else if (caption == "Query") {
    ask_question();
  } else if (caption == "Long Prompt") {
    ask_for_text();
  } else if (caption == "Screen to BMP") {
    // A cancel and a file that could not be written both answer 0.
    if (SCRNBMP() == 0) BOX_PRINT("Screen Shot to BMP file failed");
  } else if (caption == "Erase Graphics") {
    CLRSCRN();
  } else if (caption == "ListBox") {
    open_window(5);
  } else if (caption == "TxtBox Cursor") {
    open_window(6);
  } else if (caption == kBigButtonNo || caption == kBigButtonYes) {
    toggle_big_button(B[ACTIVE_CTRL.INDX]);
  } else if (open != -1 && caption == POPUP[open].EXIT_BUTTON_MSSG) {
    CLOSE_POPUP();
  } else if (caption == "Click Button for Mssg") {
    draw_greeting();
  } else if (caption == "PopUp Fade: Off" || caption == "PopUp Fade: On") {
    CONTROL& c = B[ACTIVE_CTRL.INDX];
    const bool on = caption == "PopUp Fade: Off";
    c.LABEL = on ? "PopUp Fade: On" : "PopUp Fade: Off";
    c.DRAW_CONTROL(nullptr);
    POPUP_FADE = on ? 1 : 0;
  } else {
    BOX_PRINT("Button: " + caption + " selected");
  }
  ACTIVE_CTRL.INDX = -1;
  ACTIVE_CTRL.CTRL_TYPE = 0;
  CLEAREVENTS();
}

// ---------------------------------------------------------------- menus

// The Samples items that change the menu itself and show it again at once.
constexpr std::int32_t kToggleCheckMark = 0;
constexpr std::int32_t kToggleEnable = 3;
constexpr std::int32_t kEnabledItem = 2;

// Acts on the choice in ACTIVE_CTRL; true when it changed the Samples menu, which then opens again.
bool act_on_menu_choice() {
  CONTROL& title = B[ACTIVE_CTRL.ACTIVE_MENU];
  const std::int32_t row = ACTIVE_CTRL.MENU_SELECT;
  if (title.LABEL == "File") {
    if (row == 0) {
      FILENAME = GETFILENAME("Open *.DAT", "DAT");  // nothing is opened: the name is shown
      BOX_PRINT(FILENAME.empty() ? "Cancelled file open" : FILENAME + " opened successfully");
    } else if (row == 1) {
      SHUTDOWN();
      platform::base::exit_program(0);
    }
  } else if (title.LABEL == "Samples") {
    auto& state = title.SUB_MENU_STATE;
    switch (row) {
      case kToggleCheckMark:
        if ((state[0] & MENU_ITEM_CHECKED) != 0) {
          BOX_PRINT("Check Mark toggled to OFF");
        } else {
          BOX_PRINT("Check Mark toggled to ON");
        }
        state[0] = static_cast<std::int8_t>(state[0] ^ MENU_ITEM_CHECKED);
        return true;
      case 1:
        BOX_PRINT("SubMenu Cross selected");
        break;
      case kEnabledItem:
        BOX_PRINT("SubMenu is enabled");
        break;
      case kToggleEnable:
        if ((state[kEnabledItem] & MENU_ITEM_ENABLED) != 0) {
          BOX_PRINT("Disable SubMenu item 2");
        } else {
          BOX_PRINT("Enable SubMenu item 2");
        }
        state[kEnabledItem] = static_cast<std::int8_t>(state[kEnabledItem] ^ MENU_ITEM_ENABLED);
        return true;
      case 4:
        BOX_PRINT("Up Arrow submenu clicked");
        break;
      case 5:
        BOX_PRINT("Down Arrow submenu clicked");
        break;
      case 6:
        BOX_PRINT("Left Arrow submenu clicked");
        break;
      case 7:
        BOX_PRINT("Right Arrow submenu clicked");
        break;
      default:
        break;
    }
  } else if (title.LABEL == "Help") {
    if (row == 0) run_help("hh VANTIX_Help.chm");
    if (row == 1) run_help("hh VANTIX_Help.CHM ::/KeyBoard_ShortCuts.htm");
    if (row == 2) run_help("hh VANTIX_Help.CHM ::/About_VANTIX.htm");
  } else {
    BOX_PRINT("what the hell");
    BOX_PRINT("unknown menu_select, Active_ctrl.Active_Menu: " + std::to_string(row) + "  " +
              std::to_string(ACTIVE_CTRL.ACTIVE_MENU));
  }
  return false;
}

void forget_menu_choice() {
  ACTIVE_CTRL.INDX = -1;
  ACTIVE_CTRL.ACTIVE_MENU = -1;
  ACTIVE_CTRL.MENU_SELECT = -1;
  ACTIVE_CTRL.CTRL_TYPE = 0;
  MOUSE_NOW.B = 0;
  CLEAREVENTS();
}

// A toggle shows the menu again with its new flags and serves the next choice the same way, as
// long as the user keeps toggling; a loop rather than a call per toggle, so the chain has no depth.
void SERVE_PULLDOWNMENU() {
  while (act_on_menu_choice()) {
    B[ACTIVE_CTRL.ACTIVE_MENU].STATE = STATE_CLICKED;
    MENU_PROCESS();
  }
  forget_menu_choice();
}

// ---------------------------------------------------------------- keys, boxes and lists

void SERVE_KEYPRESS(std::int32_t KEY) {
  drop_waiting_keys();
  switch (KEY) {
    case platform::input::scan::F1:
      run_help("hh VANTIX_Help.chm");
      break;
    case platform::input::scan::Left:
      BOX_PRINT("Left Arrow hotkey pressed");
      break;
    case platform::input::scan::Right:
      BOX_PRINT("Right Arrow hotkey pressed");
      break;
    case platform::input::scan::Up:
      BOX_PRINT("UpArrow hotkey pressed");
      break;
    case platform::input::scan::Down:
      BOX_PRINT("DnArrow hotkey pressed");
      break;
    case 20:  // T
      toggle_big_button(B[kBigButton]);
      break;
    default:
      BOX_PRINT("Key not defined. Scan Code: " + std::to_string(ACTIVE_CTRL.KEY));
      break;
  }
  CLEAREVENTS();
}

void SERVE_CHECKBOX() {
  const CONTROL& c = B[ACTIVE_CTRL.INDX];
  const bool ticked = c.CHECKSTATE == 1;
  if (c.LABEL == "Left CheckBox") {
    BOX_PRINT(ticked ? "Enter code here for Left CheckBox clicked"
                     : "Enter code here for Left CheckBox UnClicked");
  } else if (c.LABEL == "Right CheckBox") {
    BOX_PRINT(ticked ? "Enter code here for Right CheckBox clicked"
                     : "Enter code here for Right CheckBox UnClicked");
  }
}

void SERVE_LISTBOX() {
  const CONTROL& list = B[ACTIVE_CTRL.ACTIVE_MENU];
  BOX_PRINT("ListBox Selection: " + list.SUB_MENU_LABEL[ACTIVE_CTRL.MENU_SELECT]);
  CLEAR_ALL();
}

void SERVE_TXTBOX() {
  const CONTROL& c = B[ACTIVE_CTRL.INDX];
  if (c.LABEL == "Value_1: " || c.LABEL == "Value_2: " || c.LABEL == "Value_3: ") {
    BOX_PRINT("Reset " + c.LABEL.substr(0, 7) + " = " + c.TXTSTR);
  } else if (c.LABEL == "TxtBox for PopUp: ") {
    BOX_PRINT("Reset Big TxtBox for PopUp = " + c.TXTSTR);
  } else if (c.LABEL == "TxtBox 1 with V_Scroll: ") {
    BOX_PRINT("TextString for TxtBox 1:");
    BOX_PRINT(c.TXTSTR);
  } else if (c.LABEL == "TxtBox 2 with V_Scroll: ") {
    BOX_PRINT("TextString for TxtBox 2:");
    BOX_PRINT(c.TXTSTR);
  } else {
    BOX_PRINT("Oops.. TextBox label not recognized. Label: " + c.LABEL);
  }
  CLEAREVENTS();
  drop_waiting_keys();
}

}  // namespace

int vantix::program_main() {
  WINTITLE = "VANTIX Sample Window Title     VANTIX Version: 1.20.3";
  SETVIDEO(WINTITLE, 3, 0);
  INITIALIZE_CONTROLS();
  platform::set_failure_handler(on_failure);

  while (true) {
    const std::int32_t code = POLLEVENT();
    switch (code) {
      case POLL_NONE:
      case POLL_CMDBUTTON_DOWN:
      case 4:
      case 6:
      case 7:
      case 8:
      case 12:
        break;
      case POLL_CMDBUTTON_UP:
        SERVE_CMDBUTTON();
        break;
      case POLL_TXTBOX:
        SERVE_TXTBOX();
        break;
      case POLL_PULLDOWNMENU:
        SERVE_PULLDOWNMENU();
        break;
      case POLL_KEYPRESS:
        SERVE_KEYPRESS(ACTIVE_CTRL.KEY);
        break;
      case POLL_CLOSE:
        SHUTDOWN();
        platform::base::exit_program(0);
      case POLL_CHECKBOX:
        SERVE_CHECKBOX();
        break;
      case POLL_LISTBOX:
        SERVE_LISTBOX();
        break;
      case POLL_TXTBOXCUR:
        BOX_PRINT("TextBoxCur = " + B[ACTIVE_CTRL.INDX].TXTSTR);
        CLEAR_ALL();
        break;
      default:
        BOX_PRINT("Poll Event not programed ");
        break;
    }
    platform::input::sleep_ms(SLEEPTIME);
  }
}
