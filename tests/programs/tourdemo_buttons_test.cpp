// tourdemo's panel buttons as a user clicks them, headless: the buttons without an action of
// their own and their log lines, the two buttons whose captions toggle (and the T key that
// toggles the big one), the yes/no question answered each way, the input pop-up, the main
// graph drawn, drawn again and erased, and the screenshot saved, cancelled and not written.
#include <cmath>
#include <filesystem>

#include "tourdemo_layout.hpp"
#include "tourdemo_run.hpp"

namespace programs_test {
namespace {

using namespace tour;

const std::string kRest = move(kOffTheMenus);  // the pointer off every control

TEST(TourdemoButtons, ButtonsWithoutAnActionWriteTheirCaptionToTheLog) {
  const TourRun run = run_tour(script({click(button(13)), click(button(14)), click(button(15)),
                                          click(button(16)), click(button(17)), kRest,
                                          "wait 0.2", "close"}));
  EXPECT_EQ(run.exit_code, 0) << run.err;
  const std::vector<std::string> lines = {"Button: Cmmd 13 selected", "Button: Cmmd 14 selected",
                                          "Button: Cmmd 15 selected", "Button: Cmmd 16 selected",
                                          "Button: Cmmd 17 selected"};
  EXPECT_EQ(run.log, lines);
  // The log box shows them from its top, 14 pixels apart, in the runtime's font.
  Expected shown(5, 743, 300, 743 + 14 * 5 - 1, kWhite);
  for (int i = 0; i < 5; ++i) shown.text8(5, 743 + 14 * i, lines[static_cast<std::size_t>(i)], kBlack);
  EXPECT_TRUE(shows(run, shown));
}

// The pointer moves on while a handler runs, and the handler drops the move with the rest of
// the queue: the next press still acts on what lies under the pointer then.
TEST(TourdemoButtons, APressActsWhereThePointerIsAfterTheHandlerDroppedTheMove) {
  struct Case {
    Point to;
    std::vector<std::string> log;
  };
  const Case cases[] = {
      {button(13), {"Button: Cmmd 16 selected", "Button: Cmmd 13 selected"}},
      {kOffTheMenus, {"Button: Cmmd 16 selected"}},  // empty space: no click
  };
  for (const Case& c : cases) {
    // The move comes in the same instant as the release, so it waits in the queue while the
    // handler runs; the press and release then come without a move of their own.
    const TourRun run = run_tour(script({click(button(16)), "gap 0", move(c.to), "wait 0.2",
                                         "press", "wait 0.05", "release", "wait 0.2", "close"}));
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.log, c.log) << at(c.to);
  }
}

TEST(TourdemoButtons, TheBigButtonTogglesByClickAndByTheTKey) {
  const std::string yes = "Big Button with toggle [Y/N]: Yes";
  const std::string no = "Big Button with toggle [Y/N]: No";
  const Area big = button_area(kBigButton);
  struct Case {
    std::string steps;
    std::string label;
    std::uint32_t rgb;
  };
  const std::string click_big = click(button(kBigButton));
  const Case cases[] = {
      {script({"wait 0.1"}), yes, 0xDCDCFA},
      {script({click_big}), no, 0xDCDCFA},  // the first click keeps the colour
      {script({click_big, click_big}), yes, 0xF0F0FA},
      {script({"key 20"}), no, 0xDCDCFA},
      {script({"key 20", "key 20"}), yes, 0xF0F0FA},
      {script({click_big, "key 20", click_big}), no, 0xDCDCFA},
  };
  for (const Case& c : cases) {
    const TourRun run = run_tour(c.steps + script({kRest, "wait 0.2", "close"}));
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_TRUE(shows(run, button_face(big, c.label, c.rgb))) << c.steps;
    EXPECT_TRUE(run.log.empty()) << c.steps;
  }
}

TEST(TourdemoButtons, TheTKeyWorksWhileAWindowIsOpen) {
  const TourRun run =
      run_tour(script({click(button(kTxtBoxPopUp)), "wait 0.2", "key 20", "wait 0.1",
                       click(exit_button(0)), kRest, "wait 0.2", "close"}));
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_TRUE(shows(run, button_face(button_area(kBigButton), "Big Button with toggle [Y/N]: No",
                                     0xDCDCFA)));
}

TEST(TourdemoButtons, TheFadeButtonSaysWhetherWindowsFadeIn) {
  const std::string click_fade = click(button(kFade));
  const TourRun once = run_tour(script({click_fade, kRest, "wait 0.2", "close"}));
  const TourRun twice = run_tour(script({click_fade, click_fade, kRest, "wait 0.2", "close"}));
  EXPECT_TRUE(shows(once, button_face(button_area(kFade), "PopUp Fade: On", 0x96FF96)));
  EXPECT_TRUE(shows(twice, button_face(button_area(kFade), "PopUp Fade: Off", 0x96FF96)));
  EXPECT_TRUE(once.log.empty());
}

TEST(TourdemoButtons, TheQuestionIsLoggedWithItsAnswer) {
  const std::string prompt = "Type any question here!  Cool, huh?";
  for (const bool yes : {true, false}) {
    const Point answer = templates::query_button_in(kWorkArea, prompt, yes);
    const TourRun run = run_tour(
        script({click(button(kQuery)), "wait 0.2", click(answer), kRest, "wait 0.2", "close"}));
    EXPECT_EQ(run.exit_code, 0) << run.err;
    const std::vector<std::string> lines = {
        "  ", yes ? "The response is... YES" : "The response is... NO"};
    EXPECT_EQ(run.log, lines);
    // The question is gone: the work area is empty again where it stood.
    const Area a = templates::query_area_in(kWorkArea, prompt);
    EXPECT_TRUE(shows(run, Expected(a.x1, a.y1, a.x2, a.y2, kScreen)));
  }
}

TEST(TourdemoButtons, TheInputPopUpLogsItsAnswerAsTyped) {
  // The field offers "default", selected: Enter takes it, typing replaces it.
  const std::pair<std::string, std::string> cases[] = {
      {"key 28", "default"}, {"type any answer at all\nkey 28", "any answer at all"}};
  for (const auto& [keys, answer] : cases) {
    const TourRun run = run_tour(script({click(button(kLongPrompt)), "wait 0.3", keys, "wait 0.2",
                                         click(button(16)), "wait 0.1", "close"}));
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.log, (std::vector<std::string>{answer, "Button: Cmmd 16 selected"})) << keys;
  }
}

// The main graph over the work area (1, 23)-(1382, 734): the world window (-0.1, -0.1)-(1.1, 1.1)
// mapped on the view's 1381 x 711 pixels, y upward, a coordinate taken to the nearest pixel,
// halves away from zero.
Point graph_pixel(double wx, double wy) {
  const double x = (wx - -0.1) * 1381 / (1.1 - -0.1);
  const double y = (1.1 - wy) * 711 / (1.1 - -0.1);
  return {1 + static_cast<int>(x + 0.5), 23 + static_cast<int>(y + 0.5)};
}

TEST(TourdemoButtons, TheMainGraphDrawsTheSameTwiceAndEraseGraphicsClearsIt) {
  const std::string graph = script({click(button(kMainGraph)), "wait 0.2"});
  const std::string end = script({kRest, "wait 0.2", "close"});
  const TourRun untouched = run_tour(end);
  const TourRun once = run_tour(graph + end);
  const TourRun twice = run_tour(graph + graph + end);
  const TourRun erased = run_tour(graph + script({click(button(kEraseGraphics)), "wait 0.2"}) + end);
  for (const TourRun* run : {&once, &twice, &erased}) {
    EXPECT_EQ(run->exit_code, 0) << run->err;
    EXPECT_TRUE(run->log.empty());
  }
  // The 21 red discs of (I, (I - 10)^3), each about its point.
  for (int I = 0; I <= 20; ++I) {
    const Point p = graph_pixel(I / 20.0, ((I - 10) * (I - 10) * (I - 10) + 1000) / 2000.0);
    EXPECT_EQ(once.shot.at(p.x, p.y), 0xFF0000u) << "point " << I;
  }
  // The x-axis at data y 0 (normalised 0.5), black between the first two discs, and its title
  // one text line below the tick labels, which hang half a text line below the axis: in the
  // title font (14 high, 8 apart), 96 wide, centred on the middle of the data range.
  const Point middle = graph_pixel(0.5, 0.5);
  EXPECT_TRUE(shows(once, Expected(130, middle.y, 160, middle.y, kBlack)));
  const int title_x = middle.x - 48, title_y = middle.y + 7 + 14;
  EXPECT_TRUE(shows(once, Expected(title_x - 4, title_y, title_x + 100, title_y + 15, kScreen)
                              .blocks(title_x, title_y, "X-Axis Label", kTitleFont, kBlack)));
  const auto work_area = [](const TourRun& run) {
    Expected e(kWorkArea.x1, kWorkArea.y1, kWorkArea.x2, kWorkArea.y2, 0);
    for (int y = e.y1(); y <= e.y2(); ++y)
      for (int x = e.x1(); x <= e.x2(); ++x) e.fill(x, y, x, y, run.shot.at(x, y));
    return e;
  };
  EXPECT_TRUE(shows(twice, work_area(once)));
  EXPECT_FALSE(shows(once, work_area(untouched)));
  EXPECT_TRUE(shows(erased, Expected(kWorkArea.x1 + 4, kWorkArea.y1 + 4, kWorkArea.x2 - 4,
                                     kWorkArea.y2 - 4, kScreen)));
}

// The save form of "Screen to BMP": open, and its offered name "untitled.bmp" rubbed out.
const std::string kOpenSave = script({click(button(kScreenToBmp)), "wait 0.2"});
std::string erase_offered_name() {
  std::string keys;
  for (int i = 0; i < 12; ++i) keys += "key 14\n";
  return keys;
}

TEST(TourdemoButtons, TheScreenshotIsSavedUnderTheNameChosen) {
  // Enter takes the offered name in the current folder.
  const TourRun plain = run_tour(kOpenSave + script({"key 28", "wait 0.2", "close"}));
  EXPECT_EQ(plain.exit_code, 0) << plain.err;
  EXPECT_TRUE(plain.log.empty());  // saved: nothing is logged
  const Snapshot saved = read_bmp(plain.dir / "untitled.bmp");
  ASSERT_FALSE(saved.empty());
  // The screen as it was once the chooser had gone, which is how the run ended.
  EXPECT_EQ(saved.width, kWidth);
  EXPECT_EQ(saved.height, kHeight);
  EXPECT_TRUE(saved.rgb == plain.shot.rgb);

  // A name of its own, in a folder whose path is far longer than 260 characters.
  std::string deep = "shots";
  for (int i = 0; i < 5; ++i) deep += "/" + std::string(60, static_cast<char>('a' + i));
  const TourRun named = run_tour(
      kOpenSave + erase_offered_name() + script({"type " + deep + "/tour", "key 28", "wait 0.2", "close"}),
      [&](const std::filesystem::path& dir) { std::filesystem::create_directories(dir / deep); });
  EXPECT_EQ(named.exit_code, 0) << named.err;
  EXPECT_TRUE(named.log.empty());
  EXPECT_FALSE(read_bmp(named.dir / deep / "tour.BMP").empty());
}

TEST(TourdemoButtons, AScreenshotCancelledOrNotWrittenIsLoggedAndTheRunGoesOn) {
  const std::string cancel = "key 1\n";
  const std::string too_long = erase_offered_name() + "type " + std::string(300, 'n') + "\nkey 28\n";
  for (const std::string& answer : {cancel, too_long}) {
    const TourRun run = run_tour(kOpenSave + answer +
                                 script({"wait 0.2", click(button(16)), "wait 0.1", "close"}));
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.log, (std::vector<std::string>{"Screen Shot to BMP file failed",
                                                 "Button: Cmmd 16 selected"}));
  }
}

}  // namespace
}  // namespace programs_test
