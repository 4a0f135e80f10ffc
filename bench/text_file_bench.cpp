// The text-file box and the message log against one plain read of the same file: a drawing of
// a box showing a file of 1 KB, 100 KB and 10 MB (scrolled to its end, as a new bar starts),
// and BOX_PRINT on logs of 10, 1,000 and 100,000 lines (the message appended, the box redrawn).
// The box's file work alone (open, count, find the first row's line, read the rows, close) is
// timed too, apart from its pixels, which cost the same whatever the file.
//
// The machine is shared and its speed drifts, so each round times one drawing (or message) and
// one plain read of the file, in turn first, and keeps the ratio of that round. The ratios'
// median and spread per case are printed at the end. A message's log is cut back to its lines
// after every round, outside the timing, so the log keeps its size.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "VANTIX/VANTIX.hpp"
#include "VANTIX/VANTIX_LIB/startup/start_up.hpp"
#include "VANTIX/VANTIX_LIB/text/text_file.hpp"
#include "platform/backend_headless/headless.hpp"
#include "quantile.hpp"
#include "text_file_bench_paths.hpp"

namespace textfile_bench {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The box of tourdemo's "Show Txt File" window: 400 x 200.
constexpr std::int32_t kX1 = 50, kY1 = 50, kX2 = 450, kY2 = 250;

double seconds_since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// One plain read of the whole file: stdio, 64 KB at a time.
std::size_t plain_read(const std::string& path) {
  static char buffer[1 << 16];
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return 0;
  std::size_t total = 0;
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) total += n;
  std::fclose(f);
  benchmark::DoNotOptimize(total);
  return total;
}

// The toolkit started headless on a 640 x 480 window, every family in the benchmark's font.
void start_toolkit() {
  static bool started = false;
  if (started) return;
  started = true;
  platform::headless::Options options;
  options.idle_limit = 1e12;
  platform::headless::install({}, options);
  for (std::string* family : {&MYFONT.BUTTON, &MYFONT.LABEL, &MYFONT.MENU, &MYFONT.POPUP,
                              &MYFONT.TXTBOX, &MYFONT.TXTBOXCUR}) {
    *family = kBenchFont;
  }
  vantix::start_up();
  SCREEN_WIDTH = 640;
  SCREEN_HEIGHT = 480;
  SETVIDEO("text-file bench", 0, 0);
  CLEAREVENTS();
}

// A fresh text-file box of its own file, alone in the table.
CONTROL& file_box(const std::string& path) {
  NUM_CTRL_TOTAL = 0;
  CONTROL& c = B[0];
  const std::int32_t index = c.INDEX;
  c = CONTROL{};
  c.INDEX = index;
  c.CTRL_TYPE = CTRL_TXTFILEBOX;
  c.X1 = kX1;
  c.Y1 = kY1;
  c.X2 = kX2;
  c.Y2 = kY2;
  c.TXTSTR = path;
  c.LABEL = "File_TxtBox";
  c.V_SCROLL_ENABLE = 1;
  NUM_CTRL_TOTAL = 1;
  DEFAULT_TXTFILEBOX = 0;
  return c;
}

// Lines of 20 to 99 characters, CR LF ended, up to `bytes`.
std::string text_of_size(std::size_t bytes) {
  std::string s;
  s.reserve(bytes + 128);
  for (unsigned n = 1; s.size() < bytes; ++n) {
    std::string line = "line " + std::to_string(n) + ": ";
    line.append(20 + (n * 37) % 80 - std::min<std::size_t>(line.size(), 20), 'x');
    s += line + "\r\n";
  }
  s.resize(bytes);
  return s;
}

std::string log_line(unsigned n) {
  return "Message " + std::to_string(n) + ": Button: Cmmd 16 selected";
}

std::string log_of_lines(unsigned lines) {
  std::string s;
  for (unsigned n = 1; n <= lines; ++n) s += log_line(n) + "\r\n";
  return s;
}

std::string write_file(const std::string& name, const std::string& bytes) {
  fs::create_directories(kScratchDir);
  const std::string path = (fs::path(kScratchDir) / name).string();
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  return path;
}

struct Rounds {
  std::vector<double> ratio, toolkit, read;
};
std::map<std::string, Rounds>& results() {
  static std::map<std::string, Rounds> r;
  return r;
}
std::vector<std::string>& order() {
  static std::vector<std::string> o;
  return o;
}

using bench::quantile;

// One iteration is one round: the toolkit's operation and a plain read, in turn first.
template <class Operation, class After>
void rounds(benchmark::State& state, const std::string& name, const std::string& path,
            Operation&& operation, After&& after) {
  Rounds& r = results()[name];
  if (r.ratio.empty()) order().push_back(name);
  bool toolkit_first = true;
  for (auto _ : state) {
    double t = 0, p = 0;
    const auto run_toolkit = [&] {
      const auto start = Clock::now();
      operation();
      t = seconds_since(start);
      after();
    };
    const auto run_read = [&] {
      const auto start = Clock::now();
      plain_read(path);
      p = seconds_since(start);
    };
    if (toolkit_first) {
      run_toolkit();
      run_read();
    } else {
      run_read();
      run_toolkit();
    }
    toolkit_first = !toolkit_first;
    r.ratio.push_back(t / p);
    r.toolkit.push_back(t);
    r.read.push_back(p);
    state.SetIterationTime(t + p);
  }
  state.counters["ratio"] = quantile(r.ratio, 0.5);
}

void draw_box(benchmark::State& state, std::size_t bytes, std::string name) {
  start_toolkit();
  const std::string path = write_file("box_" + name + ".txt", text_of_size(bytes));
  CONTROL& box = file_box(path);
  box.DRAW_CONTROL(nullptr);  // the first drawing makes the bar, at the end
  rounds(state, "box/" + name, path, [&] { box.DRAW_CONTROL(nullptr); }, [] {});
}

// What the box does with its file at a drawing scrolled to the end, without drawing.
void file_work(benchmark::State& state, std::size_t bytes, std::string name) {
  start_toolkit();
  const std::string path = write_file("box_" + name + ".txt", text_of_size(bytes));
  FONT.FONTINDEX(MYFONT.TXTBOX_INDX);
  const std::int32_t max_line = (kY2 - kY1) / FONT.TEXTHEIGHT() - 1;
  const std::size_t chars = (kX2 - kX1 - SCROLL_WIDTH) / 8;
  std::string line;
  rounds(state, "file/" + name, path, [&] {
    vantix::text::TextFile file;
    file.open_for_reading(path);
    const std::int32_t count = file.count_lines();
    file.seek_line(std::max(1, count - max_line));
    for (std::int32_t i = 0; i <= max_line && !file.at_end(); ++i) {
      file.read_line(line, chars);
      benchmark::DoNotOptimize(line.data());
    }
  }, [] {});
}

void log_message(benchmark::State& state, unsigned lines, std::string name) {
  start_toolkit();
  const std::string bytes = log_of_lines(lines);
  const std::string path = write_file("log_" + name + ".txt", bytes);
  CONTROL& box = file_box(path);
  box.DRAW_CONTROL(nullptr);
  ACTIVE_CTRL.INDX = -1;
  const std::string message = log_line(lines + 1);
  rounds(state, "log/" + name, path, [&] { BOX_PRINT(message); },
         [&] { fs::resize_file(path, bytes.size()); });
}

void print_ratios() {
  std::printf("\ntoolkit operation / one plain read of the file, rounds alternated:\n");
  std::printf("  %-14s %7s %12s %12s %8s %8s %8s\n", "case", "rounds", "toolkit ms", "read ms",
              "ratio", "p10", "p90");
  for (const std::string& name : order()) {
    const Rounds& r = results()[name];
    std::printf("  %-14s %7zu %12.4f %12.4f %8.2f %8.2f %8.2f\n", name.c_str(), r.ratio.size(),
                quantile(r.toolkit, 0.5) * 1e3, quantile(r.read, 0.5) * 1e3,
                quantile(r.ratio, 0.5), quantile(r.ratio, 0.1), quantile(r.ratio, 0.9));
  }
}

}  // namespace
}  // namespace textfile_bench

int main(int argc, char** argv) {
  using namespace textfile_bench;
  const struct {
    const char* name;
    std::size_t bytes;
    int rounds;
  } files[] = {{"1KB", 1000, 4000}, {"100KB", 100'000, 2000}, {"10MB", 10'000'000, 100}};
  for (const auto& f : files) {
    benchmark::RegisterBenchmark((std::string("box/") + f.name).c_str(), draw_box, f.bytes,
                                 std::string(f.name))
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond)
        ->Iterations(f.rounds);
  }
  for (const auto& f : files) {
    benchmark::RegisterBenchmark((std::string("file/") + f.name).c_str(), file_work, f.bytes,
                                 std::string(f.name))
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond)
        ->Iterations(f.rounds);
  }
  const struct {
    const char* name;
    unsigned lines;
    int rounds;
  } logs[] = {{"10", 10, 4000}, {"1000", 1000, 2000}, {"100000", 100'000, 200}};
  for (const auto& l : logs) {
    benchmark::RegisterBenchmark((std::string("log/") + l.name).c_str(), log_message, l.lines,
                                 std::string(l.name))
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond)
        ->Iterations(l.rounds);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  print_ratios();
  benchmark::Shutdown();
  return 0;
}
