// tourdemo's menus and hot keys as a user works them, headless: the Samples menu that opens
// again after each toggle of its check mark or of its disabled item, its plain items, "File",
// "Exit", the help viewer's command lines from the Help menu and from F1 (a stand-in "hh" on
// PATH records them), and the keys with and without a meaning.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "tourdemo_layout.hpp"
#include "tourdemo_run.hpp"

namespace programs_test {
namespace {

using namespace tour;

constexpr int kFile = 0, kSamples = 1, kHelp = 2;
const std::string kRest = move(kOffTheMenus);
constexpr std::uint32_t kGreyText = 0xBEBEBE;  // a disabled item

std::string choose(int title, int row) {
  return script({click(menu_title(title)), "wait 0.1", click(menu_row(title, row)), "wait 0.1"});
}
std::string choose_again(int title, int row) {  // in the menu that opened again
  return script({click(menu_row(title, row)), "wait 0.1"});
}

// The snapshot's pixels in `a`.
Expected copy_of(const ProgramRun& run, Area a) {
  Expected e(a.x1, a.y1, a.x2, a.y2, 0);
  if (run.shot.empty()) return e;
  for (int y = a.y1; y <= a.y2; ++y)
    for (int x = a.x1; x <= a.x2; ++x) e.fill(x, y, x, y, run.shot.at(x, y));
  return e;
}

TEST(TourdemoMenus, TheCheckMarkTogglesAndTheMenuOpensAgainEachTime) {
  // These runs end with the menu open (the idle bound stops them), so the snapshot shows it.
  const TourRun opened = run_tour(script({click(menu_title(kSamples)), "wait 0.1", kRest}));
  const TourRun once = run_tour(choose(kSamples, 0) + kRest + "\n");
  const TourRun twice = run_tour(choose(kSamples, 0) + choose_again(kSamples, 0) + kRest + "\n");
  for (const TourRun* run : {&opened, &once, &twice}) EXPECT_EQ(run->exit_code, 3) << run->err;
  const Area cell = menu_symbol_cell(kSamples, 0);
  EXPECT_FALSE(shows(opened, Expected(cell.x1, cell.y1, cell.x2, cell.y2, kWhite)));
  EXPECT_TRUE(shows(once, Expected(cell.x1, cell.y1, cell.x2, cell.y2, kWhite)));
  EXPECT_TRUE(shows(twice, copy_of(opened, cell)));
  EXPECT_EQ(once.log, std::vector<std::string>{"Check Mark toggled to OFF"});
  EXPECT_EQ(twice.log,
            (std::vector<std::string>{"Check Mark toggled to OFF", "Check Mark toggled to ON"}));
}

TEST(TourdemoMenus, APressOutsideTheMenuThatOpenedAgainEndsTheChain) {
  const TourRun run = run_tour(choose(kSamples, 0) + script({click(kOffTheMenus), "wait 0.2",
                                                                "close"}));
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.log, std::vector<std::string>{"Check Mark toggled to OFF"});
  const Area cell = menu_symbol_cell(kSamples, 0);
  EXPECT_TRUE(shows(run, Expected(cell.x1, cell.y1, cell.x2, cell.y2, kScreen)));  // closed
}

TEST(TourdemoMenus, TheItemThatStartsDisabledIsSwitchedOnAndOff) {
  // The first letter of "Is this Menu Item enabled?", one block of the menu font.
  const Point text = menu_text_at(kSamples, 2);
  const auto first_letter = [&](std::uint32_t rgb) {
    return Expected(text.x, text.y, text.x + kMenuFont.ink - 1, text.y + kMenuFont.height - 1, rgb);
  };
  const TourRun opened = run_tour(script({click(menu_title(kSamples)), "wait 0.1", kRest}));
  EXPECT_TRUE(shows(opened, first_letter(kGreyText)));  // grey until it is enabled

  const TourRun enabled = run_tour(choose(kSamples, 3) + kRest + "\n");
  EXPECT_EQ(enabled.exit_code, 3) << enabled.err;  // the menu is open again
  EXPECT_TRUE(shows(enabled, first_letter(kBlack)));
  EXPECT_EQ(enabled.log, std::vector<std::string>{"Enable SubMenu item 2"});

  const TourRun chain = run_tour(
      "# the grey item refuses the press; the menu stays open\n" + choose(kSamples, 2) +
      choose_again(kSamples, 3) + "# now it can be chosen, and that ends the chain\n" +
      choose_again(kSamples, 2) + choose(kSamples, 3) + choose_again(kSamples, 2) +
      script({click(kOffTheMenus), "wait 0.2", "close"}));
  EXPECT_EQ(chain.exit_code, 0) << chain.err;
  EXPECT_EQ(chain.log, (std::vector<std::string>{"Enable SubMenu item 2", "SubMenu is enabled",
                                                        "Disable SubMenu item 2"}));
}

TEST(TourdemoMenus, ThePlainSamplesItemsWriteTheirLines) {
  const TourRun run =
      run_tour(choose(kSamples, 1) + choose(kSamples, 4) + choose(kSamples, 5) +
               choose(kSamples, 6) + choose(kSamples, 7) + script({"wait 0.1", "close"}));
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.log,
            (std::vector<std::string>{"SubMenu Cross selected", "Up Arrow submenu clicked",
                                      "Down Arrow submenu clicked", "Left Arrow submenu clicked",
                                      "Right Arrow submenu clicked"}));
}

TEST(TourdemoMenus, FileOpenShowsTheNameChosenAndOpensNothing) {
  // The chooser starts in the current folder with "*.DAT" files: End takes the last, Esc cancels.
  const auto data_file = [](const std::filesystem::path& dir) {
    std::ofstream(dir / "results.DAT") << "kept as it is";
  };
  const TourRun run = run_tour(choose(kFile, 0) + script({"key 79", "key 28", "wait 0.2"}) +
                                   choose(kFile, 0) + script({"key 1", "wait 0.2", "close"}),
                               data_file);
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.log, (std::vector<std::string>{"results.DAT opened successfully",
                                               "Cancelled file open"}));
  std::ifstream kept(run.dir / "results.DAT");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "kept as it is");
}

TEST(TourdemoMenus, FileExitEndsTheRunWithoutAQuestion) {
  const TourRun run = run_tour(choose(kFile, 1) + script({click(button(16)), "wait 0.1"}));
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_TRUE(run.log.empty());
}

TEST(TourdemoMenus, TheHelpItemsAndF1RunTheHelpViewer) {
  const std::string steps = choose(kHelp, 0) + choose(kHelp, 1) + choose(kHelp, 2) +
                            script({"key 59", "wait 0.2", "close"});
  const TourRun run = run_tour(steps);
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.help,
            (std::vector<std::string>{"VANTIX_Help.chm", "VANTIX_Help.CHM|::/KeyBoard_ShortCuts.htm",
                                      "VANTIX_Help.CHM|::/About_VANTIX.htm", "VANTIX_Help.chm"}));
  EXPECT_TRUE(run.log.empty());

  // Without a viewer the command fails, unreported, and the program goes on.
  const TourRun missing = run_tour(
      script({"key 59", "wait 0.2", click(button(16)), "wait 0.1", "close"}),
      [](const std::filesystem::path& dir) { std::filesystem::remove(dir / "bin" / "hh"); });
  EXPECT_EQ(missing.exit_code, 0) << missing.err;
  EXPECT_TRUE(missing.help.empty());
  EXPECT_EQ(missing.log, std::vector<std::string>{"Button: Cmmd 16 selected"});
}

TEST(TourdemoMenus, HotKeysAndKeysWithoutAMeaning) {
  const TourRun run = run_tour(
      script({"key 75", "key 77", "key 72", "key 80", "key 30", "key 2", "wait 0.2", "close"}));
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.log,
            (std::vector<std::string>{"Left Arrow hotkey pressed", "Right Arrow hotkey pressed",
                                      "UpArrow hotkey pressed", "DnArrow hotkey pressed",
                                      "Key not defined. Scan Code: 30",
                                      "Key not defined. Scan Code: 2"}));
}

}  // namespace
}  // namespace programs_test
