// Glyph pixels per second: GLYVEN's DRAWSTRING against pixman on the same masks, opaque and
// half-transparent, horizontal and turned, at 32 bits; GLYVEN alone at 16 and 8 bits.
//
// The machine this runs on is shared and its speed drifts, so each comparison alternates the
// two: every round times a block of GLYVEN draws and a block of pixman draws of the same case
// (in turn first), and the ratio of that round is kept. The ratios' median and spread per case
// are printed at the end.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench_text.hpp"
#include "quantile.hpp"
#include "pixman_glyphs.hpp"

namespace glyven_bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::uint32_t kOpaque = 0xFF203040u;
constexpr std::uint32_t kHalf = 0x80203040u;
// At 16 bits a colour's alpha is its low five bits (0x80 would draw nothing): 0x90 is 16 of 31,
// about half; at 8 bits it draws, as every alpha above 127 does.
constexpr std::uint32_t kHalfLowDepth = 0x90203040u;
constexpr int kDrawsPerBlock = 100;

struct Case {
  const char* name;
  std::uint32_t color;
  bool turned;
};
constexpr Case kCases[] = {{"opaque/horizontal", kOpaque, false},
                           {"opaque/turned", kOpaque, true},
                           {"half/horizontal", kHalf, false},
                           {"half/turned", kHalf, true}};

void glyven_draw(Scene& s, void* target, bool turned) {
  if (turned)
    s.engine->DRAWSTRING(target, kLine, kLeft, kBottom, 1.0f, 1.0f, 1);
  else
    s.engine->DRAWSTRING(target, kLine, kLeft, kTop, 1.0f, 1.0f, 0);
}

template <class F>
double seconds_for(F&& draw) {
  const auto start = Clock::now();
  for (int i = 0; i < kDrawsPerBlock; ++i) draw();
  benchmark::ClobberMemory();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

struct Rounds {
  std::vector<double> ratio, glyven_rate, pixman_rate;
};
std::map<std::string, Rounds>& results() {
  static std::map<std::string, Rounds> r;
  return r;
}

using bench::quantile;

// One iteration is one round: a block of each, in turn first.
void compare(benchmark::State& state, Case c) {
  Scene& s = scene();
  s.engine->FORECOLOR(c.color);
  PixmanLine line(c.turned ? s.turned : s.horizontal, s.image);
  Rounds& r = results()[c.name];
  bool glyven_first = true;
  const double pixels = static_cast<double>(s.glyph_pixels) * kDrawsPerBlock;
  for (auto _ : state) {
    double g = 0, p = 0;
    const auto run_glyven = [&] { g = seconds_for([&] { glyven_draw(s, s.image, c.turned); }); };
    const auto run_pixman = [&] { p = seconds_for([&] { line.draw(c.color); }); };
    if (glyven_first) {
      run_glyven();
      run_pixman();
    } else {
      run_pixman();
      run_glyven();
    }
    glyven_first = !glyven_first;
    r.ratio.push_back(p / g);
    r.glyven_rate.push_back(pixels / g);
    r.pixman_rate.push_back(pixels / p);
    state.SetIterationTime(g + p);
  }
  state.counters["ratio"] = quantile(r.ratio, 0.5);
}

// GLYVEN alone on a 16-bit or 8-bit target of the same size, drawn through its own header.
void glyven_depth(benchmark::State& state, Case c, int bytes_per_pixel) {
  Scene& s = scene();
  const std::size_t pitch = static_cast<std::size_t>(kWidth) * bytes_per_pixel;
  std::vector<std::uint8_t> block(32 + pitch * kHeight, 0xFF);
  const std::uint32_t header[8] = {7, static_cast<std::uint32_t>(bytes_per_pixel), kWidth,
                                   kHeight, static_cast<std::uint32_t>(pitch), 0, 0, 0};
  std::copy_n(reinterpret_cast<const std::uint8_t*>(header), sizeof header, block.data());
  s.engine->FORECOLOR(c.color == kHalf ? kHalfLowDepth : c.color);
  for (auto _ : state) {
    glyven_draw(s, block.data(), c.turned);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * s.glyph_pixels);
}

void print_ratios() {
  std::printf("\nglyph pixels per second at 32 bits, GLYVEN / pixman, rounds alternated "
              "(%d draws a block):\n",
              kDrawsPerBlock);
  std::printf("  %-18s %7s %12s %12s %8s %8s %8s\n", "case", "rounds", "GLYVEN M/s", "pixman M/s",
              "ratio", "p10", "p90");
  for (const Case& c : kCases) {
    const auto it = results().find(c.name);
    if (it == results().end()) continue;
    const Rounds& r = it->second;
    std::printf("  %-18s %7zu %12.1f %12.1f %8.2f %8.2f %8.2f\n", c.name, r.ratio.size(),
                quantile(r.glyven_rate, 0.5) / 1e6, quantile(r.pixman_rate, 0.5) / 1e6,
                quantile(r.ratio, 0.5), quantile(r.ratio, 0.1), quantile(r.ratio, 0.9));
  }
}

}  // namespace
}  // namespace glyven_bench

int main(int argc, char** argv) {
  using namespace glyven_bench;
  for (const Case& c : kCases) {
    benchmark::RegisterBenchmark((std::string("compare32/") + c.name).c_str(), compare, c)
        ->UseManualTime()
        ->Iterations(300);
  }
  for (const Case& c : kCases) {
    benchmark::RegisterBenchmark((std::string("glyven16/") + c.name).c_str(), glyven_depth, c, 2);
    benchmark::RegisterBenchmark((std::string("glyven8/") + c.name).c_str(), glyven_depth, c, 1);
  }
  benchmark::Initialize(&argc, argv);
  std::printf("line of %zu characters, %lld glyph pixels\n", kLine.size(),
              static_cast<long long>(scene().glyph_pixels));
  benchmark::RunSpecifiedBenchmarks();
  print_ratios();
  benchmark::Shutdown();
  return 0;
}
