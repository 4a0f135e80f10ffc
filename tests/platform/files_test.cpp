// Files by number, paths and the exists test.
#include <sys/stat.h>

#include <fstream>

#include "platform/base/directory.hpp"
#include "platform/base/files.hpp"
#include "platform_fixture.hpp"

namespace platform_test {
namespace {

using namespace platform::base;

// Exercises the numbered-file calls against real files in a scratch folder: opening by number and
// mode, reading by line, position or bulk, and the path lookups beside them. Open numbers outlive
// the test body that took them, so teardown closes whatever is left before the base fixture's own
// teardown. Several tests count on that and end with a file still open, while the one on number
// order needs 1 to be free when it starts. The helpers make a file with exact bytes and read one
// back as lines.
class FilesTest : public PlatformTest {
 protected:
  void TearDown() override {
    close_all_files();
    PlatformTest::TearDown();
  }
  std::string write(const std::string& name, const std::string& bytes) {
    const auto path = dir_ / name;
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // bytes are on disk before the path is handed out. It creates no folders: a name such as
    // "sub/x" needs "sub" made first.
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }
  std::vector<std::string> lines_of(const std::string& path) {
    const int n = free_file();
    EXPECT_TRUE(file_open(n, path, FileMode::Input));
    std::vector<std::string> out;
    // Reads before asking for the end, so an empty file still gives its one empty line; testing
    // at_eof first would give none.
    do {
      std::string line;
      EXPECT_TRUE(read_line(n, line));
      out.push_back(line);
    } while (!at_eof(n));
    file_close(n);
    return out;
  }
  std::filesystem::path dir_ = scratch();
};

TEST_F(FilesTest, LinesEndAtLfWithOneCrDropped) {
  using Lines = std::vector<std::string>;
  const struct {
    const char* bytes;
    Lines want;
  } cases[] = {
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb", {"a", "b"}},              // the last line needs no LF
      {"a\r\r\nb\rc\n", {"a\r", "b\rc"}},  // only the CR right before LF goes
      {"", {""}},                        // an empty file reads as one empty line
      {"\n\n", {"", ""}},
  };
  for (const auto& c : cases) EXPECT_EQ(lines_of(write("t.txt", c.bytes)), c.want) << c.bytes;
}

TEST_F(FilesTest, AppendCreatesAndWriteLineEndsInCrLf) {
  const std::string path = (dir_ / "log.txt").string();
  for (int round = 0; round < 2; ++round) {
    const int n = free_file();
    ASSERT_TRUE(file_open(n, path, FileMode::Append));
    EXPECT_TRUE(write_line(n, "line " + std::to_string(round)));
    EXPECT_TRUE(file_close(n));
  }
  std::ifstream in(path, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "line 0\r\nline 1\r\n");
  const int n = free_file();
  ASSERT_TRUE(file_open(n, path, FileMode::Output));  // output empties the file
  EXPECT_EQ(file_length(n), 0);
  std::string line;
  EXPECT_FALSE(read_line(n, line));  // not open for reading
}

TEST_F(FilesTest, BinaryReadsAtPositionsCountedFromOne) {
  const std::string path = write("font.gy", "GY0123456789");
  const int n = free_file();
  ASSERT_TRUE(file_open(n, path, FileMode::Binary));
  EXPECT_EQ(file_length(n), 12);
  char buf[8] = {};
  std::size_t got = 0;
  // Position 1 is "G", so 3 is the first digit.
  EXPECT_TRUE(read_at(n, 3, buf, 4, &got));
  EXPECT_EQ(got, 4u);
  EXPECT_EQ(std::string(buf, 4), "0123");
  // Position 10 holds "7", leaving 12 - 10 + 1 = 3 bytes. A short read still succeeds, so the
  // caller must look at the count.
  EXPECT_TRUE(read_at(n, 10, buf, 8, &got));  // past the end: short
  EXPECT_EQ(got, 3u);
  EXPECT_FALSE(read_at(n, 0, buf, 1, &got));
  // There is no LF in the file, so from position 1 the line is the whole content and the file then
  // stands at its end.
  EXPECT_TRUE(file_seek(n, 1));
  std::string line;
  EXPECT_TRUE(read_line(n, line));
  EXPECT_EQ(line, "GY0123456789");
  EXPECT_TRUE(at_eof(n));
}

TEST_F(FilesTest, NumbersAreHandedOutLowestFirst) {
  const std::string path = write("a.txt", "x");
  EXPECT_EQ(free_file(), 1);
  ASSERT_TRUE(file_open(1, path, FileMode::Input));
  ASSERT_TRUE(file_open(2, path, FileMode::Input));
  EXPECT_FALSE(file_open(2, path, FileMode::Input));  // in use
  EXPECT_FALSE(file_open(0, path, FileMode::Input));
  EXPECT_FALSE(file_open(256, path, FileMode::Input));
  // The refused opens took no number: 1 and 2 are held, so 3 is next.
  EXPECT_EQ(free_file(), 3);
  file_close(1);
  // A closed number is reused although 2 is still open.
  EXPECT_EQ(free_file(), 1);
  EXPECT_FALSE(file_close(1));
  // Number 1 is free here, so the refusal comes from the path alone.
  EXPECT_FALSE(file_open(1, (dir_ / "missing.txt").string(), FileMode::Input));
  EXPECT_FALSE(file_open(1, dir_.string(), FileMode::Input));  // a folder
}

// A regular-only open neither waits on a fifo nor takes a device; a link to a regular file is one.
TEST_F(FilesTest, RegularOnlyOpensRefuseFifosAndDevicesWithoutWaiting) {
  const std::string plain = write("plain.txt", "text\r\n");
  const std::string fifo = (dir_ / "fifo").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);  // no writer and no reader: a plain open waits
  const auto zero = dir_ / "zero";
  std::filesystem::create_symlink("/dev/zero", zero);
  const auto linked = dir_ / "linked.txt";
  std::filesystem::create_symlink(plain, linked);
  const struct {
    std::string path;
    bool opens;
  } cases[] = {{fifo, false}, {zero.string(), false}, {dir_.string(), false},
               {linked.string(), true}, {plain, true}};
  for (const auto& c : cases) {
    // Output is left out because it would empty the regular file, whose text is read again after
    // the loop.
    for (const FileMode mode : {FileMode::Input, FileMode::Append, FileMode::Binary}) {
      SCOPED_TRACE(c.path + " mode " + std::to_string(static_cast<int>(mode)));
      EXPECT_EQ(file_open(1, c.path, mode, FileKind::Regular), c.opens);
      // Frees number 1 for the next mode; after a refused open it does nothing and its result is
      // ignored.
      file_close(1);
    }
  }
  EXPECT_EQ(lines_of(linked.string()), std::vector<std::string>{"text"});
  // Any file still opens a device, as a program may ask.
  ASSERT_TRUE(file_open(1, zero.string(), FileMode::Input));
  // Starts as 1 so that the 0 below must have come from the device.
  char byte = 1;
  EXPECT_TRUE(read_at(1, 1, &byte, 1));
  EXPECT_EQ(byte, 0);
}

TEST_F(FilesTest, BulkReadsGoOnFromWhereTheFileStands) {
  const std::string path = write("bulk.txt", "0123456789");
  const int n = free_file();
  ASSERT_TRUE(file_open(n, path, FileMode::Input));
  char buf[8] = {};
  std::size_t got = 0;
  EXPECT_TRUE(read_bytes(n, buf, 4, &got));
  EXPECT_EQ(std::string(buf, got), "0123");
  EXPECT_TRUE(read_bytes(n, buf, 8, &got));
  EXPECT_EQ(std::string(buf, got), "456789");
  // At the end a bulk read succeeds with a count of 0; it is not a failure.
  EXPECT_TRUE(read_bytes(n, buf, 8, &got));
  EXPECT_EQ(got, 0u);
  // Counted from one, position 9 is the digit "8".
  EXPECT_TRUE(file_seek(n, 9));
  EXPECT_TRUE(read_bytes(n, buf, 8, &got));
  EXPECT_EQ(std::string(buf, got), "89");
  file_close(n);
  ASSERT_TRUE(file_open(n, path, FileMode::Append));
  EXPECT_FALSE(read_bytes(n, buf, 1, &got));  // not open for reading
}

// The system would stop reading such a name at the NUL, so it would mean the part before it.
TEST_F(FilesTest, APathHoldingANulByteNamesNoFile) {
  using namespace std::string_literals;
  const std::string keep = write("keep.txt", "kept\r\n");
  const std::string made = (dir_ / "made.txt").string();
  // The s suffix keeps the NUL and what follows; as a plain literal this would add nothing and
  // name the existing file.
  EXPECT_FALSE(file_exists(keep + "\0x"s));
  EXPECT_EQ(find_ignoring_case(keep + "\0x"s), "");
  // Cut at the NUL, one name would create "made.txt" under Output or Append and the other would
  // open "keep.txt", so both a new and an existing file are tried.
  for (const FileMode mode : {FileMode::Input, FileMode::Output, FileMode::Append, FileMode::Binary}) {
    EXPECT_FALSE(file_open(1, made + "\0evil"s, mode));
    EXPECT_FALSE(file_open(1, keep + "\0evil"s, mode));
  }
  EXPECT_FALSE(std::filesystem::exists(made));
  EXPECT_EQ(lines_of(keep), std::vector<std::string>{"kept"});  // not emptied by Output
  EXPECT_EQ(dir_first(keep + "\0*"s, 0), "");
  EXPECT_FALSE(change_dir(dir_.string() + "\0/x"s));
  EXPECT_EQ(native_path("a\0b"s), "");
}

TEST_F(FilesTest, BackslashesAndLetterCase) {
  std::filesystem::create_directories(dir_ / "sub");
  write("sub/Micross12.gy", "x");
  const std::string back = dir_.string() + "\\sub\\Micross12.gy";
  EXPECT_EQ(native_path("a\\b\\c"), "a/b/c");
  EXPECT_TRUE(file_exists(back));
  EXPECT_FALSE(file_exists(dir_.string() + "/sub"));  // a folder does not count
  EXPECT_FALSE(file_exists(dir_.string() + "/sub/micross12.gy"));
  EXPECT_FALSE(file_exists(dir_.string() + "/sub/*.gy"));  // no wildcards
  // The answer carries the spelling on disk, not the one asked for.
  EXPECT_EQ(find_ignoring_case(dir_.string() + "/sub/micross12.GY"),
            dir_.string() + "/sub/Micross12.gy");
  // Needs a file system that tells letter case apart, or this would overwrite the first file
  // instead of adding a second.
  write("sub/MICROSS12.gy", "y");  // two spellings: neither is the one meant
  EXPECT_EQ(find_ignoring_case(dir_.string() + "/sub/micross12.gy"), "");
}

}  // namespace
}  // namespace platform_test
