#include "platform/backend_sdl/event_translate.hpp"

#include <string>

#include "platform/latin1.hpp"
#include "platform/backend_sdl/scan_codes.hpp"

namespace platform::sdl {

int button_from_sdl(std::uint8_t sdl_button) {
  switch (sdl_button) {
    case SDL_BUTTON_LEFT: return 1;
    case SDL_BUTTON_RIGHT: return 2;
    case SDL_BUTTON_MIDDLE: return 4;
    default: return 0;
  }
}

void EventTranslator::set_window_size(int width, int height) {
  width_ = width;
  height_ = height;
}

void EventTranslator::move_to(int x, int y, InputTarget& out) {
  x_ = x;
  y_ = y;
  known_position_ = true;
  // While a button is held SDL keeps reporting the pointer outside the window; the position
  // goes on in the event, and the mouse query reads -1 until the pointer is back.
  const bool inside = x >= 0 && y >= 0 && x < width_ && y < height_;
  out.mouse_move(x, y, inside);
}

void EventTranslator::window_event(const SDL_WindowEvent& event, InputTarget& out,
                                   bool& redraw) {
  switch (event.event) {
    case SDL_WINDOWEVENT_ENTER: out.mouse_enter(); break;
    case SDL_WINDOWEVENT_LEAVE: out.mouse_leave(); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: out.focus(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: out.focus(false); break;
    // The close box only reports; the program decides whether to end.
    case SDL_WINDOWEVENT_CLOSE: out.close_box(); break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
      redraw = true;
      break;
    default: break;
  }
}

bool EventTranslator::translate(const SDL_Event& event, InputTarget& out) {
  bool redraw = false;
  switch (event.type) {
    case SDL_KEYDOWN: {
      const int code = set1_scancode(event.key.keysym.scancode);
      if (code != 0) out.key_down(code, key_chars(event.key.keysym), event.key.repeat != 0);
      break;
    }
    case SDL_KEYUP: {
      const int code = set1_scancode(event.key.keysym.scancode);
      if (code != 0) out.key_up(code);
      break;
    }
    case SDL_TEXTINPUT: {
      const std::string bytes = utf8_to_latin1(event.text.text);
      if (!bytes.empty()) out.text(bytes);
      break;
    }
    case SDL_MOUSEMOTION:
      move_to(event.motion.x, event.motion.y, out);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const int button = button_from_sdl(event.button.button);
      if (button == 0) break;
      // A press where no move was seen (the window opened under the pointer) still happens
      // at its own place.
      if (!known_position_ || event.button.x != x_ || event.button.y != y_) {
        move_to(event.button.x, event.button.y, out);
      }
      const bool down = event.type == SDL_MOUSEBUTTONDOWN;
      const bool double_click = down && event.button.clicks >= 2 && event.button.clicks % 2 == 0;
      out.button(button, down, double_click);
      break;
    }
    case SDL_MOUSEWHEEL: {
      const int flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
      if (event.wheel.y != 0) out.wheel(event.wheel.y * flip);
      if (event.wheel.x != 0) out.wheel_horizontal(event.wheel.x * flip);
      break;
    }
    case SDL_WINDOWEVENT:
      window_event(event.window, out, redraw);
      break;
    default:
      break;  // SDL_QUIT among them: the window stays until the program closes it
  }
  return redraw;
}

}  // namespace platform::sdl
