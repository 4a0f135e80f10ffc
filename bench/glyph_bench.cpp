// Glyph pixels per second: GLYVEN's DRAWSTRING against pixman on the same masks, opaque and
// half-transparent, horizontal and turned. After the runs the ratios are printed.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "bench_text.hpp"
#include "pixman_glyphs.hpp"

namespace glyven_bench {
namespace {

constexpr std::uint32_t kOpaque = 0xFF203040u;
constexpr std::uint32_t kHalf = 0x80203040u;

void glyven_line(benchmark::State& state, std::uint32_t color, bool turned) {
  Scene& s = scene();
  s.engine->FORECOLOR(color);
  for (auto _ : state) {
    if (turned)
      s.engine->DRAWSTRING(s.image, kLine, kLeft, kBottom, 1.0f, 1.0f, 1);
    else
      s.engine->DRAWSTRING(s.image, kLine, kLeft, kTop, 1.0f, 1.0f, 0);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * s.glyph_pixels);
}

void pixman_line(benchmark::State& state, std::uint32_t color, bool turned) {
  Scene& s = scene();
  PixmanLine line(turned ? s.turned : s.horizontal, s.image);
  for (auto _ : state) {
    line.draw(color);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * s.glyph_pixels);
}

// Keeps each run's glyph pixels per second to print GLYVEN / pixman at the end.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      const auto it = r.counters.find("items_per_second");
      const bool wanted = r.run_type == Run::RT_Iteration || r.aggregate_name == "median";
      if (it != r.counters.end() && wanted) rates_[r.run_name.str()] = it->second.value;
    }
  }
  void print_ratios() const {
    std::printf("\nglyph pixels per second, GLYVEN / pixman:\n");
    for (const char* c : {"opaque/horizontal", "opaque/turned", "half/horizontal", "half/turned"}) {
      const auto g = rates_.find(std::string("glyven/") + c);
      const auto p = rates_.find(std::string("pixman/") + c);
      if (g == rates_.end() || p == rates_.end()) continue;
      std::printf("  %-18s %8.1f M/s  %8.1f M/s  ratio %.2f\n", c, g->second / 1e6,
                  p->second / 1e6, g->second / p->second);
    }
  }

 private:
  std::map<std::string, double> rates_;
};

}  // namespace
}  // namespace glyven_bench

int main(int argc, char** argv) {
  using namespace glyven_bench;
  const struct {
    const char* name;
    std::uint32_t color;
    bool turned;
  } cases[] = {{"opaque/horizontal", kOpaque, false},
               {"opaque/turned", kOpaque, true},
               {"half/horizontal", kHalf, false},
               {"half/turned", kHalf, true}};
  for (const auto& c : cases) {
    benchmark::RegisterBenchmark((std::string("glyven/") + c.name).c_str(), glyven_line, c.color, c.turned);
    benchmark::RegisterBenchmark((std::string("pixman/") + c.name).c_str(), pixman_line, c.color, c.turned);
  }
  benchmark::Initialize(&argc, argv);
  std::printf("line of %zu characters, %lld glyph pixels\n", kLine.size(),
              static_cast<long long>(scene().glyph_pixels));
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.print_ratios();
  benchmark::Shutdown();
  return 0;
}
