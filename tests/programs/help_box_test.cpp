// The three templates' "Help" title: a title without items, so the press opens the message box
// at once, titled "VANTIX HELP" and showing the program's own text. The run ends with the box
// still open (the spent script stops it with code 3), so the snapshot shows it.
#include "program_run.hpp"
#include "screen_checks.hpp"
#include "template_layout.hpp"

namespace programs_test {
namespace {

using namespace templates;

struct HelpCase {
  const char* program;
  const char* text;
};

void PrintTo(const HelpCase& c, std::ostream* os) { *os << c.program; }

class HelpBox : public ::testing::TestWithParam<HelpCase> {};

TEST_P(HelpBox, OpensAtOnceWithTheProgramsText) {
  const HelpCase& c = GetParam();
  const ProgramRun run = run_program(c.program, "click " + at(menu_title(1)) + "\n");
  EXPECT_EQ(run.exit_code, 3) << run.err;  // still waiting for "OK"
  // The white body between the title bar and the button strip, with the text at (10, 25).
  const Area a = alert_area(c.text);
  const int body_bottom = a.y2 - 26;
  EXPECT_TRUE(shows(run, Expected(a.x1 + 2, a.y1 + 20, a.x2 - 2, body_bottom, kWhite)
                             .blocks(a.x1 + 10, a.y1 + 25, c.text, kTextFont, kBlack)));
  // The title bar inside the frames: rows 2 to 9 of the gradient, then the light blue, and the
  // title centred on it in white.
  const int w = a.x2 - a.x1;
  const std::string title = "VANTIX HELP";
  Expected bar(a.x1 + 2, a.y1 + 2, a.x2 - 2, a.y1 + 19, 0x006EFF);
  for (int r = 2; r <= 9; ++r)
    bar.fill(a.x1, a.y1 + r, a.x2, a.y1 + r,
             0x0000F0u | (static_cast<std::uint32_t>(65 + 5 * r) << 8));
  const int title_x = (w - kTitleFont.pitch * static_cast<int>(title.size())) / 2;
  EXPECT_TRUE(shows(run, bar.blocks(a.x1 + title_x, a.y1 + 2, title, kTitleFont, kWhite)));
  // No drop-down below the menu title.
  EXPECT_TRUE(shows(run, Expected(40, kDysMin, 90, 49, kMenuBar)));
}

INSTANTIATE_TEST_SUITE_P(
    Templates, HelpBox,
    ::testing::Values(HelpCase{"skeleton", "VANTIX Version: 1.20.3  21-Nov-2010"},
                      HelpCase{"listslide", "Version:1.20.3"},
                      HelpCase{"twinslide", "Version:1.20.3     Date: 21-Nov-2010"}),
    [](const auto& info) { return std::string(info.param.program); });

}  // namespace
}  // namespace programs_test
