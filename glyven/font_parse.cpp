// Parsing a font image into a slot, and emptying a slot again.
#include <algorithm>
#include <cstring>
#include <new>

#include "glyven/GLYVEN.hpp"
#include "glyven/little_endian.hpp"

namespace GLYVEN {

namespace {

constexpr std::int8_t kOn = -1;
constexpr std::uint64_t kGlyphRecord = 10;
// A glyph's pixel count stays below this; larger ones are refused as bad data.
constexpr std::uint64_t kMaxGlyphPixels = 32768;
constexpr std::uint32_t kLastCode = kCodeCount - 1;

// The codes the header's bitmap covers, cut to the codes that exist; code 0 always has
// glyph 0 and is never taken from the bitmap. Empty when last < first.
struct CodeSpan {
  std::uint32_t first = 1;
  std::uint32_t last = 0;
};

CodeSpan bitmap_codes(const GLYVEN_HEADER& h) {
  CodeSpan s;
  if (h.CHARRANGE == 0 || h.CHARSTART > kLastCode) return s;
  const std::uint64_t last = std::uint64_t{h.CHARSTART} + h.CHARRANGE - 1;
  s.first = std::max<std::uint32_t>(h.CHARSTART, 1);
  s.last = static_cast<std::uint32_t>(std::min<std::uint64_t>(last, kLastCode));
  return s;
}

void release_glyphs(GLYVEN_DATA& slot) {
  const CodeSpan span = bitmap_codes(slot.HEADER);
  auto clear = [&slot](std::uint32_t code) {
    delete[] slot.CHAR[code].SEQUENCE;
    slot.CHAR[code] = GLYVEN_SEQUENCE{};
    slot.USEDFLAG[code] = 0;
  };
  clear(0);
  for (std::uint32_t code = span.first; code <= span.last; ++code) clear(code);
  slot.HEADER = GLYVEN_HEADER{};
  slot.LOADED = 0;
}

// Reads the glyph at `p` into `g`: false (data ran out, or a glyph too large) leaves `p` and
// the pixels as they were, with the record itself possibly already taken.
bool read_glyph(const std::uint8_t* data, std::uint64_t size, std::uint64_t& p,
                GLYVEN_SEQUENCE& g) {
  using detail::le16;
  if (size < p + kGlyphRecord) return false;
  const std::uint8_t* r = data + p;
  g.PITCH = le16(r);
  g.START = static_cast<std::int16_t>(le16(r + 2));
  g.TOP = le16(r + 4);
  g.WIDTH = le16(r + 6);
  g.HEIGHT = le16(r + 8);
  p += kGlyphRecord;
  const std::uint64_t n = std::uint64_t{g.WIDTH} * g.HEIGHT;
  if (n == 0) return true;
  if (n >= kMaxGlyphPixels || size < p + n) return false;
  auto* block = new (std::nothrow) std::uint8_t[n];
  if (block == nullptr) return false;
  std::memcpy(block, data + p, n);
  g.SEQUENCE = block;
  p += n;
  return true;
}

}  // namespace

std::int32_t INTERFACE::BACKEND_LOADFONT(const std::uint8_t* data, std::uint32_t size,
                                         std::uint8_t slot_number) {
  if (slot_number >= kSlotCount) {
    LASTERRORCODE = kErrorRange;
    return -1;
  }
  GLYVEN_DATA& slot = FONTCOLLECTION[slot_number];
  ++load_counts_[slot_number];
  if (slot.LOADED == kOn) release_glyphs(slot);  // never leak a font loaded over
  slot.LOADED = kOn;
  slot.USEDFLAG[0] = kOn;
  if (data == nullptr || size < kHeaderSize) {  // not even a header
    LASTERRORCODE = kErrorRange;
    return -1;
  }
  slot.HEADER = CREATECOMPATIBLEHEADER(data);
  const GLYVEN_HEADER& h = slot.HEADER;

  // Bits past the bitmap's own bytes, or past the data held, read as 0.
  const CodeSpan span = bitmap_codes(h);
  const std::uint64_t bitmap_end =
      std::min<std::uint64_t>(std::uint64_t{h.CHAROFFSET} + h.CHARLENGTH, size);
  for (std::uint32_t code = span.first; code <= span.last; ++code) {
    const std::uint64_t k = code - h.CHARSTART;
    const std::uint64_t at = h.CHAROFFSET + k / 8;
    const bool set = at < bitmap_end && ((data[at] >> (k % 8)) & 1) != 0;
    slot.USEDFLAG[code] = set ? kOn : std::int8_t{0};
  }

  std::uint64_t p = h.DATAOFFSET;
  if (!read_glyph(data, size, p, slot.CHAR[0])) {
    LASTERRORCODE = kErrorRange;
    return -1;
  }
  for (std::uint32_t code = span.first; code <= span.last; ++code) {
    if (slot.USEDFLAG[code] != kOn) continue;
    if (!read_glyph(data, size, p, slot.CHAR[code])) {
      LASTERRORCODE = kErrorRange;
      return -1;
    }
  }
  return 0;
}

std::uint32_t INTERFACE::load_count(std::uint8_t slot_number) const {
  return slot_number < kSlotCount ? load_counts_[slot_number] : 0;
}

std::int32_t INTERFACE::BACKEND_UNLOADFONT(std::uint8_t slot_number) {
  if (slot_number >= kSlotCount) {
    LASTERRORCODE = kErrorRange;
    return 0;
  }
  GLYVEN_DATA& slot = FONTCOLLECTION[slot_number];
  if (slot.LOADED != kOn) {
    LASTERRORCODE = kErrorHeader;
    return 0;
  }
  release_glyphs(slot);
  return 0;
}

}  // namespace GLYVEN
