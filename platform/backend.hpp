// The seam between the software core and the thing that shows the window and delivers input.
// Two backends exist: SDL2 (a real window on its own thread) and headless (scripted input and a
// virtual clock). Everything above the platform layer sees only the core's functions.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct Size {
  int width = 0;
  int height = 0;
};

class Backend {
 public:
  virtual ~Backend() = default;

  virtual std::string_view name() const = 0;

  // Desktop size, valid before any window exists.
  virtual Size desktop_size() = 0;

  // Opens (or re-opens) the window at w x h. The pixel pages belong to the core; the backend
  // shows the visible page through frame_source(). Returns false when no window can be opened.
  virtual bool open_window(int width, int height) = 0;
  virtual void close_window() = 0;
  virtual void set_title(std::string_view latin1) = 0;

  // The outermost screen unlock happened: the visible page has new content to show.
  // Must not block; the backend presents later (coalesced).
  virtual void frame_ready() = 0;

  virtual void set_mouse(int x, int y, bool visible, bool confine) = 0;

  // Monotonic seconds.
  virtual double now() = 0;

  // Sleeps up to `seconds`, ending early as soon as `stop()` becomes true; `stop` may change
  // only when a key arrives (the SDL backend looks at it again at each key), and an empty one
  // makes a plain sleep. The headless backend advances its virtual clock instead of waiting.
  virtual void sleep(double seconds, const std::function<bool()>& stop) = 0;

  // Sleeps up to `seconds` (infinity: no limit), ending as soon as any input has arrived after
  // `seen`, a count of input::inputs_arrived() taken before the caller last looked at the
  // input: the wait for the user of the modal loops. The SDL backend wakes at the input's
  // arrival; the headless backend moves its virtual clock to the first scripted step due within
  // the time that delivers input, or to the time's end.
  virtual void wait_input(double seconds, unsigned long long seen) = 0;

  // Called at every input read (event, mouse, key, timer). The SDL backend does nothing here
  // (its thread delivers input as it comes); the headless backend advances its clock by a
  // small step and applies the scripted input that has come due.
  virtual void poll() = 0;

  virtual std::uintptr_t native_window() = 0;

  // The system clipboard as UTF-8; nullopt when it cannot be reached.
  virtual void clipboard_set(std::string_view utf8) = 0;
  virtual std::optional<std::string> clipboard_get() = 0;

  // Stops the backend before the process ends (joins the window thread).
  virtual void shutdown() = 0;
};

// The backend in use. On first use it is chosen from the environment: headless when
// VANTIX_VIDEO=headless or when no display is available, SDL2 otherwise.
Backend& backend();

// Replaces the backend (tests install a headless one with a script of their own).
void install_backend(std::unique_ptr<Backend> next);

// Whether a backend has been made yet (so shutdown code does not create one).
bool has_backend();

}  // namespace platform
