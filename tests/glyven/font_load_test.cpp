// Loading fonts from files and memory, the failure codes, data cut short, and unloading.
#include <sys/stat.h>

#include <filesystem>

#include "engine_fixture.hpp"
#include "test_image.hpp"

namespace glyven_test {
namespace {

namespace fs = std::filesystem;

// Adds scratch files to the engine fixture, so that one image can go through the path loader and
// both memory loaders. A test builds an image, changes a header field or cuts bytes off, loads it,
// and then reads the return value, LASTERROR and ISLOADED together, because a load can return -1
// and still leave its slot loaded.
class FontLoadTest : public EngineTest {
 protected:
  // Puts the files of each test in a directory with the test's name, so tests do not overwrite
  // each other. The directory is created but not the file, which lets a test ask for a path that
  // was not written. It needs a running test, as current_test_info() is null otherwise.
  fs::path scratch_file(const std::string& name) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const fs::path dir = fs::path(::testing::TempDir()) / "glyven" / info->name();
    fs::create_directories(dir);
    return dir / name;
  }
  // The counter gives font0.gy, font1.gy and so on, so several images made by one test stay side
  // by side on disk.
  std::string file_with(const std::vector<std::uint8_t>& bytes) {
    const fs::path p = scratch_file("font" + std::to_string(files_++) + ".gy");
    write_file(p, bytes);
    return p.string();
  }
  int files_ = 0;
};

// Six 10 x 10 glyphs 'a' to 'f' of one byte value each; DATALENGTH cut so that the data ends
// inside the pixels of 'd' (glyph 0 takes 10 bytes, each glyph 110).
std::vector<std::uint8_t> cut_font() {
  GyBuilder b;
  b.height(12);
  // PITCH and pixel value both follow from i, so a check can tell which glyph it is reading: 'c'
  // (i = 2) holds bytes of 20 and 'd' (i = 3) has PITCH 14.
  for (int i = 0; i < 6; ++i)
    b.glyph('a' + i, static_cast<std::uint16_t>(11 + i), 0, 1, 10, 10,
            std::vector<std::uint8_t>(100, static_cast<std::uint8_t>(10 * i)));
  std::vector<std::uint8_t> image = b.build();
  // The data really is 10 + 6 * 110 = 670 bytes. The record of 'd' starts at 340 and its pixels at
  // 350, so 445 leaves 95 of its 100 pixel bytes. 445 is also the smallest DATALENGTH that passes
  // the header test, so the load fails in the glyphs and not in the header.
  put32(image, off::kDataLength, 445);
  return image;
}

TEST_F(FontLoadTest, FileLoadsAndReportsItsHeader) {
  EXPECT_EQ(e->LOADFONT(file_with(fixture_font()), 1), 0);
  EXPECT_EQ(e->LASTERROR(), 0);
  EXPECT_EQ(e->ISLOADED(1), -1);
  e->FONTINDEX(1);
  EXPECT_EQ(e->FONTNAME(), "Fixture");
  EXPECT_EQ(e->TEXTHEIGHT(), 4);
  EXPECT_EQ(e->STRINGWIDTH("AB"), 5);
}

TEST_F(FontLoadTest, FileFailuresGiveTheirCodesAndLeaveTheSlotEmpty) {
  std::vector<std::uint8_t> bad_signature = fixture_font();
  bad_signature[1] = 'Z';
  std::vector<std::uint8_t> bad_format = fixture_font();
  put16(bad_format, off::kFileFormat, 1);
  // All zeros, so the signature is wrong too; code 103 shows that the length is looked at first.
  const std::vector<std::uint8_t> just_header(445, 0);
  std::vector<std::uint8_t> one_more = fixture_font();
  // One byte more than a bare header gets past the length check, but DATAOFFSET is still 454.
  one_more.resize(446);

  struct Case {
    std::string file;
    std::uint8_t slot;
    std::int32_t code;
  };
  // The loader reports a wrong signature or format as 106, although QUERYHEADERCOMPAT itself gives
  // 104 and 105 for them.
  const Case cases[] = {
      {scratch_file("missing.gy").string(), 1, 101},
      {file_with(just_header), 1, 103},
      {file_with(bad_signature), 2, 106},
      {file_with(bad_format), 3, 106},
      {file_with(one_more), 4, 106},  // its data lies past the end of the file
      {file_with(fixture_font()), 0, 102},
      {file_with(fixture_font()), 9, 102},
  };
  for (const Case& c : cases) {
    // A successful call does not reset the last error, and the cases repeat codes, so each one
    // starts from 0.
    e->CLEARERROR();
    EXPECT_EQ(e->LOADFONT(c.file, c.slot), -1) << c.file;
    EXPECT_EQ(e->LASTERROR(), c.code) << c.file;
    // Slot 0 holds the built-in font and 9 is out of range, so neither can be expected to read as
    // an empty slot.
    if (c.slot <= 8 && c.slot != 0) {
      EXPECT_EQ(e->ISLOADED(c.slot), 0);
    }
  }
  EXPECT_EQ(e->ISLOADED(0), -1);
}

// A fifo would hold the load for ever and a device would never end: neither is a font file.
TEST_F(FontLoadTest, AFifoOrADeviceIsNoFontFile) {
  const fs::path fifo = scratch_file("fifo.gy");
  fs::remove(fifo);
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const fs::path zero = scratch_file("zero.gy");
  fs::remove(zero);
  fs::create_symlink("/dev/zero", zero);
  for (const fs::path& p : {fifo, zero}) {
    e->CLEARERROR();
    EXPECT_EQ(e->LOADFONT(p.string(), 1), -1) << p;
    EXPECT_EQ(e->LASTERROR(), 101) << p;
    EXPECT_EQ(e->ISLOADED(1), 0);
  }
}

TEST_F(FontLoadTest, ExactlyFourHundredFortyFiveBytesIsRefusedBeforeTheHeaderIsRead) {
  std::vector<std::uint8_t> image = fixture_font();
  // The fields now point past the end, which alone would give 106. Getting 103 proves that the
  // length decides before the fields do.
  image.resize(445);  // a valid header, nothing after it
  EXPECT_EQ(e->LOADFONT(file_with(image), 1), -1);
  EXPECT_EQ(e->LASTERROR(), 103);
}

TEST_F(FontLoadTest, LoadedSlotIsRefusedByEveryLoader) {
  const std::vector<std::uint8_t> image = fixture_font();
  // An ASSERT, because the three refusals below mean nothing unless slot 4 is taken.
  ASSERT_EQ(e->LOADFONT(image.data(), image.size(), 4), 0);
  EXPECT_EQ(e->LOADFONT(file_with(image), 4), -1);
  EXPECT_EQ(e->LASTERROR(), 106);
  e->CLEARERROR();
  // This overload gets no size, so the header is its source for how long the image is.
  EXPECT_EQ(e->LOADFONT(image.data(), 4), -1);
  EXPECT_EQ(e->LASTERROR(), 106);
  e->CLEARERROR();
  EXPECT_EQ(e->LOADFONT(image.data(), image.size(), 4), -1);
  EXPECT_EQ(e->LASTERROR(), 106);
}

// Every load into a slot changes its count, the same font again included; a refused load does not.
TEST_F(FontLoadTest, EachLoadOfASlotChangesItsLoadCount) {
  const std::vector<std::uint8_t> image = fixture_font();
  // The counts are compared for being different and not for a step of one, so the test does not
  // fix how the count moves.
  const std::uint32_t first = e->load_count(5);
  ASSERT_EQ(e->LOADFONT(image.data(), image.size(), 5), 0);
  const std::uint32_t loaded = e->load_count(5);
  EXPECT_NE(loaded, first);
  EXPECT_EQ(e->LOADFONT(image.data(), image.size(), 5), -1);  // the slot is taken
  EXPECT_EQ(e->load_count(5), loaded);
  // A taken slot refuses a load, so the same font can go in again only after an unload.
  e->UNLOADFONT(5);
  ASSERT_EQ(e->LOADFONT(image.data(), image.size(), 5), 0);
  EXPECT_NE(e->load_count(5), loaded);
  EXPECT_EQ(e->load_count(9), 0u);
}

TEST_F(FontLoadTest, MemoryLoadersCheckSlotAndHeader) {
  std::vector<std::uint8_t> image = fixture_font();
  EXPECT_EQ(e->LOADFONT(image.data(), 0), -1);
  EXPECT_EQ(e->LASTERROR(), 102);
  EXPECT_EQ(e->LOADFONT(image.data(), image.size(), 9), -1);
  EXPECT_EQ(e->LASTERROR(), 102);
  // Breaks the signature in place; it is put back below because the later loads use the same
  // buffer.
  image[0] = 'X';
  EXPECT_EQ(e->LOADFONT(image.data(), 1), -1);
  EXPECT_EQ(e->LASTERROR(), 106);
  image[0] = 'G';
  e->CLEARERROR();
  // The buffer is longer than 445 bytes, but the size passed in is what counts.
  EXPECT_EQ(e->LOADFONT(image.data(), 445, 1), -1);
  EXPECT_EQ(e->LASTERROR(), 103);
  // The data ends at 454 + 445 = 899, one byte past the 898 given here.
  EXPECT_EQ(e->LOADFONT(image.data(), image.size() - 1, 1), -1) << "header claims more than held";
  EXPECT_EQ(e->LASTERROR(), 106);
  EXPECT_EQ(e->LOADFONT(image.data(), 1), 0);
  EXPECT_EQ(e->LOADFONT(image.data(), image.size(), 2), 0);
  EXPECT_EQ(e->ISLOADED(1), -1);
  EXPECT_EQ(e->ISLOADED(2), -1);
}

TEST_F(FontLoadTest, DataCutShortLeavesTheSlotLoadedWithTheGlyphsBeforeTheCut) {
  const std::vector<std::uint8_t> image = cut_font();
  for (int path = 0; path < 3; ++path) {
    // Each loader gets its own slot, 1 to 3, since a cut load leaves its slot taken and a second
    // load there would be refused with 106.
    const std::uint8_t slot = static_cast<std::uint8_t>(1 + path);
    e->CLEARERROR();
    const std::int32_t r = path == 0   ? e->LOADFONT(file_with(image), slot)
                           : path == 1 ? e->LOADFONT(image.data(), slot)
                                       : e->LOADFONT(image.data(), image.size(), slot);
    EXPECT_EQ(r, -1);
    // 102 stands for data that runs out as well as for a bad slot number; ISLOADED tells the two
    // apart here.
    EXPECT_EQ(e->LASTERROR(), 102);
    EXPECT_EQ(e->ISLOADED(slot), -1);
    const GLYVEN::GLYVEN_DATA& f = e->FONTCOLLECTION[slot];
    EXPECT_NE(f.CHAR['c'].SEQUENCE, nullptr);
    // Index 99 is the last of the 100 pixel bytes, so 'c' was taken in whole.
    EXPECT_EQ(f.CHAR['c'].SEQUENCE[99], 20);
    EXPECT_EQ(f.CHAR['d'].PITCH, 14) << "the record before the missing pixels is kept";
    EXPECT_EQ(f.CHAR['d'].SEQUENCE, nullptr);
    EXPECT_EQ(f.CHAR['e'].PITCH, 0);
    EXPECT_EQ(f.CHAR['f'].WIDTH, 0);
    // The bitmap has marked 'f' as used although its record was never reached, so a set USEDFLAG
    // does not promise a glyph with pixels.
    EXPECT_EQ(f.USEDFLAG['f'], -1);
  }
  // The slot can be selected and drawn from; the glyph without pixels draws nothing.
  e->FONTINDEX(3);
  // With a transparent background, a pixel that no glyph covers keeps the white of the image.
  e->BACKCOLOR(kTransparent);
  TestImage img(40, 12, 4, kWhite);
  e->DRAWSTRING(img.target(), "ad", 0, 0, 1.0f, 1.0f, 0);
  EXPECT_EQ(img.at(0, 1), kBlack);
  // 'a' has PITCH 11, so 'd' would begin at x = 11; TOP 1 puts its first row at y = 1.
  EXPECT_EQ(img.at(11, 1), kWhite);
  EXPECT_TRUE(img.untouched_outside());
}

TEST_F(FontLoadTest, BitmapMayBeTheHeaderItself) {
  // "GY" as a bitmap from code 1: 0x47 sets codes 1, 2, 3, 7 and 0x59 codes 9, 12, 13, 15.
  GyBuilder b;
  const int codes[] = {1, 2, 3, 7, 9, 12, 13, 15};
  // PITCH equals the code, so a record given to the wrong code shows up in the check below.
  for (int c : codes) b.glyph(c, static_cast<std::uint16_t>(c), 0, 0, 1, 1, {0});
  std::vector<std::uint8_t> image = b.build();
  // Offset 0 passes the header test while 1 to 444 do not. CHARLENGTH stays at (15 + 7) / 8 = 2
  // bytes, just enough for the 16 codes set next.
  put32(image, off::kCharOffset, 0);
  put32(image, off::kCharRange, 16);
  ASSERT_EQ(e->LOADFONT(image.data(), image.size(), 1), 0) << e->LASTERROR();
  const GLYVEN::GLYVEN_DATA& f = e->FONTCOLLECTION[1];
  for (int c : codes) {
    EXPECT_EQ(f.USEDFLAG[c], -1) << c;
    EXPECT_EQ(f.CHAR[c].PITCH, c);
  }
  // Code 4 is bit 3 of 0x47, which is clear.
  EXPECT_EQ(f.USEDFLAG[4], 0);
}

TEST_F(FontLoadTest, BitsPastAShortBitmapReadAsZeroEvenAtTheEndOfTheData) {
  // CHARRANGE 255 with CHARLENGTH 31: the last seven codes' bits lie past the bitmap, which
  // here is the very end of an image held in a buffer of exactly its size.
  std::vector<std::uint8_t> image(445 + 445 + 31, 0);
  std::vector<std::uint8_t> head = fixture_font();
  std::copy(head.begin(), head.begin() + 445, image.begin());
  put32(image, off::kCharStart, 1);
  // 31 bytes hold 248 bits, so codes 249 to 255 have none. The header test still accepts this
  // pair, as 255 / 8 rounds down to 31.
  put32(image, off::kCharRange, 255);
  put32(image, off::kCharOffset, 890);
  put32(image, off::kCharLength, 31);
  put32(image, off::kDataOffset, 445);
  // The data reaches to 445 + 476 = 921, the end of the image, and so takes in the bitmap at 890.
  // The bitmap has to end no later than the data does, or the header is refused.
  put32(image, off::kDataLength, 476);
  // Code 65 is bit 64 counted from CHARSTART 1, which is bit 0 of byte 8.
  image[890 + 8] = 0x01;  // code 65 ('A') has a glyph
  image[445 + 10 + 0] = 7;  // ... with PITCH 7 and no pixels, after glyph 0
  ASSERT_EQ(e->LOADFONT(image.data(), image.size(), 1), 0) << e->LASTERROR();
  EXPECT_EQ(e->FONTCOLLECTION[1].USEDFLAG[65], -1);
  EXPECT_EQ(e->FONTCOLLECTION[1].CHAR[65].PITCH, 7);
  // Code 255 would be in byte 31 of the bitmap, one past its last byte, 30.
  EXPECT_EQ(e->FONTCOLLECTION[1].USEDFLAG[255], 0);
}

TEST_F(FontLoadTest, HostileGlyphsAndCodesAreRefusedCleanly) {
  struct Case {
    const char* name;
    std::vector<std::uint8_t> image;
    std::int32_t code;
  };
  // Makes a one-pixel 'A' followed by a 'B' whose claimed size and actual pixel bytes are chosen
  // separately, so a record can promise more than it has.
  auto big = [](std::uint16_t w, std::uint16_t h, std::size_t bytes) {
    Glyph g{1, 0, 0, w, h, std::vector<std::uint8_t>(bytes, 0)};
    return GyBuilder().glyph('A', 1, 0, 0, 1, 1, {0}).glyph('B', std::move(g)).build();
  };
  std::vector<std::uint8_t> high_codes = fixture_font();
  // The last code would be 65530 + 16 - 1 = 65545.
  put32(high_codes, off::kCharStart, 65530);
  put32(high_codes, off::kCharRange, 16);
  put32(high_codes, off::kCharLength, 2);
  // The last two cases carry all their pixels, so it is the pixel count that is refused: 40000 is
  // too many, while the 32761 tried below is accepted.
  const Case cases[] = {
      {"codes past 65535", high_codes, 106},
      {"65535 x 65535 with short data", big(65535, 65535, 16), 102},
      {"256 x 256, a product of 0 mod 65536", big(256, 256, 65536), 102},
      {"200 x 200 with its data", big(200, 200, 40000), 102},
  };
  for (const Case& c : cases) {
    e->CLEARERROR();
    EXPECT_EQ(e->LOADFONT(c.image.data(), c.image.size(), 1), -1) << c.name;
    EXPECT_EQ(e->LASTERROR(), c.code) << c.name;
    // A refused glyph can leave the slot loaded. Without the unload, the next case would get 106
    // for a taken slot.
    if (e->ISLOADED(1)) e->UNLOADFONT(1);
  }
  // Just below the limit: 181 x 181 = 32761 pixels load and draw.
  const std::vector<std::uint8_t> ok = big(181, 181, 181 * 181);
  ASSERT_EQ(e->LOADFONT(ok.data(), ok.size(), 1), 0);
  e->FONTINDEX(1);
  TestImage img(200, 200, 4, kWhite);
  e->BACKCOLOR(kTransparent);
  e->DRAWSTRING(img.target(), "B", 0, 0, 1.0f, 1.0f, 0);
  // 'B' has START 0 and TOP 0, so its last pixel is at 180, 180 and column 181 is the first
  // outside it.
  EXPECT_EQ(img.at(180, 180), kBlack);
  EXPECT_EQ(img.at(181, 180), kWhite);
}

TEST_F(FontLoadTest, ParsingWithoutTheHeaderTestStaysInsideItsTables) {
  // Codes past 65535 are ignored, a buffer shorter than a header is data that runs out.
  std::vector<std::uint8_t> image = GyBuilder().glyph(5, 9, 0, 0, 1, 1, {0}).build();
  put32(image, off::kCharStart, 65531);
  put32(image, off::kCharRange, 16);
  // Bit 4 of the first byte is code 65531 + 4 = 65535, the last entry of the tables; the bits
  // after it stand for codes that have no entry.
  image[445] = 0x10;  // code 65535
  EXPECT_EQ(e->BACKEND_LOADFONT(image.data(), static_cast<std::uint32_t>(image.size()), 2), 0);
  EXPECT_EQ(e->FONTCOLLECTION[2].USEDFLAG[65535], -1);
  EXPECT_EQ(e->FONTCOLLECTION[2].CHAR[65535].PITCH, 9);
  // Only the size is cut here. 100 bytes cannot hold the 445-byte header, and the result is the
  // code for data that runs out.
  EXPECT_EQ(e->BACKEND_LOADFONT(image.data(), 100, 3), -1);
  EXPECT_EQ(e->LASTERROR(), 102);
  EXPECT_EQ(e->BACKEND_LOADFONT(image.data(), 100, 9), -1);
  // Parsing over a loaded slot frees what it held (seen by the leak checker).
  EXPECT_EQ(e->BACKEND_LOADFONT(image.data(), static_cast<std::uint32_t>(image.size()), 2), 0);
}

TEST_F(FontLoadTest, UnloadCodesAndTheSelection) {
  // UNLOADFONT returns 0 even when it refuses, so LASTERROR is where a caller sees the failure.
  // Slot 0 cannot be unloaded.
  EXPECT_EQ(e->UNLOADFONT(0), 0);
  EXPECT_EQ(e->LASTERROR(), 102);
  EXPECT_EQ(e->ISLOADED(0), -1);
  e->CLEARERROR();
  EXPECT_EQ(e->UNLOADFONT(9), 0);
  EXPECT_EQ(e->LASTERROR(), 102);
  e->CLEARERROR();
  // An empty slot gives 106, a slot number that cannot be unloaded 102.
  EXPECT_EQ(e->UNLOADFONT(5), 0);
  EXPECT_EQ(e->LASTERROR(), 106);

  use_font(fixture_font(), 5);
  e->CLEARERROR();
  EXPECT_EQ(e->UNLOADFONT(5), 0);
  EXPECT_EQ(e->LASTERROR(), 0);
  // Unloading the selected slot moves the selection back to the built-in font, so it does not stay
  // on an empty slot.
  EXPECT_EQ(e->FONTINDEX(), 0);
  EXPECT_EQ(e->ISLOADED(5), 0);
  EXPECT_EQ(e->FONTCOLLECTION[5].USEDFLAG['A'], 0);
  EXPECT_EQ(e->FONTCOLLECTION[5].CHAR['A'].SEQUENCE, nullptr);
  EXPECT_EQ(e->FONTCOLLECTION[5].HEADER.FONTHEIGHT, 0);
  // The slot takes a font again.
  EXPECT_EQ(e->LOADFONT(fixture_font().data(), 5), 0);
}

}  // namespace
}  // namespace glyven_test
