// The hint box: its lines, its composed image with the drop shadow, the three ways it comes
// down on the virtual clock, and the screen it gives back.
#include <cmath>

#include "VANTIX/VANTIX_LIB/hint/hint_parts.hpp"
#include "platform/input/event.hpp"
#include "popup_fixture.hpp"

namespace popup_test {
namespace {

namespace gfx = platform::gfx;
namespace input = platform::input;

// The shadow's factors, by distance from its outer edge.
constexpr float kEdge[4] = {0.95f, 0.83f, 0.67f, 0.56f};
constexpr float kCorner[4][4] = {{0.61f, 0.71f, 0.85f, 0.95f},
                                 {0.71f, 0.78f, 0.89f, 0.96f},
                                 {0.85f, 0.89f, 0.95f, 0.98f},
                                 {0.95f, 0.96f, 0.98f, 0.99f}};

constexpr std::uint32_t kInk = 0xFF00A000u;  // the font engine's colour when HINT is called

// A background in which neighbouring pixels differ in every channel, alpha not 255.
std::uint32_t background(int x, int y) {
  return 0x80000000u | static_cast<std::uint32_t>((x * 37) & 0xFF) << 16 |
         static_cast<std::uint32_t>((y * 53) & 0xFF) << 8 | static_cast<std::uint32_t>((x * y) & 0xFF);
}

void paint_background() {
  gfx::ScreenInfo info;
  gfx::screen_info(info);
  gfx::screen_lock();
  std::uint32_t* p = gfx::screen_pixels();
  for (int y = 0; y < info.height; ++y)
    for (int x = 0; x < info.width; ++x) p[y * (info.pitch / 4) + x] = background(x, y);
  gfx::screen_unlock();
}

// The factor that shades (x, y) of the composed image of a box (0, 0)-(hw, hh); 0 for none.
float shadow_factor(int x, int y, int hw, int hh) {
  const int i = x - hw, j = y - hh;  // 1 to 4 in the bands right of and below the box
  if (i > 0 && j > 0) return kCorner[i - 1][j - 1];
  if (i > 0) return y >= 9 ? kEdge[4 - i] : y >= 5 ? kCorner[i - 1][8 - y] : 0.0f;
  if (j > 0) return x >= 9 ? kEdge[4 - j] : x >= 5 ? kCorner[8 - x][j - 1] : 0.0f;
  return 0.0f;
}

std::uint32_t shaded(std::uint32_t c, float f) {
  auto ch = [&](int bit) {
    return static_cast<std::uint32_t>(std::nearbyintf(f * static_cast<float>((c >> bit) & 0xFF)))
           << bit;
  };
  return 0xFF000000u | ch(16) | ch(8) | ch(0);
}

class HintTest : public PopupTest {
 protected:
  void SetUp() override {
    idle_limit_ = 30.0;  // an unanswered hint waits five seconds and a half
    PopupTest::SetUp();
    paint_background();
    FONT.FORECOLOR(kInk);
    FONT.BACKCOLOR(COLOR_TRANSPARENT);
    at_rest();
  }

  // The pointer resting at (100, 100), nothing queued.
  static void at_rest() {
    input::sink::mouse_move(100, 100, true);
    MOUSE_NOW = {};
    CLEAREVENTS();
    while (!input::read_key().empty()) {
    }
  }

  // Shows a hint, noting the screen and the time when it lingers; returns how long it was up.
  double show(const std::string& prompt, int x, int y) {
    backend_->on_sleep = [this] {
      if (lingered_at_ < 0) lingered_at_ = backend_->now(), seen_up_ = read_page(0);
    };
    lingered_at_ = -1.0;
    start_ = backend_->now();
    HINT(prompt, x, y);
    backend_->on_sleep = nullptr;
    return backend_->now() - start_;
  }

  // The composed image of `lines` as the rules give it, over the background at (x0, y0).
  static std::uint32_t composed(int x, int y, int x0, int y0, const std::vector<std::string>& lines,
                                int hw, int hh) {
    if (x <= hw && y <= hh) {
      if (x == 0 || y == 0 || x == hw || y == hh) return 0xFF000000u;
      const int k = (y - 5) / kTextHeight, col = x - 8;
      if (y >= 5 && k < static_cast<int>(lines.size()) && col >= 0 &&
          col < text_width(lines[static_cast<std::size_t>(k)])) {
        const std::string& line = lines[static_cast<std::size_t>(k)];
        const auto c = static_cast<unsigned char>(line[static_cast<std::size_t>(col / kCharWidth)]);
        if (coded_ink(c, col % kCharWidth, (y - 5) % kTextHeight)) return kInk;
      }
      return 0xFFFFFFE1u;
    }
    const float f = shadow_factor(x, y, hw, hh);
    const std::uint32_t under = background(x0 + x, y0 + y);
    return f > 0 ? shaded(under, f) : under;
  }

  double start_ = 0.0, lingered_at_ = -1.0;
  Page seen_up_;
};

TEST_F(HintTest, CutsThePromptIntoNonEmptyLinesOfAtMostTwenty) {
  std::string many;
  std::vector<std::string> first20;
  for (int i = 0; i < 25; ++i) {
    many += "L" + std::to_string(i) + "\n";
    if (i < 20) first20.push_back("L" + std::to_string(i));
  }
  struct Case {
    std::string prompt;
    std::vector<std::string> lines;
    std::int32_t widest;
  };
  const Case cases[] = {
      {"ab\ncd", {"ab", "cd"}, 12},
      {"ab\r\ncd", {"ab", "cd"}, 12},
      {"ab\n\n\ncd", {"ab", "cd"}, 12},
      {"\n\nab\ncd\n\n", {"ab", "cd"}, 12},
      {"a\rb", {"ab"}, 12},
      {"x\nlonger\ny", {"x", "longer", "y"}, 36},
      {"", {}, 0},
      {"\r\n\n", {}, 0},
      {many, first20, 18},
  };
  FONT.FONTINDEX(MYFONT.TXTBOX_INDX);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prompt);
    const vantix::hint::HintLines cut = vantix::hint::cut_lines(c.prompt);
    EXPECT_EQ(cut.lines, c.lines);
    EXPECT_EQ(cut.widest, c.widest);
  }
}

TEST_F(HintTest, ShadesInSinglePrecisionWithTiesToEven) {
  // 0.95 x 10 is the tie 9.5 only in single precision (10); 0.95 x 230 the tie 218.5 (218).
  EXPECT_EQ(vantix::hint::shade_pixel(0x800AE6F0u, 0.95f), 0xFF0ADAE4u);
  EXPECT_EQ(vantix::hint::shade_pixel(0x800AE6F0u, 0.56f), 0xFF068186u);
  EXPECT_EQ(vantix::hint::shade_pixel(0x00FFFFFFu, 0.61f), 0xFF9C9C9Cu);
}

TEST_F(HintTest, ShowsBoxTextAndShadowOverTheScreenAndGivesTheScreenBack) {
  const Page before = read_page(0);
  struct Case {
    std::string prompt;
    std::vector<std::string> lines;
    int x, y;
  };
  // The second hint replaces the image the first one left.
  const Case cases[] = {{"ab\r\ncde", {"ab", "cde"}, 40, 30}, {"", {}, 7, 11}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prompt);
    backend_->append(Script().wait(0.2).key(30));
    show(c.prompt, c.x, c.y);
    const int hw = (c.lines.empty() ? 0 : 18) + 16;
    const int hh = kTextHeight * static_cast<int>(c.lines.size()) + 10;
    ASSERT_NE(IMAGE_TEMP, nullptr);
    ASSERT_EQ(IMAGE_TEMP->WIDTH, static_cast<std::uint32_t>(hw + 5));
    ASSERT_EQ(IMAGE_TEMP->HEIGHT, static_cast<std::uint32_t>(hh + 5));
    EXPECT_EQ(IMAGE_RESTORE, nullptr);
    ASSERT_FALSE(seen_up_.empty());

    const std::size_t stride = seen_up_.size() / kHeight;
    int wrong = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const int ix = x - c.x, iy = y - c.y;
        const bool in_box = ix >= 0 && iy >= 0 && ix <= hw + 4 && iy <= hh + 4;
        const std::uint32_t want = in_box ? composed(ix, iy, c.x, c.y, c.lines, hw, hh) : background(x, y);
        const std::uint32_t on_screen = seen_up_[static_cast<std::size_t>(y) * stride + x];
        if (in_box && gfx::image_row(IMAGE_TEMP, iy)[ix] != want && wrong++ == 0) {
          ADD_FAILURE() << "image pixel (" << ix << ", " << iy << ") is " << std::hex
                        << gfx::image_row(IMAGE_TEMP, iy)[ix] << ", not " << want;
        }
        if (on_screen != want && wrong++ == 0) {
          ADD_FAILURE() << "screen pixel (" << x << ", " << y << ") is " << std::hex << on_screen
                        << ", not " << want;
        }
      }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(first_difference(read_page(0), before), "");
    EXPECT_EQ(FONT.FORECOLOR(), kInk);
    at_rest();
  }
}

TEST_F(HintTest, ComesDownOnAMoveOfMoreThanTwentyPixelsOnAKeyOrAfterFiveSeconds) {
  struct Case {
    const char* name;
    Script input;
    bool key_waiting_before;
    double lingers_at;  // when the wait ends; the box comes down half a second later
  };
  const Case cases[] = {
      {"nothing", Script(), false, 5.0},
      {"a key", Script().wait(1.0).key(30), false, 1.0},
      {"21 pixels right", Script().wait(1.0).move(121, 100), false, 1.0},
      {"21 pixels up", Script().wait(1.0).move(100, 79), false, 1.0},
      {"20 pixels on both axes", Script().wait(1.0).move(120, 80), false, 5.0},
      {"a press where it is", Script().wait(1.0).press(1).release(1), false, 5.0},
      {"a key from before", Script(), true, 5.0},
  };
  const Page before = read_page(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.key_waiting_before) {
      input::sink::key_down(30, "a");
      input::sink::key_up(30);
    }
    backend_->append(c.input);
    const double up = show("tip", 150, 100);
    EXPECT_NEAR(lingered_at_ - start_, c.lingers_at, 0.01);
    EXPECT_NEAR(up - (lingered_at_ - start_), 0.5, 0.001);
    EXPECT_EQ(first_difference(read_page(0), before), "");
    // Keys are taken; the events stay queued for the program's next POLLEVENT.
    EXPECT_EQ(input::pending_keys(), 0);
    const int queued = input::pending_events();
    bool key_event = false;
    EVENT ev{};
    while (input::poll_event(ev)) key_event = key_event || ev.TYPE == 1;
    EXPECT_EQ(key_event, c.key_waiting_before || std::string(c.name) == "a key");
    EXPECT_EQ(queued > 0, c.input.steps().size() > 0 || c.key_waiting_before);
    at_rest();
  }
}

TEST_F(HintTest, ABoxOffTheScreenIsACaptureFailureAndShowsNothing) {
  const Page before = read_page(0);
  const double up = show("tip", kWidth - 20, 100);
  ASSERT_EQ(failures_.size(), 1u);
  EXPECT_EQ(failures_[0].kind, platform::FailureKind::ImageCapture);
  failures_.clear();
  EXPECT_LT(up, 0.01);
  EXPECT_EQ(IMAGE_TEMP, nullptr);
  EXPECT_EQ(IMAGE_RESTORE, nullptr);
  EXPECT_EQ(first_difference(read_page(0), before), "");
}

}  // namespace
}  // namespace popup_test
