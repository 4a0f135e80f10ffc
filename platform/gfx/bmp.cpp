// Writing a page of the screen as an uncompressed 24-bit BMP file.
#include "platform/gfx/bmp.hpp"

#include <cstdio>
#include <string>
#include <vector>

#include "platform/base/files.hpp"
#include "platform/failure.hpp"
#include "platform/gfx/screen_state.hpp"

namespace platform::gfx {
namespace {

// Builds the whole BMP in memory, header first, and writes it in one go. save_page_bmp does the
// work and reports trouble just by returning false; save_bmp checks the name and the screen first
// and turns each refusal into a runtime failure. Since fail can return, each call to it is
// followed by its own return.
constexpr int kHeaderBytes = 54;
constexpr int kPixelsPerMetre = 2834;

// Stores the low byte first whatever the machine's own byte order, as BMP requires: 0x1234 becomes
// 34 12. The buffer must already reach past at + 1.
void put16(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
  out[at] = v & 0xFF;
  out[at + 1] = (v >> 8) & 0xFF;
}
void put32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
  put16(out, at, v & 0xFFFF);
  put16(out, at + 2, v >> 16);
}

bool ends_in_bmp(std::string_view path) {
  // Without this check the subtraction below would wrap round for a short name.
  if (path.size() < 4) return false;
  const std::string_view tail = path.substr(path.size() - 4);
  const char* want = ".bmp";
  for (int i = 0; i < 4; ++i) {
    char c = tail[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != want[i]) return false;
  }
  return true;
}

}  // namespace

bool save_page_bmp(std::string_view path, int page) {
  ScreenState& s = screen_state();
  if (!s.open || page < 0 || page >= s.page_count) return false;
  // BMP rows are padded to a multiple of 4 bytes: a width of 5 needs 15, and (15 + 3) / 4 * 4
  // gives 16.
  const std::uint32_t row_bytes = (static_cast<std::uint32_t>(s.width) * 3 + 3) / 4 * 4;
  const std::uint32_t image_bytes = row_bytes * static_cast<std::uint32_t>(s.height);
  // The zero fill supplies the row padding and the header fields not set below, among them the
  // compression field, where 0 means uncompressed.
  std::vector<std::uint8_t> out(kHeaderBytes + static_cast<std::size_t>(image_bytes), 0);
  out[0] = 'B';
  out[1] = 'M';
  put32(out, 2, kHeaderBytes + image_bytes);
  put32(out, 10, kHeaderBytes);
  put32(out, 14, 40);
  put32(out, 18, static_cast<std::uint32_t>(s.width));
  put32(out, 22, static_cast<std::uint32_t>(s.height));  // positive: rows bottom-up
  put16(out, 26, 1);
  put16(out, 28, 24);
  put32(out, 34, image_bytes);
  put32(out, 38, kPixelsPerMetre);
  put32(out, 42, kPixelsPerMetre);
  const std::uint32_t* pixels = s.page_pixels(page);
  for (int y = 0; y < s.height; ++y) {
    // The file's first row is the screen's last. Source rows are stride() pixels apart, which need
    // not equal the width.
    const std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(s.height - 1 - y) * s.stride();
    std::uint8_t* dst = out.data() + kHeaderBytes + static_cast<std::size_t>(y) * row_bytes;
    for (int x = 0; x < s.width; ++x) {
      // The lowest byte goes first, where BMP expects blue: 0x112233 is stored as 33 22 11.
      dst[3 * x] = row[x] & 0xFF;
      dst[3 * x + 1] = (row[x] >> 8) & 0xFF;
      dst[3 * x + 2] = (row[x] >> 16) & 0xFF;
    }
  }
  std::FILE* f = std::fopen(base::native_path(path).c_str(), "wb");
  if (f == nullptr) return false;
  const bool written = std::fwrite(out.data(), 1, out.size(), f) == out.size();
  // fclose comes first so that the file is closed even after a short write; its result counts
  // because buffered data may fail to reach the disk only then.
  return std::fclose(f) == 0 && written;
}

bool save_bmp(std::string_view path, std::source_location where) {
  const std::string name(path);
  if (!ends_in_bmp(path)) {
    fail(FailureKind::FileOp, "\"" + name + "\" does not end in .bmp", where);
    return false;
  }
  ScreenState& s = screen_state();
  if (!s.open) {
    fail(FailureKind::FileOp, "no screen to save to \"" + name + "\"", where);
    return false;
  }
  if (!save_page_bmp(path, s.visible)) {
    fail(FailureKind::FileOp, "cannot write \"" + name + "\"", where);
    return false;
  }
  return true;
}

}  // namespace platform::gfx
