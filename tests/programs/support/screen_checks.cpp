/*
 * Paints the pixels expected in one rectangle of the screen and compares them with a run's
 * snapshot. The painting methods work over the starting colour in call order, later ones covering
 * earlier ones, and return the object so that calls chain. They all go through put, and shows
 * compares the result.
 */
#include "screen_checks.hpp"

#include <cstdio>

#include "platform/gfx/font8_data.hpp"

namespace programs_test {
namespace {

std::string hex(std::uint32_t rgb) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%06X", rgb);
  return buf;
}

}  // namespace

// Both corners belong to the area, hence the + 1: (0, 0) to (599, 40) holds 600 x 41 pixels.
Expected::Expected(int x1, int y1, int x2, int y2, std::uint32_t fill)
    : x1_(x1),
      y1_(y1),
      x2_(x2),
      y2_(y2),
      rgb_(static_cast<std::size_t>(x2 - x1 + 1) * static_cast<std::size_t>(y2 - y1 + 1), fill) {}

// Pixels outside the area are dropped, so a caller may paint shapes or text that stick out of it.
void Expected::put(int x, int y, std::uint32_t rgb) {
  if (x < x1_ || x > x2_ || y < y1_ || y > y2_) return;
  rgb_[static_cast<std::size_t>(y - y1_) * static_cast<std::size_t>(x2_ - x1_ + 1) +
       static_cast<std::size_t>(x - x1_)] = rgb;
}

// Unlike put, this does not check its range; shows asks only for points inside the area.
std::uint32_t Expected::at(int x, int y) const {
  return rgb_[static_cast<std::size_t>(y - y1_) * static_cast<std::size_t>(x2_ - x1_ + 1) +
              static_cast<std::size_t>(x - x1_)];
}

Expected& Expected::fill(int x1, int y1, int x2, int y2, std::uint32_t rgb) {
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) put(x, y, rgb);
  return *this;
}

Expected& Expected::text8(int x, int y, const std::string& text, std::uint32_t rgb) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    // One byte per row, its top bit the leftmost pixel. Clear bits paint nothing, so the
    // background stays between the strokes.
    const std::uint8_t* glyph = platform::gfx::kFont8x14[static_cast<unsigned char>(text[i])];
    const int cell = x + 8 * static_cast<int>(i);
    for (int row = 0; row < 14; ++row)
      for (int col = 0; col < 8; ++col)
        if (glyph[row] & (0x80u >> col)) put(cell + col, y + row, rgb);
  }
  return *this;
}

Expected& Expected::blocks(int x, int y, const std::string& text, const BlockFont& font,
                           std::uint32_t rgb) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == ' ') continue;
    // With pitch 6 and ink 5, text at x 118 has its second block in columns 124 to 128, and column
    // 129 stays background.
    const int left = x + font.pitch * static_cast<int>(i);
    fill(left, y, left + font.ink - 1, y + font.height - 1, rgb);
  }
  return *this;
}

Expected& Expected::turned_blocks(int x, int y, const std::string& text, const BlockFont& font,
                                  std::uint32_t rgb) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == ' ') continue;
    // The text runs upward from y: with pitch 10, ink 8 and height 20 at (200, 250), the second
    // character fills rows 233 to 240 and columns 200 to 219.
    const int pen = y - font.pitch * static_cast<int>(i);
    fill(x, pen - font.ink + 1, x + font.height - 1, pen, rgb);
  }
  return *this;
}

::testing::AssertionResult shows(const ProgramRun& run, const Expected& expected) {
  const Snapshot& s = run.shot;
  const std::string kept = " (snapshot: " + (run.dir / "shot.bmp").string() + ")";
  if (s.empty()) return ::testing::AssertionFailure() << "no snapshot" << kept;
  // Checked before the loop because Snapshot::at does not check its coordinates.
  if (expected.x1() < 0 || expected.y1() < 0 || expected.x2() >= s.width ||
      expected.y2() >= s.height)
    return ::testing::AssertionFailure()
           << "the area leaves the " << s.width << " x " << s.height << " snapshot" << kept;
  for (int y = expected.y1(); y <= expected.y2(); ++y)
    for (int x = expected.x1(); x <= expected.x2(); ++x)
      if (s.at(x, y) != expected.at(x, y))
        return ::testing::AssertionFailure()
               << "pixel (" << x << ", " << y << ") is " << hex(s.at(x, y)) << ", expected "
               << hex(expected.at(x, y)) << kept;
  return ::testing::AssertionSuccess();
}

}  // namespace programs_test
