// The objects and the start-up block: defaults, fonts, tables, state and the sizes that the
// desktop gives.
#include <gtest/gtest.h>

#include "VANTIX/VANTIX_LIB/records/table_use.hpp"
#include "VANTIX/build_paths.hpp"
#include "platform/gfx/screen.hpp"
#include "toolkit_fixture.hpp"

namespace vantix_test {
namespace {

using StartUpTest = ToolkitTest;

TEST_F(StartUpTest, DesktopSizesGiveTheWindowAndWorkArea) {
  struct Case {
    platform::Size desktop;
    int width, height, dxsmax, dysmax;
  };
  for (const Case& c : {Case{{1680, 1050}, 1512, 892, 1209, 714},
                        Case{{1366, 768}, 1229, 653, 983, 522},
                        Case{{1920, 1080}, 1728, 918, 1382, 734}}) {
    // Each desktop gets a whole start-up of its own, so what the previous pass left must be
    // cleared first.
    reset_toolkit_state();
    start(c.desktop);
    SCOPED_TRACE(c.desktop.width);
    EXPECT_EQ(SCREEN_WIDTH, c.width);
    EXPECT_EQ(SCREEN_HEIGHT, c.height);
    EXPECT_EQ(DXSMAX, c.dxsmax);
    EXPECT_EQ(DYSMAX, c.dysmax);
    EXPECT_EQ(DXSMIN, 1);
    EXPECT_EQ(DYSMIN, 1);
    EXPECT_EQ(XSMIN, 1);
    EXPECT_EQ(XSMAX, c.dxsmax);
    EXPECT_EQ(YSMIN, 1);
    EXPECT_EQ(YSMAX, c.dysmax);
    // The first window is the desktop's size, with one page.
    platform::gfx::ScreenInfo info;
    // info means nothing if the query fails, so a failure here ends the test, skipping the
    // remaining desktops too.
    ASSERT_TRUE(platform::gfx::screen_info(info));
    EXPECT_EQ(info.width, c.desktop.width);
    EXPECT_EQ(info.height, c.desktop.height);
    EXPECT_EQ(platform::gfx::page_count(), 1);
  }
}

TEST_F(StartUpTest, TablesAndStateStartAsTheProgramFindsThem) {
  EXPECT_EQ(B.size(), 256);
  EXPECT_EQ(POPUP.size(), 10);
  EXPECT_EQ(TEMP_FONT.size(), B.size() + vantix::kReservedControls);
  // Both ends of the table and two records between them: INDEX must equal the record's own
  // position, not a shared default.
  for (int i : {0, 1, 100, 255}) {
    EXPECT_EQ(B[i].INDEX, i);
    EXPECT_EQ(B[i].CTRL_TYPE, 0);
    EXPECT_EQ(B[i].STATE, 0);
  }
  EXPECT_EQ(POPUP[9].TEMP_FLG, 0);
  EXPECT_EQ(TXTBOX.BOARDER, 5);
  EXPECT_EQ(TXTBOX.OFFSET, 0);
  EXPECT_EQ(TXTBOX.LINE_SPACING, 1.0f);
  // The checks above use the fixture's start-up; the state below is read after a fresh one.
  reset_toolkit_state();
  start({640, 480});
  const CURRENT_STATE& s = ACTIVE_CTRL;
  EXPECT_EQ(s.CTRL_TYPE, 0);
  EXPECT_EQ(s.INDX, 0);
  EXPECT_EQ(s.KEY, 0);
  EXPECT_EQ(s.ACTIVE_MENU, 0);
  EXPECT_EQ(s.MENU_SELECT, -1);
  // -1 stands for none, because 0 is the index of a real POPUP record.
  EXPECT_EQ(s.ACTIVE_POPUP, -1);
  EXPECT_EQ(s.ACTIVE_TXTBOX, -1);
}

TEST_F(StartUpTest, ObjectDefaults) {
  // A fresh object shows the type's own defaults, whatever start-up did to the shared MYFONT.
  const _MYFONT fonts;
  EXPECT_EQ(fonts.BUTTON, "micross12.gy");
  EXPECT_EQ(fonts.LABEL, "micross12.gy");
  EXPECT_EQ(fonts.MENU, "Tahoma12.gy");
  EXPECT_EQ(fonts.POPUP, "Tahoma14B.gy");
  // The capital M differs from BUTTON's spelling, and this comparison is case-sensitive.
  EXPECT_EQ(fonts.TXTBOX, "Micross12.gy");
  EXPECT_EQ(fonts.TXTBOXCUR, "Micross12.gy");
  // Slots 2 to 7, one per role, leave out 0 for the built-in font and 1, which LOAD_FONT uses.
  EXPECT_EQ((std::vector<int>{fonts.BUTTON_INDX, fonts.LABEL_INDX, fonts.MENU_INDX, fonts.POPUP_INDX,
                              fonts.TXTBOX_INDX, fonts.TXTBOXCUR_INDX}),
            (std::vector<int>{2, 3, 4, 5, 6, 7}));
  const TEXTBOX::_TEXT_PROPERTIES text;
  EXPECT_EQ(text.MAXSTR, 128);
  EXPECT_EQ(text.FORE_COLOR, 0xFF000000u);
  EXPECT_EQ(text.FORE_SEL, 0xFFFFFFFFu);
  EXPECT_EQ(text.BACK_COLOR, 0x00FF00FFu);
  EXPECT_EQ(text.BACK_SEL, 0xFF3399FFu);
  EXPECT_EQ(TEXTBOX::TEXT_PROPERTY.MAXSTR, 128);
  // FONT exists before any start-up: slot 0 holds the built-in font.
  EXPECT_EQ(FONT.ISLOADED(0), -1);
}

TEST_F(StartUpTest, FamilyFontsLoadIntoTheirSlots) {
  // "Micross12.gy" is not there as written; "micross12.gy" is, and is found ignoring case.
  for (std::uint8_t slot = 2; slot <= 7; ++slot) EXPECT_EQ(FONT.ISLOADED(slot), -1) << int(slot);
  // ISLOADED only tells that a slot is filled; the height tells which font file landed in it.
  const std::pair<std::uint8_t, int> heights[] = {{2, kSmallFont.height}, {3, kSmallFont.height},
                                                  {4, kMenuFont.height},  {5, kTitleFont.height},
                                                  {6, kSmallFont.height}, {7, kSmallFont.height}};
  for (const auto& [slot, height] : heights) {
    // TEXTHEIGHT measures the selected slot, so the selection has to come first.
    FONT.FONTINDEX(slot);
    EXPECT_EQ(FONT.TEXTHEIGHT(), height) << int(slot);
  }
}

TEST_F(StartUpTest, MissingFontsAreNamedOnTheConsoleAndStartUpGoesOn) {
  std::filesystem::remove(dir_ / "Tahoma12.gy");
  // Four roles share this file, so its removal empties slots 2, 3, 6 and 7.
  std::filesystem::remove(dir_ / "micross12.gy");
  reset_toolkit_state();
  testing::internal::CaptureStdout();
  start({640, 480});
  const std::string out = testing::internal::GetCapturedStdout();
  // One line per failed slot, in slot order and with the name as that role spells it: 2, 3, 4, 6,
  // 7. Slot 5 still finds its font and prints nothing.
  EXPECT_EQ(out,
            "micross12.gy not found.\nmicross12.gy not found.\nTahoma12.gy not found.\n"
            "Micross12.gy not found.\nMicross12.gy not found.\n");
  // 0 means an empty slot, -1 a loaded one.
  EXPECT_EQ(FONT.ISLOADED(2), 0);
  EXPECT_EQ(FONT.ISLOADED(5), -1);
  EXPECT_EQ(B.size(), 256);
}

TEST_F(StartUpTest, SettingsHaveTheirDefaults) {
  EXPECT_EQ(SLEEPTIME, 2);
  EXPECT_EQ(SLIDER_SLEEP, 100);
  EXPECT_EQ(MENU_BAR_HEIGHT, 19);
  EXPECT_EQ(SCROLL_WIDTH, 10);
  EXPECT_EQ(SLIDERHEIGHT, 17);
  EXPECT_EQ(SLIDERWIDTH, 9);
  EXPECT_EQ(MENUFONT_SIZE, 14);
  EXPECT_EQ(MENUFONTSEL_SIZE, 16);
  EXPECT_EQ(TXTBOXFONT_SIZE, 16);
  EXPECT_EQ(BUTTONFONT_SIZE, 14);
  EXPECT_EQ(COLOR_TRANSPARENT, 0x00FF00FFu);
  EXPECT_EQ(COLOR_MENUACTIVEBCKGND, 0xFF316AC5u);
  EXPECT_EQ(POPUP_FADE, 0);
  // The closing slash lets a file name be appended directly to the folder.
  EXPECT_EQ(std::string(vantix::build::kFontDir).back(), '/');
}

}  // namespace
}  // namespace vantix_test
