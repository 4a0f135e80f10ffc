// The file and folder chooser: its filter and pattern rules, its listing, and whole runs driven
// by scripted keys and clicks, which must leave the screen, the view, the input and the working
// directory as they were.
#include <cstdlib>
#include <fstream>
#include <limits>

#include "platform/base/directory.hpp"
#include "platform/desk/chooser.hpp"
#include "platform/desk/chooser_draw.hpp"
#include "platform/desk/file_dialogs.hpp"
#include "platform/desk/folder_browser.hpp"
#include "platform/gfx/draw.hpp"
#include "platform/input/event.hpp"
#include "platform/input/keys.hpp"
#include "platform/input/mouse.hpp"
#include "platform/input/sink.hpp"
#include "platform_fixture.hpp"

namespace platform_test {
namespace {

using namespace platform::desk;
using platform::headless::Script;
namespace scan = platform::input::scan;
namespace fs = std::filesystem;

TEST(ChooserRules, FilterPairsAndPatterns) {
  using namespace std::string_literals;
  const auto pairs = parse_filter("Text (*.txt)\0*.txt\0All\0*.*\0\0\0"s);
  ASSERT_EQ(pairs.size(), 2u);
  EXPECT_EQ(pairs[0].description, "Text (*.txt)");
  EXPECT_EQ(pairs[0].patterns, "*.txt");
  EXPECT_EQ(pairs[1].patterns, "*.*");
  EXPECT_TRUE(parse_filter("\0\0"s).empty());
  EXPECT_EQ(parse_filter("lonely\0\0"s).size(), 0u);  // a description without its pattern

  const struct {
    const char* patterns;
    const char* name;
    bool fits;
  } cases[] = {
      {"*.BMP", "shot.bmp", true},   {"*.bmp", "SHOT.BMP", true}, {"*.bmp", "shot.bmpx", false},
      {"*.*", "README", true},       {"*.*", "a.b.c", true},      {"*.txt;*.md", "n.md", true},
      {"*.txt; *.md", "n.MD", true}, {"a?c", "abc", true},        {"a?c", "ac", false},
      {"", "x", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(pattern_fits(c.patterns, c.name), c.fits) << c.patterns << " " << c.name;
  }
  EXPECT_EQ(absolute_folder("/a/b/../c/"), "/a/c");
  EXPECT_EQ(absolute_folder("\\a\\b"), "/a/b");
  EXPECT_EQ(absolute_folder("/.."), "/");
}

class ChooserTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    dir_ = scratch();
    for (const char* name : {"a.txt", "B.TXT", "c.bmp", ".hidden.txt", "sub/inner.txt",
                             "sub/deeper/x.txt", "Zoo/z.txt"}) {
      fs::create_directories((dir_ / name).parent_path());
      std::ofstream(dir_ / name) << "x";
    }
    open_screen(640, 480, 1, 0xFF112233u);
    layout_ = chooser_layout(640, 480);
    cwd_ = platform::base::current_dir();
  }

  // Runs the chooser with this script; afterwards checks what it must leave as it found it.
  std::optional<std::string> run(ChooserKind kind, const Script& script, std::string name = {},
                                 std::string filter = std::string("Text\0*.TXT\0All\0*.*\0\0", 20)) {
    ChooserSetup setup;
    setup.kind = kind;
    setup.filters = parse_filter(filter);
    setup.start = dir_.string();
    setup.name = std::move(name);
    return run(setup, script);
  }
  std::optional<std::string> run(const ChooserSetup& setup, const Script& script) {
    const std::vector<std::uint32_t> before = page();
    platform::gfx::view_set(10, 10, 100, 100, platform::gfx::ViewCoords::Relative);
    platform::gfx::world_set(0, 0, 1, 1);
    headless_->append(script);
    std::optional<std::string> answer = run_chooser(setup);
    EXPECT_TRUE(headless_->script_spent());
    EXPECT_EQ(page(), before) << "the screen under the chooser is given back";
    const platform::gfx::Rect view = platform::gfx::view_get();
    EXPECT_EQ(view.x1, 10);
    EXPECT_EQ(view.y2, 100);
    EXPECT_EQ(platform::gfx::view_coords(), platform::gfx::ViewCoords::Relative);
    EXPECT_TRUE(platform::gfx::world_active());
    EXPECT_EQ(platform::input::pending_events(), 0);
    EXPECT_EQ(platform::input::pending_keys(), 0);
    EXPECT_EQ(platform::input::mouse_state().buttons, 0);
    EXPECT_EQ(platform::base::current_dir(), cwd_);
    platform::gfx::view_reset();
    platform::gfx::world_reset();
    return answer;
  }

  std::vector<std::uint32_t> page() const {
    std::vector<std::uint32_t> out;
    for (int y = 0; y < 480; ++y) {
      for (int x = 0; x < 640; ++x) out.push_back(pixel(x, y));
    }
    return out;
  }

  // The middle of the i-th row shown.
  std::pair<int, int> row(int i) const {
    const platform::gfx::Rect r = layout_.row(i);
    return {r.x1 + 20, (r.y1 + r.y2) / 2};
  }
  std::pair<int, int> middle(const platform::gfx::Rect& r) const {
    return {(r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2};
  }
  Script& click(Script& s, std::pair<int, int> at) const {
    return s.move(at.first, at.second).press().wait(0.05).release();
  }

  std::string path(const char* name) const { return (dir_ / name).string(); }

  fs::path dir_;
  ChooserLayout layout_;
  std::string cwd_;
};

// Rows in the test folder under "*.TXT": "..", "sub/", "Zoo/", "a.txt", "B.TXT".
TEST_F(ChooserTest, ListsFoldersThenMatchingFilesIgnoringCase) {
  ChooserModel m(ChooserKind::Open, parse_filter(std::string("T\0*.TXT\0All\0*.*\0\0", 15)), "/",
                 dir_.string(), "");
  std::vector<std::string> rows;
  for (const Entry& e : m.entries()) rows.push_back(row_text(e));
  EXPECT_EQ(rows, (std::vector<std::string>{"../", "sub/", "Zoo/", "a.txt", "B.TXT"}));
  m.next_filter();
  EXPECT_EQ(m.entries().size(), 6u);
  EXPECT_EQ(m.entries()[4].name, "B.TXT");
  EXPECT_EQ(m.entries()[5].name, "c.bmp");
  EXPECT_EQ(m.folder(), dir_.string());
}

TEST_F(ChooserTest, DoubleClickChoosesAFile) {
  Script s;
  s.move(row(3).first, row(3).second).double_click(row(3).first, row(3).second);
  EXPECT_EQ(run(ChooserKind::Open, s), path("a.txt"));
}

TEST_F(ChooserTest, ChoosesInASubfolderByKeysAndByClicks) {
  Script keys;  // Down twice reaches "sub/", Enter opens it, End Enter takes "inner.txt"
  keys.key(scan::Down).key(scan::Down).key(scan::Enter).key(scan::End).key(scan::Enter);
  EXPECT_EQ(run(ChooserKind::Open, keys), path("sub/inner.txt"));

  Script clicks;  // "sub/" opened, then "deeper/" (row 1 there), then its file with Open
  clicks.double_click(row(1).first, row(1).second);
  clicks.double_click(row(1).first, row(1).second);
  click(clicks, row(1));
  click(clicks, middle(layout_.ok_button));
  EXPECT_EQ(run(ChooserKind::Open, clicks), path("sub/deeper/x.txt"));
}

TEST_F(ChooserTest, ParentRowAndTypedFolderNamesMove) {
  Script s;  // into "sub", back up with "..", then a folder typed by name, then a file typed
  s.double_click(row(1).first, row(1).second).double_click(row(0).first, row(0).second);
  s.type("Zoo").key(scan::Enter).type("z.txt").key(scan::Enter);
  EXPECT_EQ(run(ChooserKind::Open, s), path("Zoo/z.txt"));
}

TEST_F(ChooserTest, SaveFormTakesATypedNameAndKeepsItWhileBrowsing) {
  Script s;
  for (int i = 0; i < 12; ++i) s.key(scan::Backspace);
  s.type("new.bmp");
  s.key(scan::Down).key(scan::Down).key(scan::Enter);  // into "sub": the typed name stays
  s.key(scan::Enter);
  EXPECT_EQ(run(ChooserKind::Save, s, "untitled.bmp"), path("sub/new.bmp"));

  Script keep;  // the default name taken as it is, in the folder it started in
  keep.key(scan::Enter);
  EXPECT_EQ(run(ChooserKind::Save, keep, "untitled.bmp"), path("untitled.bmp"));

  Script file_row;  // selecting a file puts its name in the field
  file_row.key(scan::End);
  click(file_row, middle(layout_.ok_button));
  EXPECT_EQ(run(ChooserKind::Save, file_row, "untitled.bmp"), path("B.TXT"));
}

TEST_F(ChooserTest, CancelGivesNothing) {
  Script esc;
  esc.type("half").key(scan::Esc);
  EXPECT_EQ(run(ChooserKind::Open, esc), std::nullopt);

  Script button;
  click(button, middle(layout_.cancel_button));
  EXPECT_EQ(run(ChooserKind::Save, button, "untitled.bmp"), std::nullopt);

  Script close;
  close.close_box();
  EXPECT_EQ(run(ChooserKind::Open, close), std::nullopt);

  Script slipped;  // pressed on Cancel but let go elsewhere: nothing; then Enter on a name
  slipped.move(middle(layout_.cancel_button).first, middle(layout_.cancel_button).second).press();
  slipped.move(5, 5).release().type("a.txt").key(scan::Enter);
  EXPECT_EQ(run(ChooserKind::Open, slipped), path("a.txt"));
}

TEST_F(ChooserTest, RefusesNamesInMissingFoldersAndEmptyNames) {
  Script s;
  s.key(scan::Enter).type("nowhere/x.txt").key(scan::Enter);  // both stay in the chooser
  for (int i = 0; i < 13; ++i) s.key(scan::Backspace);
  s.type("b.txt").key(scan::Enter);  // a new name in an existing folder is fine to save
  Script open = s;  // but there is no such file to open
  for (int i = 0; i < 5; ++i) open.key(scan::Backspace);
  open.type("a.txt").key(scan::Enter);
  EXPECT_EQ(run(ChooserKind::Save, s), path("b.txt"));
  EXPECT_EQ(run(ChooserKind::Open, open), path("a.txt"));
}

// "\" is a character of names on this system: a row or a typed name that names an entry as it
// is written answers that entry, even where "back/slash.txt" exists too; a name that names
// nothing takes "\" as a separator.
TEST_F(ChooserTest, NamesWithABackslashAreChosenAsTheyAre) {
  for (const char* name : {"back\\slash.txt", "back/slash.txt", "we\\ird/in.txt"}) {
    fs::create_directories((dir_ / name).parent_path());
    std::ofstream(dir_ / name) << "x";
  }
  // Rows: "..", "back/", "sub/", "we\ird/", "Zoo/", "a.txt", "B.TXT", "back\slash.txt".
  const std::string slash = path("back\\slash.txt");
  const std::string inside = path("we\\ird/in.txt");
  const auto keys = [](std::initializer_list<int> codes) {
    Script s;
    for (const int c : codes) s.key(c);
    return s;
  };
  const struct {
    ChooserKind kind;
    Script script;
    std::string answer;
  } cases[] = {
      {ChooserKind::Open, keys({scan::End, scan::Enter}), slash},
      {ChooserKind::Open, Script().double_click(row(7).first, row(7).second), slash},
      {ChooserKind::Open, Script().type("back\\slash.txt").key(scan::Enter), slash},
      {ChooserKind::Save, Script().type("back\\slash.txt").key(scan::Enter), slash},
      {ChooserKind::Open, Script().type("sub\\inner.txt").key(scan::Enter), path("sub/inner.txt")},
      {ChooserKind::Save, Script().type("sub\\new.txt").key(scan::Enter), path("sub/new.txt")},
      {ChooserKind::Open, keys({scan::Down, scan::Down, scan::Down, scan::Down, scan::Enter,
                                scan::End, scan::Enter}),
       inside},
      {ChooserKind::Open, Script().type("we\\ird").key(scan::Enter).type("in.txt").key(scan::Enter),
       inside},
  };
  for (const auto& c : cases) EXPECT_EQ(run(c.kind, c.script), c.answer);
}

// "loop" links to its own folder: entering it any number of times stays in that folder, and a
// typed path through more links than the system follows names nothing to open or save.
TEST_F(ChooserTest, AFolderLinkToItselfNeverGrowsThePath) {
  fs::create_directory_symlink(".", dir_ / "loop");
  ChooserModel m(ChooserKind::Open, {}, "/", (dir_ / "loop" / "loop").string(), "");
  EXPECT_EQ(m.folder(), dir_.string());
  EXPECT_TRUE(m.open_folder(path("loop")));
  EXPECT_EQ(m.folder(), dir_.string());

  Script s;
  for (int i = 0; i < 45; ++i) s.type("loop").key(scan::Enter);
  s.type("a.txt").key(scan::Enter);
  EXPECT_EQ(run(ChooserKind::Open, s), path("a.txt"));

  std::string far;
  for (int i = 0; i < 45; ++i) far += "loop/";
  for (const ChooserKind kind : {ChooserKind::Open, ChooserKind::Save}) {
    Script typed;  // refused; then the file by its own name
    typed.type(far + "a.txt").key(scan::Enter);
    for (std::size_t i = 0; i < far.size() + 5; ++i) typed.key(scan::Backspace);
    typed.type("a.txt").key(scan::Enter);
    EXPECT_EQ(run(kind, typed), path("a.txt"));
  }
}

TEST_F(ChooserTest, TabAndTheTypeFieldCycleTheFilter) {
  Script s;
  s.key(scan::Tab).key(scan::End).key(scan::Enter);  // all files: the last is "c.bmp"
  EXPECT_EQ(run(ChooserKind::Open, s), path("c.bmp"));
  Script c;
  click(c, middle(layout_.type_field));
  c.key(scan::End).key(scan::Enter);
  EXPECT_EQ(run(ChooserKind::Open, c), path("c.bmp"));
}

TEST_F(ChooserTest, WaitingInputIsDroppedAndTheClosingReleaseAwaited) {
  // A key and a click queued before the chooser opens never reach it.
  platform::input::sink::key_down(scan::Esc, "\x1B");
  platform::input::sink::key_up(scan::Esc);
  platform::input::sink::button(1, true);
  Script s;
  s.release().type("a.txt").key(scan::Enter);
  EXPECT_EQ(run(ChooserKind::Open, s), path("a.txt"));

  // A double click's press ends it; the release and a later key stay out of the program's
  // queue because the chooser waits for the release and drops what came meanwhile.
  Script d;
  d.move(row(3).first, row(3).second).press().release().double_click(row(3).first, row(3).second);
  EXPECT_EQ(run(ChooserKind::Open, d), path("a.txt"));
}

TEST_F(ChooserTest, DrawsItsPanelOnTheScreen) {
  ChooserModel m(ChooserKind::Open, {}, "/", dir_.string(), "");
  m.set_visible_rows(layout_.rows);
  m.select(1);
  draw_chooser(layout_, m, "Pick", "", HeldButton::None);
  EXPECT_EQ(pixel(layout_.title_bar.x2 - 1, layout_.title_bar.y1 + 1), 0xFF0A246Au);
  EXPECT_EQ(pixel(layout_.frame.x1, layout_.frame.y1), 0xFF404040u);
  const platform::gfx::Rect r = layout_.row(1);
  EXPECT_EQ(pixel(r.x2 - 1, r.y1), 0xFF0A246Au) << "the selected row is highlighted";
  EXPECT_EQ(pixel(layout_.row(0).x2 - 1, layout_.row(0).y1), 0xFFFFFFFFu);
  int ink = 0;  // the caption is drawn in white in the title bar
  for (int y = layout_.title_bar.y1; y <= layout_.title_bar.y2; ++y) {
    for (int x = layout_.title_bar.x1; x < layout_.title_bar.x1 + 40; ++x) {
      ink += pixel(x, y) == 0xFFFFFFFFu;
    }
  }
  EXPECT_GT(ink, 20);
}

TEST_F(ChooserTest, ManyRowsScrollWithTheSelectionAndTheWheel) {
  for (int i = 0; i < 40; ++i) std::ofstream(dir_ / ("f" + std::to_string(100 + i) + ".txt"));
  ChooserModel m(ChooserKind::Open, {}, "/", dir_.string(), "");
  m.set_visible_rows(layout_.rows);
  const int count = static_cast<int>(m.entries().size());  // "..", 2 folders, 43 files
  ASSERT_EQ(count, 46);
  m.select_last();
  EXPECT_EQ(m.top(), count - layout_.rows);
  m.scroll(-3);  // the wheel moves the rows, not the selection
  EXPECT_EQ(m.top(), count - layout_.rows - 3);
  EXPECT_EQ(m.selected(), count - 1);
  m.move_selection(-1);  // out of view since the wheel: the rows follow it again
  EXPECT_EQ(m.top(), count - 2 - layout_.rows + 1);
  m.move_selection(-layout_.rows - 5);  // above the rows shown: it becomes the first
  EXPECT_EQ(m.top(), m.selected());
  m.scroll(-1000);
  EXPECT_EQ(m.top(), 0);
  m.scroll(1);  // the farthest turns stop at the ends
  m.scroll(std::numeric_limits<int>::max());
  EXPECT_EQ(m.top(), count - layout_.rows);
  m.scroll(std::numeric_limits<int>::min());
  EXPECT_EQ(m.top(), 0);

  Script s;
  s.key(scan::End).wheel(1).key(scan::Up).key(scan::Enter);
  EXPECT_EQ(run(ChooserKind::Open, s), path("f138.txt"));
  Script page;  // Page Down twice from the top, then Home and down to the first file
  page.key(scan::PageDown).key(scan::PageDown).key(scan::Home).key(scan::Down).key(scan::Down);
  page.key(scan::Down).key(scan::Enter);
  EXPECT_EQ(run(ChooserKind::Open, page), path("a.txt"));
  // Under "*.TXT" the rows are "..", 2 folders, "a.txt", "B.TXT" and f100 to f139: the
  // farthest turn down shows the last rows, the farthest up the first.
  Script down;
  down.wheel(std::numeric_limits<int>::min()).double_click(row(0).first, row(0).second);
  EXPECT_EQ(run(ChooserKind::Open, down), path(("f" + std::to_string(140 - layout_.rows) +
                                                 ".txt").c_str()));
  Script up;
  up.key(scan::End).wheel(std::numeric_limits<int>::max());
  up.double_click(row(3).first, row(3).second);
  EXPECT_EQ(run(ChooserKind::Open, up), path("a.txt"));
  Script bar;  // the scroll bar's lower half pages down; the first row shown is then row 16
  click(bar, {layout_.scroll.x1 + 5, layout_.scroll.y2 - 5});
  bar.double_click(row(0).first, row(0).second);
  EXPECT_EQ(run(ChooserKind::Open, bar), path("f111.txt"));
}

TEST_F(ChooserTest, FileDialogsAnswerWithThePathOrFalse) {
  OpenFileName ofn;
  ofn.filter = std::string("All\0*.*\0\0", 9);
  ofn.initial_dir = dir_.string() + "/sub";
  ofn.file = "keep";
  headless_->append(Script().key(scan::Esc));
  EXPECT_FALSE(get_save_file_name(ofn));
  EXPECT_EQ(ofn.file, "keep");
  headless_->append(Script().key(scan::Enter));
  EXPECT_TRUE(get_save_file_name(ofn));
  EXPECT_EQ(ofn.file, path("sub/keep"));

  OpenFileName missing;  // a folder that does not exist opens the current directory
  missing.initial_dir = dir_.string() + "/none";
  missing.file = "q";
  headless_->append(Script().key(scan::Enter));
  EXPECT_TRUE(get_save_file_name(missing));
  EXPECT_EQ(missing.file, absolute_folder(cwd_) + "/q");
}

std::int32_t select_sub(std::uintptr_t browser, std::uint32_t message, std::intptr_t,
                        std::intptr_t data) {
  if (message == kBrowserInitialized) {
    browser_select_path(browser, *reinterpret_cast<const std::string*>(data));
    browser_set_caption(browser, "Caption");
  }
  return 0;
}

TEST_F(ChooserTest, FolderBrowserOpensWhereToldAndStaysUnderItsRoot) {
  const std::string sub = path("sub");
  BrowseInfo info;
  info.root = dir_.string();
  info.callback = select_sub;
  info.data = reinterpret_cast<std::intptr_t>(&sub);
  headless_->append(Script().key(scan::Enter));
  EXPECT_EQ(browse_for_folder(info), sub);
  EXPECT_EQ(info.display_name, "sub");

  BrowseInfo rooted;  // at its root there is no ".." row; a subfolder opened then chosen
  rooted.root = dir_.string();
  ChooserModel m(ChooserKind::Folder, {}, dir_.string(), dir_.string(), "");
  EXPECT_EQ(row_text(m.entries()[0]), "sub/");
  EXPECT_FALSE(m.open_folder("/"));
  headless_->append(Script().key(scan::Down).key(scan::Down).key(scan::Enter).key(scan::Enter));
  EXPECT_EQ(browse_for_folder(rooted), path("Zoo"));

  headless_->append(Script().key(scan::Esc));
  EXPECT_EQ(browse_for_folder(rooted), std::nullopt);
}

TEST_F(ChooserTest, DesktopRootOpensAtTheDesktopFolder) {
  const char* old = std::getenv("HOME");
  const std::string saved = old != nullptr ? old : "";
  fs::create_directories(dir_ / "Desktop");
  setenv("HOME", dir_.c_str(), 1);
  EXPECT_EQ(special_folder_location(0), "");
  EXPECT_EQ(special_folder_location(5), dir_.string());
  BrowseInfo info;
  info.root = special_folder_location(0);
  headless_->append(Script().key(scan::Enter));
  EXPECT_EQ(browse_for_folder(info), path("Desktop"));
  headless_->append(Script().key(scan::Home).key(scan::Enter).key(scan::Enter));  // ".." reaches HOME
  EXPECT_EQ(browse_for_folder(info), dir_.string());
  if (old != nullptr) setenv("HOME", saved.c_str(), 1);
}

TEST_F(ChooserTest, NoScreenAnswersNothing) {
  platform::gfx::screen_close();
  EXPECT_EQ(run_chooser(ChooserSetup{}), std::nullopt);
}

}  // namespace
}  // namespace platform_test
