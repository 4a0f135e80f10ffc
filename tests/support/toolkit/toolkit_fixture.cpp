#include "toolkit_fixture.hpp"

#include <cstdlib>
#include <filesystem>

#include "VANTIX/VANTIX_LIB/records/owned_images.hpp"
#include "VANTIX/VANTIX_LIB/records/pump_state.hpp"
#include "VANTIX/VANTIX_LIB/startup/start_up.hpp"
#include "platform/gfx/screen.hpp"
#include "platform/input/event.hpp"
#include "platform/input/sink.hpp"
#include "platform/input/timing.hpp"
#include "vantix_test_paths.hpp"

namespace vantix_test {

namespace {

// The images that menu titles and list boxes keep go with the process in a program; a test
// starting afresh lets them go itself.
void release_record_images() { vantix::release_images(true); }

// The font engine as a program finds it: only the built-in font loaded, and selected, in the
// default colours. The start-up block loads the families' slots again.
void reset_font_engine() {
  for (std::uint8_t slot = 1; slot <= 8; ++slot) FONT.UNLOADFONT(slot);
  FONT.FONTINDEX(0);
  FONT.FORECOLOR(0xFF000000u);
  FONT.BACKCOLOR(0xFFFFFFFFu);
  FONT.USEVIEWPORT(0);
  FONT.AUTOREDRAW(-1);
  FONT.CLEARERROR();
}

// The tests' folders: the build's scratch folder, or the one VANTIX_TEST_SCRATCH names, so that
// a run of the whole program never shares a test's folder with that test run on its own.
std::filesystem::path scratch_root() {
  const char* named = std::getenv("VANTIX_TEST_SCRATCH");
  return named != nullptr && *named != '\0' ? std::filesystem::path(named)
                                             : std::filesystem::path(kScratchDir);
}

}  // namespace

void reset_toolkit_state() {
  release_record_images();
  reset_font_engine();
  MAX_CTRL = 256;
  MAX_POPUP = 10;
  NUM_CTRL_TOTAL = 0;
  NUM_POPUP_TOTAL = 0;
  NUM_POPUP_CTRL = 0;
  NUM_POPUP_TEMP_CTRL = 0;
  DEFAULT_TXTFILEBOX = 0;
  MYFONT = _MYFONT();
  MENU_BAR_HEIGHT = 19;
  MENUFONT_SIZE = 14;
  MENUROWHEIGHT = 0;
  DXSMIN = 1;
  DYSMIN = 1;
  SLEEPTIME = 2;
  SCROLL_WIDTH = 10;
  SLIDERHEIGHT = 17;
  SLIDERWIDTH = 9;
  POPUP_FADE = 0;
  MOUSE_NOW = {};
  MOUSE_PREV = {};
  TEXTBOX::CURSOR_PROPERTY = {};
  TEXTBOX::TEXT_PROPERTY = TEXTBOX::_TEXT_PROPERTIES();
  vantix::pump::POPUP_SELECT = 0;
  vantix::pump::SCROLL_SELECT = 0;
  vantix::pump::SCROLL_POS_INIT = 0.0f;
  vantix::pump::X_LAST = 0;
  vantix::pump::Y_LAST = 0;
  hook_calls() = {};
}

void ToolkitTest::SetUp() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  dir_ = scratch_root() / (std::string(info->test_suite_name()) + "." + info->name());
  std::filesystem::remove_all(dir_);
  std::filesystem::create_directories(dir_);
  platform::set_failure_handler([this](const platform::Failure& f) { failures_.push_back(f); });
  write_block_font(dir_ / "micross12.gy", kSmallFont);
  write_block_font(dir_ / "Tahoma12.gy", kMenuFont);
  write_block_font(dir_ / "Tahoma14B.gy", kTitleFont);
  reset_toolkit_state();
  start({640, 480});
  open_window(320, 240);
}

void ToolkitTest::TearDown() {
  release_record_images();
  platform::gfx::screen_close();
  platform::reset_failure_handler();
}

void ToolkitTest::start(platform::Size desktop) {
  platform::headless::Options options;
  options.desktop = desktop;
  options.idle_limit = 120.0;
  headless_ = &platform::headless::install({}, options);
  platform::input::sink::reset();
  FONT_PATH = dir_.string() + "/";
  vantix::start_up();
}

void ToolkitTest::open_window(int width, int height, int panels, int pwidth) {
  SCREEN_WIDTH = width;
  SCREEN_HEIGHT = height;
  SETVIDEO("test", panels, pwidth);
  CLEAREVENTS();
}

std::uint32_t ToolkitTest::pixel(int x, int y) {
  platform::gfx::ScreenInfo info;
  platform::gfx::screen_info(info);
  return platform::gfx::screen_pixels()[y * (info.pitch / 4) + x];
}

std::int32_t ToolkitTest::move(int x, int y) {
  platform::input::sink::mouse_move(x, y, true);
  return POLLEVENT();
}

std::int32_t ToolkitTest::press(int button) {
  platform::input::sink::button(button, true);
  return POLLEVENT();
}

std::int32_t ToolkitTest::release(int button) {
  platform::input::sink::button(button, false);
  return POLLEVENT();
}

std::vector<std::int32_t> ToolkitTest::run(const platform::headless::Script& script) {
  headless_->append(script);
  std::vector<std::int32_t> codes;
  while (!headless_->script_spent() || platform::input::pending_events() > 0) {
    if (platform::input::pending_events() > 0) {
      codes.push_back(POLLEVENT());
    } else {
      platform::input::sleep_ms(SLEEPTIME);
    }
  }
  return codes;
}

std::int32_t ToolkitTest::add(CONTROL c) {
  const std::int32_t i = NUM_CTRL_TOTAL++;
  c.INDEX = B[i].INDEX;
  B[i] = c;
  return i;
}

CONTROL ToolkitTest::button(int x1, int y1, int x2, int y2, const std::string& caption) {
  CONTROL c;
  c.CTRL_TYPE = CTRL_CMDBUTTON;
  c.X1 = x1;
  c.X2 = x2;
  c.Y1 = y1;
  c.Y2 = y2;
  c.LABEL = caption;
  c.COLOR = 0xFFDCDCFFu;
  return c;
}

}  // namespace vantix_test
