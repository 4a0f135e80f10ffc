// TEXT_TO_FILE: a small box in the runtime's own 8-pixel font that writes each line typed into
// it to a file the caller opened; an empty line closes it and gives back the screen.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "VANTIX/VANTIX_LIB/records/globals.hpp"
#include "VANTIX/VANTIX_LIB/text/text.hpp"
#include "platform/base/files.hpp"
#include "platform/failure.hpp"
#include "platform/gfx/draw.hpp"
#include "platform/gfx/text.hpp"
#include "platform/input/keys.hpp"
#include "platform/input/timing.hpp"

namespace {

namespace gfx = platform::gfx;
namespace input = platform::input;

constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
constexpr std::uint32_t kBlue = 0xFF0000FFu;
constexpr std::uint32_t kBlack = 0xFF000000u;
constexpr int kBackspace = 8;
constexpr int kEnter = 13;
constexpr std::int64_t kLinePitch = 16;

struct LineEntryBox {
  std::int64_t X, Y, DX, DY;
  std::vector<std::string> RMK_STR;  // the visible lines, whole however long
  std::size_t ACTIVE_LINE = 0;

  void repaint() const {
    gfx::fill_box(nullptr, X, Y + 20, X + DX, Y + DY, kWhite);
    for (std::size_t i = 0; i < RMK_STR.size(); ++i) {
      const std::string text = i == ACTIVE_LINE ? RMK_STR[i] + "_" : RMK_STR[i];
      gfx::draw_text(nullptr, X + 5, Y + 20 + static_cast<std::int64_t>(i) * kLinePitch, text,
                     kBlack);
    }
  }
};

// No image for sides the runtime could not hold; the capture then fails as for any box that
// does not fit on the screen.
IMAGE* saved_image(std::int64_t width, std::int64_t height) {
  constexpr std::int64_t most = std::numeric_limits<int>::max();
  if (width > most || height > most) return nullptr;
  return gfx::image_create(static_cast<int>(width), static_cast<int>(height));
}

}  // namespace

void TEXT_TO_FILE(std::int32_t X, std::int32_t Y, std::int32_t MAX_CHR, std::int32_t NUM_LINE,
                  std::int32_t FN, const std::string& TITLE) {
  // The narrowest box still holds a character and the caret after it, and one line.
  const std::int64_t chars = std::max(MAX_CHR, 2);
  const std::int64_t rows = std::max(NUM_LINE, 1);
  LineEntryBox box{X, Y, chars * 8 + 10, rows * kLinePitch + 20, {}, 0};

  IMAGE* saved = saved_image(box.DX + 1, box.DY + 1);
  // A box off the screen is the runtime's capture failure; should the program go on, no box is
  // shown and no keys are taken.
  if (!gfx::image_capture(X, Y, box.X + box.DX, box.Y + box.DY, saved)) {
    gfx::image_destroy(saved);
    return;
  }

  gfx::fill_box(nullptr, box.X, box.Y, box.X + box.DX, box.Y + box.DY, kWhite);
  // A title of the box's width in characters starts 16 pixels in and would end past the box's
  // right edge, outside what is put back: the bar is made off screen, which cuts it at the edge.
  if (IMAGE* bar = gfx::image_create(static_cast<int>(box.DX + 1), 19, kBlue)) {
    gfx::draw_text(bar, 16, 2, TITLE.substr(0, static_cast<std::size_t>(chars)), kWhite);
    gfx::image_draw(nullptr, X, Y, bar, gfx::PutMode::Copy);
    gfx::image_destroy(bar);
  }
  gfx::draw_text(nullptr, box.X + 5, box.Y + 20, "_", kBlack);

  while (!input::read_key().empty()) {
  }
  box.RMK_STR.assign(static_cast<std::size_t>(rows), std::string());
  // A line is full one character short of the box's width, which leaves room for the caret.
  const std::size_t full = static_cast<std::size_t>(chars - 1);

  for (;;) {
    std::string& line = box.RMK_STR[box.ACTIVE_LINE];
    for (;;) {
      const int key = input::wait_key();
      if (key == kEnter) break;
      if (key == kBackspace) {
        if (!line.empty()) line.pop_back();
      } else if (key >= 32 && key <= 126) {
        line += static_cast<char>(key);
      }
      box.repaint();
      if (line.size() >= full) break;
    }

    if (line.empty()) break;
    if (!platform::base::write_line(FN, line)) {
      // A line that cannot be written would be lost without a word: stop taking them.
      platform::fail(platform::FailureKind::FileOp,
                     "cannot write a line to file number " + std::to_string(FN));
      break;
    }
    if (++box.ACTIVE_LINE == box.RMK_STR.size()) {
      std::rotate(box.RMK_STR.begin(), box.RMK_STR.begin() + 1, box.RMK_STR.end());
      box.ACTIVE_LINE = box.RMK_STR.size() - 1;
    }
    box.RMK_STR[box.ACTIVE_LINE].clear();
    box.repaint();
    input::sleep_ms(SLEEPTIME);
  }

  gfx::image_draw(nullptr, X, Y, saved, gfx::PutMode::Copy);
  gfx::image_destroy(saved);
}
