// Where things are in the template programs' 300 x 320 window, worked out from the layout rules
// with the fixture fonts: the menu titles and rows, the message box's "OK" button and the exit
// question's buttons. Scripts aim at these points; checks look at these areas.
#pragma once
#include <initializer_list>
#include <string>

#include "fixture_fonts.hpp"

namespace programs_test::templates {

inline constexpr int kWidth = 300;
inline constexpr int kHeight = 320;
// The work area once the window is open (layout 0) and the menu bar is made.
inline constexpr int kDxsMin = 1;
inline constexpr int kDxsMax = kWidth - 1;
inline constexpr int kDysMin = 23;
inline constexpr int kDysMax = kHeight - 1;

struct Point {
  int x;
  int y;
};
struct Area {
  int x1, y1, x2, y2;  // both corners included
};

// Script lines aimed at a point, and a script of one step per line.
inline std::string at(Point p) { return std::to_string(p.x) + " " + std::to_string(p.y); }
inline std::string click(Point p) { return "click " + at(p); }
inline std::string move(Point p) { return "move " + at(p); }
inline std::string script(std::initializer_list<std::string> lines) {
  std::string s;
  for (const std::string& line : lines) s += line + "\n";
  return s;
}

inline int menu_width(const std::string& s) { return kMenuFont.pitch * static_cast<int>(s.size()); }
inline int text_width(const std::string& s) { return kTextFont.pitch * static_cast<int>(s.size()); }

// Titles "File" (0) and "Help" (1): from x 5 on, each its text's width + 12 wide, rows 0 to 19.
inline Point menu_title(int k) {
  const int wide = menu_width("File") + 12;  // both titles have four letters
  return {5 + k * wide + wide / 2, 10};
}

// Row k of the "File" menu ("Open..", "Exit"): pointer rows 30 + 19 k to 48 + 19 k.
inline Point file_menu_row(int k) { return {20, 30 + 19 * k + 9}; }

// The message box: centred on the window, its "OK" button centred in the strip at its bottom.
inline Area alert_area(const std::string& prompt) {
  const int w = text_width(prompt) + 16;
  const int h = kTextFont.height + 55;
  const int x1 = (kWidth - w) / 2;
  const int y1 = (kHeight - h) / 2;
  return {x1, y1, x1 + w, y1 + h};
}
inline Point alert_ok(const std::string& prompt) {
  const Area a = alert_area(prompt);
  const int w = a.x2 - a.x1;
  const int h = a.y2 - a.y1;
  const int ok = text_width("OK");
  const int x1 = (w - ok - 20) / 2;
  const int y1 = h - 23;
  return {a.x1 + x1 + (ok + 20) / 2, a.y1 + y1 + (kTextFont.height + 6) / 2};
}

// A question: centred on the work area `work`, "Yes" and "No" side by side below the prompt.
inline Area query_area_in(Area work, const std::string& prompt) {
  const int w = text_width(prompt) + 16;
  const int h = kTextFont.height + 60;
  const int x1 = (work.x1 + work.x2 - w) / 2;
  const int y1 = (work.y1 + work.y2 - h) / 2;
  return {x1, y1, x1 + w, y1 + h};
}
inline Point query_button_in(Area work, const std::string& prompt, bool yes) {
  const Area a = query_area_in(work, prompt);
  const int w = a.x2 - a.x1;
  const int h = a.y2 - a.y1;
  const int button = text_width("Yes") + 30;
  const int x1 = yes ? w / 2 - button - 10 : w / 2 + 10;
  const int y1 = h - kTextFont.height - 10;
  return {a.x1 + x1 + button / 2, a.y1 + y1 + (kTextFont.height + 5) / 2};
}

// The exit question of the template programs.
inline const std::string kExitQuestion = "Do you really want to exit?";
inline constexpr Area kWorkArea{kDxsMin, kDysMin, kDxsMax, kDysMax};
inline Area query_area() { return query_area_in(kWorkArea, kExitQuestion); }
inline Point query_button(bool yes) { return query_button_in(kWorkArea, kExitQuestion, yes); }

}  // namespace programs_test::templates
