// What one key does to the text and caret of the line editor, apart from the screen: the
// actions of typing, deleting, moving and selecting, and of a paste.
#pragma once
#include <cstdint>
#include <string>

#include "VANTIX/VANTIX_LIB/records/state_records.hpp"

namespace vantix::text {

// Key codes: a byte, or 255 + the letter of an extended key.
inline constexpr std::int32_t kBackspace = 8;
inline constexpr std::int32_t kHome = 326;
inline constexpr std::int32_t kLeft = 330;
inline constexpr std::int32_t kRight = 332;
inline constexpr std::int32_t kEnd = 334;
inline constexpr std::int32_t kDelete = 338;

// The code of a key read from the key buffer ("" gives 0): its first byte plus its second.
std::int32_t key_code(const std::string& key);

struct EditState {
  std::string text;
  _CURSOR_PROPERTIES caret;
  std::int32_t slider_pos = 0;
};

// Acts on one key; `max_chars` is MAXSTR, so typing keeps the text below MAXSTR - 1 + 1.
void apply_key(EditState& s, std::int32_t code, bool shift, std::int32_t max_chars);
// Inserts the clipboard text (the block up to its first zero byte) as a typed character would
// be, when it and the whole current text stay below `max_chars`.
void apply_paste(EditState& s, const std::string& block, std::int32_t max_chars);

}  // namespace vantix::text
