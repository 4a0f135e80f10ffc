// tourdemo as the real program, headless on a 1920 x 1080 desktop: the window and its panel as
// they start, the close box that ends the run at once, and the two ways a runtime failure ends
// it: before the controls are built with the runtime's own report, after that with the
// program's "Error on line: " and a key.
#include <sys/stat.h>

#include <filesystem>
#include <optional>

#include "tourdemo_layout.hpp"
#include "tourdemo_run.hpp"

namespace programs_test {
namespace {

using namespace tour;

struct PanelButton {
  const char* label;
  std::uint32_t rgb;
};
constexpr PanelButton kPanel[19] = {
    {"TxtBox Pop-Up", 0x96DCDC},   {"Mssg Pop-UP", 0x96FFFF},    {"Pop-Up Graph", 0x96FFFF},
    {"Main Graph", 0x28FFFF},      {"Screen to BMP", 0xEBEBEB},  {"Erase Graphics", 0xE1E1E1},
    {"TxtBox VScroll", 0xF096F0},  {"Show Txt File", 0xF0F032},  {"Query", 0xFF9696},
    {"Long Prompt", 0x96FF96},     {"ListBox", 0x96FF96},        {"PopUp Fade: Off", 0x96FF96},
    {"TxtBox Cursor", 0x96FF96},   {"Cmmd 13", 0x96FF96},        {"Cmmd 14", 0x96FF96},
    {"Cmmd 15", 0x96FF96},         {"Cmmd 16", 0x32FF32},        {"Cmmd 17", 0x32FF32},
    {"Big Button with toggle [Y/N]: Yes", 0xDCDCFA},
};

TEST(TourdemoStart, ThePanelShowsEveryButtonAndTheCloseBoxEndsTheRunWithZero) {
  const TourRun run = run_tour(script({"wait 0.2", "close"}));
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, "");
  ASSERT_EQ(run.shot.width, kWidth);
  ASSERT_EQ(run.shot.height, kHeight);
  for (int n = 0; n < 19; ++n)
    EXPECT_TRUE(shows(run, button_face(button_area(n), kPanel[n].label, kPanel[n].rgb))) << n;
  // The log box made its file, empty, when it was first drawn.
  EXPECT_TRUE(std::filesystem::exists(run.dir / "Mssg_Tmp.txt"));
  EXPECT_TRUE(run.log.empty());
}

TEST(TourdemoStart, TheCloseBoxEndsTheRunAtOnceWhileAWindowIsOpen) {
  // What comes after the close box would write to the log if the program were still running.
  const TourRun run = run_tour(script({click(button(kTxtBoxPopUp)), "wait 0.2", "close",
                                          click(exit_button(0)), "wait 0.1",
                                          click(button(16)), "wait 0.1"}));
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_TRUE(run.log.empty());
}

// The cells of the runtime's text grid from row 10, column 10 on: white ink on black cells.
constexpr int kReportX = 72, kReportY = 126;
const std::string kReport = "Error on line: ";

// The number printed after the report's words, read back cell by cell up to the first cell
// that holds no digit; empty when there is none.
std::optional<int> reported_line(const ProgramRun& run) {
  std::string digits;
  for (int cell = static_cast<int>(kReport.size()); digits.size() < 7; ++cell) {
    const int x = kReportX + 8 * cell;
    char found = 0;
    for (char d = '0'; d <= '9' && found == 0; ++d) {
      Expected digit(x, kReportY, x + 7, kReportY + 13, kBlack);
      if (shows(run, digit.text8(x, kReportY, std::string(1, d), kWhite))) found = d;
    }
    if (found == 0) break;
    digits += found;
  }
  if (digits.empty()) return std::nullopt;
  return std::stoi(digits);
}

// "Test_File.TXT" as a folder: opening "Show Txt File" fails to read it.
void make_text_file_a_folder(const std::filesystem::path& dir) {
  std::filesystem::create_directory(dir / "Test_File.TXT");
}

TEST(TourdemoStart, AFailureAfterStartShowsItsLineWaitsForAKeyAndEndsAsAFailure) {
  const std::string open_file_window = script({click(button(kShowTxtFile)), "wait 0.3"});
  const TourRun waiting = run_tour(open_file_window, make_text_file_a_folder);
  const TourRun keyed = run_tour(open_file_window + "key 57\n", make_text_file_a_folder);
  // With no key the program waits until the idle bound stops it.
  EXPECT_EQ(waiting.exit_code, 3) << waiting.err;
  EXPECT_EQ(keyed.exit_code, 1) << keyed.err;
  EXPECT_EQ(keyed.err, "");  // the program's own report, not the runtime's
  for (const TourRun* run : {&waiting, &keyed}) {
    Expected words(kReportX, kReportY, kReportX + 8 * 15 - 1, kReportY + 13, kBlack);
    EXPECT_TRUE(shows(*run, words.text8(kReportX, kReportY, kReport, kWhite)));
    const std::optional<int> line = reported_line(*run);
    ASSERT_TRUE(line.has_value());
    EXPECT_GT(*line, 0);
  }
}

TEST(TourdemoStart, AFailureWhileTheControlsAreBuiltGetsTheRuntimesReport) {
  // The log box reads its file as the panel is drawn; a folder of that name cannot be read.
  const TourRun run = run_tour(script({"wait 0.2", "close"}), [](const auto& dir) {
    std::filesystem::create_directory(dir / "Mssg_Tmp.txt");
  });
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_NE(run.err.find("Runtime error"), std::string::npos) << run.err;
}

// A log that is a fifo without a writer (whose plain open waits for ever) or a link to
// /dev/zero (one endless line) is a file that cannot be opened: the same report, at once.
TEST(TourdemoStart, ALogThatIsNoRegularFileGetsTheRuntimesReport) {
  const std::function<void(const std::filesystem::path&)> logs[] = {
      [](const std::filesystem::path& dir) {
        ASSERT_EQ(::mkfifo((dir / "Mssg_Tmp.txt").c_str(), 0600), 0);
      },
      [](const std::filesystem::path& dir) {
        std::filesystem::create_symlink("/dev/zero", dir / "Mssg_Tmp.txt");
      }};
  for (const auto& log : logs) {
    const TourRun run = run_tour(script({"wait 0.2", "close"}), log);
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_NE(run.err.find("Runtime error"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("cannot open Mssg_Tmp.txt"), std::string::npos) << run.err;
  }
}

}  // namespace
}  // namespace programs_test
