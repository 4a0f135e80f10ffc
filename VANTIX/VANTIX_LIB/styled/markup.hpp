// The markup of styled text read into the steps that draw it.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace vantix::styled {

struct Step {
  enum class Kind {
    Piece,      // draw `text` in the font selected, then advance past it
    Variant,    // load the variant named by `style` (B, I or G) into the variant slot, select it
    RunEnd,     // select the caller's font again
    Truncated,  // a backslash before a character that means nothing: say so and stop
  };
  Kind kind;
  std::string text;
  char style = 0;  // upper case
};

// The rules, the first that applies taken for each character: "(" after a backslash opens a
// run; ")" in a run closes it; a backslash after a backslash is one backslash, else it waits
// for the next character; without a waiting backslash the character is text; B, I or G after
// one picks a variant (the backslash keeps waiting, so that "(" opens the run); any other
// character after one stops the text there. What is collected at the end is drawn unless a
// run is still open. Runs do not nest.
std::vector<Step> read_markup(std::string_view text);

}  // namespace vantix::styled
