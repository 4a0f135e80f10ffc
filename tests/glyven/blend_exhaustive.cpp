// Every colour, glyph byte and target value through the renderers against the pixel rules: at
// 32 bits every alpha and channel value horizontally and a fifth of them turned, at 16 bits
// every 5-bit alpha and channel value both ways. Long (minutes), so ctest does not run it: run
// build/tests/glyven/blend_exhaustive by hand after a change to the renderers' pixel writing.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "blend_domain.hpp"

namespace {

struct Job {
  int alpha;
  int bpp;
  bool turned;
  int channel_step;
};

}  // namespace

int main() {
  std::vector<Job> jobs;
  for (int a = 0; a < 256; ++a) jobs.push_back({a, 4, false, 1});
  for (int a = 0; a < 256; ++a) jobs.push_back({a, 4, true, 5});
  for (int a = 0; a < 32; ++a) {
    jobs.push_back({a, 2, false, 1});
    jobs.push_back({a, 2, true, 1});
  }
  std::atomic<std::size_t> next{0};
  std::atomic<long long> checked{0};
  std::mutex report;
  std::vector<std::string> failures;
  const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < threads; ++t) {
    pool.emplace_back([&] {
      auto e = std::make_unique<GLYVEN::INTERFACE>();
      const auto font = glyven_test::domain_font();
      if (e->LOADFONT(font.data(), font.size(), 1) != 0) return;
      e->FONTINDEX(1);
      e->BACKCOLOR(0x00FF00FFu);  // no background box
      for (std::size_t j = next++; j < jobs.size(); j = next++) {
        const Job& job = jobs[j];
        const int top = job.bpp == 4 ? 256 : 32;
        for (int c = 0; c < top; c += job.channel_step) {
          const std::uint32_t color = static_cast<std::uint32_t>(job.alpha) << 24 |
                                      static_cast<std::uint32_t>(c) * 0x010101u;
          const std::string diff = glyven_test::check_domain(*e, color, job.bpp, job.turned);
          checked += 256 * 256;
          if (!diff.empty()) {
            std::lock_guard lock(report);
            failures.push_back(diff);
          }
        }
      }
    });
  }
  for (std::thread& t : pool) t.join();
  std::printf("%lld pixels checked against the rules, %zu colours differ\n", checked.load(),
              failures.size());
  for (std::size_t i = 0; i < failures.size() && i < 20; ++i) std::printf("  %s\n", failures[i].c_str());
  return failures.empty() && checked.load() > 0 ? 0 : 1;
}
