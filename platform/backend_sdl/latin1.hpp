// Latin-1 bytes (the system's one byte per character) to and from the window system's UTF-8.
#pragma once
#include <string>
#include <string_view>

namespace platform::sdl {

// One byte per code point up to 255; larger code points and malformed sequences are dropped.
std::string utf8_to_latin1(std::string_view utf8);
std::string latin1_to_utf8(std::string_view latin1);

}  // namespace platform::sdl
