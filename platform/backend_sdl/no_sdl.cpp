// Built when SDL2 is not available: there is no window backend.
#include "platform/backend_sdl/sdl_backend.hpp"

namespace platform::sdl {

std::unique_ptr<platform::Backend> make_backend() { return nullptr; }

std::uint64_t frames_presented(platform::Backend&) { return 0; }

}  // namespace platform::sdl
