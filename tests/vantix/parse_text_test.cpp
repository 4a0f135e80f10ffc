// The word wrap against the plain routine that measures the whole line again for every word:
// the same lines for any font and text, and a long text in linear time.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "VANTIX/VANTIX.hpp"
#include "gy_builder.hpp"
#include "toolkit_fixture.hpp"

namespace {

using Lines = std::array<std::string, 13>;

// The wrap as written first: each word measured with the whole line before it.
std::int32_t plain_wrap(const std::string& text, std::int32_t tlen, Lines& lines) {
  FONT.FONTINDEX(MYFONT.TXTBOX_INDX);
  lines = {};
  std::int32_t count = 0;
  std::size_t p = 0;
  for (;;) {
    const std::size_t s = text.find(' ', p);
    const std::string word = text.substr(p, s == std::string::npos ? std::string::npos : s - p);
    if (FONT.STRINGWIDTH(lines[count] + word) > tlen) {
      count += 1;
      lines[count] = word + " ";
    } else {
      lines[count] += word + " ";
    }
    if (s == std::string::npos) break;
    p = s + 1;
    if (p >= text.size() || count == 12) break;
  }
  return count + 1;
}

class ParseTextTest : public vantix_test::ToolkitTest {
 protected:
  void TearDown() override {
    for (const platform::Failure& f : failures_) ADD_FAILURE() << platform::describe(f);
    ToolkitTest::TearDown();
  }

  // A font of glyphs with random metrics: advances small or large enough to wrap the 16-bit
  // width, starts past the glyph's width (a last character that takes pixels away), codes
  // without a glyph (measured as glyph 0).
  static void load_random_font(std::mt19937& rng) {
    test_fonts::GyBuilder font;
    const auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (std::uint32_t code = 0; code <= 255; ++code) {
      if (code != 0 && pick(0, 9) == 0) continue;
      const auto width = static_cast<std::uint16_t>(pick(0, 9));
      const auto pitch = static_cast<std::uint16_t>(pick(0, 19) == 0 ? pick(9000, 40000) : pick(0, 12));
      font.glyph(code, pitch, static_cast<std::int16_t>(pick(-6, 14)), 0, width, 1,
                 std::vector<std::uint8_t>(width, 0));
    }
    const std::vector<std::uint8_t> image = font.build();
    FONT.UNLOADFONT(MYFONT.TXTBOX_INDX);
    ASSERT_EQ(FONT.LOADFONT(image.data(), image.size(), MYFONT.TXTBOX_INDX), 0);
  }

  // PARSE_TEXT and the plain routine give the same count, lines and recorded error, and leave
  // the lines past the thirteenth alone.
  static void expect_same_wrap(const std::string& text, std::int32_t tlen) {
    for (std::int32_t i = 0; i < 33; ++i) TXT_SUBSTR[i] = "old " + std::to_string(i);
    FONT.CLEARERROR();
    Lines expected;
    const std::int32_t count = plain_wrap(text, tlen, expected);
    const std::int32_t error = FONT.LASTERROR();
    FONT.CLEARERROR();
    ASSERT_EQ(PARSE_TEXT(text, tlen), count);
    EXPECT_EQ(FONT.LASTERROR(), error);
    for (std::size_t i = 0; i < expected.size(); ++i) ASSERT_EQ(TXT_SUBSTR[i], expected[i]) << "line " << i;
    for (std::int32_t i = 13; i < 33; ++i) ASSERT_EQ(TXT_SUBSTR[i], "old " + std::to_string(i));
  }
};

TEST_F(ParseTextTest, SameLinesAsMeasuringEachLineWhole) {
  std::mt19937 rng(20240617);
  const auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  // Blanks often, so that empty words and runs of blanks come up; a zero byte ends a measure.
  const std::string alphabet = std::string("    abc\xE9\x7F\x01", 11) + std::string(1, '\0');
  for (int f = 0; f < 40; ++f) {
    load_random_font(rng);
    if (HasFatalFailure()) return;
    for (int t = 0; t < 100; ++t) {
      std::string text(static_cast<std::size_t>(pick(0, 90)), ' ');
      for (char& c : text) c = alphabet[static_cast<std::size_t>(pick(0, static_cast<int>(alphabet.size()) - 1))];
      const std::int32_t tlen = pick(0, 9) == 0 ? 65535 : pick(-3, 160);
      SCOPED_TRACE(testing::Message() << "font " << f << ", text " << t << ", width " << tlen);
      expect_same_wrap(text, tlen);
      if (HasFatalFailure()) return;
    }
  }
}

// Lines that pass the 32767 characters the engine measures, the limit falling inside a word,
// on a blank or after a zero byte.
TEST_F(ParseTextTest, SameLinesPastTheMeasuredLength) {
  std::mt19937 rng(7);
  const auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  for (int f = 0; f < 4; ++f) {
    load_random_font(rng);
    if (HasFatalFailure()) return;
    for (int t = 0; t < 6; ++t) {
      std::string text;
      while (text.size() < 60000) {
        text += std::string(static_cast<std::size_t>(pick(500, 9000)), "abc"[pick(0, 2)]);
        if (pick(0, 7) == 0) text += std::string(1, '\0');
        text += std::string(static_cast<std::size_t>(pick(1, 3)), ' ');
      }
      const std::int32_t tlen = pick(0, 2) == 0 ? 65535 : pick(0, 65535);
      SCOPED_TRACE(testing::Message() << "font " << f << ", text " << t << ", width " << tlen);
      expect_same_wrap(text, tlen);
      if (HasFatalFailure()) return;
    }
  }
}

// Advance 1 for "a", "c" and the blank; "b" advances 3 but as the last character takes 3 away.
TEST_F(ParseTextTest, TheLimitEndsTheMeasureOnItsLastCharacter) {
  const std::vector<std::uint8_t> image = test_fonts::GyBuilder()
                                              .glyph(' ', 1, 0, 0, 0, 0, {})
                                              .glyph('a', 1, 0, 0, 0, 0, {})
                                              .glyph('b', 0, 3, 0, 0, 0, {})
                                              .glyph('c', 1, 0, 0, 0, 0, {})
                                              .build();
  FONT.UNLOADFONT(MYFONT.TXTBOX_INDX);
  ASSERT_EQ(FONT.LOADFONT(image.data(), image.size(), MYFONT.TXTBOX_INDX), 0);
  const std::string a = std::string(32766, 'a');
  const struct {
    std::string text;
    std::int32_t tlen, lines;
  } cases[] = {
      {a + " aa", 32767, 1},   // the 32767th character, a blank, ends every measure after it
      {a + "b c", 32763, 1},   // it is "b", 32766 + 3 - 3 wide
      {a + "a a", 32766, 3},   // a word of 32767 "a" is 32767 wide and stays so
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines);
    expect_same_wrap(c.text, c.tlen);
    EXPECT_EQ(PARSE_TEXT(c.text, c.tlen), c.lines);
  }
}

TEST_F(ParseTextTest, AFontThatCannotMeasureRecordsItsError) {
  FONT.UNLOADFONT(MYFONT.TXTBOX_INDX);
  for (const char* text : {"", "one two", "  "}) {
    SCOPED_TRACE(text);
    expect_same_wrap(text, 50);
    expect_same_wrap(text, -1);
  }
  EXPECT_NE(FONT.LASTERROR(), 0);
}

// A megabyte in a width it never fills: one line, each character measured once.
TEST_F(ParseTextTest, AMegabyteTakesLinearTime) {
  const std::size_t size = std::size_t{1} << 20;
  std::string words;
  while (words.size() < size) words += "ab ";
  for (const std::string& text : {std::string(size, ' '), words}) {
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(PARSE_TEXT(text, 65535), 1);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(TXT_SUBSTR[0], text);  // it ends in a blank already
    EXPECT_LT(took.count(), 5.0) << "seconds";
  }
}

}  // namespace
