/*
 * Turns a physical key into two things: a numeric scan code, and the characters that the press
 * itself contributes. The second step builds on the first, since an extended key's string carries
 * the very code that the first lookup gives. Both are pure functions of their arguments and keep
 * no state, so calls may come in any order. A key that neither step knows gives 0 and an empty
 * string.
 */
#include "platform/backend_sdl/scan_codes.hpp"

#include <array>

namespace platform::sdl {
namespace {

// Set-1 codes of A to Z.
constexpr std::array<int, 26> kLetters = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                          49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};

// Relies on SDL numbering 1 to 9, 0 and the period in one run. Keypad Enter and the four operators
// lie outside it, so Num Lock does not affect them in key_chars().
bool is_keypad(SDL_Scancode code) {
  return code >= SDL_SCANCODE_KP_1 && code <= SDL_SCANCODE_KP_PERIOD;
}

// The braces make a string of exactly two characters. Codes passed here are at most 88, so the
// cast to char loses nothing.
std::string extended(int set1) { return std::string{'\xFF', static_cast<char>(set1)}; }

}  // namespace

int set1_scancode(SDL_Scancode code) {
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return kLetters[code - SDL_SCANCODE_A];
  // SDL puts 0 after 9, as the set-1 row does: 1 gives 2, 9 gives 10 and 0 gives 11.
  if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_0) return 2 + (code - SDL_SCANCODE_1);
  // Stops at F10, which gives 68; F11 and F12 do not follow on from it (87 and 88) and have their
  // own cases below.
  if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F10) return 59 + (code - SDL_SCANCODE_F1);
  switch (code) {
    case SDL_SCANCODE_ESCAPE: return 1;
    case SDL_SCANCODE_MINUS: return 12;
    case SDL_SCANCODE_EQUALS: return 13;
    case SDL_SCANCODE_BACKSPACE: return 14;
    case SDL_SCANCODE_TAB: return 15;
    case SDL_SCANCODE_LEFTBRACKET: return 26;
    case SDL_SCANCODE_RIGHTBRACKET: return 27;
    case SDL_SCANCODE_RETURN: case SDL_SCANCODE_KP_ENTER: return 28;
    case SDL_SCANCODE_LCTRL: case SDL_SCANCODE_RCTRL: return 29;
    case SDL_SCANCODE_SEMICOLON: return 39;
    case SDL_SCANCODE_APOSTROPHE: return 40;
    case SDL_SCANCODE_GRAVE: return 41;
    case SDL_SCANCODE_LSHIFT: return 42;
    case SDL_SCANCODE_BACKSLASH: case SDL_SCANCODE_NONUSHASH: return 43;
    case SDL_SCANCODE_COMMA: return 51;
    case SDL_SCANCODE_PERIOD: return 52;
    case SDL_SCANCODE_SLASH: case SDL_SCANCODE_KP_DIVIDE: return 53;
    case SDL_SCANCODE_RSHIFT: return 54;
    case SDL_SCANCODE_KP_MULTIPLY: return 55;
    case SDL_SCANCODE_LALT: case SDL_SCANCODE_RALT: return 56;
    case SDL_SCANCODE_SPACE: return 57;
    case SDL_SCANCODE_CAPSLOCK: return 58;
    case SDL_SCANCODE_NUMLOCKCLEAR: return 69;
    case SDL_SCANCODE_SCROLLLOCK: return 70;
    case SDL_SCANCODE_HOME: case SDL_SCANCODE_KP_7: return 71;
    case SDL_SCANCODE_UP: case SDL_SCANCODE_KP_8: return 72;
    case SDL_SCANCODE_PAGEUP: case SDL_SCANCODE_KP_9: return 73;
    case SDL_SCANCODE_KP_MINUS: return 74;
    case SDL_SCANCODE_LEFT: case SDL_SCANCODE_KP_4: return 75;
    case SDL_SCANCODE_KP_5: return 76;
    case SDL_SCANCODE_RIGHT: case SDL_SCANCODE_KP_6: return 77;
    case SDL_SCANCODE_KP_PLUS: return 78;
    case SDL_SCANCODE_END: case SDL_SCANCODE_KP_1: return 79;
    case SDL_SCANCODE_DOWN: case SDL_SCANCODE_KP_2: return 80;
    case SDL_SCANCODE_PAGEDOWN: case SDL_SCANCODE_KP_3: return 81;
    case SDL_SCANCODE_INSERT: case SDL_SCANCODE_KP_0: return 82;
    case SDL_SCANCODE_DELETE: case SDL_SCANCODE_KP_PERIOD: return 83;
    case SDL_SCANCODE_NONUSBACKSLASH: return 86;
    case SDL_SCANCODE_F11: return 87;
    case SDL_SCANCODE_F12: return 88;
    case SDL_SCANCODE_LGUI: return 91;
    case SDL_SCANCODE_RGUI: return 92;
    case SDL_SCANCODE_APPLICATION: return 93;
    default: return 0;
  }
}

std::string key_chars(const SDL_Keysym& key) {
  const SDL_Scancode code = key.scancode;
  switch (code) {
    case SDL_SCANCODE_BACKSPACE: return "\b";
    case SDL_SCANCODE_TAB: return "\t";
    case SDL_SCANCODE_RETURN: case SDL_SCANCODE_KP_ENTER: return "\r";
    case SDL_SCANCODE_ESCAPE: return "\x1B";
    default: break;
  }
  // Enter, Tab, Backspace and Esc have returned by now, whatever modifiers are held.
  const int set1 = set1_scancode(code);
  // With Num Lock on the keypad types digits (as text input); off, it is the cursor block.
  if (is_keypad(code)) return (key.mod & KMOD_NUM) || set1 == 76 ? "" : extended(set1);
  // Tests the codes instead of SDL's names: 59 to 68 are F1 to F10, so F1 gives 0xFF and then byte
  // 59. Modifiers make no difference here.
  if ((set1 >= 59 && set1 <= 68) || set1 == 87 || set1 == 88) return extended(set1);
  switch (code) {
    case SDL_SCANCODE_HOME: case SDL_SCANCODE_UP: case SDL_SCANCODE_PAGEUP:
    case SDL_SCANCODE_LEFT: case SDL_SCANCODE_RIGHT: case SDL_SCANCODE_END:
    case SDL_SCANCODE_DOWN: case SDL_SCANCODE_PAGEDOWN: case SDL_SCANCODE_INSERT:
    case SDL_SCANCODE_DELETE:
      // Home and keypad 7 without Num Lock both give 0xFF, 71. Unlike the keypad keys, these
      // ignore Num Lock.
      return extended(set1);
    default: break;
  }
  // Ctrl + letter types its control byte (Ctrl+V is 22), so a held Ctrl+V keeps arriving as
  // keys; text input gives nothing for it. AltGr (Ctrl + Alt on some layouts) types text.
  if ((key.mod & KMOD_CTRL) && !(key.mod & KMOD_ALT) && code >= SDL_SCANCODE_A &&
      code <= SDL_SCANCODE_Z) {
    // The range check above keeps the result between 1 (A) and 26 (Z).
    return std::string(1, static_cast<char>(1 + (code - SDL_SCANCODE_A)));
  }
  return "";
}

}  // namespace platform::sdl
