// The headless backend, telling a test about every frame the screen shows: a way to look at
// the screen while a modal loop (an editor, a tracking loop) runs.
#pragma once
#include <functional>
#include <memory>

#include "platform/backend.hpp"
#include "platform/backend_headless/headless.hpp"

namespace vantix_test {

class ProbedBackend : public platform::headless::HeadlessBackend {
 public:
  using HeadlessBackend::HeadlessBackend;
  void frame_ready() override {
    HeadlessBackend::frame_ready();
    if (probe) probe();
  }
  std::function<void()> probe;
};

// Installs a probed backend like the fixture's own and returns it (owned by the platform).
inline ProbedBackend& install_probed_backend() {
  platform::headless::Options options;
  options.desktop = {640, 480};
  options.idle_limit = 120.0;
  auto made = std::make_unique<ProbedBackend>(platform::headless::Script{}, options);
  ProbedBackend& backend = *made;
  platform::install_backend(std::move(made));
  return backend;
}

}  // namespace vantix_test
