// The draw dispatcher: choice of renderer, the depth-matched colour cache, the targets it
// accepts and refuses, and the screen lock.
#include "engine_fixture.hpp"
#include "platform/backend_headless/headless.hpp"
#include "platform/gfx/screen.hpp"
#include "test_image.hpp"

namespace glyven_test {
namespace {

// Neither ink black nor box white, so untouched pixels stand out.
constexpr std::uint32_t kGrey = 0xFF202020u;

class DispatchTest : public EngineTest {
 protected:
  void SetUp() override { use_font(fixture_font()); }
  // The screen is shared by the whole process, so it is closed after each test to keep it from
  // reaching the next one.
  void TearDown() override { platform::gfx::screen_close(); }
};

// Draws the same text once through DRAWSTRING and once by calling the expected renderer directly,
// then requires identical pixels.
TEST_F(DispatchTest, RendererIsChosenByScalesAndMode) {
  using Plain = void (GLYVEN::INTERFACE::*)(std::int16_t, std::int16_t);
  using Scaled = void (GLYVEN::INTERFACE::*)(std::int16_t, std::int16_t, double, double);
  // Each row sets one of the two pointers, as the scaled renderers take two more arguments. One
  // scale other than 1 is enough to need a scaled renderer, and mode 255 turns the text just as 1
  // does.
  const struct {
    float sx, sy;
    std::uint8_t mode;
    Plain plain;
    Scaled scaled;
  } cases[] = {
      {1.0f, 1.0f, 0, &GLYVEN::INTERFACE::BACKEND_DRAW24MODE0, nullptr},
      {1.0f, 1.0f, 1, &GLYVEN::INTERFACE::BACKEND_DRAW24MODE2, nullptr},
      {1.0f, 2.0f, 0, nullptr, &GLYVEN::INTERFACE::BACKEND_DRAW24MODE1},
      {2.0f, 2.0f, 255, nullptr, &GLYVEN::INTERFACE::BACKEND_DRAW24MODE3},
  };
  for (const auto& c : cases) {
    TestImage drawn(16, 16, 4, kGrey), direct(16, 16, 4, kGrey);
    e->DRAWSTRING(drawn.target(), "ABAB", 2, 12, c.sx, c.sy, c.mode);
    // The direct call runs on the state the DRAWSTRING above left in the engine, so it has to come
    // second. Only the pixel pointer is moved to the other image, 32 bytes in to pass its header.
    e->IMAGEBUFFER.TARGETPTR = static_cast<std::uint8_t*>(direct.target()) + 32;
    if (c.plain)
      (e.get()->*c.plain)(2, 12);
    else
      (e.get()->*c.scaled)(2, 12, c.sx, c.sy);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) ASSERT_EQ(drawn.at(x, y), direct.at(x, y)) << x << "," << y;
  }
}

TEST_F(DispatchTest, ColoursAreMatchedOnlyWhenDepthOrColourChanges) {
  TestImage rgb32(8, 6, 4, kGrey), rgb16(8, 6, 2, 0);
  e->BACKCOLOR(kTransparent);
  e->FORECOLOR(0xFF0000FFu);
  e->DRAWSTRING(rgb32.target(), "B", 1, 1, 1.0f, 1.0f, 0);
  EXPECT_EQ(e->COLORCHANGE, 0);
  EXPECT_EQ(e->FORECOMPAT.DEPTH, 32);
  // B's ink reaches one column left of the x it is drawn at, hence the probe at column 0.
  EXPECT_EQ(rgb32.at(0, 1), 0xFF0000FFu);
  // A second draw at the same depth reuses the matched colour as it stands.
  e->FORECOMPAT.PALETTE = 0xFF00FF00u;
  // The green planted in PALETTE shows only if the cache is reused; a new match would bring back
  // blue.
  e->DRAWSTRING(rgb32.target(), "B", 1, 1, 1.0f, 1.0f, 0);
  EXPECT_EQ(rgb32.at(0, 1), 0xFF00FF00u);
  // Alternating depths rebuilds at every draw.
  e->DRAWSTRING(rgb16.target(), "B", 1, 1, 1.0f, 1.0f, 0);
  EXPECT_EQ(e->FORECOMPAT.DEPTH, 16);
  // Full blue fills the low five bits of a 16-bit pixel.
  EXPECT_EQ(rgb16.at(0, 1), 0x001Fu);
  e->DRAWSTRING(rgb32.target(), "B", 1, 1, 1.0f, 1.0f, 0);
  // Blue again: the change of depth rebuilt the colour from the one set by FORECOLOR and discarded
  // the planted green.
  EXPECT_EQ(rgb32.at(0, 1), 0xFF0000FFu);
  EXPECT_EQ(e->FORECOMPAT.DEPTH, 32);
}

TEST_F(DispatchTest, ColourSetBeforeADrawThatDrawsNothingStillReachesTheNextTarget) {
  TestImage odd(4, 4, 4, 0), rgb32(8, 6, 4, kGrey);
  odd.image()->BPP = 5;  // depth 40: no renderer
  e->BACKCOLOR(kTransparent);
  // This draw leaves the cache matched at 32 bits. If the draw on the odd target then used up the
  // pending colour change, the last draw would see the same depth, find nothing to update and keep
  // the old colour.
  e->DRAWSTRING(rgb32.target(), "B", 1, 1, 1.0f, 1.0f, 0);
  e->FORECOLOR(0xFFFF0000u);
  e->DRAWSTRING(odd.target(), "B", 1, 1, 1.0f, 1.0f, 0);
  EXPECT_TRUE(odd.untouched_outside());
  EXPECT_EQ(e->LASTERROR(), 0);
  e->DRAWSTRING(rgb32.target(), "B", 1, 1, 1.0f, 1.0f, 0);
  EXPECT_EQ(rgb32.at(0, 1), 0xFFFF0000u);
}

TEST_F(DispatchTest, OlderHeaderImages) {
  for (int b : {1, 2, 4}) {
    TestImage img(8, 6, b, 0x11, TestImage::Header::Old);
    e->DRAWSTRING(img.target(), "AB", 1, 1, 1.0f, 1.0f, 0);
    // Black is 0 at 8 and 16 bits, while a 32-bit pixel also carries full alpha.
    EXPECT_EQ(img.at(2, 2), b == 4 ? kBlack : 0u) << b;  // black ink at every depth
    EXPECT_NE(img.at(1, 1), 0x11u) << "box drawn, b " << b;
    EXPECT_TRUE(img.untouched_outside());
    EXPECT_EQ(e->LASTERROR(), 0);
  }
}

TEST_F(DispatchTest, TargetsThatCannotHoldTheirPixelsAreRefused) {
  auto old_header = [](std::uint32_t b) {
    TestImage img(8, 6, 4, 0x11, TestImage::Header::Old);
    // The older header is one 32-bit word: bytes per pixel in bits 0 to 2, width from bit 3 and
    // height from bit 16. For b = 3 the word is 0x60043.
    std::uint32_t word = b | (8u << 3) | (6u << 16);
    std::memcpy(img.target(), &word, 4);
    return img;
  };
  // A pitch of 0 keeps the one the image was built with.
  auto image_with = [](int bpp_field, std::uint32_t pitch) {
    TestImage img(8, 6, 4, 0x11);
    img.image()->BPP = bpp_field;
    if (pitch != 0) img.image()->PITCH = pitch;
    return img;
  };
  std::vector<TestImage> refused;
  for (std::uint32_t b : {0u, 3u, 5u, 7u}) refused.push_back(old_header(b));
  refused.push_back(image_with(0, 0));
  refused.push_back(image_with(3, 0));
  refused.push_back(image_with(4, 28));  // 7 pixels a row for an 8-pixel image
  for (TestImage& img : refused) {
    // Clearing the error each time ties every 106 to its own draw and not to the one before.
    e->CLEARERROR();
    e->DRAWSTRING(img.target(), "AB", 1, 1, 1.0f, 1.0f, 0);
    EXPECT_EQ(e->LASTERROR(), 106);
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 8; ++x) ASSERT_EQ(img.at(x, y), 0x11u);
    EXPECT_TRUE(img.untouched_outside());
  }
  // A depth no family draws is no error; the low byte of BPP counts.
  TestImage wide = image_with(0x104, 0);
  e->CLEARERROR();
  e->DRAWSTRING(wide.target(), "AB", 1, 1, 1.0f, 1.0f, 0);
  EXPECT_EQ(e->LASTERROR(), 0);
  EXPECT_EQ(wide.at(2, 2), kBlack);
}

TEST_F(DispatchTest, ScreenTarget) {
  // No screen: nothing happens, nothing is recorded.
  e->DRAWSTRING(nullptr, "AB", 1, 1, 1.0f, 1.0f, 0);
  EXPECT_EQ(e->LASTERROR(), 0);

  // The headless backend has to be installed before the screen is opened.
  platform::headless::install();
  ASSERT_TRUE(platform::gfx::screen_open(16, 8, 32, 1));
  // Presents are compared with this count, so any made while opening do not matter.
  const std::uint64_t presents = platform::gfx::present_count();
  e->DRAWSTRING(nullptr, "AB", 1, 1, 1.0f, 1.0f, 0);
  platform::gfx::ScreenInfo info;
  ASSERT_TRUE(platform::gfx::screen_info(info));
  const std::uint32_t* px = platform::gfx::screen_pixels();
  // The pitch is in bytes and px steps by 4-byte pixels, hence the division.
  EXPECT_EQ(px[2 * (info.pitch / 4) + 2], kBlack);
  EXPECT_EQ(px[1 * (info.pitch / 4) + 1], kWhite);
  EXPECT_EQ(platform::gfx::present_count(), presents + 1) << "AUTOREDRAW locks and presents";
  EXPECT_EQ(platform::gfx::screen_lock_depth(), 0);

  // Inside the caller's lock the outer unlock presents; without AUTOREDRAW nothing locks.
  platform::gfx::screen_lock();
  e->DRAWSTRING(nullptr, "AB", 1, 1, 1.0f, 1.0f, 0);
  // The draw's own unlock is not the outermost one here, so nothing is presented yet.
  EXPECT_EQ(platform::gfx::present_count(), presents + 1);
  platform::gfx::screen_unlock();
  EXPECT_EQ(platform::gfx::present_count(), presents + 2);
  e->AUTOREDRAW(0);
  e->DRAWSTRING(nullptr, "AB", 1, 1, 1.0f, 1.0f, 0);
  EXPECT_EQ(platform::gfx::present_count(), presents + 2);
  // Images never lock.
  e->AUTOREDRAW(-1);
  // AUTOREDRAW is on again at this point; with it off, an unchanged count would prove nothing
  // about images.
  TestImage img(8, 6, 4, kGrey);
  e->DRAWSTRING(img.target(), "AB", 1, 1, 1.0f, 1.0f, 0);
  EXPECT_EQ(platform::gfx::present_count(), presents + 2);
}

TEST_F(DispatchTest, EmptyAndZeroWidthTextsDrawNothing) {
  TestImage img(8, 6, 4, kGrey);
  // The byte and the UTF-16 overloads are both tried.
  e->DRAWSTRING(img.target(), "", 1, 1, 1.0f, 1.0f, 0);
  e->DRAWSTRING(img.target(), u"", 1, 1, 1.0f, 1.0f, 0);
  // "zz" has no glyphs of its own: glyph 0 measures 0, so not even the box appears.
  e->DRAWSTRING(img.target(), "zz", 1, 1, 1.0f, 1.0f, 0);
  EXPECT_EQ(img.grid({{kGrey, '.'}}), std::vector<std::string>(6, "........"));
}

TEST_F(EngineTest, CodeZeroIsDrawnAsGlyphZero) {
  // Glyph 0 with ink: the measurement stops at code 0, the drawing does not.
  use_font(GyBuilder()
               .height(2)
               .glyph(0, 2, 0, 0, 1, 1, {0})
               .glyph('A', 2, 0, 0, 1, 2, {0, 0})
               .glyph('B', 2, 0, 1, 1, 1, {0})
               .build());
  e->BACKCOLOR(kTransparent);
  // 70000 has no glyph in this font, so the single pixel of glyph 0 appears in its place at column
  // 2, row 0. B follows at column 4 and, with top 1, marks row 1. The closing 0 ends the text and
  // leaves no ink at column 6.
  const std::uint32_t codes[] = {'A', 70000, 'B', 0};
  TestImage img(8, 3, 4, kGrey);
  e->DRAWSTRING(img.target(), codes, 0, 0, 1.0f, 1.0f, 0);
  EXPECT_EQ(img.grid({{kGrey, '.'}, {kBlack, '#'}}),
            (std::vector<std::string>{"#.#.....", "#...#...", "........"}));
}

}  // namespace
}  // namespace glyven_test
