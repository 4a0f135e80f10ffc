// The SDL2 backend: a real window whose every SDL call runs on one window thread of its own.
#pragma once
#include <cstdint>
#include <memory>

#include "platform/backend.hpp"

namespace platform::sdl {

// A fresh SDL2 backend, or nullptr when the build has no SDL2.
std::unique_ptr<platform::Backend> make_backend();

// How many times an SDL backend has put a frame on screen (0 for any other backend); tests
// use it to see that a burst of drawing is shown in few presents.
std::uint64_t frames_presented(platform::Backend& backend);

}  // namespace platform::sdl
