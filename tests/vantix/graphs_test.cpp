// Graphs: tick spacing and range widening, the tick and label tables of linear and decade axes,
// the graph view, a small graph's pixels against positions worked out from the rules, the pen
// of PLOT, and every line the graph code writes to the message log.
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>

#include "VANTIX/VANTIX_LIB/graphs/axis_ticks.hpp"
#include "platform/gfx/bmp.hpp"
#include "platform/gfx/draw.hpp"
#include "platform/gfx/screen.hpp"
#include "platform/gfx/view.hpp"
#include "toolkit_fixture.hpp"

namespace vantix_test {
namespace {

namespace gfx = platform::gfx;
using vantix::graphs::AxisTick;
using vantix::graphs::LabelStyle;
using vantix::graphs::TickStatus;

constexpr std::uint32_t kPaper = 0xFFFFFFFFu;
constexpr std::uint32_t kInk = 0xFF000000u;
constexpr std::uint32_t kLabelInk = 0xFF00A000u;

std::vector<std::string> labels(const std::vector<AxisTick>& ticks, bool only_labelled = false) {
  std::vector<std::string> out;
  for (const AxisTick& t : ticks) {
    if (!only_labelled || t.labelled) out.push_back(t.label);
  }
  return out;
}

class GraphsTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    DXSMIN = 1;
    DXSMAX = 319;
    DYSMIN = 1;
    DYSMAX = 239;
    // The message log: a hidden text-file box, so logging draws nothing.
    CONTROL log;
    log.CTRL_TYPE = CTRL_TXTFILEBOX;
    log.X1 = 200;
    log.X2 = 318;
    log.Y1 = 150;
    log.Y2 = 238;
    log.TXTSTR = (dir_ / "log.txt").string();
    log.STATE = STATE_HIDDEN;
    DEFAULT_TXTFILEBOX = add(log);
    gfx::fill_box(nullptr, 0, 0, 319, 239, kPaper);
    FONT.FORECOLOR(kLabelInk);
  }
  void TearDown() override {
    gfx::view_reset();
    gfx::world_reset();
    for (const platform::Failure& f : failures_) ADD_FAILURE() << platform::describe(f);
    ToolkitTest::TearDown();
  }

  // The log's lines so far, and then none.
  std::vector<std::string> logged() {
    std::ifstream in(dir_ / "log.txt", std::ios::binary);
    const std::string all((std::istreambuf_iterator<char>(in)), {});
    in.close();
    std::filesystem::remove(dir_ / "log.txt");
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < all.size();) {
      const std::size_t end = all.find("\r\n", at);
      lines.push_back(all.substr(at, end - at));
      at = end == std::string::npos ? all.size() : end + 2;
    }
    return lines;
  }
};

// ---- spacing and range

TEST(AxisDelta, RoundSpacingsForTheSpans) {
  const struct {
    float span, spacing;
  } cases[] = {{1, 0.1f},  {1.5f, 0.2f}, {2, 0.2f},  {3, 0.2f},   {5, 0.5f},     {7.5f, 0.5f},
               {10, 1},    {15, 2},      {20, 2},    {45, 5},     {2000, 200},   {0, 1},
               {0.3f, 0.05f}, {44, 5},   {2e-7f, 2e-8f}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(AXISDELTA(c.span), c.spacing) << c.span;
}

TEST(AxisDelta, EverySpanGetsSixToFifteenIntervals) {
  // Spans at the edges of the table in every decade, where log10 may round across a power of
  // ten: the spacing is always usable.
  for (int e = -30; e <= 30; ++e) {
    for (double m : {1.0, 1.5, 3.0, 7.5, 9.999999, 14.999999}) {
      const float span = static_cast<float>(m * std::pow(10.0, e));
      const double intervals = span / AXISDELTA(span);
      EXPECT_GE(intervals, 6 * 0.99999) << span;
      EXPECT_LE(intervals, 15 * 1.00001) << span;
    }
  }
}

TEST_F(GraphsTest, AxisDeltaReportsASpanItCannotServe) {
  EXPECT_EQ(AXISDELTA(-5.0f), 0.0f);
  EXPECT_EQ(AXISDELTA(INFINITY), 0.0f);
  EXPECT_EQ(logged(), (std::vector<std::string>{"need to debug nanx = -5 scale = nan",
                                                "need to debug nanx = inf scale = inf"}));
}

TEST_F(GraphsTest, XYAxisRangeWidensToWholeSpacings) {
  const struct {
    float lo, hi, want_lo, want_hi;
  } cases[] = {{-1000, 1000, -1000, 1000}, {3, 47, 0, 50}, {5, 5, 5, 6}, {-47, -3, -50, 0},
               {0.12f, 0.87f, 0.1f, 0.9f}};
  for (const auto& c : cases) {
    float lo = c.lo, hi = c.hi;
    XY_AXIS_RANGE(lo, hi);
    EXPECT_FLOAT_EQ(lo, c.want_lo) << c.lo << ".." << c.hi;
    EXPECT_FLOAT_EQ(hi, c.want_hi) << c.lo << ".." << c.hi;
  }
  EXPECT_TRUE(logged().empty());
}

TEST_F(GraphsTest, XYAxisRangeEndsForEveryRange) {
  // Far from 0 against the spacing: millions of steps, or steps that no longer move a single.
  for (auto [lo0, hi0] : {std::pair{1e7f, 1e7f + 1}, std::pair{1e20f, 1.00001e20f},
                          std::pair{-3e9f, -3e9f + 300}}) {
    float lo = lo0, hi = hi0;
    XY_AXIS_RANGE(lo, hi);
    EXPECT_LE(lo, lo0);
    EXPECT_GE(hi, 0.999 * hi0);
    EXPECT_GE(lo, lo0 - 2 * AXISDELTA(hi0 - lo0)) << lo0;
  }
  // Reversed or not a number: left as they are; AXISDELTA says why.
  float lo = 5, hi = 3;
  XY_AXIS_RANGE(lo, hi);
  EXPECT_EQ(lo, 5);
  EXPECT_EQ(hi, 3);
  float nlo = NAN, nhi = 1;
  XY_AXIS_RANGE(nlo, nhi);
  EXPECT_EQ(nhi, 1);
  EXPECT_EQ(logged(), (std::vector<std::string>{"need to debug nanx = -2 scale = nan",
                                                "need to debug nanx = nan scale = nan"}));
}

// ---- tick tables

TEST(AxisTicks, LinearTablesOfTheExamples) {
  using vantix::graphs::linear_ticks;
  const auto x = linear_ticks(0, 20, 0, LabelStyle::SignificantDigits);
  EXPECT_EQ(labels(x.ticks), (std::vector<std::string>{"0", "2.0", "4.0", "6.0", "8.0", "10", "12",
                                                       "14", "16", "18", "20"}));
  for (std::size_t i = 0; i < x.ticks.size(); ++i) EXPECT_FLOAT_EQ(x.ticks[i].at, i / 10.0f);

  const auto y = linear_ticks(-1000, 1000, 0, LabelStyle::Clipped);
  EXPECT_EQ(labels(y.ticks), (std::vector<std::string>{"-1000", "-800", "-600", "-400", "-200", "0",
                                                       "200", "400", "600", "800", "1000"}));
  // Counting by 0.2 from -1 leaves about 1.5e-08 where 0 is: shown as "0".
  const auto unit = linear_ticks(-1, 1, 0, LabelStyle::Clipped);
  ASSERT_EQ(unit.ticks.size(), 11u);
  EXPECT_NE(unit.ticks[5].value, 0.0f);
  EXPECT_EQ(labels(unit.ticks), (std::vector<std::string>{"-1", "-0.8", "-0.6", "-0.4", "-0.2", "0",
                                                          "0.2", "0.4", "0.6", "0.8", "1"}));
  // The ticks' own size in exponent form keeps its text.
  EXPECT_EQ(labels(linear_ticks(0, 2e7, 0, LabelStyle::Clipped).ticks),
            (std::vector<std::string>{"0", "2000000", "4000000", "6000000", "8000000", "1e+007",
                                      "1.2e+007", "1.4e+007", "1.6e+007", "1.8e+007", "2e+007"}));
  EXPECT_EQ(labels(linear_ticks(0, 1, 4, LabelStyle::SignificantDigits).ticks),
            (std::vector<std::string>{"0", "0.25", "0.50", "0.75", "1.0"}));
  // A tick within 1 % past the end is drawn.
  EXPECT_EQ(linear_ticks(0, 0.995f, 0, LabelStyle::SignificantDigits).ticks.size(), 11u);
  EXPECT_EQ(linear_ticks(0, 0.985f, 0, LabelStyle::SignificantDigits).ticks.size(), 10u);
}

TEST(AxisTicks, LinearTablesThatCannotEnd) {
  using vantix::graphs::linear_ticks;
  for (auto [lo, hi, ntic] : {std::tuple{0.0f, 0.0f, 0}, std::tuple{1.0f, 0.0f, 0},
                              std::tuple{NAN, 1.0f, 0}, std::tuple{0.0f, INFINITY, 0},
                              std::tuple{0.0f, 1.0f, -1}}) {
    const auto t = linear_ticks(lo, hi, ntic, LabelStyle::SignificantDigits);
    EXPECT_EQ(t.status, TickStatus::Unusable) << lo << " " << hi << " " << ntic;
    EXPECT_TRUE(t.ticks.empty());
  }
  // A spacing of 2 at 1e8 is below half a single's step there: one tick, then it stops.
  const auto stalled = linear_ticks(1e8f, 1e8f + 16, 0, LabelStyle::SignificantDigits);
  EXPECT_EQ(stalled.status, TickStatus::Stopped);
  EXPECT_EQ(stalled.ticks.size(), 1u);
  const auto many = linear_ticks(0, 1, 1000000, LabelStyle::SignificantDigits);
  EXPECT_EQ(many.status, TickStatus::Stopped);
  EXPECT_EQ(many.ticks.size(), vantix::graphs::kMaxTicks);
}

TEST(AxisTicks, DecadeTablesStepByWholeMantissaAndDecade) {
  using vantix::graphs::decade_ticks;
  const auto t = decade_ticks(0, 3);
  ASSERT_EQ(t.ticks.size(), 28u);
  std::vector<float> values;
  for (int d = 0; d < 3; ++d) {
    for (int m = 1; m <= 9; ++m) values.push_back(static_cast<float>(m * std::pow(10.0, d)));
  }
  values.push_back(1000);
  for (std::size_t i = 0; i < values.size(); ++i) {
    EXPECT_EQ(t.ticks[i].value, values[i]);
    EXPECT_TRUE(t.ticks[i].drawn);
  }
  EXPECT_EQ(labels(t.ticks, true), (std::vector<std::string>{"1", "10", "100", "1000"}));
  EXPECT_DOUBLE_EQ(t.ticks[9].at, 1.0 / 3);

  const auto small = decade_ticks(-2, 0);
  ASSERT_EQ(small.ticks.size(), 19u);
  EXPECT_EQ(small.ticks[0].label, "0.01");
  EXPECT_EQ(small.ticks[8].label, "0.09");
  EXPECT_EQ(small.ticks[9].label, "0.1");
  EXPECT_EQ(small.ticks[0].at, 0.0) << "0.01 starts its own decade exactly";
  EXPECT_TRUE(small.ticks[0].drawn);
  EXPECT_EQ(labels(small.ticks, true), (std::vector<std::string>{"0.01", "0.1", "1"}));

  // Ticks left of a non-whole start are neither drawn nor labelled.
  const auto shifted = decade_ticks(0.5f, 2);
  EXPECT_FALSE(shifted.ticks[0].drawn);
  EXPECT_FALSE(shifted.ticks[0].labelled);
  EXPECT_EQ(labels(shifted.ticks, true), (std::vector<std::string>{"10", "100"}));

  EXPECT_EQ(decade_ticks(2, 2).status, TickStatus::Unusable);
  EXPECT_EQ(decade_ticks(0, 1000).status, TickStatus::Unusable);
  EXPECT_EQ(decade_ticks(NAN, 1).status, TickStatus::Unusable);
}

// ---- the graph view

TEST_F(GraphsTest, SubplotPlacesTheViewAsFractionsOfTheWorkArea) {
  DXSMIN = 1;
  DXSMAX = 1023;
  DYSMIN = 23;
  DYSMAX = 650;
  SUBPLOT(0, 0, 0.5f, 0.5f);
  EXPECT_EQ(XSMIN, 1);
  EXPECT_EQ(XSMAX, 512);
  EXPECT_EQ(YSMIN, 23);
  EXPECT_EQ(YSMAX, 336);  // 336.5 to even
  EXPECT_EQ(gfx::view_coords(), gfx::ViewCoords::Relative);
  const gfx::Rect v = gfx::view_get();
  EXPECT_EQ(v.x1, 1);
  EXPECT_EQ(v.y1, 23);
  EXPECT_EQ(v.x2, 319) << "held to the 320-pixel screen";
  EXPECT_TRUE(logged().empty());
}

TEST_F(GraphsTest, SubplotRefusesBadFractionsWithItsMessages) {
  const struct {
    float x1, y1, x2, y2;
    std::vector<std::string> lines;
  } cases[] = {
      {0.5f, 0, 0.5f, 1, {"Illegal parameter values.", "Must set X1 < X2 and Y1 < Y2."}},
      {0, 0.7f, 1, 0.2f, {"Illegal parameter values.", "Must set X1 < X2 and Y1 < Y2."}},
      {NAN, 0, 1, 1, {"Illegal parameter values.", "Must set X1 < X2 and Y1 < Y2."}},
      {-0.1f, 0, 0.5f, 1, {"X1 is out of range"}},
      {0, 0, 1.5f, 1, {"X2 is out of range"}},
      {0, -0.5f, 1, 1, {"Y1 is out of range"}},
      {-1, -0.5f, 1, 2, {"X1 is out of range"}},
      {0, 0, 1, 1.01f, {"Y2 is out of range"}},
  };
  XSMIN = 7;
  for (const auto& c : cases) {
    SUBPLOT(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(logged(), c.lines) << c.x1 << " " << c.y1 << " " << c.x2 << " " << c.y2;
  }
  EXPECT_EQ(XSMIN, 7);
  EXPECT_EQ(gfx::view_coords(), gfx::ViewCoords::Screen);
}

// ---- a small graph, pixel for pixel

// The graph's pixels worked out from the rules, drawn into an image of the screen's size.
// A pixel of the screen, whatever view is set.
std::uint32_t screen(int x, int y) {
  gfx::ScreenInfo info;
  gfx::screen_info(info);
  return gfx::screen_pixels()[y * (info.pitch / 4) + x];
}

class ExpectedGraph {
 public:
  ExpectedGraph(int x1, int y1, int x2, int y2)
      : ox_(x1), oy_(y1), vw_(x2 - x1), vh_(y2 - y1), image_(gfx::image_create(320, 240, kPaper)) {}
  ~ExpectedGraph() { gfx::image_destroy(image_); }

  // World -0.1..1.1 onto the view's corner pixels, halves away from zero.
  int px(double w) const { return static_cast<int>(std::round((w - -0.1) * vw_ / (1.1 - -0.1))); }
  int py(double w) const { return static_cast<int>(std::round((1.1 - w) * vh_ / (1.1 - -0.1))); }

  void hline(double x1, double x2, double y) {
    for (int x = px(x1); x <= px(x2); ++x) put(ox_ + x, oy_ + py(y), kInk);
  }
  void vline(double x, double y1, double y2) {
    for (int y = py(y2); y <= py(y1); ++y) put(ox_ + px(x), oy_ + y, kInk);
  }
  void label(const std::string& text, double x, double y, std::uint8_t mode = 0) {
    FONT.DRAWSTRING(image_, text, static_cast<std::int16_t>(vantix::round_even(x)),
                    static_cast<std::int16_t>(vantix::round_even(y)), 1, 1, mode);
  }
  void put(int x, int y, std::uint32_t c) { gfx::image_row(image_, y)[x] = c; }

  // On a difference both pictures are written beside the test's files, to be looked at.
  ::testing::AssertionResult matches_screen(const std::filesystem::path& dir) const {
    const auto result = first_difference();
    if (!result) {
      gfx::save_page_bmp((dir / "actual.bmp").string(), 0);
      std::ofstream out(dir / "expected.ppm", std::ios::binary);
      out << "P6 320 240 255\n";
      for (int y = 0; y < 240; ++y) {
        for (int x = 0; x < 320; ++x) {
          const std::uint32_t c = gfx::image_row(image_, y)[x];
          out << static_cast<char>(c >> 16) << static_cast<char>(c >> 8) << static_cast<char>(c);
        }
      }
    }
    return result;
  }
  ::testing::AssertionResult first_difference() const {
    for (int y = 0; y < 240; ++y) {
      for (int x = 0; x < 320; ++x) {
        const std::uint32_t want = gfx::image_row(image_, y)[x];
        const std::uint32_t got = screen(x, y);
        if (want != got) {
          return ::testing::AssertionFailure() << "first difference at (" << x << ", " << y
                                               << "): want " << std::hex << want << " got " << got;
        }
      }
    }
    return ::testing::AssertionSuccess();
  }

  int ox_, oy_, vw_, vh_;
  gfx::IMAGE* image_;
};

TEST_F(GraphsTest, ASmallGraphIsDrawnWhereTheRulesPutIt) {
  SUBPLOT(0.25f, 0.25f, 0.75f, 0.75f);
  ASSERT_EQ(XSMIN, 80);  // 1 + 79.5 to even
  ASSERT_EQ(YSMIN, 60);  // 1 + 59.5 to even
  ASSERT_EQ(XSMAX, 239);
  ASSERT_EQ(YSMAX, 179);
  XAXIS(0, 20, -1000, 1000, 0, 0, 0, "Time");
  YAXIS(0, 20, -1000, 1000, 0, 0, "Volts");
  PLOT(0, -1000, 0, 20, -1000, 1000, 0xFFFF0000u, 2);
  PLOT(10, 500, 0, 20, -1000, 1000, 0xFFFF0000u, 2);
  PLOT(15, 0, 0, 20, -1000, 1000, 0xFF0000FFu, 0);
  EXPECT_FALSE(gfx::world_active());
  EXPECT_EQ(gfx::view_coords(), gfx::ViewCoords::Relative) << "SUBPLOT's view stays";

  ExpectedGraph e(80, 60, 239, 179);
  const int th = FONT.TEXTHEIGHT();
  const double dy = (5.0f / 238) * 1.2f, dx = (5.0f / 318) * 1.2f;
  // x axis at y = 0.5, ticks every 2, labels half a text height below, centred.
  e.hline(0, 1, 0.5);
  const char* xl[] = {"0", "2.0", "4.0", "6.0", "8.0", "10", "12", "14", "16", "18", "20"};
  const int label_top = th / 2 + e.py(0.5) + 60;
  for (int i = 0; i <= 10; ++i) {
    const double at = static_cast<float>(2.0f * i / 20.0f);
    e.vline(at, 0.5 - dy, 0.5 + dy);
    e.label(xl[i], e.px(at) - FONT.STRINGWIDTH(xl[i]) / 2.0 + 80, label_top);
  }
  e.label("Time", e.px(0.5) - FONT.STRINGWIDTH("Time") / 2.0 + 80, label_top + th);
  // y axis at x = 0, labels 8 pixels left of it, centred on their ticks; title reading up.
  e.vline(0, 0, 1);
  for (int i = 0; i <= 10; ++i) {
    const std::string l = std::to_string(-1000 + 200 * i);
    const double at = i / 10.0f;
    e.hline(-dx, dx, at);
    e.label(l, e.px(0) - FONT.STRINGWIDTH(l) + 80 - 8, e.py(at) - th * 0.5 + 60);
  }
  e.label("Volts", e.px(0 - 0.1) + th + 80, e.py(0.5) + FONT.STRINGWIDTH("Volts") / 2.0 + 60, 1);
  // The line from (0, -1000) to (10, 500), and a single blue point.
  gfx::line(e.image_, 80 + e.px(0), 60 + e.py(0), 80 + e.px(0.5), 60 + e.py(0.75), 0xFFFF0000u);
  e.put(80 + e.px(0.75), 60 + e.py(0.5), 0xFF0000FFu);
  EXPECT_TRUE(e.matches_screen(dir_));
  EXPECT_TRUE(logged().empty());
}

TEST_F(GraphsTest, DecadeAxisLabelsPowersOfTenAndLogsEveryTick) {
  gfx::view_set(20, 20, 259, 139, gfx::ViewCoords::Relative);
  XSMIN = 20;
  YSMIN = 20;
  XAXIS(0, 3, 0, 1, 0, 0, 1, "");
  std::vector<std::string> want;
  for (int d = 0; d < 3; ++d) {
    for (int m = 1; m <= 9; ++m) {
      const std::string v = std::to_string(m) + std::string(d, '0');
      want.push_back("X: " + v + "   Label value: " + v);
    }
  }
  want.push_back("X: 1000   Label value: 1000");
  EXPECT_EQ(logged(), want);

  ExpectedGraph e(20, 20, 259, 139);
  const double dy = (5.0f / 238) * 1.2f;
  e.hline(0, 1, 0);
  const int top = FONT.TEXTHEIGHT() / 2 + e.py(0) + 20;
  for (int d = 0; d <= 3; ++d) {
    for (int m = 1; m <= (d < 3 ? 9 : 1); ++m) {
      const double at = (d + std::log10(m)) / 3.0;
      e.vline(at, -dy, dy);
      if (m == 1) {
        const std::string l = std::string("1") + std::string(d, '0');
        e.label(l, e.px(at) - FONT.STRINGWIDTH(l) / 2 + 20, top);
      }
    }
  }
  EXPECT_TRUE(e.matches_screen(dir_));

  XAXIS(-2, 0, 0, 1, 0, 0, 1, "");
  const std::vector<std::string> lines = logged();
  ASSERT_EQ(lines.size(), 19u);
  EXPECT_EQ(lines[0], "X: 0.01   Label value: 0.01");
  EXPECT_EQ(lines[9], "X: 0.1   Label value: 0.1");
  EXPECT_EQ(lines[18], "X: 1   Label value: 1");
}

TEST_F(GraphsTest, AxesThatCannotDrawTicksSaySoAndEnd) {
  gfx::view_set(20, 20, 259, 139, gfx::ViewCoords::Relative);
  XAXIS(5, 5, 0, 1, 0, 0, 0, "");           // no span
  XAXIS(0, 1, 0, 1, -3, 0.5f, 0, "");       // a negative count
  XAXIS(0, 1, 1, 1, 0, 0.5f, 0, "");        // no height to stand at
  YAXIS(0, 1, 2, -2, 0, 0, "");             // a reversed span
  YAXIS(3, 3, 0, 1, 0, 0, "");              // no place to stand at
  XAXIS(1e8f, 1e8f + 16, 0, 1, 0, 0, 0, "");  // the spacing cannot move a single there
  XAXIS(3, 1, 0, 1, 0, 0, 1, "");           // a reversed decade axis
  const std::string bad_x = "XAxis: illegal range or tick count; no ticks drawn.";
  const std::string bad_y = "YAxis: illegal range or tick count; no ticks drawn.";
  EXPECT_EQ(logged(), (std::vector<std::string>{bad_x, bad_x, bad_x, bad_y, bad_y,
                                                "XAxis: tick spacing too small; ticks stopped.",
                                                bad_x}));
  EXPECT_FALSE(gfx::world_active());
}

TEST_F(GraphsTest, LoggingDuringAnAxisLeavesTheGraphAndTheLogBoxIntact) {
  // A log box on show: its redraw must not go through the graph's view and world window, and
  // the ticks after each log line must still land in the graph.
  B[DEFAULT_TXTFILEBOX].STATE = STATE_ENABLED;
  B[DEFAULT_TXTFILEBOX].DRAW_CONTROL(nullptr);
  SUBPLOT(0, 0, 0.6f, 0.6f);
  XAXIS(0, 2, 0, 1, 0, 0.5f, 1, "");
  EXPECT_EQ(gfx::view_coords(), gfx::ViewCoords::Relative);
  EXPECT_EQ(gfx::view_get().x2, XSMAX);
  // The graph: every tick where it belongs.
  ExpectedGraph e(XSMIN, YSMIN, XSMAX, YSMAX);
  const double dy = (5.0f / 238) * 1.2f;
  for (int d = 0; d <= 2; ++d) {
    for (int m = 1; m <= (d < 2 ? 9 : 1); ++m) {
      const double at = (d + std::log10(m)) / 2.0;
      for (int y = e.py(0.5 + dy); y <= e.py(0.5 - dy); ++y) {
        EXPECT_EQ(screen(XSMIN + e.px(at), YSMIN + y), kInk) << m << "e" << d;
      }
    }
  }
  // The log box: as it draws by itself once the graph is done.
  std::vector<std::uint32_t> box;
  const CONTROL& b = B[DEFAULT_TXTFILEBOX];
  for (int y = b.Y1; y <= b.Y2; ++y) {
    for (int x = b.X1; x <= b.X2; ++x) box.push_back(screen(x, y));
  }
  gfx::view_reset();
  ACTIVE_CTRL.INDX = DEFAULT_TXTFILEBOX;
  B[DEFAULT_TXTFILEBOX].DRAW_CONTROL(nullptr);
  if (b.V_SCROLL_ACTIVE == 1) DRAW_SCROLL();
  ACTIVE_CTRL.INDX = -1;
  std::vector<std::uint32_t> again;
  for (int y = b.Y1; y <= b.Y2; ++y) {
    for (int x = b.X1; x <= b.X2; ++x) again.push_back(screen(x, y));
  }
  EXPECT_TRUE(box == again) << "the log box differs from its own redraw";
  EXPECT_EQ(logged().size(), 19u);
}

// ---- PLOT's pen

TEST_F(GraphsTest, PlotLinesJoinPointsAndRestartAtTheMinimum) {
  gfx::view_set(0, 0, 120, 120, gfx::ViewCoords::Relative);
  ExpectedGraph e(0, 0, 120, 120);
  const auto plot = [](float x, float y) { PLOT(x, y, 0, 20, 0, 20, 0xFFFF0000u, 2); };
  const auto at = [&](float x, float y) { return screen(e.px(x / 20), e.py(y / 20)); };
  const auto mid = [&](float x1, float y1, float x2, float y2) {
    return screen((e.px(x1 / 20) + e.px(x2 / 20)) / 2, (e.py(y1 / 20) + e.py(y2 / 20)) / 2);
  };
  // One series over X = 0..20: one connected line.
  for (float x = 0; x <= 20; x += 4) plot(x, x);
  EXPECT_EQ(mid(0, 0, 20, 20), 0xFFFF0000u);
  // A second series starting again at XMIN does not join the first's end at (20, 20).
  plot(0, 20);
  EXPECT_EQ(at(0, 20), 0xFFFF0000u);
  EXPECT_EQ(mid(20, 20, 0, 20), kPaper);
  plot(10, 20);
  EXPECT_EQ(mid(0, 20, 10, 20), 0xFFFF0000u);
  // A point outside draws nothing but starts the next segment.
  plot(30, 0);
  plot(16, 0);
  EXPECT_EQ(at(16, 0), 0xFFFF0000u);
  EXPECT_EQ(mid(16, 0, 20, 0), 0xFFFF0000u) << "the segment from the outside point, clipped";
  // A point that is not a number draws nothing and the next starts afresh.
  plot(NAN, 5);
  plot(12, 12);
  EXPECT_EQ(at(12, 12), 0xFFFF0000u);
  PLOT(5, 5, 5, 5, 0, 20, 0xFFFF0000u, 2);  // XMAX = XMIN: no place, no line after it
  plot(8, 2);
  EXPECT_EQ(at(8, 2), 0xFFFF0000u);
  EXPECT_EQ(mid(8, 2, 12, 12), kPaper);
  EXPECT_FALSE(gfx::world_active());
}

TEST_F(GraphsTest, PlotDrawsDiscsRingsAndPixelsAndEachFormKeepsItsPen) {
  gfx::view_set(0, 0, 120, 120, gfx::ViewCoords::Relative);
  ExpectedGraph e(0, 0, 120, 120);
  const int r = static_cast<int>(std::round(0.1 * 120 / 1.2));  // radius 0.1 world units: 10 px
  PLOT(0.5f, 0.5f, 0, 1, 0, 1, 0xFF00FF00u, -1, 0.1f);
  EXPECT_EQ(screen(e.px(0.5), e.py(0.5)), 0xFF00FF00u);
  EXPECT_EQ(screen(e.px(0.5) + r, e.py(0.5)), 0xFF00FF00u);
  EXPECT_EQ(screen(e.px(0.5) + r + 1, e.py(0.5)), kPaper);
  PLOT(0.2f, 0.2f, 0, 1, 0, 1, 0xFF0000FFu, 1, 0.1f);
  EXPECT_EQ(screen(e.px(0.2), e.py(0.2)), kPaper) << "a ring is hollow";
  EXPECT_EQ(screen(e.px(0.2) - r, e.py(0.2)), 0xFF0000FFu);
  PLOT(0.8f, 0.8f, 0, 1, 0, 1, 0xFF0000FFu, 1);  // 0.01 world units: one pixel from the centre
  EXPECT_EQ(screen(e.px(0.8) + 1, e.py(0.8)), 0xFF0000FFu);
  EXPECT_EQ(screen(e.px(0.8), e.py(0.8)), kPaper);
  PLOT(0.9f, 0.1f, 0, 1, 0, 1, 0xFF123456u, 0);
  EXPECT_EQ(screen(e.px(0.9), e.py(0.1)), 0xFF123456u);
  // The nine-argument form's pen is its own: its line starts at its own last point (0.2, 0.2).
  PLOT(0.4f, 0.2f, 0, 1, 0, 1, 0xFFFF0000u, 2, 0.1f);
  EXPECT_EQ(screen(e.px(0.3), e.py(0.2)), 0xFFFF0000u);
  // The eight-argument pen last stood at (0.9, 0.1).
  PLOT(0.9f, 0.5f, 0, 1, 0, 1, 0xFFFF0000u, 2);
  EXPECT_EQ(screen(e.px(0.9), e.py(0.3)), 0xFFFF0000u);
}

}  // namespace
}  // namespace vantix_test
