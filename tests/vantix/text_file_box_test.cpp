// The text-file box and the message log: counting and showing a file's lines, the bar once they
// overflow, BOX_PRINT appending exact bytes and scrolling the box, and where a log may go.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "VANTIX/VANTIX.hpp"
#include "VANTIX/VANTIX_LIB/text/text_file.hpp"
#include "platform/gfx/draw.hpp"
#include "platform/gfx/screen.hpp"
#include "platform/gfx/text.hpp"
#include "platform/input/timing.hpp"
#include "toolkit_fixture.hpp"

namespace {

namespace gfx = platform::gfx;

constexpr std::uint32_t kBackground = 0xFF203040u;
constexpr std::uint32_t kInk = 0xFF000000u;
// A 15-pixel text-box font: a box 100 pixels high has MAX_LINE 100 \ 15 - 1 = 5 and shows 6 rows.
constexpr vantix_test::BlockFont kBoxFont{15, 6, 5};

class TextFileBoxTest : public vantix_test::ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    vantix_test::write_block_font(dir_ / "box15.gy", kBoxFont);
    LOAD_GLYVEN("box15.gy", MYFONT.TXTBOX_INDX);
    gfx::fill_box(nullptr, 0, 0, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1, kBackground);
  }

  void TearDown() override {
    for (const platform::Failure& f : failures_) ADD_FAILURE() << platform::describe(f);
    ToolkitTest::TearDown();
  }

  std::string path(const std::string& name) const { return (dir_ / name).string(); }

  void write(const std::string& name, const std::string& bytes) const {
    std::ofstream(path(name), std::ios::binary) << bytes;
  }

  std::string read(const std::string& name) const {
    std::ifstream in(path(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  // A text-file box (20, 30)-(220, 130): 200 wide (23 characters), 100 high (6 rows).
  std::int32_t file_box(const std::string& name, std::int8_t scroll = 1) {
    CONTROL c;
    c.CTRL_TYPE = CTRL_TXTFILEBOX;
    c.X1 = 20;
    c.X2 = 220;
    c.Y1 = 30;
    c.Y2 = 130;
    c.TXTSTR = path(name);
    c.LABEL = "Log";
    c.V_SCROLL_ENABLE = scroll;
    return add(c);
  }

  static std::vector<std::string> numbered(int count) {
    std::vector<std::string> lines;
    for (int i = 1; i <= count; ++i) lines.push_back("line " + std::to_string(i));
    return lines;
  }

  static std::string file_of(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += l + "\r\n";
    return s;
  }

  // The box's face and these rows, in columns XL to `right` (left of a bar when there is one).
  // Rows end at the inside of the frame: its two bottom lines stay as BOX_3D drew them.
  ::testing::AssertionResult shows_rows(const CONTROL& box, const std::vector<std::string>& rows,
                                        int right_margin = 0) {
    const int xl = box.X1 + box.X_OFFSET;
    const int yu = box.Y1 + box.Y_OFFSET;
    const int w = box.X2 - box.X1;
    const int h = box.Y2 - box.Y1;
    gfx::IMAGE* want = gfx::image_create(w + 1, h + 1, kBackground);
    gfx::IMAGE* frame = gfx::image_create(w + 1, h + 1, kBackground);
    BOX_3D(0, 0, w, h, COLOR_FG, want);
    BOX_3D(0, 0, w, h, COLOR_FG, frame);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      gfx::draw_text(want, 4, 4 + 14 * static_cast<int>(i), rows[i], kInk);
    }
    for (int y = h - 1; y <= h; ++y) {
      for (int x = 0; x <= w; ++x) gfx::image_row(want, y)[x] = gfx::image_row(frame, y)[x];
    }
    gfx::image_destroy(frame);
    for (int y = 0; y <= h; ++y) {
      for (int x = 0; x <= w - right_margin; ++x) {
        const std::uint32_t expected = gfx::image_row(want, y)[x];
        const std::uint32_t got = pixel(xl + x, yu + y);
        if (got != expected) {
          gfx::image_destroy(want);
          std::ostringstream out;
          out << "pixel (" << xl + x << ", " << yu + y << ") is " << std::hex << got
              << ", expected " << expected;
          return ::testing::AssertionFailure() << out.str();
        }
      }
    }
    gfx::image_destroy(want);
    return ::testing::AssertionSuccess();
  }
};

constexpr int kBarMargin = 13;  // the bar and its separator cover the box's last 13 columns

TEST_F(TextFileBoxTest, LinesAreCountedAsTheRuntimeReadsThem) {
  const struct {
    const char* bytes;
    std::int32_t lines;
  } cases[] = {{"", 1}, {"a\r\nb\r\n", 2}, {"a\r\nb", 2}, {"a\nb\n\n", 3}, {"\r\n", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::string(c.bytes)));
    write("count.txt", c.bytes);
    vantix::text::TextFile file;
    ASSERT_TRUE(file.open_for_reading(path("count.txt")));
    EXPECT_EQ(file.count_lines(), c.lines);
  }
}

// Lines that cross the blocks the file is read in, and the lines found again from a mark after
// the count: every scroll position shows the lines a line-by-line reading would.
TEST_F(TextFileBoxTest, LinesAcrossBlocksShowAsReadLineByLine) {
  std::string bytes;
  std::vector<std::string> read;  // each line as the runtime reads it
  for (int i = 1; bytes.size() < 300'000; ++i) {
    // The first line's CR ends the first block and its LF starts the second.
    const std::size_t fill = i == 1 ? 65532 : i % 4 == 0 ? i % 23 : (i * 7919) % 3000;
    std::string line =
        "L" + std::to_string(i) + " " + std::string(fill, static_cast<char>('a' + i % 26));
    if (i % 5 == 0) line += '\r';
    const bool crlf = i % 3 == 0 || i == 1;
    bytes += line + (crlf ? "\r\n" : "\n");
    if (!crlf && line.back() == '\r') line.pop_back();  // only the CR right before the LF goes
    read.push_back(line);
  }
  bytes += "last\r";  // no LF: its CR stays
  read.push_back("last\r");
  write("blocks.txt", bytes);
  const auto count = static_cast<std::int32_t>(read.size());
  vantix::text::TextFile file;
  ASSERT_TRUE(file.open_for_reading(path("blocks.txt")));
  EXPECT_EQ(file.count_lines(), count);
  std::string line;
  // Found from the marks, and now and then, and near the end, from a fresh count (the lines of
  // the last block come from the block it still holds).
  for (std::int32_t n = 1; n <= count; ++n) {
    if (n % 7 == 0 || n > count - 30) {
      ASSERT_TRUE(file.open_for_reading(path("blocks.txt")));
      ASSERT_EQ(file.count_lines(), count);
    }
    ASSERT_TRUE(file.seek_line(n));
    file.read_line(line, SIZE_MAX);
    ASSERT_EQ(line, read[n - 1]) << "line " << n;
    file.read_line(line, 23);
    ASSERT_EQ(line, n < count ? read[n].substr(0, 23) : "") << "line " << n + 1;
  }
  ASSERT_TRUE(file.seek_line(count + 1));
  EXPECT_TRUE(file.at_end());
  file.close();
  const std::int32_t i = file_box("blocks.txt");
  B[i].DRAW_CONTROL(nullptr);
  ASSERT_EQ(B[i].V_SCROLL_ACTIVE, 1);
  for (const float pos : {0.0f, 0.3f, 0.61f, 1.0f}) {
    SCOPED_TRACE(pos);
    B[i].V_SCROLL_POS = pos;
    B[i].DRAW_CONTROL(nullptr);
    std::int32_t first = vantix::round_even(static_cast<float>(count - 5) * pos);
    if (first == 0) first = 1;
    std::vector<std::string> rows;
    for (std::int32_t r = first - 1; r < first + 5 && r < count; ++r) {
      rows.push_back(read[r].substr(0, 23));
    }
    EXPECT_TRUE(shows_rows(B[i], rows, kBarMargin));
  }
}

// The peak of the process's resident memory, in kB.
long peak_resident_kb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

// One line of 80 MB between short ones: the box shows its start and the lines on either side,
// and neither the count nor the drawing holds the line.
TEST_F(TextFileBoxTest, AHugeLineCostsTimeNotMemory) {
  const std::string file = path("huge.txt");
  {
    std::ofstream out(file, std::ios::binary);
    out << file_of(numbered(3)) << "huge:";
    const std::string chunk(1 << 20, 'h');
    for (int mb = 0; mb < 80; ++mb) out << chunk;
    out << "\r\n";
    for (int n = 1; n <= 10; ++n) out << "after " << n << "\r\n";
  }
  const long before = peak_resident_kb();
  ASSERT_GT(before, 0);
  const std::int32_t i = file_box("huge.txt");
  B[i].DRAW_CONTROL(nullptr);  // 14 lines: the bar, at the end, from line 14 - 5
  EXPECT_TRUE(shows_rows(
      B[i], {"after 5", "after 6", "after 7", "after 8", "after 9", "after 10"}, kBarMargin));
  B[i].V_SCROLL_POS = 0.0f;
  B[i].DRAW_CONTROL(nullptr);
  EXPECT_TRUE(shows_rows(B[i], {"line 1", "line 2", "line 3", "huge:" + std::string(18, 'h'),
                                "after 1", "after 2"},
                         kBarMargin));
  EXPECT_LT(peak_resident_kb() - before, 8 * 1024);
  std::filesystem::remove(file);
}

// A fifo opened plainly waits for a writer; a link to /dev/zero never ends. Neither is a text
// file: the box and the log report the runtime failure of a file that cannot be opened.
TEST_F(TextFileBoxTest, AFifoOrADeviceIsAFileThatCannotBeOpened) {
  const std::string fifo = path("fifo.txt");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", path("zero.txt"));
  for (const char* name : {"fifo.txt", "zero.txt"}) {
    SCOPED_TRACE(name);
    NUM_CTRL_TOTAL = 0;
    const std::int32_t i = file_box(name);
    EXPECT_EQ(B[i].DRAW_CONTROL(nullptr), -1);
    DEFAULT_TXTFILEBOX = i;
    BOX_PRINT("message");
    ASSERT_EQ(failures_.size(), 2u);
    for (const platform::Failure& f : failures_) {
      EXPECT_EQ(f.kind, platform::FailureKind::FileOp);
      EXPECT_EQ(f.detail, "cannot open " + path(name));
    }
    failures_.clear();
  }
}

TEST_F(TextFileBoxTest, AMissingFileIsCreatedEmptyAndShowsOneEmptyLine) {
  const std::int32_t i = file_box("new.txt");
  EXPECT_EQ(B[i].DRAW_CONTROL(nullptr), -1);
  EXPECT_TRUE(std::filesystem::exists(path("new.txt")));
  EXPECT_EQ(read("new.txt"), "");
  EXPECT_TRUE(shows_rows(B[i], {}));
  EXPECT_EQ(NUM_CTRL_TOTAL, 1);  // one line fits: no bar
}

TEST_F(TextFileBoxTest, ShowsSixRowsOfTwentyThreeCharacters) {
  std::vector<std::string> lines;
  for (int i = 0; i < 10; ++i) {
    lines.push_back(std::string(1, static_cast<char>('a' + i)) + std::string(28, '-') + "|");
  }
  write("long.txt", file_of(lines));
  const std::int32_t i = file_box("long.txt", 0);  // no bar: the box starts at the first line
  B[i].DRAW_CONTROL(nullptr);
  std::vector<std::string> rows;
  for (int r = 0; r < 6; ++r) rows.push_back(lines[r].substr(0, 23));
  EXPECT_TRUE(shows_rows(B[i], rows));
  EXPECT_EQ(NUM_CTRL_TOTAL, 1);
  // Scrolled by hand to the end: the last row is the file's last line.
  B[i].V_SCROLL_POS = 1.0f;
  B[i].DRAW_CONTROL(nullptr);
  rows.clear();
  for (int r = 4; r < 10; ++r) rows.push_back(lines[r].substr(0, 23));
  EXPECT_TRUE(shows_rows(B[i], rows));
}

TEST_F(TextFileBoxTest, BoxPrintAppendsExactBytesAndShowsTheEnd) {
  const std::int32_t i = file_box("log.txt");
  DEFAULT_TXTFILEBOX = i;
  B[i].DRAW_CONTROL(nullptr);
  ACTIVE_CTRL.INDX = -1;
  const std::vector<std::string> lines = numbered(9);
  for (const std::string& l : lines) BOX_PRINT(l);
  EXPECT_EQ(read("log.txt"), file_of(lines));
  // One bar for the box, made at the first overflow, its thumb at the end.
  ASSERT_EQ(NUM_CTRL_TOTAL, 2);
  const CONTROL& bar = B[1];
  EXPECT_EQ(bar.CTRL_TYPE, CTRL_SCROLLBAR);
  EXPECT_EQ(B[i].SCROLL_HND, 1);
  EXPECT_EQ(B[i].V_SCROLL_ACTIVE, 1);
  EXPECT_EQ(B[i].V_SCROLL_POS, 1.0f);
  EXPECT_EQ(bar.V_SCROLL_LEN, vantix::round_even(98.0 * 5 / 9));
  EXPECT_EQ(bar.V_SCROLL_POS, 1.0f);
  // Lines 4 to 9: FIRST_LINE = 9 - 5 = 4.
  EXPECT_TRUE(shows_rows(B[i], {lines.begin() + 3, lines.end()}, kBarMargin));
  EXPECT_EQ(ACTIVE_CTRL.INDX, -1);
  // A message holding a line feed is two lines of the log.
  BOX_PRINT("first\nsecond");
  EXPECT_EQ(read("log.txt"), file_of(lines) + "first\nsecond\r\n");
  EXPECT_TRUE(shows_rows(B[i], {"line 6", "line 7", "line 8", "line 9", "first", "second"}, kBarMargin));
}

// A log the user scrolled back to its start: the next message brings the box and its bar to
// the end, where the message is.
TEST_F(TextFileBoxTest, BoxPrintBringsALogScrolledBackToItsEnd) {
  write("back.txt", file_of(numbered(9)));
  const std::int32_t i = file_box("back.txt");
  DEFAULT_TXTFILEBOX = i;
  B[i].DRAW_CONTROL(nullptr);
  ASSERT_EQ(B[i].V_SCROLL_ACTIVE, 1);
  const std::int32_t bar = B[i].SCROLL_HND;
  // Dragged to the top, as the pump leaves it: the bar's value copied to the box, both drawn.
  B[bar].V_SCROLL_POS = 0.0f;
  B[i].V_SCROLL_POS = 0.0f;
  B[i].DRAW_CONTROL(nullptr);
  const std::vector<std::string> lines = numbered(10);
  EXPECT_TRUE(shows_rows(B[i], {lines.begin(), lines.begin() + 6}, kBarMargin));

  BOX_PRINT(lines.back());
  EXPECT_EQ(B[i].V_SCROLL_POS, 1.0f);
  EXPECT_EQ(B[bar].V_SCROLL_POS, 1.0f);
  // Lines 5 to 10: FIRST_LINE = 10 - 5.
  EXPECT_TRUE(shows_rows(B[i], {lines.begin() + 4, lines.end()}, kBarMargin));
}

TEST_F(TextFileBoxTest, BoxPrintToAGreyedOrHiddenBoxOnlyAppends) {
  for (const std::int32_t state : {STATE_DISABLED, STATE_HIDDEN}) {
    SCOPED_TRACE(state);
    NUM_CTRL_TOTAL = 0;
    write("quiet.txt", file_of(numbered(8)));
    const std::int32_t i = file_box("quiet.txt");
    DEFAULT_TXTFILEBOX = i;
    B[i].STATE = state;
    B[i].V_SCROLL_POS = 0.0f;
    const std::uint32_t before = pixel(30, 40);
    BOX_PRINT("more");
    EXPECT_EQ(read("quiet.txt"), file_of(numbered(8)) + "more\r\n");
    EXPECT_EQ(B[i].V_SCROLL_POS, 0.0f);
    EXPECT_EQ(pixel(30, 40), before);
    EXPECT_EQ(NUM_CTRL_TOTAL, 1);
  }
}

// The cells BOX_PRINT prints when it has no file: default colours, row 10, column 10.
::testing::AssertionResult printed_at(int row, int column, const std::string& text) {
  const int x0 = (column - 1) * 8;
  const int y0 = (row - 1) * gfx::text_cell_height();
  const int w = static_cast<int>(text.size()) * 8;
  gfx::IMAGE* want = gfx::image_create(w, gfx::text_cell_height(), gfx::default_background());
  gfx::draw_text(want, 0, 0, text, gfx::default_foreground());
  for (int y = 0; y < gfx::text_cell_height(); ++y) {
    for (int x = 0; x < w; ++x) {
      if (gfx::get_pixel(nullptr, x0 + x, y0 + y) != gfx::image_row(want, y)[x]) {
        gfx::image_destroy(want);
        return ::testing::AssertionFailure() << "differs at (" << x0 + x << ", " << y0 + y << ")";
      }
    }
  }
  gfx::image_destroy(want);
  return ::testing::AssertionSuccess();
}

TEST_F(TextFileBoxTest, WithoutAFileNameTheMessageIsPrintedAtRowTen) {
  add(button(10, 10, 60, 30, "OK"));  // control 0 has no TXTSTR
  BOX_PRINT("hello");
  EXPECT_TRUE(printed_at(10, 10, "Box_Print mssg: hello"));
  EXPECT_EQ(gfx::text_cursor_row(), 11);
}

// Only a text-file box names a log file: a text box's TXTSTR is what the user typed.
TEST_F(TextFileBoxTest, NoLogIsWrittenThroughAnyOtherControl) {
  CONTROL typed;
  typed.CTRL_TYPE = CTRL_TXTBOX;
  typed.TXTSTR = path("typed.txt");
  add(typed);
  DEFAULT_TXTFILEBOX = 0;
  BOX_PRINT("one");
  EXPECT_FALSE(std::filesystem::exists(path("typed.txt")));
  EXPECT_TRUE(printed_at(10, 10, "Box_Print mssg: one"));
  // Reported at most once, on the row above; a later message does not repeat it.
  gfx::fill_box(nullptr, 0, 0, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1, kBackground);
  DEFAULT_TXTFILEBOX = 999;  // outside the table
  BOX_PRINT("two");
  EXPECT_TRUE(printed_at(10, 10, "Box_Print mssg: two"));
  EXPECT_EQ(gfx::get_pixel(nullptr, 72, 8 * 14 + 3), kBackground);
  EXPECT_FALSE(std::filesystem::exists(path("typed.txt")));
}

// A log that overflows, is cut short and overflows again keeps its one bar.
TEST_F(TextFileBoxTest, TheBarIsReusedWhenTheLinesOverflowAgain) {
  const std::int32_t i = file_box("grow.txt");
  write("grow.txt", file_of(numbered(9)));
  B[i].DRAW_CONTROL(nullptr);
  ASSERT_EQ(NUM_CTRL_TOTAL, 2);
  write("grow.txt", "short\r\n");
  B[i].DRAW_CONTROL(nullptr);
  EXPECT_EQ(B[i].V_SCROLL_ACTIVE, 0);
  write("grow.txt", file_of(numbered(12)));
  B[i].DRAW_CONTROL(nullptr);
  EXPECT_EQ(NUM_CTRL_TOTAL, 2);
  EXPECT_EQ(B[i].SCROLL_HND, 1);
  EXPECT_EQ(B[i].V_SCROLL_ACTIVE, 1);
  EXPECT_EQ(B[1].V_SCROLL_LEN, vantix::round_even(98.0 * 5 / 12));
}

// The bar a log still has needs no room in the table: a full table does not refuse it.
TEST_F(TextFileBoxTest, AFullTableKeepsTheLiveBar) {
  const std::int32_t i = file_box("full.txt");
  write("full.txt", file_of(numbered(9)));
  B[i].DRAW_CONTROL(nullptr);
  ASSERT_EQ(NUM_CTRL_TOTAL, 2);
  write("full.txt", "short\r\n");
  B[i].DRAW_CONTROL(nullptr);
  ASSERT_EQ(B[i].V_SCROLL_ACTIVE, 0);

  NUM_CTRL_TOTAL = B.size();
  write("full.txt", file_of(numbered(12)));
  // A refusal's message box would wait for this Enter.
  headless_->append(platform::headless::Script().wait(0.3).key(28));
  const double start = platform::input::timer();
  B[i].DRAW_CONTROL(nullptr);
  EXPECT_LT(platform::input::timer() - start, 0.3) << "a message box came up";
  EXPECT_EQ(NUM_CTRL_TOTAL, B.size());
  EXPECT_EQ(B[i].SCROLL_HND, 1);
  EXPECT_EQ(B[i].V_SCROLL_ACTIVE, 1);
  EXPECT_EQ(B[1].V_SCROLL_LEN, vantix::round_even(98.0 * 5 / 12));
}

// A log box on the main screen that first overflows while a window opens (the window greys it)
// gets no bar among the window's controls; once the window has closed it gets its own.
TEST_F(TextFileBoxTest, ABoxOutsideAWindowGetsItsBarAfterTheWindowCloses) {
  write("main.txt", file_of(numbered(9)));
  const std::int32_t box = file_box("main.txt");
  const std::int32_t m = add(button(10, 30, 60, 50, "Go"));
  FORM& f = POPUP[0];
  f.X1 = 100;
  f.Y1 = 60;
  f.X2 = 300;
  f.Y2 = 200;
  f.TITLE = "Window";
  f.NUM_CTRL = 1;
  f.CTRL_INDX[0] = m;
  NUM_POPUP_TOTAL = 1;
  ACTIVE_CTRL.ACTIVE_POPUP = 0;
  DRAW_POP_UP(0);
  EXPECT_EQ(B[box].STATE, STATE_DISABLED);
  EXPECT_EQ(NUM_CTRL_TOTAL, 3);  // the members' drag bar only: no scroll bar yet
  EXPECT_EQ(NUM_POPUP_CTRL, 1);
  EXPECT_EQ(B[box].V_SCROLL_ACTIVE, 0);
  CLOSE_POPUP();
  ASSERT_EQ(NUM_CTRL_TOTAL, 3);
  const CONTROL& bar = B[2];
  EXPECT_EQ(bar.CTRL_TYPE, CTRL_SCROLLBAR);
  EXPECT_EQ(bar.SCROLL_HND, box);
  EXPECT_EQ(bar.X_OFFSET, 0);
  EXPECT_EQ(bar.Y_OFFSET, 0);
  EXPECT_EQ(B[box].V_SCROLL_ACTIVE, 1);
}

// A text-box font shorter than the rows: MAX_LINE, the first line and the bar are as ever, but
// the rows end at the inside of the frame, the last one cut there, and nothing lands below it.
TEST_F(TextFileBoxTest, RowsOfAShortFontStopAtTheInsideOfTheFrame) {
  LOAD_GLYVEN("micross12.gy", MYFONT.TXTBOX_INDX);  // 10 pixels: MAX_LINE = 100 \ 10 - 1 = 9
  std::vector<std::string> lines;
  for (int n = 1; n <= 12; ++n) lines.push_back("row " + std::to_string(n) + " gjpqy___");
  write("short.txt", file_of(lines));
  const struct {
    std::int8_t scroll;
    int first;  // with the bar at its end, FIRST_LINE = 12 - 9
    int margin;
  } cases[] = {{0, 1, 0}, {1, 3, kBarMargin}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.scroll));
    NUM_CTRL_TOTAL = 0;
    gfx::fill_box(nullptr, 0, 0, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1, kBackground);
    const std::int32_t i = file_box("short.txt", c.scroll);
    B[i].DRAW_CONTROL(nullptr);
    // Rows 0 to 6 start inside (row 6 at 88 of 100, cut after 11 of its 14 pixel rows).
    EXPECT_TRUE(shows_rows(B[i], {lines.begin() + c.first - 1, lines.begin() + c.first + 6},
                           c.margin));
    for (int y = B[i].Y2 + 1; y < B[i].Y2 + 60; ++y) {
      for (int x = B[i].X1; x <= B[i].X2; ++x) {
        ASSERT_EQ(pixel(x, y), kBackground) << x << ", " << y;
      }
    }
    if (c.scroll == 1) {
      EXPECT_EQ(B[1].V_SCROLL_LEN, vantix::round_even(98.0 * 9 / 12));
    }
  }
}

}  // namespace
