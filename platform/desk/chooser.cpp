// The chooser's modal loop: the screen set aside and given back, input read from the queue and
// the key buffer, the model driven by it and the panel redrawn after each change.
#include "platform/desk/chooser.hpp"

#include "platform/desk/chooser_draw.hpp"
#include "platform/gfx/image.hpp"
#include "platform/gfx/screen.hpp"
#include "platform/input/event.hpp"
#include "platform/input/keys.hpp"
#include "platform/input/mouse.hpp"
#include "platform/input/timing.hpp"

namespace platform::desk {
namespace {

using input::EVENT;

// Runs the chooser as a nested loop that returns only when Session is done. ScreenSetAside borrows
// the visible page for the length of the loop, Session turns events and keys into calls on the
// model, and draw_chooser repaints whenever something marked the session dirty. An answer travels
// from the model through finish, which ends the loop; cancel ends it with none. g_running names
// the innermost session, which is how the handle passed to on_ready is recognised later.
constexpr int kIdleMs = 10;
constexpr int kWheelRows = 3;

bool inside(const gfx::Rect& r, int x, int y) {
  return x >= r.x1 && x <= r.x2 && y >= r.y1 && y <= r.y2;
}

// Both sources must be emptied, since mouse events and key strokes are read through separate
// calls.
void drop_waiting_input() {
  EVENT e{};
  while (input::poll_event(e)) {
  }
  while (!input::read_key().empty()) {
  }
}

// Everything the chooser borrows from the program's screen, given back when it ends.
class ScreenSetAside {
 public:
  explicit ScreenSetAside(const gfx::Rect& frame) : frame_(frame) {
    // The depth is read once before the loop, since each unlock changes it. A depth of 2 means two
    // unlocks here and two locks at the end.
    locks_ = gfx::screen_lock_depth();
    for (int i = 0; i < locks_; ++i) gfx::screen_unlock();
    view_ = gfx::view_state();
    work_ = gfx::work_page();
    visible_ = gfx::visible_page();
    // The work page becomes the visible one, so capture, drawing and restoring all act on the page
    // the user sees.
    gfx::set_pages(visible_, visible_);
    gfx::view_reset();
    gfx::world_reset();
    // Rectangle edges are inclusive: x from 10 to 19 is 10 pixels wide. When no image can be made
    // the chooser still runs, but the pixels beneath are not put back.
    under_ = gfx::image_create(frame.x2 - frame.x1 + 1, frame.y2 - frame.y1 + 1);
    if (under_ != nullptr) gfx::image_capture(frame.x1, frame.y1, frame.x2, frame.y2, under_);
  }
  ~ScreenSetAside() {
    if (under_ != nullptr) {
      // Must come before the pages and the view are restored, since the image was taken in screen
      // pixels on the visible page.
      gfx::image_draw(nullptr, frame_.x1, frame_.y1, under_);
      gfx::image_destroy(under_);
    }
    gfx::set_pages(work_, visible_);
    gfx::view_restore(view_);
    for (int i = 0; i < locks_; ++i) gfx::screen_lock();
  }
  ScreenSetAside(const ScreenSetAside&) = delete;
  ScreenSetAside& operator=(const ScreenSetAside&) = delete;

 private:
  gfx::Rect frame_;
  gfx::ViewState view_;
  gfx::IMAGE* under_ = nullptr;
  int locks_ = 0;
  int work_ = 0;
  int visible_ = 0;
};

struct Session {
  Session(ChooserModel m, ChooserLayout l) : model(std::move(m)), layout(l) {}

  ChooserModel model;
  ChooserLayout layout;
  std::string caption;
  std::string heading;
  HeldButton held = HeldButton::None;
  int x = -1;
  int y = -1;
  bool dirty = true;
  bool done = false;
  std::optional<std::string> answer;

  // Takes nothing as "not finished yet": the model gives that when it opened a folder or could not
  // accept the name, and the chooser stays up.
  void finish(std::optional<std::string> result) {
    if (!result) return;
    answer = std::move(result);
    done = true;
  }
  void cancel() {
    answer.reset();
    done = true;
  }

  HeldButton button_at(int px, int py) const {
    if (inside(layout.ok_button, px, py)) return HeldButton::Ok;
    if (inside(layout.cancel_button, px, py)) return HeldButton::Cancel;
    return HeldButton::None;
  }

  // Uses the last known pointer position. A button is only marked as held here and acts in
  // release; everything else acts on the press.
  void press(bool double_click) {
    held = button_at(x, y);
    if (held != HeldButton::None) return;
    const gfx::Rect& s = layout.scroll;
    const int count = static_cast<int>(model.entries().size());
    // Tested before the list, because the bar lies inside the list's box. With the bar from y 100
    // to 300 the middle is 200: a press at 199 goes back a page, one at 200 goes on a page.
    if (count > layout.rows && inside(s, x, y)) {
      const int middle = (s.y1 + s.y2) / 2;
      model.scroll(y < middle ? -layout.rows : layout.rows);
      return;
    }
    if (inside(layout.list, x, y)) {
      for (int i = 0; i < layout.rows; ++i) {
        if (!inside(layout.row(i), x, y)) continue;
        // With top 4, a press on the third row shown (i = 2) means entry 6. Rows below the last
        // entry do nothing.
        const int index = model.top() + i;
        if (index >= count) return;
        if (double_click) {
          finish(model.activate(index));
        } else {
          model.select(index);
        }
        return;
      }
      return;
    }
    if (model.kind() != ChooserKind::Folder && inside(layout.type_field, x, y)) {
      model.next_filter();
    } else if (inside(layout.name_field, x, y)) {
      model.focus_name();
    }
  }

  void release() {
    const HeldButton was = held;
    held = HeldButton::None;
    // The button acts only when the release is over the same one that was pressed, so sliding off
    // it takes the press back.
    if (was == HeldButton::None || button_at(x, y) != was) return;
    if (was == HeldButton::Ok) {
      finish(model.accept());
    } else {
      cancel();
    }
  }

  void event(const EVENT& e) {
    switch (e.TYPE) {
      case input::EV_MOUSE_MOVED:
        x = e.X;
        y = e.Y;
        return;  // only a held button's look could change, and it follows on release
      case input::EV_BUTTON_PRESSED:
      case input::EV_DOUBLE_CLICK:
        if (e.BUTTON == input::kButtonLeft) press(e.TYPE == input::EV_DOUBLE_CLICK);
        break;
      case input::EV_BUTTON_RELEASED:
        if (e.BUTTON == input::kButtonLeft) release();
        break;
      case input::EV_WHEEL:
        // One step of Z = 1 moves the list three rows towards its top; the model clamps the
        // result.
        model.scroll(-std::int64_t{e.Z} * kWheelRows);  // wide: no turn can overflow it
        break;
      case input::EV_CLOSE_BOX:
        cancel();
        break;
      default:
        return;
    }
    dirty = true;
  }

  void key(const std::string& k) {
    dirty = true;
    // Keys without a character come as two bytes, 255 and a code. They must be sorted out first,
    // or the 255 would be typed into the name.
    if (k.size() == 2 && static_cast<unsigned char>(k[0]) == 255) {
      switch (k[1]) {
        case 'H': model.move_selection(-1); return;
        case 'P': model.move_selection(1); return;
        case 'I': model.move_selection(-layout.rows); return;
        case 'Q': model.move_selection(layout.rows); return;
        case 'G': model.select(0); return;
        case 'O': model.select_last(); return;
        case 'k': cancel(); return;
        default: return;
      }
    }
    // Unsigned, so that bytes from 128 up pass the test for 32 and can be typed.
    const unsigned char c = static_cast<unsigned char>(k[0]);
    if (c == 27) {
      cancel();
    } else if (c == 13) {
      finish(model.enter());
    } else if (c == 8) {
      model.backspace();
    } else if (c == 9) {
      model.next_filter();
    } else if (c >= 32 && c != 127) {
      model.type(static_cast<char>(c));
    }
  }
};

Session* g_running = nullptr;

// Compares the handle as a number and never follows it, so one kept from a chooser that has ended
// is not dereferenced.
Session* running(std::uintptr_t handle) {
  return g_running != nullptr && reinterpret_cast<std::uintptr_t>(g_running) == handle ? g_running
                                                                                       : nullptr;
}

std::string default_caption(ChooserKind kind) {
  switch (kind) {
    case ChooserKind::Open: return "Open";
    case ChooserKind::Save: return "Save As";
    case ChooserKind::Folder: return "Browse For Folder";
  }
  return {};
}

}  // namespace

std::optional<std::string> run_chooser(const ChooserSetup& setup) {
  gfx::ScreenInfo info;
  if (!gfx::screen_info(info)) return std::nullopt;
  Session session(ChooserModel(setup.kind, setup.filters, setup.root, setup.start, setup.name),
                  chooser_layout(info.width, info.height));
  session.caption = setup.caption.empty() ? default_caption(setup.kind) : setup.caption;
  session.heading = setup.heading;
  session.model.set_visible_rows(session.layout.rows);
  // Kept so that a chooser started while another runs can hand the place back. Until then the
  // outer one's handle is ignored.
  Session* outer = g_running;
  g_running = &session;
  {
    ScreenSetAside aside(session.layout.frame);
    drop_waiting_input();
    // Later positions come only from move events, so without this a press before the first move
    // would land at -1, -1.
    const input::MouseState start = input::mouse_state();
    session.x = start.x;
    session.y = start.y;
    // Runs after g_running is set and before the first drawing, so a folder or caption set from
    // here shows in the first picture.
    if (setup.on_ready) setup.on_ready(reinterpret_cast<std::uintptr_t>(&session));
    while (!session.done) {
      // Taken before the queues are read, so that input arriving while they are emptied or the
      // panel is drawn is not slept through in wait_input.
      const unsigned long long seen = input::inputs_arrived();
      EVENT e{};
      while (!session.done && input::poll_event(e)) session.event(e);
      for (std::string k; !session.done && !(k = input::read_key()).empty();) session.key(k);
      if (session.done) break;
      if (session.dirty) {
        draw_chooser(session.layout, session.model, session.caption, session.heading,
                     session.held);
        session.dirty = false;
      }
      input::wait_input(seen);  // nothing changes until input comes
    }
    // The click or key that ended the chooser must not reach the program.
    while (input::mouse_state().buttons > 0 || input::key_held(input::scan::Enter) ||
           input::key_held(input::scan::Esc)) {
      input::sleep_ms(kIdleMs);
    }
    // Removes what came in while waiting for the release, the release event included.
    drop_waiting_input();
  }
  g_running = outer;
  return session.answer;
}

void chooser_open_folder(std::uintptr_t handle, const std::string& path) {
  if (Session* s = running(handle)) {
    s->model.open_folder(path);
    s->dirty = true;
  }
}

void chooser_set_caption(std::uintptr_t handle, const std::string& caption) {
  if (Session* s = running(handle)) {
    s->caption = caption;
    s->dirty = true;
  }
}

}  // namespace platform::desk
