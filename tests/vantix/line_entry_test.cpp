// The line-entry box: the lines it writes for typed keys, what it shows while typing, the empty
// line that closes it, and the screen it gives back.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "platform/base/files.hpp"
#include "platform/gfx/text.hpp"
#include "popup_fixture.hpp"

namespace popup_test {
namespace {

namespace gfx = platform::gfx;
namespace files = platform::base;

constexpr std::uint32_t kWhite = 0xFFFFFFFFu, kBlue = 0xFF0000FFu, kBlack = 0xFF000000u;
constexpr int kBackspace = 14, kEsc = 1, kLeft = 75, kF1 = 59;

// What the box shows: its title and visible lines, the caret after line `active`.
struct Shown {
  std::string title;
  std::vector<std::string> lines;
  std::size_t active;
};

class LineEntryTest : public vantix_test::ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    watch({640, 480}, kWidth, kHeight);
  }
  void TearDown() override {
    backend_->on_sleep = nullptr;
    EXPECT_TRUE(failures_.empty()) << "first failure: " << platform::describe(failures_.front());
    ToolkitTest::TearDown();
  }

  // A window of this size on a backend that shows us the screen each time the box waits for a
  // key; a box left waiting ends the test after a few seconds of virtual time.
  void watch(platform::Size desktop, int width, int height) {
    platform::headless::Options o;
    o.desktop = desktop;
    o.idle_limit = 5.0;
    auto backend = std::make_unique<WatchedBackend>(Script{}, o);
    backend_ = backend.get();
    platform::install_backend(std::move(backend));
    headless_ = backend_;
    open_window(width, height);
    platform::input::sink::reset();
    backend_->on_sleep = [this] {
      Page now = read_page(0);
      if (screens_.empty() || screens_.back() != now) screens_.push_back(std::move(now));
    };
  }

  // Runs the box over a file of its own with `keys` typed; returns what the file holds.
  std::string type_into(const Script& keys, int x, int y, int max_chr, int num_line,
                        const std::string& title) {
    const std::filesystem::path path = dir_ / "lines.txt";
    const int fn = files::free_file();
    EXPECT_TRUE(files::file_open(fn, path.string(), files::FileMode::Output));
    screens_.clear();
    backend_->append(keys);
    TEXT_TO_FILE(x, y, max_chr, num_line, fn, title);
    files::file_close(fn);
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // Whether `screen` is `under` with the box of `shown` at (x, y), dx x dy as the rules give.
  static std::string differs_from_box(const Page& screen, const Page& under, int x, int y, int dx,
                                      int dy, const Shown& shown) {
    IMAGE* box = gfx::image_create(dx + 1, dy + 1, kWhite);
    gfx::fill_box(box, 0, 0, dx, 18, kBlue);
    gfx::draw_text(box, 16, 2, shown.title, kWhite);
    for (std::size_t i = 0; i < shown.lines.size(); ++i) {
      gfx::draw_text(box, 5, 20 + 16 * static_cast<int>(i),
                     shown.lines[i] + (i == shown.active ? "_" : ""), kBlack);
    }
    Page want = under;
    const std::size_t stride = want.size() / kHeight;
    for (int by = 0; by <= dy; ++by)
      for (int bx = 0; bx <= dx; ++bx)
        want[static_cast<std::size_t>(y + by) * stride + static_cast<std::size_t>(x + bx)] =
            gfx::image_row(box, by)[bx];
    gfx::image_destroy(box);
    return first_difference(screen, want);
  }

  WatchedBackend* backend_ = nullptr;
  std::vector<Page> screens_;  // each different screen seen while the box waited
};

Script enter() { return Script().key(kEnter); }

TEST_F(LineEntryTest, WritesEachFinishedLineAndAnEmptyLineClosesIt) {
  struct Case {
    const char* name;
    int max_chr, num_line;
    std::string title;
    Script keys;
    std::string written;
    std::vector<Shown> last_shown;  // the last screens seen, in order
  };
  const Case cases[] = {
      {"two lines", 20, 3, "Notes",
       Script().type("hello").key(kEnter).type("world").key(kEnter).key(kEnter),
       "hello\r\nworld\r\n", {{"Notes", {"hello", "world", ""}, 2}}},
      {"Enter at once", 20, 3, "Notes", enter(), "", {{"Notes", {"", "", ""}, 0}}},
      {"nine of ten characters finish a line", 10, 3, "T",
       Script().type("1234567890").key(kEnter).key(kEnter), "123456789\r\n0\r\n",
       {{"T", {"123456789", "0", ""}, 1}, {"T", {"123456789", "0", ""}, 2}}},
      {"the fourth of three lines scrolls the view", 20, 3, "T",
       Script().type("a").key(kEnter).type("b").key(kEnter).type("c").key(kEnter).type("d")
           .key(kEnter).key(kEnter),
       "a\r\nb\r\nc\r\nd\r\n", {{"T", {"b", "c", "d"}, 2}, {"T", {"c", "d", ""}, 2}}},
      {"Backspace never joins lines", 20, 3, "T",
       Script().type("ab").key(kEnter).key(kBackspace).type("c").key(kBackspace).key(kBackspace)
           .type("d").key(kEnter).key(kEnter),
       "ab\r\nd\r\n", {{"T", {"ab", "d", ""}, 2}}},
      {"other keys are ignored", 20, 3, "T",
       Script().type("a").key(kEsc).key(kTab).key(kLeft).key(kF1).type("b").key(kEnter)
           .key(kEnter),
       "ab\r\n", {{"T", {"ab", "", ""}, 1}}},
      {"the title is cut to the width", 4, 1, "Notes here", Script().type("x").key(kEnter).key(kEnter),
       "x\r\n", {{"Note", {"x"}, 0}, {"Note", {""}, 0}}},
      {"two characters: one finishes a line", 2, 2, "Ttt", Script().type("ab").key(kEnter),
       "a\r\nb\r\n", {{"Tt", {"a", ""}, 1}, {"Tt", {"b", ""}, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Page before = read_page(0);
    platform::input::sink::key_down(30, "z");  // waiting before the box: never typed into it
    platform::input::sink::key_up(30);
    EXPECT_EQ(type_into(c.keys, 30, 40, c.max_chr, c.num_line, c.title), c.written);
    EXPECT_EQ(first_difference(read_page(0), before), "");

    ASSERT_GE(screens_.size(), c.last_shown.size());
    const int dx = c.max_chr * 8 + 10, dy = c.num_line * 16 + 20;
    EXPECT_EQ(differs_from_box(screens_.front(), before, 30, 40, dx, dy,
                               {c.last_shown[0].title, std::vector<std::string>(c.num_line), 0}),
              "")
        << "when it opened";
    const std::size_t from = screens_.size() - c.last_shown.size();
    for (std::size_t i = 0; i < c.last_shown.size(); ++i) {
      EXPECT_EQ(differs_from_box(screens_[from + i], before, 30, 40, dx, dy, c.last_shown[i]), "")
          << "screen " << i << " from the end";
    }
    CLEAREVENTS();
  }
}

TEST_F(LineEntryTest, OutOfRangeSizesStillGiveABoxThatTakesLines) {
  const Page before = read_page(0);
  // Below two characters and one line: a box of two characters (one and the caret) and one
  // line, in which each character finishes a line.
  for (const int max_chr : {1, 0, -3}) {
    SCOPED_TRACE(max_chr);
    EXPECT_EQ(type_into(Script().type("ab").key(kEnter), 30, 40, max_chr, 0, "Title"), "a\r\nb\r\n");
    EXPECT_EQ(first_difference(read_page(0), before), "");
    ASSERT_FALSE(screens_.empty());
    EXPECT_EQ(differs_from_box(screens_.back(), before, 30, 40, 26, 36, {"Ti", {""}, 0}), "");
  }
}

TEST_F(LineEntryTest, LinesLongerThanAHundredCharactersAreWrittenWhole) {
  watch({1280, 480}, 1100, kHeight);
  const std::string line(129, 'w');
  EXPECT_EQ(type_into(Script().type(line).key(kEnter), 10, 10, 130, 2, "Wide"), line + "\r\n");
}

TEST_F(LineEntryTest, FailuresCloseTheBoxAndLeaveTheScreen) {
  const Page before = read_page(0);
  // Off the screen: the capture fails, and no key is waited for.
  TEXT_TO_FILE(kWidth - 50, 10, 10, 2, 1, "T");
  ASSERT_EQ(failures_.size(), 1u);
  EXPECT_EQ(failures_[0].kind, platform::FailureKind::ImageCapture);
  EXPECT_EQ(first_difference(read_page(0), before), "");
  failures_.clear();

  // A file number that is not open: the first line cannot be written and the box closes.
  backend_->append(Script().type("ab").key(kEnter));
  TEXT_TO_FILE(30, 40, 10, 2, 77, "T");
  ASSERT_EQ(failures_.size(), 1u);
  EXPECT_EQ(failures_[0].kind, platform::FailureKind::FileOp);
  EXPECT_EQ(first_difference(read_page(0), before), "");
  failures_.clear();
}

}  // namespace
}  // namespace popup_test
