// The toolkit in a real X server: command buttons and check boxes drawn through the SDL2
// backend in Xvfb, with xdotool as the user's hand. The pointer highlights what it is over,
// clicks press and toggle, and POLLEVENT answers with the codes of a real session.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "VANTIX/VANTIX.hpp"
#include "VANTIX/VANTIX_LIB/startup/start_up.hpp"
#include "block_font.hpp"
#include "platform/backend_sdl/sdl_backend.hpp"
#include "platform/platform.hpp"
#include "sdl_xserver.hpp"
#include "vantix_test_paths.hpp"

// libdbus, which SDL loads, keeps a buffer for the life of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kTimeout = 3.0;
constexpr long kBlack = 0x000000, kWhite = 0xFFFFFF;

struct Session {
  sdl_test::Xvfb server;
  sdl_test::XClient x;
  std::string skip;
  std::string broken;
  unsigned long window = 0;
  std::int32_t a = 0, b = 0, one = 0, two = 0;
};
Session* g = nullptr;

bool until(const std::function<bool()>& done, double timeout = kTimeout) {
  const auto end = Clock::now() + std::chrono::duration<double>(timeout);
  while (!done()) {
    if (Clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

using sdl_test::click;
using sdl_test::xdotool;

bool move_to(int x, int y) {
  return xdotool({"mousemove", "--sync", "--window", std::to_string(g->window), std::to_string(x),
                  std::to_string(y)});
}

// The program's loop: polls and sleeps SLEEPTIME until `done` holds for the codes seen.
std::vector<std::int32_t> poll_until(const std::function<bool(const std::vector<std::int32_t>&)>& done) {
  std::vector<std::int32_t> codes;
  until([&] {
    const std::int32_t code = POLLEVENT();
    if (code != POLL_NONE) codes.push_back(code);
    platform::input::sleep_ms(SLEEPTIME);
    return done(codes);
  });
  return codes;
}

bool shows(int x, int y, long rgb) {
  return until([&] {
    POLLEVENT();
    return g->x.pixel(g->window, x, y) == rgb;
  });
}

CONTROL make(std::int32_t kind, int x1, int y1, int x2, int y2, const std::string& caption) {
  CONTROL c;
  c.INDEX = NUM_CTRL_TOTAL;
  c.CTRL_TYPE = kind;
  c.X1 = x1, c.X2 = x2, c.Y1 = y1, c.Y2 = y2;
  c.LABEL = caption;
  c.LABEL_LEN = 6 * static_cast<std::int32_t>(caption.size());
  c.COLOR = 0xFFDCDCFFu;
  c.TXTSTR = "L";
  return c;
}

std::int32_t append(const CONTROL& c) {
  B[NUM_CTRL_TOTAL] = c;
  return NUM_CTRL_TOTAL++;
}

class ToolkitInXServer : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    g = new Session;
    if (!sdl_test::on_path("xdotool")) {
      g->skip = "toolkit X test skipped: xdotool is not installed";
      return;
    }
    std::string why;
    if (!g->server.start(1024, 768, why)) {
      g->skip = "toolkit X test skipped: no X server: " + why;
      return;
    }
    g->broken = open_program();
  }

  // What a program does at its start, in the X server's window; "" or what went wrong.
  static std::string open_program() {
    if (std::string why = sdl_test::install_sdl_backend(g->server.display()); !why.empty())
      return why;
    if (!g->x.open(g->server.display())) return "cannot connect to " + g->server.display();

    const std::filesystem::path fonts = std::filesystem::path(vantix_test::kScratchDir) / "xserver";
    std::filesystem::create_directories(fonts);
    test_fonts::write_block_font(fonts / "micross12.gy", test_fonts::kTextFont);
    test_fonts::write_block_font(fonts / "Tahoma12.gy", test_fonts::kMenuFont);
    test_fonts::write_block_font(fonts / "Tahoma14B.gy", test_fonts::kTitleFont);
    FONT_PATH = fonts.string() + "/";
    vantix::start_up();
    SCREEN_WIDTH = 320;
    SCREEN_HEIGHT = 240;
    SETVIDEO("toolkit in X", 0, 0);
    g->a = append(make(CTRL_CMDBUTTON, 20, 20, 100, 50, "A"));
    g->b = append(make(CTRL_CMDBUTTON, 120, 20, 200, 50, "B"));
    g->one = append(make(CTRL_CHECKBOX, 20, 80, 140, 100, "One"));
    g->two = append(make(CTRL_CHECKBOX, 20, 120, 140, 140, "Two"));
    ENABLE_CONTROLS();
    g->window = platform::gfx::native_window();
    if (g->window == 0) return "no X11 window id";
    if (!until([] { return g->x.viewable(g->window); })) return "the window never showed";
    g->x.focus(g->window);
    return "";
  }

  static void TearDownTestSuite() {
    if (g->skip.empty()) SHUTDOWN();
    if (platform::has_backend()) platform::backend().shutdown();
    delete g;
    g = nullptr;
  }

  void SetUp() override {
    if (!g->skip.empty()) GTEST_SKIP() << g->skip;
    ASSERT_EQ(g->broken, "");
  }
};

TEST_F(ToolkitInXServer, ButtonsHighlightUnderThePointer) {
  ASSERT_TRUE(move_to(250, 200));
  ASSERT_TRUE(move_to(60, 35));
  EXPECT_TRUE(shows(20, 20, kBlack));  // the hover look's black frame
  EXPECT_EQ(B[g->a].STATE, STATE_FOCUS);
  EXPECT_EQ(ACTIVE_CTRL.INDX, g->a);
  ASSERT_TRUE(move_to(160, 35));
  EXPECT_TRUE(shows(120, 20, kBlack));
  EXPECT_TRUE(shows(20, 20, kWhite));  // A is plain again
  EXPECT_EQ(B[g->a].STATE, STATE_ENABLED);
  EXPECT_EQ(B[g->b].STATE, STATE_FOCUS);
  ASSERT_TRUE(move_to(250, 200));
  EXPECT_TRUE(shows(120, 20, kWhite));
  EXPECT_EQ(ACTIVE_CTRL.INDX, -1);
}

TEST_F(ToolkitInXServer, AClickPressesAndReleasesTheButton) {
  ASSERT_TRUE(move_to(60, 35));
  ASSERT_TRUE(shows(20, 20, kBlack));
  ASSERT_TRUE(xdotool({"mousedown", "1"}));
  auto codes = poll_until([](const auto& c) { return !c.empty(); });
  EXPECT_EQ(codes, (std::vector<std::int32_t>{POLL_CMDBUTTON_DOWN}));
  EXPECT_EQ(B[g->a].STATE, STATE_CLICKED);
  EXPECT_TRUE(shows(21, 21, 0x848499));  // the pressed look's flat face inside its black frame
  ASSERT_TRUE(xdotool({"mouseup", "1"}));
  codes = poll_until([](const auto& c) { return !c.empty(); });
  EXPECT_EQ(codes, (std::vector<std::int32_t>{POLL_CMDBUTTON_UP}));
  EXPECT_EQ(ACTIVE_CTRL.INDX, g->a);
  EXPECT_EQ(B[g->a].STATE, STATE_ENABLED);
  EXPECT_TRUE(shows(20, 20, kWhite));
  ACTIVE_CTRL.INDX = -1;  // as the handler of a click does
  ACTIVE_CTRL.CTRL_TYPE = 0;
  CLEAREVENTS();
}

TEST_F(ToolkitInXServer, CheckBoxesToggleOnClicks) {
  // "One" has its square at (25, 85), 10 pixels a side: the cross crosses at (30, 90).
  ASSERT_TRUE(move_to(250, 200));
  ASSERT_TRUE(move_to(80, 90));
  ASSERT_TRUE(click("1"));
  auto codes = poll_until([](const auto& c) { return !c.empty(); });
  EXPECT_EQ(codes, (std::vector<std::int32_t>{POLL_CHECKBOX}));
  EXPECT_EQ(B[g->one].CHECKSTATE, 1);
  EXPECT_TRUE(shows(30, 90, kBlack));
  EXPECT_EQ(B[g->two].CHECKSTATE, 0);
  // Far enough apart in time that the second click is no double click.
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  ASSERT_TRUE(click("1"));
  codes = poll_until([](const auto& c) { return !c.empty(); });
  EXPECT_EQ(codes, (std::vector<std::int32_t>{POLL_CHECKBOX}));
  EXPECT_EQ(B[g->one].CHECKSTATE, 0);
  EXPECT_TRUE(shows(30, 90, kWhite));
}

TEST_F(ToolkitInXServer, KeysAndTheCloseBox) {
  g->x.focus(g->window);
  CLEAREVENTS();
  ASSERT_TRUE(xdotool({"key", "--window", std::to_string(g->window), "Tab"}));
  auto codes = poll_until([](const auto& c) { return !c.empty(); });
  EXPECT_EQ(codes, (std::vector<std::int32_t>{POLL_KEYPRESS}));
  EXPECT_EQ(ACTIVE_CTRL.KEY, platform::input::scan::Tab);
  g->x.send_close(g->window);
  codes = poll_until([](const auto& c) { return !c.empty(); });
  EXPECT_EQ(codes, (std::vector<std::int32_t>{POLL_CLOSE}));
  EXPECT_TRUE(g->x.viewable(g->window));  // the program decides; the window stays
}

}  // namespace
