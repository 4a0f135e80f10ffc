/*
 * Editing works on an EditState alone, with no drawing, and both entry points change it in place.
 * Caret positions count from 1 to the length plus 1, each standing before the character of that
 * number, while CUTSWAP is given offsets from 0, hence the subtractions of 1. With nothing
 * selected the helpers leave FIRST_SELECTED at the caret; with a selection the caret stands at one
 * of its ends, and that end is the one shift and an arrow move.
 */
#include "VANTIX/VANTIX_LIB/text/edit_keys.hpp"

#include <algorithm>

#include "VANTIX/VANTIX_LIB/records/state_records.hpp"
#include "VANTIX/VANTIX_LIB/text/text.hpp"

namespace vantix::text {
namespace {

std::int32_t length(const EditState& s) { return static_cast<std::int32_t>(s.text.size()); }

// The selection replaced by `with` (deleted when empty); the caret after it, nothing selected.
void replace_selection(EditState& s, const std::string& with) {
  // With "abcdef", FIRST_SELECTED 2 and NUMBER_SELECTED 3, the cut runs from offset 1 to 4;
  // putting in "X" gives "aXef" and the caret at 3.
  _CURSOR_PROPERTIES& k = s.caret;
  s.text = CUTSWAP(s.text, k.FIRST_SELECTED - 1, k.FIRST_SELECTED + k.NUMBER_SELECTED - 1, with);
  k.CURSOR_LOCATION = k.FIRST_SELECTED + static_cast<std::int32_t>(with.size());
  k.NUMBER_SELECTED = 0;
  k.FIRST_SELECTED = k.CURSOR_LOCATION;
}

// Equal cut offsets remove nothing. NUMBER_SELECTED is left as it is, so callers come here only
// without a selection.
void insert_at_caret(EditState& s, const std::string& what) {
  _CURSOR_PROPERTIES& k = s.caret;
  s.text = CUTSWAP(s.text, k.CURSOR_LOCATION - 1, k.CURSOR_LOCATION - 1, what);
  k.CURSOR_LOCATION += static_cast<std::int32_t>(what.size());
  k.FIRST_SELECTED = k.CURSOR_LOCATION;
}

void place_caret(_CURSOR_PROPERTIES& k, std::int32_t at) {
  k.CURSOR_LOCATION = at;
  k.NUMBER_SELECTED = 0;
  k.FIRST_SELECTED = at;
}

void left(EditState& s, bool shift) {
  _CURSOR_PROPERTIES& k = s.caret;
  if (!shift) {
    // Without shift, a selection collapses to its left end and the caret goes no further.
    place_caret(k, k.NUMBER_SELECTED > 0 ? k.FIRST_SELECTED : std::max(1, k.CURSOR_LOCATION - 1));
    return;
  }
  if (k.CURSOR_LOCATION <= 1) return;
  if (k.CURSOR_LOCATION == k.FIRST_SELECTED) {  // at the left end, or nothing selected
    k.NUMBER_SELECTED += 1;
    k.CURSOR_LOCATION -= 1;
    k.FIRST_SELECTED = k.CURSOR_LOCATION;
  } else {
    // The caret is at the right end here, so moving left gives up one selected character; at a
    // count of 0 it meets FIRST_SELECTED again.
    k.NUMBER_SELECTED -= 1;
    k.CURSOR_LOCATION -= 1;
  }
}

void right(EditState& s, bool shift) {
  _CURSOR_PROPERTIES& k = s.caret;
  if (!shift) {
    place_caret(k, k.NUMBER_SELECTED > 0 ? k.FIRST_SELECTED + k.NUMBER_SELECTED
                                         : std::min(length(s) + 1, k.CURSOR_LOCATION + 1));
    return;
  }
  if (k.CURSOR_LOCATION > length(s)) return;
  // This must be tested first: with nothing selected the caret also equals FIRST_SELECTED, and the
  // next branch would take the count to -1.
  if (k.NUMBER_SELECTED == 0) {
    k.NUMBER_SELECTED = 1;
    k.FIRST_SELECTED = k.CURSOR_LOCATION;
    k.CURSOR_LOCATION += 1;
  } else if (k.CURSOR_LOCATION == k.FIRST_SELECTED) {  // at the left end
    k.NUMBER_SELECTED -= 1;
    k.CURSOR_LOCATION += 1;
    k.FIRST_SELECTED = k.CURSOR_LOCATION;
  } else {
    k.NUMBER_SELECTED += 1;
    k.CURSOR_LOCATION += 1;
  }
}

}  // namespace

// Bytes 255 and 75 give 330, kLeft. The unsigned cast keeps bytes above 127 from counting as
// negative.
std::int32_t key_code(const std::string& key) {
  std::int32_t code = 0;
  for (std::size_t i = 0; i < key.size() && i < 2; ++i) code += static_cast<unsigned char>(key[i]);
  return code;
}

void apply_key(EditState& s, std::int32_t code, bool shift, std::int32_t max_chars) {
  _CURSOR_PROPERTIES& k = s.caret;
  const bool selection = k.NUMBER_SELECTED > 0;
  if (code >= 32 && code <= 126) {
    // With max_chars 10 a text of 9 characters takes no more, even where the key would replace a
    // selection.
    if (length(s) >= max_chars - 1) return;
    const std::string ch(1, static_cast<char>(code));
    if (selection) {
      replace_selection(s, ch);
    } else {
      insert_at_caret(s, ch);
    }
    return;
  }
  switch (code) {
    case kBackspace:
      if (s.text.empty()) return;
      if (selection) {
        replace_selection(s, "");
      } else if (k.CURSOR_LOCATION > 1) {
        s.text = CUTSWAP(s.text, k.CURSOR_LOCATION - 2, k.CURSOR_LOCATION - 1, "");
        place_caret(k, k.CURSOR_LOCATION - 1);
      }
      return;
    case kDelete:
      if (selection) {
        replace_selection(s, "");
      } else if (k.CURSOR_LOCATION <= length(s)) {
        s.text = CUTSWAP(s.text, k.CURSOR_LOCATION - 1, k.CURSOR_LOCATION, "");
        place_caret(k, k.CURSOR_LOCATION);
      }
      return;
    case kLeft: left(s, shift); return;
    case kRight: right(s, shift); return;
    case kHome:
      if (shift) {
        k.NUMBER_SELECTED = k.CURSOR_LOCATION - 1;
        k.CURSOR_LOCATION = 1;
        k.FIRST_SELECTED = 1;
      } else {
        place_caret(k, 1);
      }
      s.slider_pos = 0;
      return;
    case kEnd:
      if (shift) {
        k.NUMBER_SELECTED = length(s) - k.FIRST_SELECTED + 1;
        k.CURSOR_LOCATION = length(s) + 1;
      } else {
        place_caret(k, length(s) + 1);
      }
      return;
    default: return;
  }
}

// A paste that does not fit is refused whole, not shortened, and the selection stays.
void apply_paste(EditState& s, const std::string& block, std::int32_t max_chars) {
  const std::string clip = block.substr(0, block.find('\0'));
  // The whole current text counts, also when a selection would be replaced.
  if (static_cast<std::int64_t>(clip.size()) + length(s) >= max_chars) return;
  if (s.caret.NUMBER_SELECTED > 0) {
    replace_selection(s, clip);
  } else {
    insert_at_caret(s, clip);
  }
  s.caret.NUMBER_SELECTED = 0;
  s.caret.FIRST_SELECTED = s.caret.CURSOR_LOCATION;
}

}  // namespace vantix::text
