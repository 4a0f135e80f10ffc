// gymake, run as the tool it is: the files it makes pass the engine's header test and load, its
// pixels are inverted coverage, and bad command lines are refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine_fixture.hpp"
#if __has_include("tools/tool_paths.hpp")
#include "tools/tool_paths.hpp"
#endif

namespace glyven_test {
namespace {

namespace fs = std::filesystem;

#if __has_include("tools/tool_paths.hpp")
// Comes from a header that may be absent; an empty path in the other branch is the sign for SetUp
// to skip.
const std::string kGymake = tools::build::kGymake;
#else
const std::string kGymake;  // not built (no FreeType): the tests skip
#endif
const std::string kDejaVu = "/usr/share/fonts/truetype/dejavu/";

// Puts a string in single quotes for the shell, so spaces and special characters pass unchanged. A
// quote inside closes the string, adds an escaped quote and opens it again: it's becomes
// 'it'\''s'.
std::string quoted(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// A file that cannot be opened reads as an empty string.
std::string read_text(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Runs the real tool through the shell and loads what it wrote into the engine, so writer and
// reader are tested against each other. Each test works in its own emptied directory.
class GymakeTest : public EngineTest {
 protected:
  void SetUp() override {
    // A skip in SetUp also keeps the test body from running, so the tests can rely on the tool and
    // DejaVuSans.ttf being there.
    if (kGymake.empty()) GTEST_SKIP() << "gymake is not built (no FreeType)";
    if (!fs::exists(kDejaVu + "DejaVuSans.ttf")) GTEST_SKIP() << "fonts-dejavu-core is missing";
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::path(::testing::TempDir()) / "gymake" / info->name();
    // Clears what an earlier run left; an old font.gy would otherwise break the check that a
    // refused command writes no file.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }

  struct Run {
    int exit_code;
    std::string errors;
  };

  // Runs the tool with each argument quoted and gathers its exit code and error text from files in
  // dir_.
  Run gymake(const std::vector<std::string>& args) {
    std::string command = quoted(kGymake);
    for (const std::string& a : args) command += " " + quoted(a);
    // The exit code goes through a file because the value from std::system is encoded differently
    // between platforms.
    command += " >" + quoted((dir_ / "out.txt").string()) + " 2>" +
               quoted((dir_ / "err.txt").string()) + "; echo $? >" +
               quoted((dir_ / "rc.txt").string());
    // The last command is echo, so this is 0 even when gymake fails; another value means that the
    // shell could not do its part.
    EXPECT_EQ(std::system(command.c_str()), 0);
    return {std::stoi(read_text(dir_ / "rc.txt")), read_text(dir_ / "err.txt")};
  }

  // Makes a font file and loads it into slot 1, selected.
  std::string make_and_load(const std::vector<std::string>& args_after_output) {
    const std::string out = (dir_ / "font.gy").string();
    // The callers give font, size and then options; the output path goes in as the third argument.
    // At least two entries are needed.
    std::vector<std::string> args = {args_after_output[0], args_after_output[1], out};
    args.insert(args.end(), args_after_output.begin() + 2, args_after_output.end());
    const Run r = gymake(args);
    EXPECT_EQ(r.exit_code, 0) << r.errors;
    // Slot 1 has to be empty, so a test that calls this in a loop must unload the slot each time.
    EXPECT_EQ(e->LOADFONT(out, 1), 0) << e->LASTERROR();
    e->FONTINDEX(1);
    return out;
  }

  fs::path dir_;
};

TEST_F(GymakeTest, SmallFontPassesTheHeaderTestAndLoads) {
  const std::string out = make_and_load({kDejaVu + "DejaVuSans.ttf", "9"});
  std::ifstream in(out, std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  // An ASSERT, because CREATECOMPATIBLEHEADER gets a pointer without a length and would read past
  // a shorter buffer.
  ASSERT_GT(bytes.size(), 445u);
  const GLYVEN::GLYVEN_HEADER h = GLYVEN::INTERFACE::CREATECOMPATIBLEHEADER(bytes.data());
  EXPECT_EQ(e->QUERYHEADERCOMPAT(h, static_cast<std::int64_t>(bytes.size())), 0);
  EXPECT_EQ(h.CHARSTART, 1u);
  EXPECT_EQ(h.CHARRANGE, 255u);
  EXPECT_EQ(h.FONTSIZE, 9);
  EXPECT_EQ(e->LASTERROR(), 0);

  ASSERT_EQ(e->FONTINDEX(), 1);
  EXPECT_EQ(e->FONTNAME(), "Sans 9");
  EXPECT_EQ(e->BOLD(), 0);
  EXPECT_GE(e->TEXTHEIGHT(), 9);
  EXPECT_LE(e->TEXTHEIGHT(), 18);
  const GLYVEN::GLYVEN_DATA& slot = e->FONTCOLLECTION[1];
  for (int code = 1; code < 256; ++code) {
    // Codes 1 to 31 and 127 to 159 are control codes and get no glyph, although CHARRANGE covers
    // them.
    const bool printable = (code >= 32 && code <= 126) || code >= 160;
    EXPECT_EQ(slot.USEDFLAG[code], printable ? -1 : 0) << "code " << code;
  }
  EXPECT_EQ(slot.CHAR[0].SEQUENCE, nullptr);  // glyph 0 is blank
  EXPECT_EQ(slot.CHAR[0].PITCH, 0);
  EXPECT_GT(e->STRINGWIDTH("Hello"), 15);
}

TEST_F(GymakeTest, PixelsAreInvertedCoverage) {
  make_and_load({kDejaVu + "DejaVuSans.ttf", "12"});
  const GLYVEN::GLYVEN_DATA& slot = e->FONTCOLLECTION[1];
  // Copies WIDTH * HEIGHT bytes out of the slot, so it is for glyphs that have pixels.
  auto pixels = [&slot](int code) {
    const GLYVEN::GLYVEN_SEQUENCE& g = slot.CHAR[code];
    return std::vector<std::uint8_t>(g.SEQUENCE, g.SEQUENCE + g.WIDTH * g.HEIGHT);
  };
  // The stem of I is fully covered; the inside of O is untouched and its curve is blended.
  const auto stem = pixels('I');
  // Inverted coverage means 0 is full ink and 255 is none.
  EXPECT_EQ(*std::min_element(stem.begin(), stem.end()), 0);
  const auto ring = pixels('O');
  EXPECT_EQ(*std::max_element(ring.begin(), ring.end()), 255);
  // Values in between show that edges are smoothed and not cut to two levels.
  EXPECT_TRUE(
      std::any_of(ring.begin(), ring.end(), [](std::uint8_t v) { return v > 0 && v < 255; }));
  // A space has no pixels but still moves the pen.
  EXPECT_EQ(slot.CHAR[' '].WIDTH * slot.CHAR[' '].HEIGHT, 0);
  EXPECT_GT(slot.CHAR[' '].PITCH, 0);
}

TEST_F(GymakeTest, NamesAndBoldFlag) {
  // The default name is family, size and, for bold, a suffix. --bold sets both the suffix and the
  // flag on a regular face, while --name replaces the whole text.
  const struct {
    std::vector<std::string> args;
    const char* name;
    std::int8_t bold;
  } cases[] = {
      {{kDejaVu + "DejaVuSans-Bold.ttf", "10"}, "Sans 10 Bold", -1},
      {{kDejaVu + "DejaVuSerif.ttf", "10"}, "Serif 10", 0},
      {{kDejaVu + "DejaVuSans.ttf", "10", "--bold"}, "Sans 10 Bold", -1},
      {{kDejaVu + "DejaVuSans.ttf", "10", "--name", "Panel Text"}, "Panel Text", 0},
  };
  for (const auto& c : cases) {
    // SetUp looks for DejaVuSans.ttf alone, so the other faces may be missing.
    if (!fs::exists(c.args[0])) continue;
    make_and_load(c.args);
    EXPECT_EQ(e->FONTNAME(), c.name);
    EXPECT_EQ(e->BOLD(), c.bold) << c.name;
    // Without this, the next font would be refused because slot 1 is taken.
    e->UNLOADFONT(1);
  }
}

TEST_F(GymakeTest, RefusesBadCommandLinesWithAMessage) {
  const std::string font = kDejaVu + "DejaVuSans.ttf";
  const std::string not_a_font = (dir_ / "words.ttf").string();
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // tool reads it.
  std::ofstream(not_a_font) << "these are words, not glyphs\n";
  const std::string out = (dir_ / "font.gy").string();
  // Exit code 2 is for a wrong command line, 1 for a file that cannot be opened, read as a font or
  // written. Sizes 0 and 161 are out of range, and 12px shows that text after the number is not
  // ignored.
  const struct {
    std::vector<std::string> args;
    int exit_code;
    const char* says;
  } cases[] = {
      {{}, 2, "usage"},
      {{font, "12"}, 2, "usage"},
      {{(dir_ / "none.ttf").string(), "12", out}, 1, "cannot open"},
      {{not_a_font, "12", out}, 1, "not a font"},
      {{font, "0", out}, 2, "PIXEL_SIZE"},
      {{font, "161", out}, 2, "PIXEL_SIZE"},
      {{font, "12px", out}, 2, "PIXEL_SIZE"},
      {{font, "12", out, "--italic"}, 2, "unknown option"},
      {{font, "12", out, "--name"}, 2, "--name"},
      {{font, "12", (dir_ / "no" / "such" / "dir.gy").string()}, 1, "cannot write"},
  };
  for (const auto& c : cases) {
    const Run r = gymake(c.args);
    const std::string what = c.args.empty() ? "(no arguments)" : c.args.back();
    EXPECT_EQ(r.exit_code, c.exit_code) << what;
    // rfind with position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(r.errors.rfind("gymake: ", 0), 0u) << what << ": " << r.errors;
    EXPECT_NE(r.errors.find(c.says), std::string::npos) << what << ": " << r.errors;
    EXPECT_FALSE(fs::exists(out)) << what;
  }
}

}  // namespace
}  // namespace glyven_test
