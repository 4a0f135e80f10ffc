// The yardstick of the window benchmark: a plain SDL program with a window of skeleton's size
// that shows one frame, polls its events with SDL_Delay(2) between polls, repaints on an expose,
// and paints a square under a button press, or takes it away, at once; a key does the same.
#include <SDL.h>

#include <cstdlib>

namespace {

void paint(SDL_Renderer* r, bool pressed) {
  SDL_SetRenderDrawColor(r, 0xEC, 0xE9, 0xD8, 0xFF);
  SDL_RenderClear(r);
  if (pressed) {
    const SDL_Rect square{0, 20, 120, 120};
    SDL_SetRenderDrawColor(r, 0x00, 0x00, 0x80, 0xFF);
    SDL_RenderFillRect(r, &square);
  }
  SDL_RenderPresent(r);
}

}  // namespace

int main(int argc, char** argv) {
  const int seconds = argc > 1 ? std::atoi(argv[1]) : 60;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* w = SDL_CreateWindow("reference", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   300, 320, 0);
  SDL_Renderer* r = w != nullptr ? SDL_CreateRenderer(w, -1, 0) : nullptr;
  if (r == nullptr) return 1;
  bool pressed = false;
  paint(r, pressed);
  const Uint32 end = SDL_GetTicks() + static_cast<Uint32>(seconds) * 1000;
  while (!SDL_TICKS_PASSED(SDL_GetTicks(), end)) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT) return 0;
      if (e.type == SDL_KEYDOWN && e.key.repeat == 0) paint(r, pressed = !pressed);
      if (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP) {
        pressed = e.type == SDL_MOUSEBUTTONDOWN ? !pressed : pressed;
        if (e.type == SDL_MOUSEBUTTONDOWN) paint(r, pressed);
      }
      if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) paint(r, pressed);
    }
    SDL_Delay(2);
  }
  SDL_Quit();
  return 0;
}
