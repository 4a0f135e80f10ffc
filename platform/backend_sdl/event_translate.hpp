// Turns SDL events into the input core's calls. Pure: no SDL call and no display needed, so
// tests feed it hand-built events.
#pragma once
#include <SDL.h>

#include <cstdint>

#include "platform/backend_sdl/input_target.hpp"

namespace platform::sdl {

// SDL numbers its buttons left 1, middle 2, right 3; the system's are left 1, right 2,
// middle 4. 0 for the side buttons, which the system does not know.
int button_from_sdl(std::uint8_t sdl_button);

class EventTranslator {
 public:
  // The window's client size, to tell positions inside it from those outside.
  void set_window_size(int width, int height);

  // Delivers one event to `out`. True when the window needs its picture shown again
  // (it was exposed or shown).
  bool translate(const SDL_Event& event, InputTarget& out);

 private:
  void move_to(int x, int y, InputTarget& out);
  void window_event(const SDL_WindowEvent& event, InputTarget& out, bool& redraw);

  int width_ = 0;
  int height_ = 0;
  int x_ = 0;
  int y_ = 0;
  bool known_position_ = false;
};

}  // namespace platform::sdl
