// GETFILENAME, SCRNBMP, FILESELECTFOLDER and FILEEXIST against the chooser, driven by scripted
// keys; the BMP that SCRNBMP writes read back.
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "platform/desk/chooser.hpp"
#include "platform/gfx/draw.hpp"
#include "platform/gfx/screen.hpp"
#include "platform/input/keys.hpp"
#include "toolkit_fixture.hpp"

namespace vantix_test {
namespace {

using platform::headless::Script;
namespace scan = platform::input::scan;
namespace fs = std::filesystem;

// Fixture for the chooser calls. Keys are queued first and the call made after, because the call
// itself consumes them. PATH is a global that GETFILENAME starts from and rewrites, so it is
// emptied on both sides of a test.
class ChoosersTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    PATH.clear();
    data_ = dir_ / "data";
    // Creating each parent folder first also makes data_ and data_/sub; for a folder that is
    // already there the call does nothing.
    for (const char* name : {"notes.txt", "zeta.bmp", "sub/inner.txt"}) {
      fs::create_directories((data_ / name).parent_path());
      std::ofstream(data_ / name) << "x";
    }
  }
  void TearDown() override {
    PATH.clear();
    ToolkitTest::TearDown();
  }
  void script(const Script& s) { headless_->append(s); }
  // Works only where the name field starts as "untitled.bmp": 8 + 1 + 3 characters, hence 12
  // Backspaces. With fewer, the rest of that name would stand before the typed path.
  static Script typed_path(const std::string& path) {
    Script s;
    for (int i = 0; i < 12; ++i) s.key(scan::Backspace);  // "untitled.bmp" goes
    s.type(path).key(scan::Enter);
    return s;
  }
  fs::path data_;
};

TEST_F(ChoosersTest, GetFileNameSplitsThePathAndStartsNextTimeWhereItLeft) {
  // Rows under "*.txt": "..", "sub/", "notes.txt"; "zeta.bmp" only under all files.
  script(Script().type(data_.string()).key(scan::Enter).key(scan::End).key(scan::Enter));
  // Enter on a typed folder opens it and keeps the chooser up; the second Enter, on a file, is the
  // one that returns.
  EXPECT_EQ(GETFILENAME("Open a text", "txt"), "notes.txt");
  EXPECT_EQ(PATH, data_.string() + "/");

  // Tab widens the list to all files, where End reaches "zeta.bmp"; without it End would stop at
  // "notes.txt" again.
  script(Script().key(scan::Tab).key(scan::End).key(scan::Enter));  // starts in PATH
  EXPECT_EQ(GETFILENAME("Open", "txt"), "zeta.bmp");
  EXPECT_EQ(PATH, data_.string() + "/");

  // Two Downs reach "sub/", the second row, so the first Down lands on "..". Enter goes into the
  // folder and End then finds its only file.
  script(Script().key(scan::Down).key(scan::Down).key(scan::Enter).key(scan::End).key(scan::Enter));
  EXPECT_EQ(GETFILENAME("Open", "txt"), "inner.txt");
  EXPECT_EQ(PATH, (data_ / "sub").string() + "/");

  script(Script().key(scan::End).key(scan::Esc));
  EXPECT_EQ(GETFILENAME("Open", "txt"), "");
  EXPECT_EQ(PATH, (data_ / "sub").string() + "/") << "a cancel leaves PATH";
}

TEST_F(ChoosersTest, GetFileNameSplitsOnlyAtTheSeparator) {
  // "\" is a character of names here: the bare name keeps it, PATH is the folder it is in.
  std::ofstream(data_ / "back\\slash.txt") << "x";
  script(Script().type("back\\slash.txt").key(scan::Enter));
  PATH = data_.string() + "/";
  EXPECT_EQ(GETFILENAME("Open", "txt"), "back\\slash.txt");
  EXPECT_EQ(PATH, data_.string() + "/");
}

// A chooser takes every event while it is up, its moves too: the press after it acts where the
// pointer is when it closes, not where it was when it opened.
TEST_F(ChoosersTest, ThePointerIsWhereTheChooserLeftIt) {
  MOUSE_NOW.X = 5;
  MOUSE_NOW.Y = 6;
  script(Script().move(70, 40).key(scan::Esc));
  EXPECT_EQ(GETFILENAME("Open", "txt"), "");
  EXPECT_EQ(MOUSE_NOW.X, 70);
  EXPECT_EQ(MOUSE_NOW.Y, 40);

  script(Script().move(90, 50).key(scan::Esc));
  EXPECT_EQ(FILESELECTFOLDER("Pick", 0, 0, data_.string()), "");
  EXPECT_EQ(MOUSE_NOW.X, 90);
  EXPECT_EQ(MOUSE_NOW.Y, 50);
}

TEST_F(ChoosersTest, LongPathsAreKeptWhole) {
  fs::path deep = data_;
  for (int i = 0; i < 6; ++i) deep /= std::string(50, static_cast<char>('a' + i));
  fs::create_directories(deep);
  std::ofstream(deep / "long-name.txt") << "x";
  script(Script().type((deep / "long-name.txt").string()).key(scan::Enter));
  EXPECT_EQ(GETFILENAME("Open", "txt"), "long-name.txt");
  EXPECT_EQ(PATH, deep.string() + "/");
  EXPECT_GT(PATH.size(), 300u);
}

TEST_F(ChoosersTest, FileOpenSaveDialogFilterAndName) {
  // A null name starts with an empty field: Enter alone stays, a typed name is taken.
  script(Script().key(scan::Enter).type((data_ / "notes.txt").string()).key(scan::Enter));
  EXPECT_EQ(FILEOPENSAVEDIALOG(0, "T", data_.c_str(), "Bitmaps|*.BMP|", nullptr),
            (data_ / "notes.txt").string());
  // The filter's first pair is active: End reaches the last bitmap, not a text file.
  script(Script().key(scan::End).key(scan::Enter));
  EXPECT_EQ(FILEOPENSAVEDIALOG(0, "T", data_.c_str(), "Bitmaps|*.BMP|Text|*.txt||", nullptr),
            (data_ / "zeta.bmp").string());
  script(Script().key(scan::End).key(scan::Enter));  // an empty filter lists every file
  EXPECT_EQ(FILEOPENSAVEDIALOG(1, "T", data_.c_str(), "", "n"), (data_ / "zeta.bmp").string());
  script(Script().key(scan::Enter));
  EXPECT_EQ(FILEOPENSAVEDIALOG(1, nullptr, data_.c_str(), "A|*.*||", "untitled.bmp"),
            (data_ / "untitled.bmp").string());
}

// Lowest byte first: 40 01 00 00 (hex) gives 0x140 = 320. The uint8_t casts keep bytes from 0x80
// up from being sign-extended, and the top byte is widened before its shift so that it cannot
// overflow an int. The caller must make sure that at + 3 lies inside the string.
std::uint32_t le32(const std::string& b, std::size_t at) {
  return static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8 |
         static_cast<std::uint8_t>(b[at + 2]) << 16 |
         static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + 3])) << 24;
}

// A file that cannot be opened reads as an empty string, which the size check in the BMP test then
// catches.
std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(ChoosersTest, ScreenToBmpAppendsTheEndingAndWritesPageZero) {
  // Something to see: stripes of colour over the work area.
  for (int x = 0; x < 320; x += 7) {
    // The factor gives each channel its own value, so swapped bytes would show: x = 7 gives
    // 0x071523.
    platform::gfx::fill_box(nullptr, x, 0, x + 3, 239, 0xFF000000u | (x * 0x10305u));
  }
  // Taken before the chooser opens, this is the reference for both files; pixel (x, y) is at y *
  // 320 + x.
  std::vector<std::uint32_t> screen;
  for (int y = 0; y < 240; ++y) {
    for (int x = 0; x < 320; ++x) screen.push_back(pixel(x, y));
  }

  script(typed_path((data_ / "shot").string()));
  EXPECT_EQ(SCRNBMP(), 1);
  script(typed_path((data_ / "kept.bmp").string()));
  EXPECT_EQ(SCRNBMP(), 1);
  EXPECT_TRUE(fs::exists(data_ / "kept.bmp"));
  EXPECT_FALSE(fs::exists(data_ / "kept.bmp.BMP"));

  const std::string bmp = read_file(data_ / "shot.BMP");
  const std::uint32_t row_bytes = 320 * 3;  // already a multiple of 4
  // 14 bytes of file header, 40 of info header and 960 * 240 of pixels: 230454. An ASSERT, because
  // the reads below index up to this size.
  ASSERT_EQ(bmp.size(), 54 + row_bytes * 240);
  EXPECT_EQ(bmp.substr(0, 2), "BM");
  EXPECT_EQ(le32(bmp, 2), bmp.size());
  EXPECT_EQ(le32(bmp, 10), 54u);
  EXPECT_EQ(le32(bmp, 14), 40u);
  EXPECT_EQ(le32(bmp, 18), 320u);
  EXPECT_EQ(le32(bmp, 22), 240u);
  // Planes and bits per pixel are 16-bit fields, so the mask drops the neighbouring field that
  // le32 reads along.
  EXPECT_EQ(le32(bmp, 26) & 0xFFFF, 1u);
  EXPECT_EQ(le32(bmp, 28) & 0xFFFF, 24u);
  EXPECT_EQ(le32(bmp, 30), 0u);
  int differing = 0;
  // The limit is tested between rows only; a row that has been started is compared to its end.
  for (int y = 0; y < 240 && differing < 5; ++y) {
    for (int x = 0; x < 320; ++x) {
      // A positive height means the bottom row is stored first: (0, 239) is at byte 54 and (0, 0)
      // at 54 + 239 * 960 = 229494. Each pixel is blue, green, red.
      const std::size_t at = 54 + static_cast<std::size_t>(239 - y) * row_bytes + 3 * x;
      const std::uint32_t got = static_cast<std::uint8_t>(bmp[at]) |
                                static_cast<std::uint8_t>(bmp[at + 1]) << 8 |
                                static_cast<std::uint8_t>(bmp[at + 2]) << 16;
      if (got != (screen[y * 320 + x] & 0xFFFFFFu)) {
        ADD_FAILURE() << "pixel " << x << "," << y;
        ++differing;
      }
    }
  }
  EXPECT_EQ(read_file(data_ / "kept.bmp"), bmp) << "the chooser is not in the picture";
}

TEST_F(ChoosersTest, ScreenToBmpCancelledOrNotWritten) {
  script(Script().key(scan::Esc));
  EXPECT_EQ(SCRNBMP(), 0);
  // A name too long for the file system: the save fails, the program goes on.
  script(typed_path((data_ / std::string(300, 'n')).string()));
  EXPECT_EQ(SCRNBMP(), 0);
  // A failed save shows only in the 0 returned, the same value as a cancel.
  EXPECT_TRUE(failures_.empty());
}

TEST_F(ChoosersTest, FolderSelectOpensAtTheInitialFolderOrTheDesktop) {
  script(Script().key(scan::Enter));
  EXPECT_EQ(FILESELECTFOLDER("Pick a folder", 0, 0, (data_ / "sub").string()),
            (data_ / "sub").string());
  script(Script().key(scan::Esc));
  EXPECT_EQ(FILESELECTFOLDER("Pick a folder", 0, 0, data_.string()), "");

  const char* old = std::getenv("HOME");
  // Copied before setenv, which may invalidate the text that getenv returned.
  const std::string saved = old != nullptr ? old : "";
  fs::create_directories(dir_ / "Desktop");
  setenv("HOME", dir_.c_str(), 1);
  script(Script().key(scan::Enter));
  EXPECT_EQ(FILESELECTFOLDER("", 0, 0, ""), (dir_ / "Desktop").string());
  script(Script().key(scan::Enter));  // another special folder: the home folder is the root
  EXPECT_EQ(FILESELECTFOLDER("", 5, 0, ""), dir_.string());
  if (old != nullptr) setenv("HOME", saved.c_str(), 1);

  EXPECT_EQ(FILESELECTFOLDER_CALLBACK(0, 1, 0, 0), 0);
  EXPECT_EQ(FILESELECTFOLDER_CALLBACK(0, 2, 0, 0), 0);
}

TEST_F(ChoosersTest, FileExistCountsFilesOnly) {
  EXPECT_EQ(FILEEXIST((data_ / "notes.txt").string()), 1);
  // "sub" is there but is a folder, so a 0 does not mean that the name is free.
  EXPECT_EQ(FILEEXIST((data_ / "sub").string()), 0);
  EXPECT_EQ(FILEEXIST((data_ / "missing.txt").string()), 0);
  EXPECT_EQ(FILEEXIST(""), 0);
}

}  // namespace
}  // namespace vantix_test
