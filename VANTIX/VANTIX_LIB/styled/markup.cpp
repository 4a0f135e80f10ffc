// Reading the markup of styled text.
#include "VANTIX/VANTIX_LIB/styled/markup.hpp"

namespace vantix::styled {

// "a\B(b)c" gives Piece "a", Variant B, Piece "b", RunEnd, Piece "c". The text collected so far is
// flushed before each font change, so it is drawn in the font it was written for; such a piece may
// be empty.
std::vector<Step> read_markup(std::string_view text) {
  std::vector<Step> steps;
  std::string TEMPSTR;
  bool SLASHFLG = false, MODFLG = false;
  auto piece = [&] {
    steps.push_back({Step::Kind::Piece, TEMPSTR});
    TEMPSTR.clear();
  };
  for (const char c : text) {
    if (c == '(' && SLASHFLG) {
      MODFLG = true;
      SLASHFLG = false;
    } else if (c == ')' && MODFLG) {
      piece();
      steps.push_back({Step::Kind::RunEnd, {}});
      MODFLG = false;
    } else if (c == '\\') {
      if (SLASHFLG) TEMPSTR += '\\';
      SLASHFLG = !SLASHFLG;
    } else if (!SLASHFLG) {
      // Clearing bit 0x20 folds lower case to upper: 'b' (0x62) becomes 'B' (0x42).
      TEMPSTR += c;
    } else if (const char up = static_cast<char>(c & ~0x20); up == 'B' || up == 'I' || up == 'G') {
      piece();
      steps.push_back({Step::Kind::Variant, {}, up});
    } else {
      piece();
      steps.push_back({Step::Kind::Truncated, {}});
      return steps;
    }
  }
  if (!TEMPSTR.empty() && !MODFLG) piece();
  return steps;
}

}  // namespace vantix::styled
