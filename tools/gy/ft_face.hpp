// A TrueType face opened through FreeType, rendering one character at a time into coverage
// bytes (0 nothing, 255 full ink), monochrome or grey.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace gytools {

// A rendered character: `left` and `top` place its bitmap relative to the pen on the baseline
// (top counts rows above the baseline); `advance` is the pen step in whole pixels.
struct Coverage {
  int left = 0;
  int top = 0;
  int width = 0;
  int rows = 0;
  int advance = 0;
  std::vector<std::uint8_t> value;  // width x rows, row by row

  std::uint8_t at(int x, int y) const { return value[static_cast<std::size_t>(y) * width + x]; }
};

// Removes rows and columns without any coverage from the edges; an empty bitmap becomes 0 x 0.
Coverage crop_blank_edges(const Coverage& c);

class FtFace {
 public:
  // Throws std::runtime_error with a readable message when the file is not a usable font.
  explicit FtFace(const std::string& path);
  ~FtFace();
  FtFace(const FtFace&) = delete;
  FtFace& operator=(const FtFace&) = delete;

  void set_pixel_size(int x_ppem, int y_ppem);
  bool has_char(std::uint32_t code) const;
  Coverage render(std::uint32_t code, bool mono) const;

  // Line metrics at the current size, whole pixels: ascender above the baseline, descender
  // below it (both positive).
  int ascender() const;
  int descender() const;
  bool is_bold() const;
  bool is_fixed_width() const;
  bool is_sans() const;  // by the face's PANOSE serif style
  std::string copyright() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace gytools
