// Set-up for the menu-bar and list-box tests: the dialog tests' fixture (block fonts of fixed
// widths, a 320 x 240 headless window, message boxes watched), a menu bar and list boxes built
// as programs build them, and a program loop that notes what each menu or list event reported.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "VANTIX/VANTIX.hpp"
#include "platform/gfx/image.hpp"
#include "platform/input/event.hpp"
#include "platform/input/timing.hpp"
#include "popup_fixture.hpp"

namespace menu_test {

using platform::headless::Script;
using popup_test::Page;
using popup_test::read_page;

// The menu font: every character 7 pixels wide, its ink 6 x 12 from the pen's top.
inline constexpr int kChar = vantix_test::kMenuFont.pitch;
inline constexpr int kInkWidth = vantix_test::kMenuFont.ink;
inline constexpr int kFontHeight = vantix_test::kMenuFont.height;

inline constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
inline constexpr std::uint32_t kBlack = 0xFF000000u;
inline constexpr std::uint32_t kBar = 0xFF141400u;  // the row bar, XOR-drawn

inline int width_of(const std::string& s) { return static_cast<int>(s.size()) * kChar; }

// An item of a menu or list: its text and, for menus, its bits.
struct Item {
  std::string text;
  std::int8_t bits = MENU_ITEM_ENABLED;
};

// What the program saw when POLLEVENT returned a code; for a menu or list event (5, 15) also
// the screen.
struct Report {
  std::int32_t code;
  std::int32_t active_menu;
  std::int32_t menu_select;
  int pending;  // events still queued
  Page page;
};

class MenuTest : public popup_test::PopupTest {
 protected:
  void SetUp() override {
    PopupTest::SetUp();
    MENUFONT_SIZE = 14;
    MENUROWHEIGHT = 0;
  }
  void TearDown() override {
    MENUFONT_SIZE = 14;
    PopupTest::TearDown();  // which lets the pictures of menus and lists go
  }

  // CREATE_MENU with these titles, each given its items, then drawn by ENABLE_CONTROLS; the
  // interaction state reset as programs reset it. Returns the first title's index.
  static std::int32_t make_menu(const std::vector<std::pair<std::string, std::vector<Item>>>& titles) {
    for (std::size_t i = 0; i < titles.size(); ++i) MENU_TITLE[i] = titles[i].first;
    std::int32_t first = -1;
    CREATE_MENU(static_cast<std::int32_t>(titles.size()), first);
    for (std::size_t i = 0; i < titles.size(); ++i) set_items(first + static_cast<std::int32_t>(i), titles[i].second);
    ENABLE_CONTROLS();
    reset_state();
    return first;
  }

  static void set_items(std::int32_t control, const std::vector<Item>& items) {
    CONTROL& c = B[control];
    c.SUB_MENU_NUM = static_cast<std::int32_t>(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
      c.SUB_MENU_LABEL[i] = items[i].text;
      c.SUB_MENU_STATE[i] = items[i].bits;
    }
  }

  // A list box (x1, y1)-(x2, automatic height) showing item `current`, drawn.
  static std::int32_t make_list(int x1, int y1, int x2, const std::vector<std::string>& items,
                                std::int32_t current) {
    CONTROL c;
    c.CTRL_TYPE = CTRL_LISTBOX;
    c.LABEL = "ListBox 1";
    c.X1 = x1;
    c.X2 = x2;
    c.Y1 = y1;
    c.SUB_MENU_NUM = static_cast<std::int32_t>(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) c.SUB_MENU_LABEL[i] = items[i];
    c.SLIDER_POS = current;
    const std::int32_t i = add(std::move(c));
    ENABLE_CONTROLS();
    reset_state();
    return i;
  }

  static void reset_state() {
    ACTIVE_CTRL.INDX = -1;
    ACTIVE_CTRL.CTRL_TYPE = 0;
    ACTIVE_CTRL.ACTIVE_MENU = -1;
    ACTIVE_CTRL.MENU_SELECT = -1;
  }

  // The program's loop over the scripted input: POLLEVENT, SLEEPTIME, until the script is spent
  // and the queue empty. Every code is noted with the menu fields as they were on its return.
  // With `handler_clears` a menu event is handled as tourdemo's handler does: CLEAR_ALL drops
  // what was queued while the menu was tracked.
  std::vector<Report> run_program(const Script& s, bool handler_clears = true) {
    script(s);
    std::vector<Report> out;
    while (!backend_->script_spent() || platform::input::pending_events() > 0) {
      const std::int32_t code = POLLEVENT();
      const bool list_event = code == POLL_PULLDOWNMENU || code == POLL_LISTBOX;
      out.push_back({code, ACTIVE_CTRL.ACTIVE_MENU, ACTIVE_CTRL.MENU_SELECT,
                     platform::input::pending_events(), list_event ? read_page(0) : Page{}});
      if (code == POLL_PULLDOWNMENU && handler_clears) CLEAR_ALL();
      platform::input::sleep_ms(SLEEPTIME);
    }
    return out;
  }

  // The reports of one event code, in order.
  static std::vector<Report> reports_of(const std::vector<Report>& all, std::int32_t code) {
    std::vector<Report> out;
    for (const Report& r : all) {
      if (r.code == code) out.push_back(r);
    }
    return out;
  }

  // The codes that were not 0, in order.
  static std::vector<std::int32_t> codes(const std::vector<Report>& all) {
    std::vector<std::int32_t> out;
    for (const Report& r : all) {
      if (r.code != POLL_NONE) out.push_back(r.code);
    }
    return out;
  }

  // Calls `look` at every sleep while `open()` holds, so a test sees a menu or list while it
  // is tracked.
  void watch_while(std::function<bool()> open, std::function<void()> look) {
    backend_->on_sleep = [open = std::move(open), look = std::move(look)] {
      if (open()) look();
    };
  }

  // The pixel of page `p` at (x, y).
  static std::uint32_t at(const Page& p, int x, int y) {
    return p[static_cast<std::size_t>(y) * (p.size() / popup_test::kHeight) + x];
  }

  static std::uint32_t image_pixel(const IMAGE* image, int x, int y) {
    return platform::gfx::image_row(const_cast<IMAGE*>(image), y)[x];
  }
};

}  // namespace menu_test
