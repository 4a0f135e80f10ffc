// Setting up the benchmark's font, image and glyph placement.
#include "bench_text.hpp"

#include <cstdio>
#include <cstdlib>

#include "bench_paths.hpp"
#include "glyven/glyph_lookup.hpp"

namespace glyven_bench {

namespace {

// The pen walk of the unscaled renderers, for a line that lies wholly inside the target.
void place(Scene& s) {
  const GLYVEN::GLYVEN_DATA& slot = s.engine->FONTCOLLECTION[1];
  int pen_x = kLeft;
  int pen_y = kBottom;
  for (unsigned char c : kLine) {
    const GLYVEN::GLYVEN_SEQUENCE& g = GLYVEN::detail::glyph_of(slot, c);
    pen_x += g.START;
    pen_y -= g.START;
    if (g.SEQUENCE != nullptr && g.WIDTH != 0 && g.HEIGHT != 0) {
      PlacedGlyph h{pen_x, kTop + g.TOP, g.WIDTH, g.HEIGHT,
                    std::vector<std::uint8_t>(g.SEQUENCE, g.SEQUENCE + g.WIDTH * g.HEIGHT)};
      // Turned: glyph pixel (column k, row r) lands at (x + r, pen - k).
      PlacedGlyph t{kLeft + g.TOP, pen_y - (g.WIDTH - 1), g.HEIGHT, g.WIDTH, {}};
      t.pixels.resize(h.pixels.size());
      for (int j = 0; j < t.height; ++j)
        for (int i = 0; i < t.width; ++i)
          t.pixels[j * t.width + i] = g.SEQUENCE[i * g.WIDTH + (g.WIDTH - 1 - j)];
      s.glyph_pixels += g.WIDTH * g.HEIGHT;
      s.horizontal.push_back(std::move(h));
      s.turned.push_back(std::move(t));
    }
    pen_x += g.PITCH;
    pen_y -= g.PITCH;
  }
}

}  // namespace

Scene& scene() {
  static Scene s = [] {
    Scene made;
    made.engine = std::make_unique<GLYVEN::INTERFACE>();
    if (made.engine->LOADFONT(std::string(kBenchFont), 1) != 0) {
      std::fprintf(stderr, "cannot load %s (error %d)\n", kBenchFont, made.engine->LASTERROR());
      std::exit(1);
    }
    made.engine->FONTINDEX(1);
    made.engine->BACKCOLOR(0x00FF00FFu);  // no box: only the glyphs are composited
    made.image = platform::gfx::image_create(kWidth, kHeight, 0xFFFFFFFFu);
    place(made);
    return made;
  }();
  return s;
}

}  // namespace glyven_bench
