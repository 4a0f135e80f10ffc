// Where things are in tourdemo's window on a 1920 x 1080 desktop, worked out from the layout
// rules with the fixture fonts: the window is 1728 x 918, the work area (1, 23)-(1382, 734),
// the button panel right of it and the message log below it. Scripts aim at these points;
// checks look at these areas.
#pragma once
#include <array>
#include <string>

#include "program_run.hpp"
#include "screen_checks.hpp"
#include "template_layout.hpp"

namespace programs_test::tour {

using templates::Area;
using templates::Point;
using templates::at;
using templates::click;
using templates::move;
using templates::script;
using templates::text_width;

inline const std::string kDesktop = "1920x1080";
inline constexpr int kWidth = 1728;
inline constexpr int kHeight = 918;
inline constexpr Area kWorkArea{1, 23, 1382, 734};
inline constexpr Area kLogBox{1, 739, 1382, 913};

inline constexpr std::uint32_t kScreen = 0xF0F0F0;  // COLOR_SCRN: the work area's fill

inline Point centre(Area a) { return {(a.x1 + a.x2) / 2, (a.y1 + a.y2) / 2}; }

// Menu titles "File", "Samples", "Help" from x 5, each its text's width + 12 wide, rows 0-19.
inline Area menu_title_area(int k) {
  static const std::array<std::string, 3> titles = {"File", "Samples", "Help"};
  int x = 5;
  for (int i = 0; i < k; ++i) x += templates::menu_width(titles[static_cast<std::size_t>(i)]) + 12;
  return {x, 0, x + templates::menu_width(titles[static_cast<std::size_t>(k)]) + 11, 19};
}
inline Point menu_title(int k) {
  const Area a = menu_title_area(k);
  return {(a.x1 + a.x2) / 2, 10};
}
// A menu hangs from its title's left edge at y 23: row k's 10 x 10 symbol cell at
// (x + 1, 33 + 19 k), its text from (x + 15, 33 + 19 k); pointer rows 30 + 19 k to 48 + 19 k.
inline Point menu_row(int title, int k) {
  return {menu_title_area(title).x1 + 30, 30 + 19 * k + 9};
}
inline Area menu_symbol_cell(int title, int k) {
  const int x = menu_title_area(title).x1 + 1;
  return {x, 33 + 19 * k, x + 9, 42 + 19 * k};
}
inline Point menu_text_at(int title, int k) { return {menu_title_area(title).x1 + 15, 33 + 19 * k}; }
inline constexpr Point kOffTheMenus{700, 600};  // in the work area, clear of every menu

// Panel button n (0 to 18), as the button table numbers them: 0-8 the left column, 9-17 the
// right one, 18 the big toggle button across the panel.
inline Area button_area(int n) {
  if (n == 18) return {1390, 313, 1722, 341};
  const int row = n % 9;
  const int y1 = 25 + 32 * row;
  return n < 9 ? Area{1390, y1, 1553, y1 + 28} : Area{1559, y1, 1722, y1 + 28};
}
inline Point button(int n) { return centre(button_area(n)); }

// The inside of a command button that is not pressed, in `rgb` with its caption in the middle
// (the two rings at its edge differ between the plain and the hovered look).
inline Expected button_face(Area a, const std::string& label, std::uint32_t rgb) {
  const int x = (a.x1 + a.x2 - 1 - text_width(label)) / 2;
  const int y = (a.y1 + a.y2 - 1 - kTextFont.height) / 2;
  return Expected(a.x1 + 4, a.y1 + 4, a.x2 - 5, a.y2 - 5, rgb).blocks(x, y, label, kTextFont, kBlack);
}

inline constexpr int kTxtBoxPopUp = 0, kMssgPopUp = 1, kPopUpGraph = 2, kMainGraph = 3,
                     kScreenToBmp = 4, kEraseGraphics = 5, kTxtBoxVScroll = 6, kShowTxtFile = 7,
                     kQuery = 8, kLongPrompt = 9, kListBox = 10, kFade = 11, kTxtBoxCursor = 12,
                     kBigButton = 18;

// The panel's text boxes "Value_1: " to "Value_3: " (i = 1 to 3) and check boxes.
inline Area value_box_area(int i) {
  const int y1 = 345 + 32 * (i - 1);
  return {1390, y1, 1718, y1 + 28};
}
inline constexpr Area kLeftCheckBox{1390, 441, 1718, 469};
inline constexpr Area kRightCheckBox{1390, 473, 1718, 501};

// The seven pop-up windows where they open first, and their exit buttons' captions.
struct Window {
  Area area;
  std::string exit;
};
inline const std::array<Window, 7> kWindows = {{
    {{100, 100, 500, 300}, "Close Me"},
    {{200, 300, 500, 450}, "Abort"},
    {{100, 100, 600, 400}, "close"},
    {{100, 100, 400, 400}, "Shut Down TextBox"},
    {{100, 100, 600, 400}, "Close TextBox"},
    {{100, 100, 400, 400}, "Close ListBox"},
    {{100, 100, 450, 250}, "Close TextBoxCur"},
}};
// The panel button that opens window k.
inline constexpr std::array<int, 7> kOpener = {kTxtBoxPopUp, kMssgPopUp,  kPopUpGraph, kTxtBoxVScroll,
                                               kShowTxtFile, kListBox, kTxtBoxCursor};

// Window k moved by (dx, dy).
inline Area window_area(int k, int dx = 0, int dy = 0) {
  const Area a = kWindows[static_cast<std::size_t>(k)].area;
  return {a.x1 + dx, a.y1 + dy, a.x2 + dx, a.y2 + dy};
}
// A point of the title bar, by which the window is dragged.
inline Point title_bar(int k, int dx = 0, int dy = 0) {
  const Area a = window_area(k, dx, dy);
  return {a.x1 + 10, a.y1 + 10};
}
// The exit button: its caption's width + 20 wide, centred, from 23 above the window's bottom
// edge, the button font's height + 6 high.
inline Area exit_button_area(int k, int dx = 0, int dy = 0) {
  const Area a = window_area(k, dx, dy);
  const int w = a.x2 - a.x1;
  const int h = a.y2 - a.y1;
  const int label = text_width(kWindows[static_cast<std::size_t>(k)].exit);
  const int x1 = a.x1 + (w - label - 20) / 2;
  const int y1 = a.y1 + h - 23;
  return {x1, y1, x1 + label + 20, y1 + kTextFont.height + 6};
}
inline Point exit_button(int k, int dx = 0, int dy = 0) { return centre(exit_button_area(k, dx, dy)); }
// A drag of window k's title bar by (dx, dy) from where it stands at (at_dx, at_dy).
inline std::string drag_window(int k, int dx, int dy, int at_dx = 0, int at_dy = 0) {
  const Point from = title_bar(k, at_dx, at_dy);
  const Point to{from.x + dx, from.y + dy};
  return script({move(from), "press", "move " + at({from.x + dx / 2, from.y + dy / 2}), move(to),
                 "release", "wait 0.1"});
}

}  // namespace programs_test::tour
