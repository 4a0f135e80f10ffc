/*
 * Translates between scan codes and the bytes their keys type, using two tables indexed by scan
 * code in which a zero byte means that the key types nothing. The rows of both tables must stay
 * aligned, since a position is the scan code itself.
 */
#include "platform/backend_headless/us_keys.hpp"

#include <string_view>

namespace platform::headless {
namespace {

using namespace std::string_view_literals;

// Scan codes 0..57 as typed without Shift and with it; a blank entry types nothing.
constexpr std::string_view kPlain =
    "\0\x1b"
    "1234567890-=\b\t"
    "qwertyuiop[]\r\0"
    "asdfghjkl;'`\0\\"
    "zxcvbnm,./\0*\0 "sv;
constexpr std::string_view kShifted =
    "\0\0"
    "!@#$%^&*()_+\0\0"
    "QWERTYUIOP{}\0\0"
    "ASDFGHJKL:\"~\0|"
    "ZXCVBNM<>?\0\0\0\0"sv;

bool extended(int scancode) {
  switch (scancode) {
    case 71: case 72: case 73: case 75: case 77: case 79: case 80: case 81: case 82: case 83:
    case 87: case 88:
      return true;
    default:
      return scancode >= 59 && scancode <= 68;
  }
}

}  // namespace

std::string chars_of_key(int scancode) {
  // Two bytes, the marker and the scan code itself: 72 gives "\xFF" and "H".
  if (extended(scancode)) return std::string{'\xFF', static_cast<char>(scancode)};
  if (scancode > 0 && static_cast<std::size_t>(scancode) < kPlain.size() &&
      kPlain[scancode] != '\0') {
    return std::string(1, kPlain[scancode]);
  }
  return {};
}

int key_of_char(unsigned char byte) {
  for (std::size_t i = 1; i < kPlain.size(); ++i) {
    // The unshifted table is searched first, so "*" gives 55, not 9 with Shift. Byte 0 must not
    // match the empty entries.
    if (static_cast<unsigned char>(kPlain[i]) == byte && byte != 0) return static_cast<int>(i);
  }
  for (std::size_t i = 1; i < kShifted.size(); ++i) {
    if (static_cast<unsigned char>(kShifted[i]) == byte && byte != 0) return static_cast<int>(i);
  }
  return 0;
}

}  // namespace platform::headless
