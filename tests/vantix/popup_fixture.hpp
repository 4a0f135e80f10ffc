// Set-up for the pop-up window and dialog tests: the shared toolkit fixture (block fonts of
// fixed widths, a 320 x 240 two-page headless window), scripted input, and a look at the screen
// each time a loop sleeps, so that a test can see a dialog while it is open.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "VANTIX/VANTIX.hpp"
#include "platform/backend_headless/headless.hpp"
#include "platform/failure.hpp"
#include "platform/gfx/draw.hpp"
#include "platform/gfx/image.hpp"
#include "platform/gfx/screen.hpp"
#include "platform/gfx/view.hpp"
#include "platform/input/keys.hpp"
#include "platform/input/sink.hpp"
#include "platform/input/timing.hpp"
#include "gy_builder.hpp"
#include "toolkit_fixture.hpp"

namespace popup_test {

using platform::headless::Script;

inline constexpr int kWidth = 320;
inline constexpr int kHeight = 240;
// Buttons and text boxes (the dialogs' font): every character 6 pixels wide, text 10 high.
inline constexpr int kCharWidth = vantix_test::kSmallFont.pitch;
inline constexpr int kTextHeight = vantix_test::kSmallFont.height;
// Pop-up titles.
inline constexpr int kTitleCharWidth = vantix_test::kTitleFont.pitch;
inline constexpr int kEnter = 28;
inline constexpr int kTab = 15;

inline std::int32_t text_width(const std::string& s) {
  return static_cast<std::int32_t>(s.size()) * kCharWidth;
}

// The dialogs' text font (the text-box slot): the metrics of the block font, but each glyph
// shows its code, so that a text on the screen can be told from any other. The glyph of code c
// has ink in row y < 7 where bit y of c is set, and in rows 7 to 9 everywhere.
inline bool coded_ink(unsigned char c, int column, int row) {
  return column < vantix_test::kSmallFont.ink && (row >= 7 || ((c >> row) & 1) != 0);
}
inline std::vector<std::uint8_t> coded_font() {
  test_fonts::GyBuilder b;
  b.height(kTextHeight);
  const int ink = vantix_test::kSmallFont.ink;
  for (unsigned c = 32; c <= 126; ++c) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(ink * kTextHeight));
    for (int y = 0; y < kTextHeight; ++y)
      for (int x = 0; x < ink; ++x)
        px[static_cast<std::size_t>(y * ink + x)] =
            coded_ink(static_cast<unsigned char>(c), x, y) ? 0 : 255;
    b.glyph(c, kCharWidth, 0, 0, static_cast<std::uint16_t>(ink), kTextHeight, std::move(px));
  }
  return b.build();
}

// The headless backend, calling back at every sleep of the program: loops sleep once a pass, so
// this is where a test looks at a dialog that is open.
class WatchedBackend : public platform::headless::HeadlessBackend {
 public:
  using HeadlessBackend::HeadlessBackend;
  void sleep(double seconds, const std::function<bool()>& stop) override {
    if (on_sleep) on_sleep();
    HeadlessBackend::sleep(seconds, stop);
  }
  std::function<void()> on_sleep;
  // Counts the input reads made while the virtual clock is in [count_from, count_to).
  void poll() override {
    HeadlessBackend::poll();
    if (now() >= count_from && now() < count_to) ++reads;
  }
  double count_from = 0.0, count_to = 0.0;
  long reads = 0;
};

// One screen page as a copy of its pixels.
using Page = std::vector<std::uint32_t>;

inline Page read_page(int page) {
  platform::gfx::ScreenInfo info;
  platform::gfx::screen_info(info);
  platform::gfx::screen_lock();
  const int work = platform::gfx::work_page();
  platform::gfx::set_pages(page, platform::gfx::visible_page());
  const std::uint32_t* p = platform::gfx::screen_pixels();
  Page out(p, p + static_cast<std::size_t>(info.height) * (info.pitch / 4));
  platform::gfx::set_pages(work, platform::gfx::visible_page());
  platform::gfx::screen_unlock();
  return out;
}

// The first pixel where two pages differ, as "(x, y)", or "" when they are equal.
inline std::string first_difference(const Page& a, const Page& b) {
  if (a.size() != b.size()) return "sizes differ";
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i]) {
      const std::size_t stride = a.size() / kHeight;
      return "(" + std::to_string(i % stride) + ", " + std::to_string(i / stride) + ")";
    }
  }
  return "";
}

// What a message box showed while it was open.
struct SeenMessage {
  std::string title;
  FORM window;
  Page screen;
};

class PopupTest : public vantix_test::ToolkitTest {
 protected:
  // The shared set-up, then a headless backend of our own that reports every sleep and ends
  // a test whose dialog is left waiting after `idle_limit_` seconds of virtual time.
  void SetUp() override {
    ToolkitTest::SetUp();
    platform::headless::Options o;
    o.desktop = {640, 480};
    o.idle_limit = idle_limit_;
    auto backend = std::make_unique<WatchedBackend>(Script{}, o);
    backend->open_window(kWidth, kHeight);
    backend_ = backend.get();
    platform::install_backend(std::move(backend));
    headless_ = backend_;
    platform::input::sink::reset();
    POPUP_FADE = 0;
    const std::vector<std::uint8_t> font = coded_font();
    FONT.UNLOADFONT(MYFONT.TXTBOX_INDX);
    ASSERT_EQ(FONT.LOADFONT(font.data(), font.size(), MYFONT.TXTBOX_INDX), 0);
  }

  void TearDown() override {
    backend_->on_sleep = nullptr;
    EXPECT_TRUE(failures_.empty()) << "first failure: " << platform::describe(failures_.front());
    ToolkitTest::TearDown();
  }

  // Input that comes after what is scripted so far.
  void script(const Script& s) { backend_->append(s); }

  // A subclass whose routine waits longer on its own sets this before SetUp().
  double idle_limit_ = 5.0;

  // A program window: record `NUM_POPUP_TOTAL`, its members appended hidden.
  static std::int32_t add_window(int x1, int y1, int x2, int y2, const std::string& title,
                                 const std::string& exit, std::vector<CONTROL> members = {}) {
    const std::int32_t w = NUM_POPUP_TOTAL++;
    FORM& f = POPUP[w];
    f = FORM{};
    f.X1 = x1;
    f.Y1 = y1;
    f.X2 = x2;
    f.Y2 = y2;
    f.COLOR = 0xFFE6E6E6u;
    f.TITLE = title;
    f.EXIT_BUTTON_MSSG = exit;
    for (CONTROL& m : members) {
      m.STATE = STATE_HIDDEN;
      f.CTRL_INDX[f.NUM_CTRL++] = add(std::move(m));
    }
    return w;
  }

  static void show_window(std::int32_t w) {
    ACTIVE_CTRL.ACTIVE_POPUP = w;
    DRAW_POP_UP(w);
  }

  // The program's side of a loop: POLLEVENT and SLEEPTIME sleeps until `code` comes back or
  // `seconds` of virtual time pass.
  static bool poll_until(std::int32_t code, double seconds = 3.0) {
    const double end = platform::input::timer() + seconds;
    while (platform::input::timer() < end) {
      if (POLLEVENT() == code) return true;
      platform::input::sleep_ms(SLEEPTIME);
    }
    return false;
  }

  // Runs until the script is spent and the queue is empty.
  void poll_out_script() {
    while (!backend_->script_spent() || platform::input::pending_events() > 0) {
      POLLEVENT();
      platform::input::sleep_ms(SLEEPTIME);
    }
  }

  // Records, at each sleep while a message box ("OK" window) is up, its title, rectangle and
  // the screen; the last one seen is kept.
  void watch_message_boxes() {
    backend_->on_sleep = [this] {
      const std::int32_t w = ACTIVE_CTRL.ACTIVE_POPUP;
      if (w < 0 || w >= NUM_POPUP_TOTAL || POPUP[w].EXIT_BUTTON_MSSG != "OK") return;
      seen_ = SeenMessage{POPUP[w].TITLE, POPUP[w], read_page(0)};
      ++message_boxes_seen_;
    };
  }

  // Whether the last message box seen showed `prompt` as its one line under `title`: the
  // window is the prompt's width + 16 wide, and the row where the text goes holds exactly the
  // prompt's ink (and two white columns after it).
  ::testing::AssertionResult showed_message(const std::string& prompt, const std::string& title) {
    if (message_boxes_seen_ == 0) return ::testing::AssertionFailure() << "no message box seen";
    if (seen_.title != title) return ::testing::AssertionFailure() << "title " << seen_.title;
    const FORM& f = seen_.window;
    if (f.X2 - f.X1 != text_width(prompt) + 16)
      return ::testing::AssertionFailure() << "window " << f.X2 - f.X1 << " wide";
    return shows_row(seen_.screen, f.X1 + f.X_OFFSET + 10, f.Y1 + f.Y_OFFSET + 25, prompt,
                     text_width(prompt) + 2, 0xFFFFFFFFu);
  }

  // Whether `columns` columns from (x0, y0) of `screen` show `text` in the dialogs' font in
  // the message colour over `background`, one text row high.
  static ::testing::AssertionResult shows_row(const Page& screen, int x0, int y0,
                                              const std::string& text, int columns,
                                              std::uint32_t background) {
    const std::size_t stride = screen.size() / kHeight;
    for (int y = 0; y < kTextHeight; ++y) {
      for (int x = 0; x < columns; ++x) {
        const std::uint32_t got = screen[static_cast<std::size_t>(y0 + y) * stride + x0 + x];
        const std::uint32_t want = ink_at(text, x, y) ? COLOR_TXTBOXTXT : background;
        if (got != want)
          return ::testing::AssertionFailure()
                 << "text pixel (" << x << ", " << y << ") of \"" << text << "\"";
      }
    }
    return ::testing::AssertionSuccess();
  }

  // Whether pixel (x, y) of `text` in the dialogs' font is ink.
  static bool ink_at(const std::string& text, int x, int y) {
    const std::size_t i = static_cast<std::size_t>(x / kCharWidth);
    return i < text.size() && coded_ink(static_cast<unsigned char>(text[i]), x % kCharWidth, y);
  }

  WatchedBackend* backend_ = nullptr;
  SeenMessage seen_;
  int message_boxes_seen_ = 0;
};

}  // namespace popup_test
