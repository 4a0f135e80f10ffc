// The tests' one writer of GY font images: a header, the used-code bitmap right after it, then
// glyph 0 and the listed glyphs in ascending code order. It writes what it is given, also
// glyphs whose pixels do not match their size, so that tests can build hostile files too.
#pragma once
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace test_fonts {

// Offsets of header fields in the file.
namespace off {
// The last field, kDataLength, is four bytes at 441, so the header ends at 445, where build() puts
// the bitmap. The message has the 192 bytes from 23 up to 215, and the font name the 192 from 217
// up to 409.
inline constexpr std::size_t kSignature = 0, kFileFormat = 2, kMsgEncode = 21, kLofMsg = 22,
                             kMessage = 23, kFontNameEnc = 215, kLofName = 216, kFontName = 217,
                             kEncodeType = 409, kFontSize = 410, kFontHeight = 412,
                             kFontFlag = 414, kBitQuality = 416, kCharStart = 417,
                             kCharRange = 421, kCharComp = 425, kCharOffset = 427,
                             kCharLength = 431, kDataComp = 435, kDataOffset = 437,
                             kDataLength = 441;
}  // namespace off

// Keeps the low eight bits of `v`. Like the other helpers it writes into bytes that exist already,
// so the buffer must have its full size first.
inline void put8(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
  b[at] = static_cast<std::uint8_t>(v);
}
// Low byte first: 0x1234 is stored as 34 12.
inline void put16(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
  b[at] = static_cast<std::uint8_t>(v);
  b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}
inline void put32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}
inline std::uint32_t get32(const std::vector<std::uint8_t>& b, std::size_t at) {
  std::uint32_t v = 0;
  // The byte is widened to 32 unsigned bits before the shift; as a plain int, a byte of 0x80 or
  // more moved up by 24 would reach the sign bit.
  for (int i = 0; i < 4; ++i) v |= std::uint32_t{b[at + i]} << (8 * i);
  return v;
}

// build() writes the five numbers as a 10-byte record in this order, then `pixels` as they are,
// without checking their count against width * height.
struct Glyph {
  std::uint16_t pitch = 0;
  std::int16_t start = 0;
  std::uint16_t top = 0;
  std::uint16_t width = 0;
  std::uint16_t height = 0;
  std::vector<std::uint8_t> pixels;  // width * height bytes
};

// The setters return the builder so that calls can be chained. build() leaves the builder
// unchanged and can be called again after further settings.
class GyBuilder {
 public:
  GyBuilder& height(std::uint16_t h) { height_ = h; return *this; }
  GyBuilder& name(std::string n) { name_ = std::move(n); return *this; }
  GyBuilder& message(std::string m) { message_ = std::move(m); return *this; }
  GyBuilder& bit_quality(std::uint8_t q) { bit_quality_ = q; return *this; }
  // A code given twice keeps the later glyph. The map sorts by code, which build() relies on:
  // glyph records carry no code, so their order must match the order of the bitmap's bits.
  GyBuilder& glyph(std::uint32_t code, Glyph g) { glyphs_[code] = std::move(g); return *this; }
  GyBuilder& glyph(std::uint32_t code, std::uint16_t pitch, std::int16_t start, std::uint16_t top,
                   std::uint16_t width, std::uint16_t height, std::vector<std::uint8_t> pixels) {
    return glyph(code, Glyph{pitch, start, top, width, height, std::move(pixels)});
  }

  // CHARSTART 1, CHARRANGE up to the highest code, CHAROFFSET 445, DATALENGTH at least 445.
  std::vector<std::uint8_t> build() const {
    // Starting at 1 keeps the range and the bitmap from being empty when there are no glyphs, or
    // just glyph 0.
    std::uint32_t last = 1;
    for (const auto& [code, g] : glyphs_) last = std::max(last, code);
    const std::uint32_t range = last;  // codes 1 .. last
    // One bit for each code, rounded up to whole bytes: a last code of 255 gives 262 / 8 = 32
    // bytes.
    const std::uint32_t bitmap_len = (range + 7) / 8;
    std::vector<std::uint8_t> data;
    auto add_glyph = [&data](const Glyph& g) {
      const std::uint8_t rec[10] = {
          static_cast<std::uint8_t>(g.pitch), static_cast<std::uint8_t>(g.pitch >> 8),
          static_cast<std::uint8_t>(g.start), static_cast<std::uint8_t>(g.start >> 8),
          static_cast<std::uint8_t>(g.top), static_cast<std::uint8_t>(g.top >> 8),
          static_cast<std::uint8_t>(g.width), static_cast<std::uint8_t>(g.width >> 8),
          static_cast<std::uint8_t>(g.height), static_cast<std::uint8_t>(g.height >> 8)};
      data.insert(data.end(), rec, rec + 10);
      data.insert(data.end(), g.pixels.begin(), g.pixels.end());
    };
    const auto zero = glyphs_.find(0);
    // Glyph 0 has no bit in the bitmap, as that starts at code 1, so its record is written in
    // every image; when none was given it is ten zero bytes.
    add_glyph(zero != glyphs_.end() ? zero->second : Glyph{});
    std::vector<std::uint8_t> bitmap(bitmap_len, 0);
    for (const auto& [code, g] : glyphs_) {
      if (code == 0) continue;
      // Code 1 is bit 0 of byte 0. Code 32 gives 31 / 8 = 3 and 31 % 8 = 7, so bit 7 of byte 3.
      bitmap[(code - 1) / 8] |= static_cast<std::uint8_t>(1u << ((code - 1) % 8));
      add_glyph(g);
    }
    data.resize(std::max<std::size_t>(data.size(), 445), 0);

    // Zero-filled, so header fields that are not set below read as 0.
    std::vector<std::uint8_t> out(445 + bitmap.size() + data.size(), 0);
    out[0] = 'G';
    out[1] = 'Y';
    put8(out, off::kLofMsg, static_cast<std::uint32_t>(message_.size()));
    std::memcpy(&out[off::kMessage], message_.data(), message_.size());
    put8(out, off::kLofName, static_cast<std::uint32_t>(name_.size()));
    std::memcpy(&out[off::kFontName], name_.data(), name_.size());
    put16(out, off::kFontSize, height_);
    put16(out, off::kFontHeight, height_);
    put8(out, off::kBitQuality, bit_quality_);
    put32(out, off::kCharStart, 1);
    put32(out, off::kCharRange, range);
    put32(out, off::kCharOffset, 445);
    put32(out, off::kCharLength, bitmap_len);
    // The glyph data follows the bitmap directly: with 32 bitmap bytes it starts at 477.
    put32(out, off::kDataOffset, 445 + bitmap_len);
    put32(out, off::kDataLength, static_cast<std::uint32_t>(data.size()));
    std::copy(bitmap.begin(), bitmap.end(), out.begin() + 445);
    std::copy(data.begin(), data.end(), out.begin() + 445 + static_cast<std::ptrdiff_t>(bitmap.size()));
    return out;
  }

 private:
  std::uint16_t height_ = 4;
  std::string name_ = "Fixture";
  std::string message_ = "test font";
  std::uint8_t bit_quality_ = 8;
  std::map<std::uint32_t, Glyph> glyphs_;
};

// Replaces a file that exists; its folder must be there already. Binary mode keeps bytes that look
// like line ends unchanged.
inline void write_file(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace test_fonts
