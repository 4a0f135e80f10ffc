// The header test: single-field changes of a valid header around each boundary.
#include <functional>

#include "engine_fixture.hpp"

namespace glyven_test {
namespace {

using GLYVEN::GLYVEN_HEADER;

// One change to a valid header and the code it must lead to. The changes are functions, so a case
// can set two fields at once and show which check comes first.
struct HeaderCase {
  const char* name;
  std::function<void(GLYVEN_HEADER&)> change;
  // As 0 means the default, a case cannot ask for a size of 0 itself.
  std::int64_t size;  // 0: the fixture's own length
  std::int32_t expected;  // 0 passes, else the code
};

class HeaderCheckTest : public EngineTest, public ::testing::WithParamInterface<HeaderCase> {};

// Unpacks the fixture's header anew for each case, so changes do not add up, then applies the
// change and asks the engine about the result.
TEST_P(HeaderCheckTest, FirstFailingStepGivesItsCode) {
  const std::vector<std::uint8_t> image = fixture_font();
  GLYVEN_HEADER h = GLYVEN::INTERFACE::CREATECOMPATIBLEHEADER(image.data());
  // The table's numbers are worked out from this layout: bitmap 445 to 454, data 454 to 899. If
  // the builder changes, these lines fail first and point to the cause.
  ASSERT_EQ(h.CHAROFFSET, 445u);
  ASSERT_EQ(h.CHARLENGTH, 9u);
  ASSERT_EQ(h.DATAOFFSET, 454u);
  ASSERT_EQ(h.DATALENGTH, 445u);
  ASSERT_EQ(image.size(), 899u);
  GetParam().change(h);
  const std::int64_t size = GetParam().size != 0 ? GetParam().size : 899;
  // The call gets the header and a size but no bytes, which is how sizes above 4 GiB can be tried
  // without such a file.
  const std::int32_t result = e->QUERYHEADERCOMPAT(h, size);
  if (GetParam().expected == 0) {
    EXPECT_EQ(result, 0);
    // A pass must also leave the last error alone.
    EXPECT_EQ(e->LASTERROR(), 0);
  } else {
    EXPECT_EQ(result, -1);
    EXPECT_EQ(e->LASTERROR(), GetParam().expected);
  }
}

// The signature gives 104, the format 105 and later steps 106, in that order. Limits come in
// pairs: a bitmap at 890 ends at 890 + 9 = 899 and passes, at 891 it ends at 900 and fails. Sums
// must not wrap at 32 bits: 0xFFFFFFF8 + 16 would come out as 8, and 0x80000000 twice as 0. A
// range of 80 needs 80 / 8 = 10 bitmap bytes, so the fixture's 9 are too few.
const HeaderCase kCases[] = {
    {"valid", [](GLYVEN_HEADER&) {}, 0, 0},
    {"signature", [](GLYVEN_HEADER& h) { h.SIGNATURE[1] = 'X'; }, 0, 104},
    {"signature_case", [](GLYVEN_HEADER& h) { h.SIGNATURE[0] = 'g'; }, 0, 104},
    {"signature_before_format", [](GLYVEN_HEADER& h) { h.SIGNATURE[0] = 'X'; h.FILEFORMAT = 1; }, 0, 104},
    {"format", [](GLYVEN_HEADER& h) { h.FILEFORMAT = 1; }, 0, 105},
    {"format_before_the_rest", [](GLYVEN_HEADER& h) { h.FILEFORMAT = 2; h.LOFMSG = 255; }, 0, 105},
    {"msgencode_1", [](GLYVEN_HEADER& h) { h.MSGENCODE = 1; }, 0, 0},
    {"msgencode_2", [](GLYVEN_HEADER& h) { h.MSGENCODE = 2; }, 0, 106},
    {"lofmsg_192", [](GLYVEN_HEADER& h) { h.LOFMSG = 192; }, 0, 0},
    {"lofmsg_193", [](GLYVEN_HEADER& h) { h.LOFMSG = 193; }, 0, 106},
    {"fontnameenc_1", [](GLYVEN_HEADER& h) { h.FONTNAMEENC = 1; }, 0, 0},
    {"fontnameenc_2", [](GLYVEN_HEADER& h) { h.FONTNAMEENC = 2; }, 0, 106},
    {"lofname_192", [](GLYVEN_HEADER& h) { h.LOFNAME = 192; }, 0, 0},
    {"lofname_193", [](GLYVEN_HEADER& h) { h.LOFNAME = 193; }, 0, 106},
    {"encodetype_1", [](GLYVEN_HEADER& h) { h.ENCODETYPE = 1; }, 0, 0},
    {"encodetype_2", [](GLYVEN_HEADER& h) { h.ENCODETYPE = 2; }, 0, 106},
    {"charstart_0", [](GLYVEN_HEADER& h) { h.CHARSTART = 0; }, 0, 106},
    {"charcomp_1", [](GLYVEN_HEADER& h) { h.CHARCOMP = 1; }, 0, 106},
    {"charoffset_0", [](GLYVEN_HEADER& h) { h.CHAROFFSET = 0; }, 0, 0},
    {"charoffset_1", [](GLYVEN_HEADER& h) { h.CHAROFFSET = 1; }, 0, 106},
    {"charoffset_444", [](GLYVEN_HEADER& h) { h.CHAROFFSET = 444; }, 0, 106},
    {"charoffset_above_size", [](GLYVEN_HEADER& h) { h.CHAROFFSET = 900; }, 0, 106},
    {"charlength_above_size", [](GLYVEN_HEADER& h) { h.CHARLENGTH = 900; }, 0, 106},
    {"bitmap_ends_at_size", [](GLYVEN_HEADER& h) { h.CHAROFFSET = 890; }, 0, 0},
    {"bitmap_ends_past_size", [](GLYVEN_HEADER& h) { h.CHAROFFSET = 891; }, 0, 106},
    {"sum_does_not_wrap", [](GLYVEN_HEADER& h) { h.CHAROFFSET = 445; h.CHARLENGTH = 0xFFFFFFFFu; }, 0, 106},
    {"range_255_length_31", [](GLYVEN_HEADER& h) { h.CHARRANGE = 255; h.CHARLENGTH = 31; }, 0, 0},
    {"range_255_length_30", [](GLYVEN_HEADER& h) { h.CHARRANGE = 255; h.CHARLENGTH = 30; }, 0, 106},
    {"range_80_length_9", [](GLYVEN_HEADER& h) { h.CHARRANGE = 80; }, 0, 106},
    {"datacomp_1", [](GLYVEN_HEADER& h) { h.DATACOMP = 1; }, 0, 106},
    {"dataoffset_444", [](GLYVEN_HEADER& h) { h.DATAOFFSET = 444; }, 0, 106},
    {"dataoffset_445", [](GLYVEN_HEADER& h) { h.DATAOFFSET = 445; }, 0, 0},
    {"dataoffset_above_size", [](GLYVEN_HEADER& h) { h.DATAOFFSET = 900; }, 0, 106},
    {"dataoffset_huge", [](GLYVEN_HEADER& h) { h.DATAOFFSET = 0xFFFFFFFFu; }, 0, 106},
    {"datalength_above_size", [](GLYVEN_HEADER& h) { h.DATALENGTH = 900; }, 0, 106},
    {"datalength_huge", [](GLYVEN_HEADER& h) { h.DATALENGTH = 0xFFFFFFFFu; }, 0, 106},
    {"data_ends_at_size", [](GLYVEN_HEADER& h) { h.DATALENGTH = 446; }, 900, 0},
    {"data_ends_past_size", [](GLYVEN_HEADER& h) { h.DATALENGTH = 446; }, 0, 106},
    {"datalength_444", [](GLYVEN_HEADER& h) { h.DATALENGTH = 444; }, 0, 106},
    {"negative_size", [](GLYVEN_HEADER&) {}, -1, 106},
    // Past the format's own steps: codes end at 65535, the bitmap lies in the loaded image.
    {"last_code_65535", [](GLYVEN_HEADER& h) { h.CHARSTART = 65535; h.CHARRANGE = 1; }, 0, 0},
    {"codes_past_65535", [](GLYVEN_HEADER& h) { h.CHARSTART = 65530; h.CHARRANGE = 16; }, 0, 106},
    {"charstart_huge", [](GLYVEN_HEADER& h) { h.CHARSTART = 0x7FFFFFFFu; h.CHARRANGE = 1; }, 0, 106},
    {"code_sum_wraps", [](GLYVEN_HEADER& h) { h.CHARSTART = 0xFFFFFFF8u; h.CHARRANGE = 16; }, 0, 106},
    {"bitmap_in_long_file_tail", [](GLYVEN_HEADER& h) { h.CHAROFFSET = 1500; }, 2000, 106},
    {"image_above_4_gib", [](GLYVEN_HEADER& h) { h.DATAOFFSET = 0x80000000u; h.DATALENGTH = 0x80000000u; },
     (std::int64_t{1} << 32) + 1000, 106},
};

// The case names become test names, so each must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Steps, HeaderCheckTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineTest, HeaderIsUnpackedFieldByFieldWithZeroEndedTexts) {
  std::vector<std::uint8_t> image = fixture_font();
  // Fills the name field to its last byte, leaving no zero in the image to end the text.
  for (std::size_t i = 0; i < 192; ++i) image[off::kFontName + i] = 'n';
  put16(image, off::kFontFlag, 0x0102);
  // Four different bytes, so a wrong byte order cannot give the same number.
  put32(image, off::kCharRange, 0x01020304);
  const GLYVEN_HEADER h = GLYVEN::INTERFACE::CREATECOMPATIBLEHEADER(image.data());
  // LOFNAME still says 7, so this shows that the whole field is copied and not just the used part.
  EXPECT_EQ(h.FONTNAME[191], 'n');
  // The array has one element more than the field's 192 bytes, which keeps a full text zero-ended.
  EXPECT_EQ(h.FONTNAME[192], 0);
  EXPECT_EQ(h.MESSAGE[192], 0);
  EXPECT_EQ(h.CRCDATA[16], 0);
  EXPECT_EQ(h.FONTFLAG, 0x0102);
  EXPECT_EQ(h.CHARRANGE, 0x01020304u);
  EXPECT_EQ(h.BITQUALITY, 8);
  EXPECT_EQ(h.FONTHEIGHT, 4);
}

}  // namespace
}  // namespace glyven_test
