/*
 * Builds accented letters by merging two small pixel glyphs, a plain letter and a mark drawn as
 * text art, into one glyph whose box encloses both. accented_letters() says which base and mark
 * make up each code, and add_accent() does the merging for one such pair. The list does not tell
 * capitals from small letters, so the caller has to pass that in. Both tables are built on first
 * use and then stay unchanged; a mark or capital that cannot be handled throws std::logic_error.
 */
#include "accents.hpp"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>

namespace default_font {
namespace {

// The small i without its dot, in whose place the mark goes.
constexpr std::uint32_t kDotlessI = 0x131;

struct Mark {
  std::vector<std::string> art;
  bool below = false;
};

// The reference points into a static table and stays valid for the rest of the run.
const Mark& mark_for(char accent) {
  static const std::map<char, Mark> marks = {
      {'`', {{"#.", ".#"}}},
      {'\'', {{".#", "#."}}},
      {'^', {{".#.", "#.#"}}},
      {'~', {{".##.#", "#.##."}}},
      {':', {{"#.#"}}},
      {'o', {{".#.", "#.#", ".#."}}},
      {',', {{".#.", "..#", "##."}, true}},
  };
  const auto it = marks.find(accent);
  if (it == marks.end()) throw std::logic_error("unknown accent");
  return it->second;
}

// A capital under a mark loses one row, which keeps the accented capitals within the fixed size
// of the font's image. The first of two equal rows goes, so the letter keeps its shape.
InkGlyph without_repeated_row(const InkGlyph& g) {
  // Starts at row 1 because each row is compared with the one above it.
  for (int r = 1; r < g.height; ++r) {
    const auto row = g.ink.begin() + static_cast<std::ptrdiff_t>(r) * g.width;
    if (!std::equal(row, row + g.width, row - g.width)) continue;
    InkGlyph out = g;
    // The iterators belong to g, so the row's offset is worked out there and applied to the copy.
    out.ink.erase(out.ink.begin() + (row - g.ink.begin()),
                  out.ink.begin() + (row - g.ink.begin()) + g.width);
    --out.height;
    // Top goes down as height shrinks, so the letter's foot stays put: top 2 and height 10 become
    // 3 and 9, both ending at 12.
    ++out.top;
    return out;
  }
  throw std::logic_error("capital without two equal rows");
}

}  // namespace

const std::vector<AccentedLetter>& accented_letters() {
  static const std::vector<AccentedLetter> letters = [] {
    std::vector<AccentedLetter> v;
    // The accents stand in code order, one code each: 192 with six marks fills 192 to 197. A code
    // in between that is no letter with a mark, such as 198, needs a new call.
    auto add = [&v](std::uint16_t first, std::uint32_t base, const std::string& accents) {
      for (std::size_t i = 0; i < accents.size(); ++i)
        v.push_back({static_cast<std::uint16_t>(first + i), base, accents[i]});
    };
    add(192, 'A', "`'^~:o");
    add(199, 'C', ",");
    add(200, 'E', "`'^:");
    add(204, 'I', "`'^:");
    add(209, 'N', "~");
    add(210, 'O', "`'^~:");
    add(217, 'U', "`'^:");
    add(221, 'Y', "'");
    add(224, 'a', "`'^~:o");
    add(231, 'c', ",");
    add(232, 'e', "`'^:");
    add(236, kDotlessI, "`'^:");
    add(241, 'n', "~");
    add(242, 'o', "`'^~:");
    add(249, 'u', "`'^:");
    add(253, 'y', "'");
    add(255, 'y', ":");
    return v;
  }();
  return letters;
}

InkGlyph add_accent(const InkGlyph& plain, char accent, bool capital) {
  const Mark& mark = mark_for(accent);
  const InkGlyph base = capital && !mark.below ? without_repeated_row(plain) : plain;
  const InkGlyph m = from_art(0, 0, mark.art);

  // Centred on the letter; a two-column mark leans toward the middle from its slant side.
  const int free_columns = base.width - m.width;
  // With 3 free columns the acute starts at column 2 and the grave at 1.
  const int mark_x = accent == '\'' ? (free_columns + 1) / 2 : free_columns / 2;
  int mark_top = 0;
  if (mark.below) {
    mark_top = kBaselineRow;
  } else {
    // One blank row between the mark and the letter.
    mark_top = base.top - 1 - m.height;
  }

  // A mark wider than its letter makes x0 negative: 3 columns over 1 give mark_x -1, x0 -1, x1 2
  // and a box 3 wide.
  const int x0 = std::min(0, mark_x), x1 = std::max(base.width, mark_x + m.width);
  const int y0 = std::min(base.top, mark_top);
  const int y1 = std::max(base.top + base.height, mark_top + m.height);
  InkGlyph out;
  out.start = base.start + x0;
  out.top = y0;
  out.width = x1 - x0;
  out.height = y1 - y0;
  out.pitch = base.start + base.pitch - out.start;  // the advance stays the letter's
  out.ink.assign(static_cast<std::size_t>(out.width) * out.height, 0);
  // Only sets ink and never clears it, so the two glyphs may overlap and be painted in either
  // order.
  auto paint = [&out, x0, y0](const InkGlyph& g, int gx, int gy) {
    for (int y = 0; y < g.height; ++y)
      for (int x = 0; x < g.width; ++x)
        if (g.at(x, y))
          out.ink[static_cast<std::size_t>(gy + y - y0) * out.width + (gx + x - x0)] = 1;
  };
  paint(base, 0, base.top);
  paint(m, mark_x, mark_top);
  return out;
}

}  // namespace default_font
