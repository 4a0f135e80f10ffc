// SDL's physical key codes as PC set-1 scan codes, and what a key press types.
#pragma once
#include <SDL.h>

#include <string>

namespace platform::sdl {

// The set-1 code of a key, without any E0 prefix: the cursor block shares the keypad's codes
// and both Ctrl keys are 29. 0 for a key that has no code.
int set1_scancode(SDL_Scancode code);

// What a key press puts into the key buffer apart from text input: Backspace 8, Tab 9,
// Enter 13, Esc 27, Ctrl + letter its control byte, an extended key (cursor block, F-keys, the
// keypad without Num Lock) "\xFF" and the letter of its scan code; "" for everything else,
// whose characters come as text input.
std::string key_chars(const SDL_Keysym& key);

}  // namespace platform::sdl
