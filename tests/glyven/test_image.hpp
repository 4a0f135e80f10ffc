// Draw targets for the tests: an IMAGE (or an image with the older 4-byte header) with guard
// bytes before and after it and padding columns at the end of every row, so that any write
// outside the pixels is seen.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/gfx/image.hpp"

namespace glyven_test {

class TestImage {
 public:
  enum class Header { Image, Old };

  TestImage(int width, int height, int bpp, std::uint32_t fill, Header kind = Header::Image)
      : w_(width), h_(height), bpp_(bpp) {
    header_ = kind == Header::Image ? 32 : 4;
    pitch_ = kind == Header::Image ? ((width + 3) * bpp + 15) / 16 * 16 : width * bpp;
    bytes_.assign(kGuard + header_ + static_cast<std::size_t>(pitch_) * height + kGuard, kGuardByte);
    if (kind == Header::Image) {
      platform::gfx::IMAGE h{};
      h.TYPE = 7;
      h.BPP = bpp;
      h.WIDTH = static_cast<std::uint32_t>(width);
      h.HEIGHT = static_cast<std::uint32_t>(height);
      h.PITCH = static_cast<std::uint32_t>(pitch_);
      std::memcpy(target(), &h, sizeof h);
    } else {
      const std::uint32_t word = static_cast<std::uint32_t>(bpp) |
                                 (static_cast<std::uint32_t>(width) << 3) |
                                 (static_cast<std::uint32_t>(height) << 16);
      std::memcpy(target(), &word, 4);
    }
    this->fill(fill);
  }

  void* target() { return bytes_.data() + kGuard; }
  platform::gfx::IMAGE* image() { return static_cast<platform::gfx::IMAGE*>(target()); }
  int width() const { return w_; }
  int height() const { return h_; }

  void fill(std::uint32_t v) {
    for (int y = 0; y < h_; ++y)
      for (int x = 0; x < w_; ++x) set(x, y, v);
  }

  std::uint32_t at(int x, int y) const {
    std::uint32_t v = 0;
    std::memcpy(&v, pixel(x, y), bpp_);
    return v;
  }
  void set(int x, int y, std::uint32_t v) { std::memcpy(const_cast<std::uint8_t*>(pixel(x, y)), &v, bpp_); }

  // True when the guard bytes and the padding at the end of each row are as made.
  bool untouched_outside() const {
    for (std::size_t i = 0; i < kGuard; ++i)
      if (bytes_[i] != kGuardByte || bytes_[bytes_.size() - 1 - i] != kGuardByte) return false;
    for (int y = 0; y < h_; ++y)
      for (int b = w_ * bpp_; b < pitch_; ++b)
        if (bytes_[kGuard + header_ + static_cast<std::size_t>(y) * pitch_ + b] != kGuardByte)
          return false;
    return true;
  }

  // One character per pixel through `legend`; '?' for any other value.
  std::vector<std::string> grid(const std::map<std::uint32_t, char>& legend) const {
    std::vector<std::string> rows;
    for (int y = 0; y < h_; ++y) {
      std::string row;
      for (int x = 0; x < w_; ++x) {
        const auto it = legend.find(at(x, y));
        row += it != legend.end() ? it->second : '?';
      }
      rows.push_back(row);
    }
    return rows;
  }

 private:
  static constexpr std::size_t kGuard = 64;
  static constexpr std::uint8_t kGuardByte = 0xA5;

  const std::uint8_t* pixel(int x, int y) const {
    return bytes_.data() + kGuard + header_ + static_cast<std::size_t>(y) * pitch_ +
           static_cast<std::size_t>(x) * bpp_;
  }

  int w_, h_, bpp_;
  int header_ = 0;
  int pitch_ = 0;
  std::vector<std::uint8_t> bytes_;
};

// Compares an image with a grid of expected characters and names the first differing pixel.
inline void expect_grid(const TestImage& img, const std::map<std::uint32_t, char>& legend,
                        const std::vector<std::string>& expected) {
  const std::vector<std::string> actual = img.grid(legend);
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t y = 0; y < actual.size(); ++y) {
    for (std::size_t x = 0; x < actual[y].size(); ++x) {
      if (x >= expected[y].size() || actual[y][x] != expected[y][x]) {
        std::string all;
        for (const auto& r : actual) all += "  " + r + "\n";
        FAIL() << "first difference at (" << x << ", " << y << "): got 0x" << std::hex
               << img.at(static_cast<int>(x), static_cast<int>(y)) << "\nactual:\n" << all;
      }
    }
  }
  EXPECT_TRUE(img.untouched_outside());
}

}  // namespace glyven_test
