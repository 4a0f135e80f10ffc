// The engine object: a fresh object's state, the properties, the last error and the colours.
#include "engine_fixture.hpp"

namespace glyven_test {
namespace {

using InterfaceTest = EngineTest;

// Pins the state the other tests start from: slot 0 holds the built-in font, slots 1 to 8 are
// empty, and flags use -1 for true.
TEST_F(InterfaceTest, FreshObjectHasTheBuiltInFontSelectedAndDefaultColours) {
  EXPECT_EQ(e->FONTINDEX(), 0);
  EXPECT_EQ(e->TEXTHEIGHT(), 23);
  EXPECT_EQ(e->TEXTSIZE(), 15);
  EXPECT_EQ(e->FONTNAME(), "Default");
  EXPECT_EQ(e->MESSAGE(), "glyven lib default font");
  EXPECT_EQ(e->ISLOADED(0), -1);
  for (std::uint8_t slot = 1; slot <= 8; ++slot) EXPECT_EQ(e->ISLOADED(slot), 0);
  EXPECT_EQ(e->LASTERROR(), 0);
  // The top byte is alpha, so these are opaque black and opaque white.
  EXPECT_EQ(e->FORECOLOR(), 0xFF000000u);
  EXPECT_EQ(e->BACKCOLOR(), 0xFFFFFFFFu);
  EXPECT_EQ(e->AUTOREDRAW(), -1);
  EXPECT_EQ(e->USEVIEWPORT(), 0);
  // Set from the start, before a colour has been written.
  EXPECT_EQ(e->COLORCHANGE, -1);
  EXPECT_EQ(e->BOLD(), 0);
  EXPECT_EQ(e->MAJORVERSION(), 10);
  EXPECT_EQ(e->MINORVERSION(), 6);
  EXPECT_EQ(e->REVISION(), 17);
  EXPECT_FALSE(e->COPYRIGHT().empty());
}

TEST_F(InterfaceTest, AlphaTablesAreSinglePrecisionOfTheDoubleQuotient) {
  for (int i = 0; i < 256; ++i) {
    // Compared exactly: the division is done in double and rounded once. Dividing in float could
    // differ in the last bit.
    ASSERT_EQ(e->ALPHAFACTOR255[i], static_cast<float>(i / 255.0));
    // The inverse starts from the factor already rounded to float, not from the double quotient,
    // so the order of rounding matters here.
    ASSERT_EQ(e->IALPHAFACTOR255[i], static_cast<float>(1.0 - static_cast<float>(i / 255.0)));
  }
  for (int i = 0; i < 32; ++i) {
    ASSERT_EQ(e->ALPHAFACTOR31[i], static_cast<float>(i / 31.0));
    ASSERT_EQ(e->IALPHAFACTOR31[i], static_cast<float>(1.0 - static_cast<float>(i / 31.0)));
  }
}

TEST_F(InterfaceTest, FontIndexRefusesOutOfRangeAndEmptySlotsKeepingTheSelection) {
  // Out of range gives 102 and an empty slot 106; in both cases the selection stays as it was.
  e->FONTINDEX(9);
  EXPECT_EQ(e->LASTERROR(), 102);
  EXPECT_EQ(e->FONTINDEX(), 0);
  e->FONTINDEX(5);
  EXPECT_EQ(e->LASTERROR(), 106);
  EXPECT_EQ(e->FONTINDEX(), 0);

  use_font(fixture_font(), 5);
  e->FONTINDEX(0);
  EXPECT_EQ(e->FONTINDEX(), 0);
  // The 106 is from the refused FONTINDEX(5) above.
  EXPECT_EQ(e->LASTERROR(), 106) << "a successful call leaves the old code";
  e->CLEARERROR();
  EXPECT_EQ(e->LASTERROR(), 0);
}

TEST_F(InterfaceTest, IsLoadedAboveEightIsZeroWithoutError) {
  // Here a slot above 8 is simply not loaded, whereas FONTINDEX sets an error for it.
  EXPECT_EQ(e->ISLOADED(9), 0);
  EXPECT_EQ(e->ISLOADED(200), 0);
  EXPECT_EQ(e->LASTERROR(), 0);
}

TEST_F(InterfaceTest, FlagPropertiesStoreMinusOneForAnyNonZero) {
  e->AUTOREDRAW(1);
  EXPECT_EQ(e->AUTOREDRAW(), -1);
  e->AUTOREDRAW(0);
  EXPECT_EQ(e->AUTOREDRAW(), 0);
  e->USEVIEWPORT(42);
  EXPECT_EQ(e->USEVIEWPORT(), -1);
  e->USEVIEWPORT(0);
  EXPECT_EQ(e->USEVIEWPORT(), 0);
}

TEST_F(InterfaceTest, ColourWriteFillsTheRecordFromTheTables) {
  // The flag is already -1 on a new object, so it is cleared first to show that the write sets it.
  e->COLORCHANGE = 0;
  e->FORE.DEPTH = 77;
  // Alpha 0x80 = 128, red 0xFF = 255, green and blue 0.
  e->FORECOLOR(0x80FF0000u);
  EXPECT_EQ(e->FORECOLOR(), 0x80FF0000u);
  EXPECT_EQ(e->FORE.RED, 255);
  EXPECT_EQ(e->FORE.GREEN, 0);
  EXPECT_EQ(e->FORE.BLUE, 0);
  EXPECT_EQ(e->FORE.ALPHA, 128);
  EXPECT_EQ(e->FORE.PALETTE, 0x80FF0000u);
  EXPECT_EQ(e->FORE.ALPHAFACTOR, e->ALPHAFACTOR255[128]);
  EXPECT_EQ(e->FORE.IALPHAFACTOR, e->IALPHAFACTOR255[128]);
  // The colour is stored multiplied by its alpha factor: 255 * 128 / 255, about 128.
  EXPECT_EQ(e->FORE.AFRED, static_cast<float>(255 * e->ALPHAFACTOR255[128]));
  EXPECT_EQ(e->FORE.AFGREEN, 0.0f);
  EXPECT_EQ(e->FORE.DEPTH, 77) << "DEPTH is not touched";
  EXPECT_EQ(e->COLORCHANGE, -1);

  // Four different bytes, so channels that are swapped would show.
  e->BACKCOLOR(0x12345678u);
  EXPECT_EQ(e->BACKCOLOR(), 0x12345678u);
  EXPECT_EQ(e->BACK.RED, 0x34);
  EXPECT_EQ(e->BACK.GREEN, 0x56);
  EXPECT_EQ(e->BACK.BLUE, 0x78);
  EXPECT_EQ(e->BACK.ALPHA, 0x12);
}

TEST_F(InterfaceTest, FontFlagBitsReadAsFlags) {
  auto image = fixture_font();
  // Bit 0 is bold, bit 1 italic and bit 2 underline; leaving out the middle one shows that each is
  // read by itself.
  put16(image, off::kFontFlag, 0b101);
  use_font(image, 2);
  EXPECT_EQ(e->BOLD(), -1);
  EXPECT_EQ(e->ITALIC(), 0);
  EXPECT_EQ(e->UNDERLINE(), -1);
  EXPECT_EQ(e->FONTNAME(), "Fixture");
  EXPECT_EQ(e->MESSAGE(), "test font");
  EXPECT_EQ(e->TEXTHEIGHT(), 4);
}

TEST_F(InterfaceTest, DestructionOfAnObjectWithLoadedSlotsReleasesThem) {
  // Run under the leak checker: every slot's glyph blocks are freed.
  use_font(fixture_font(), 3);
  use_font(fixture_font(), 8);
  // Destroys the engine while slots 3 and 8 are still loaded, with no UNLOADFONT before it. Slot 8
  // is the last one, so a loop that stops too early would leak it.
  e.reset();
  SUCCEED();
}

}  // namespace
}  // namespace glyven_test
