// Latin-1 bytes (the system's one byte per character) to and from the UTF-8 of the window
// system and its clipboard.
#pragma once
#include <string>
#include <string_view>

namespace platform {

// One byte per code point up to 255; larger code points and malformed sequences are dropped.
std::string utf8_to_latin1(std::string_view utf8);
std::string latin1_to_utf8(std::string_view latin1);

}  // namespace platform
