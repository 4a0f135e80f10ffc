// The built-in font image: its header, glyph set and fixed glyphs read straight from the bytes,
// then the same image through the engine (loading, measuring, drawing).
#include "glyven/default_font.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <ostream>
#include <string>

#include "engine_fixture.hpp"
#include "test_image.hpp"

namespace glyven_test {
namespace {

const std::uint8_t* const kFont = GLYVEN::DEFAULT_FONT_0;

// Reads a little-endian number of up to four bytes by shifting in the highest byte first: 0F 00 at
// offset 410 gives 15.
std::uint32_t field(std::size_t offset, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | kFont[offset + static_cast<std::size_t>(i)];
  return v;
}

struct GlyphRecord {
  std::uint16_t pitch;
  std::int16_t start;
  std::uint16_t top, width, height;
  const std::uint8_t* pixels;
  // Pixels are left out of the comparison, so an expected record can carry nullptr and still equal
  // one read from the image.
  bool operator==(const GlyphRecord& o) const {
    return pitch == o.pitch && start == o.start && top == o.top && width == o.width &&
           height == o.height;
  }
  // GoogleTest finds this by argument-dependent lookup and uses it to print a record when a
  // comparison fails.
  friend void PrintTo(const GlyphRecord& g, std::ostream* os) {
    *os << "{PITCH " << g.pitch << ", START " << g.start << ", TOP " << g.top << ", WIDTH "
        << g.width << ", HEIGHT " << g.height << "}";
  }
};

// Glyph 0 under code 0, then every code of the bitmap in order; `end` is where the data stops.
std::map<int, GlyphRecord> read_glyphs(std::size_t* end) {
  std::map<int, GlyphRecord> glyphs;
  // Offset 437 is DATAOFFSET, where the glyph records begin.
  std::size_t p = field(437, 4);
  // A record is five 16-bit fields followed by one byte per pixel. Nothing stores where a record
  // starts, so p has to step over each one in turn: a 9 by 11 glyph moves it by 10 + 99 = 109
  // bytes.
  auto take = [&p](int code, std::map<int, GlyphRecord>& out) {
    GlyphRecord g{
        static_cast<std::uint16_t>(field(p, 2)),     static_cast<std::int16_t>(field(p + 2, 2)),
        static_cast<std::uint16_t>(field(p + 4, 2)), static_cast<std::uint16_t>(field(p + 6, 2)),
        static_cast<std::uint16_t>(field(p + 8, 2)), kFont + p + 10};
    p += 10 + static_cast<std::size_t>(g.width) * g.height;
    out[code] = g;
  };
  take(0, glyphs);
  // Bit k stands for code k + 1, lowest bit first: code 65 is k = 64, bit 0 of the byte at 445 + 8
  // = 453. Glyph 0 has no bit, which is why it is taken separately before the loop.
  for (int k = 0; k < 255; ++k)
    if (kFont[445 + k / 8] >> (k % 8) & 1) take(k + 1, glyphs);
  *end = p;
  return glyphs;
}

bool in_glyph_set(int code) { return (code >= 32 && code <= 126) || (code >= 160 && code <= 255); }

TEST(DefaultFontImage, HeaderHoldsTheFixedValues) {
  // The sizes are asserted first because the reads below use fixed offsets into the array.
  ASSERT_EQ(GLYVEN::DEFAULT_FONT_0_SIZE, 15262u);
  ASSERT_EQ(sizeof GLYVEN::DEFAULT_FONT_0, 15262u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(kFont), 2), "GY");
  const struct {
    const char* name;
    std::size_t offset;
    int bytes;
    std::uint32_t value;
  } fields[] = {
      {"FILEFORMAT", 2, 2, 0},       {"CRCTYPE", 4, 1, 0},       {"MSGENCODE", 21, 1, 0},
      {"LOFMSG", 22, 1, 23},         {"FONTNAMEENC", 215, 1, 0}, {"LOFNAME", 216, 1, 7},
      {"ENCODETYPE", 409, 1, 0},     {"FONTSIZE", 410, 2, 15},   {"FONTHEIGHT", 412, 2, 23},
      {"FONTFLAG", 414, 2, 0},       {"BITQUALITY", 416, 1, 8},  {"CHARSTART", 417, 4, 1},
      {"CHARRANGE", 421, 4, 255},    {"CHARCOMP", 425, 2, 0},    {"CHAROFFSET", 427, 4, 445},
      {"CHARLENGTH", 431, 4, 32},    {"DATACOMP", 435, 2, 0},    {"DATAOFFSET", 437, 4, 477},
      {"DATALENGTH", 441, 4, 14785},
  };
  // The values also have to agree with each other: the bitmap at 445 plus its 32 bytes gives the
  // data offset 477, and 477 + 14785 is the image size 15262.
  for (const auto& f : fields) EXPECT_EQ(field(f.offset, f.bytes), f.value) << f.name;

  // CRCDATA, then MESSAGE and FONTNAME with every byte past their lengths zero.
  const std::string message = "glyven lib default font";
  const std::string name = "Default";
  EXPECT_TRUE(std::all_of(kFont + 5, kFont + 21, [](std::uint8_t b) { return b == 0; }));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(kFont + 23), message.size()), message);
  EXPECT_TRUE(
      std::all_of(kFont + 23 + message.size(), kFont + 215, [](std::uint8_t b) { return b == 0; }));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(kFont + 217), name.size()), name);
  EXPECT_TRUE(
      std::all_of(kFont + 217 + name.size(), kFont + 409, [](std::uint8_t b) { return b == 0; }));
}

TEST(DefaultFontImage, GlyphSetAndDataFillTheImageExactly) {
  int marked = 0;
  for (int k = 0; k < 256; ++k) {
    const bool bit = kFont[445 + k / 8] >> (k % 8) & 1;
    // The 32 bytes hold 256 bits but the range covers 255 codes, so the last bit must be clear.
    EXPECT_EQ(bit, k < 255 && in_glyph_set(k + 1)) << "code " << k + 1;
    marked += bit;
  }
  // 95 codes from 32 to 126 and 96 from 160 to 255.
  EXPECT_EQ(marked, 191);

  std::size_t end = 0;
  const auto glyphs = read_glyphs(&end);
  // A wrong width or height in one record would shift the records after it, so ending on the last
  // byte also checks the walk itself.
  EXPECT_EQ(end, 15262u) << "the glyph records and pixels fill DATALENGTH exactly";
  EXPECT_EQ(glyphs.at(0), (GlyphRecord{0, 0, 0, 0, 0, nullptr}));
  for (const auto& [code, g] : glyphs) {
    if (code == 0) continue;
    EXPECT_LE(g.top + g.height, 23) << "code " << code << " runs below its line";
    const std::size_t n = static_cast<std::size_t>(g.width) * g.height;
    // Glyph bytes are either full ink (0) or untouched target (255), with no smoothing between. An
    // empty glyph passes, which the two spaces rely on.
    EXPECT_TRUE(
        std::all_of(g.pixels, g.pixels + n, [](std::uint8_t v) { return v == 0 || v == 255; }))
        << "code " << code;
    if (code != 32 && code != 160) {
      EXPECT_NE(std::find(g.pixels, g.pixels + n, 0), g.pixels + n)
          << "code " << code << " has no ink";
    }
  }
}

TEST(DefaultFontImage, FixedGlyphsCapitalsAndSpaces) {
  std::size_t end = 0;
  const auto glyphs = read_glyphs(&end);
  // The fields are pitch, start, top, width and height. Code 180 has a negative start, so this
  // also checks that the field is read as signed.
  const std::map<int, GlyphRecord> fixed = {
      {'!', {2, 2, 5, 1, 11, nullptr}},  {'A', {9, 1, 5, 9, 11, nullptr}},
      {'I', {2, 2, 5, 1, 11, nullptr}},  {'W', {13, 1, 5, 13, 11, nullptr}},
      {'_', {8, 0, 18, 9, 1, nullptr}},  {'g', {7, 1, 8, 7, 11, nullptr}},
      {'i', {2, 1, 5, 1, 11, nullptr}},  {'j', {3, 0, 4, 2, 15, nullptr}},
      {'w', {11, 0, 8, 11, 8, nullptr}}, {180, {3, -3, 5, 2, 2, nullptr}},
  };
  for (const auto& [code, want] : fixed) EXPECT_EQ(glyphs.at(code), want) << "code " << code;
  // Capitals share one box: rows 5 to 15 of the 23-row line.
  for (int c = 'A'; c <= 'Z'; ++c) {
    EXPECT_EQ(glyphs.at(c).top, 5) << static_cast<char>(c);
    EXPECT_EQ(glyphs.at(c).height, 11) << static_cast<char>(c);
  }
  for (int c : {32, 160}) {
    EXPECT_EQ(glyphs.at(c).pitch, 4) << c;
    // The product is tested because a zero in either dimension leaves no pixels.
    EXPECT_EQ(glyphs.at(c).width * glyphs.at(c).height, 0) << c;
  }
}

class DefaultFontEngine : public EngineTest {};

TEST_F(DefaultFontEngine, LoadsFromMemoryIntoSlotOne) {
  GLYVEN::GLYVEN_HEADER h = GLYVEN::INTERFACE::CREATECOMPATIBLEHEADER(kFont);
  // The header made from the raw bytes must be accepted before the two load forms are tried, one
  // without a size and one with it.
  EXPECT_EQ(e->QUERYHEADERCOMPAT(h, 15262), 0);
  ASSERT_EQ(e->LOADFONT(kFont, 1), 0);
  EXPECT_EQ(e->LOADFONT(kFont, GLYVEN::DEFAULT_FONT_0_SIZE, 2), 0);
  EXPECT_EQ(e->LASTERROR(), 0);
  // Both load forms must give the same font, so the same values are expected from either slot.
  for (std::uint8_t slot : {1, 2}) {
    e->FONTINDEX(slot);
    // Reading the index back proves the selection took effect; otherwise the checks below could be
    // measuring another font.
    ASSERT_EQ(e->FONTINDEX(), slot);
    EXPECT_EQ(e->FONTNAME(), "Default");
    EXPECT_EQ(e->MESSAGE(), "glyven lib default font");
    EXPECT_EQ(e->TEXTHEIGHT(), 23);
    EXPECT_EQ(e->TEXTSIZE(), 15);
    EXPECT_EQ(e->STRINGWIDTH("Hello World!"), 74);
  }
}

TEST_F(DefaultFontEngine, WidthsFollowTheLastCharacterRule) {
  const struct {
    const char* text;
    // A trailing '!' lowers the total: "A!" measures 9 where "A" alone measures 10. By itself it
    // gives 65535, which is -1 in 16 unsigned bits.
    std::uint16_t width;
  } cases[] = {{"A", 10}, {"Hi!", 13}, {"Hello World!", 74}, {"A!", 9}, {"!", 65535}, {"", 0}};
  // No font is loaded in this test, so a fresh engine must already measure with the built-in one.
  for (const auto& c : cases) EXPECT_EQ(e->STRINGWIDTH(c.text), c.width) << '"' << c.text << '"';
}

TEST_F(DefaultFontEngine, DrawnCapitalAFillsItsBox) {
  // Grey differs from both the black ink and the white box, so the three can be told apart.
  TestImage img(16, 24, 4, 0xFF808080u);
  e->DRAWSTRING(img.target(), std::string("A"), 0, 0, 1.0f, 1.0f, 0);
  // The starting limits lie outside the 16 by 24 image, so a draw that leaves no ink fails the
  // checks below.
  int x0 = 99, x1 = -1, y0 = 99, y1 = -1;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (img.at(x, y) == kBlack) {
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
  // The box follows from the glyph record: start 1 and width 9 give columns 1 to 9, top 5 and
  // height 11 give rows 5 to 15.
  EXPECT_EQ(x0, 1);
  EXPECT_EQ(x1, 9);
  EXPECT_EQ(y0, 5);
  EXPECT_EQ(y1, 15);
  EXPECT_EQ(img.at(0, 0), kWhite);  // the background box
  EXPECT_TRUE(img.untouched_outside());
}

}  // namespace
}  // namespace glyven_test
