// Seeded mutations of valid fonts fed to every loader, then drawn from: each load must end in
// a clean result and every draw must stay inside its target (the sanitizer build checks the
// reads).
#include <filesystem>
#include <random>

#include "engine_fixture.hpp"
#include "test_image.hpp"

namespace glyven_test {
namespace {

// A font with glyphs of many shapes, spread over the code range.
std::vector<std::uint8_t> varied_font() {
  GyBuilder b;
  b.height(9);
  std::mt19937 rng(7);
  for (std::uint32_t code : {1u, 32u, 65u, 66u, 67u, 200u, 255u, 256u, 1000u, 4097u}) {
    Glyph g;
    g.pitch = static_cast<std::uint16_t>(rng() % 12);
    g.start = static_cast<std::int16_t>(static_cast<int>(rng() % 9) - 4);
    g.top = static_cast<std::uint16_t>(rng() % 6);
    g.width = static_cast<std::uint16_t>(rng() % 7);
    g.height = static_cast<std::uint16_t>(rng() % 7);
    for (int i = 0; i < g.width * g.height; ++i) g.pixels.push_back(static_cast<std::uint8_t>(rng()));
    b.glyph(code, std::move(g));
  }
  return b.build();
}

void mutate(std::vector<std::uint8_t>& img, std::mt19937& rng) {
  const std::uint32_t boundaries[] = {0,   1,     444,   445,        446,   0xFFFF,
                                      0x10000, 32768, 0x7FFFFFFF, 0xFFFFFFFF};
  const std::size_t fields[] = {off::kCharStart,  off::kCharRange,  off::kCharOffset,
                                off::kCharLength, off::kDataOffset, off::kDataLength};
  if (img.size() < 445) {  // too short to change in place: grow it again
    img.resize(img.size() + rng() % 900, static_cast<std::uint8_t>(rng()));
    return;
  }
  switch (rng() % 5) {
    case 0:  // a few bytes anywhere
      for (int n = 1 + static_cast<int>(rng() % 8); n > 0; --n) img[rng() % img.size()] = static_cast<std::uint8_t>(rng());
      break;
    case 1:  // bytes of the header, bitmap or first glyph records
      for (int n = 1 + static_cast<int>(rng() % 4); n > 0; --n)
        img[rng() % std::min<std::size_t>(img.size(), 520)] = static_cast<std::uint8_t>(rng());
      break;
    case 2: {  // an offset or length field set to a boundary, or near the image's length
      const std::size_t at = fields[rng() % 6];
      const std::uint32_t size = static_cast<std::uint32_t>(img.size());
      const std::uint32_t near[] = {size, size - 1, size + 1, size - 445, size / 2};
      put32(img, at, rng() % 2 ? boundaries[rng() % 10] : near[rng() % 5]);
      break;
    }
    case 3:  // cut short
      img.resize(rng() % (img.size() + 1));
      break;
    default:  // grown with noise
      for (int n = static_cast<int>(rng() % 64); n > 0; --n) img.push_back(static_cast<std::uint8_t>(rng()));
      break;
  }
}

bool clean(std::int32_t result, std::int32_t error) {
  return result == 0 || (result == -1 && (error == 102 || error == 103 || error == 106));
}

TEST_F(EngineTest, MutatedFontsLoadOrAreRefusedCleanlyAndDrawInBounds) {
  const std::vector<std::uint8_t> bases[] = {
      fixture_font(), varied_font(),
      std::vector<std::uint8_t>(GLYVEN::DEFAULT_FONT_0,
                                GLYVEN::DEFAULT_FONT_0 + sizeof GLYVEN::DEFAULT_FONT_0)};
  const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / "glyven_fuzz.gy";
  std::u16string text;
  for (char16_t c = 0; c < 300; ++c) text += static_cast<char16_t>(c == 0 ? 4097 : c);
  std::mt19937 rng(20240611);
  TestImage rgb32(48, 32, 4, 0x5A5A5A5A), rgb16(40, 24, 2, 0x5A5A), palette(40, 24, 1, 0x5A);
  int loaded = 0;
  for (int round = 0; round < 3000; ++round) {
    std::vector<std::uint8_t> img = bases[rng() % 3];
    for (int n = 1 + static_cast<int>(rng() % 3); n > 0; --n) mutate(img, rng);
    img.shrink_to_fit();  // the checker sees any read past the end

    e->CLEARERROR();
    std::int32_t r = e->LOADFONT(img.data(), img.size(), 1);
    ASSERT_TRUE(clean(r, e->LASTERROR())) << "round " << round << " result " << r << " error " << e->LASTERROR();
    // The unchecked form, where its promise holds: the image holds what its header says.
    if (img.size() >= 445) {
      const auto h = GLYVEN::INTERFACE::CREATECOMPATIBLEHEADER(img.data());
      if (std::uint64_t{h.DATAOFFSET} + h.DATALENGTH <= img.size()) {
        r = e->LOADFONT(img.data(), 2);
        ASSERT_TRUE(clean(r, e->LASTERROR())) << "round " << round;
      }
    }
    if (round % 20 == 0) {
      write_file(file, img);
      r = e->LOADFONT(file.string(), 3);
      ASSERT_TRUE(clean(r, e->LASTERROR())) << "round " << round;
    }
    for (std::uint8_t slot = 1; slot <= 3; ++slot) {
      if (e->ISLOADED(slot) != -1) continue;
      ++loaded;
      e->FONTINDEX(slot);
      const float scale = (round % 7) * 0.75f;
      for (std::uint8_t mode : {0, 1}) {
        TestImage* targets[] = {&rgb32, &rgb16, &palette};
        TestImage* t = targets[(round + mode) % 3];
        const auto x = static_cast<std::int16_t>(static_cast<int>(rng() % 40) - 8);
        const auto y = static_cast<std::int16_t>(static_cast<int>(rng() % 40) - 8);
        e->DRAWSTRING(t->target(), text.c_str(), x, y, 1.0f, 1.0f, mode);
        e->DRAWSTRING(t->target(), text.c_str(), x, y, scale, 1.5f, mode);
      }
      e->UNLOADFONT(slot);
    }
    ASSERT_TRUE(rgb32.untouched_outside() && rgb16.untouched_outside() && palette.untouched_outside())
        << "round " << round;
  }
  EXPECT_GT(loaded, 300) << "the mutations should leave many fonts loadable";
}

}  // namespace
}  // namespace glyven_test
