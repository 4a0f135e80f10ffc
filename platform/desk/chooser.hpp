// The modal file and folder chooser: drawn into the framebuffer with the runtime's primitives
// and its 8 x 14 font, driven by the event queue and the key buffer, so it behaves the same in
// a window and headless.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/desk/chooser_model.hpp"
#include "platform/gfx/view.hpp"

namespace platform::desk {

// Where the chooser's parts lie on a screen of a given size, in screen pixels. The chooser is
// centred and never larger than the screen.
struct ChooserLayout {
  gfx::Rect frame;
  gfx::Rect title_bar;
  int heading_y = 0;  // the "Look in:" line, or the folder chooser's title
  gfx::Rect list;     // the list's box, border included
  gfx::Rect scroll;   // the scroll bar inside the list's right edge
  int row_height = 16;
  int rows = 1;       // rows the list shows
  gfx::Rect name_field;
  gfx::Rect type_field;
  gfx::Rect ok_button;
  gfx::Rect cancel_button;
  int label_x = 0;

  gfx::Rect row(int i) const;  // the i-th row shown, counted from the top of the list
};
ChooserLayout chooser_layout(int screen_width, int screen_height);

struct ChooserSetup {
  ChooserKind kind = ChooserKind::Open;
  std::string caption;  // the title bar's text; a default one when empty
  std::string heading;  // the folder chooser's line above the list
  std::vector<FilterPair> filters;
  std::string root = "/";
  std::string start;  // the folder to open in
  std::string name;   // the name field's first text
  // Called once the chooser is up, with its handle, before the first input is read.
  std::function<void(std::uintptr_t)> on_ready;
};

// Runs the chooser until the user chooses or cancels: the full path chosen, or nothing. It
// draws on the visible page in screen pixels and gives back the screen under it, the view,
// the world window, the pages and the screen lock as it found them. Input waiting when it
// opens and left when it closes is dropped, and it returns only once the mouse buttons are up,
// so nothing reaches the controls beneath. The working directory is never changed. Without a
// screen it answers nothing at once.
std::optional<std::string> run_chooser(const ChooserSetup& setup);

// While a chooser runs (from its on_ready call on): opens `path` in it, or makes `caption` its
// title. A handle that names no running chooser is ignored.
void chooser_open_folder(std::uintptr_t handle, const std::string& path);
void chooser_set_caption(std::uintptr_t handle, const std::string& caption);

}  // namespace platform::desk
