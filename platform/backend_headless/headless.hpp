// The headless backend: no window, no thread. A virtual clock and a script of timed input steps
// stand in for the person at the keyboard, so programs run the same way under test as in a window.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.hpp"

namespace platform::headless {

// One scripted input step, due `delay` seconds of virtual time after the step before it.
struct Step {
  enum class Kind { Move, Press, Release, DoubleClick, KeyDown, KeyUp, Text, Wheel, CloseBox,
                    Leave, Enter, FocusLost, FocusGained, Wait };
  Kind kind = Kind::Wait;
  double delay = 0.0;
  int a = 0;  // x, button, scan code or wheel delta
  int b = 0;  // y
  std::string chars;  // a key's characters or the text typed
};

// Builds a script. Every step comes `gap` seconds after the one before; the step after a wait()
// comes when the wait is over.
class Script {
 public:
  Script& wait(double seconds);
  Script& move(int x, int y);
  Script& press(int button = 1);
  Script& release(int button = 1);
  Script& click(int x, int y, int button = 1);  // move, press, release
  Script& double_click(int x, int y);           // press, release, double click, release
  // A key pressed and let go; `chars` is what it types (one byte, or "\xFF" + letter for an
  // extended key). With no chars a key types what it types on a US keyboard without Shift:
  // letters in lower case, Enter "\r", Esc "\x1B", Backspace "\b", Tab "\t", an extended key
  // (arrows, Home, End, Page keys, Insert, Delete, F1-F12) "\xFF" + its letter, Shift, Ctrl
  // and Alt nothing.
  Script& key(int scancode, std::string chars = {});
  Script& key_down(int scancode, std::string chars = {});
  Script& key_up(int scancode);
  Script& type(std::string_view text);  // one key per byte, with its scan code where known
  Script& wheel(int delta);
  Script& close_box();
  Script& leave();
  Script& focus_lost();

  // The script text format (see README): one step per line, e.g. "move 10 20", "click 5 5",
  // "key 28", "type hello", "wait 0.5", "close"; "#" starts a comment. Appends to `out`; on a
  // bad line returns false with "line N: ..." in `error`.
  static bool parse(std::string_view text, Script& out, std::string* error = nullptr);

  const std::vector<Step>& steps() const { return steps_; }
  double gap = 0.02;

 private:
  Script& add(Step step);
  std::vector<Step> steps_;
};

struct Options {
  Size desktop{1680, 1050};
  // When the script is spent and this much virtual time passes without the program ending, the
  // process ends with a message and exit code 3.
  double idle_limit = 60.0;
  // Virtual time that each input read (event, mouse, key, timer) costs.
  double read_step = 20e-6;
  std::string snapshot;  // write page 0 to this BMP file when the program ends
};

// Options from VANTIX_DESKTOP, VANTIX_SCRIPT and VANTIX_SNAPSHOT. The script file's steps are
// appended to `script`; a script file that cannot be read or parsed ends the process with a
// message and exit code 2.
Options options_from_environment(Script& script);

class HeadlessBackend;

// Installs a fresh headless backend with this script and returns it (owned by the platform).
HeadlessBackend& install(Script script = {}, Options options = {});

// The installed headless backend, or nullptr when another backend is in use.
HeadlessBackend* current();

class HeadlessBackend : public Backend {
 public:
  HeadlessBackend(Script script, Options options);
  ~HeadlessBackend() override;

  std::string_view name() const override { return "headless"; }
  Size desktop_size() override;
  bool open_window(int width, int height) override;
  void close_window() override;
  void set_title(std::string_view latin1) override;
  void frame_ready() override;
  // Moves the pointer and queues the move, as a window system does for a warp.
  void set_mouse(int x, int y, bool visible, bool confine) override;
  double now() override;
  void sleep(double seconds, const std::function<bool()>& stop) override;
  void wait_input(double seconds, unsigned long long seen) override;
  void poll() override;
  std::uintptr_t native_window() override { return 0; }
  void clipboard_set(std::string_view utf8) override;
  std::optional<std::string> clipboard_get() override;
  // Writes the snapshot (once), when one was asked for.
  void shutdown() override;

  // For tests.
  void append(const Script& more);           // further steps after the ones left
  bool script_spent() const;
  void advance(double seconds);              // moves the clock on, applying due steps
  std::uint64_t frames() const { return frames_; }
  const std::string& title() const { return title_; }
  bool window_open() const { return open_; }

 private:
  void apply_due();
  void check_idle();
  void pass_time(double seconds, const std::function<bool()>& stop);

  Options options_;
  std::vector<Step> steps_;
  std::size_t next_ = 0;
  double clock_ = 0.0;
  double next_due_ = 0.0;
  double spent_at_ = -1.0;
  std::uint64_t frames_ = 0;
  std::string title_;
  std::string clipboard_;
  bool has_clipboard_ = false;
  bool open_ = false;
  int width_ = 0;
  int height_ = 0;
  bool snapshot_written_ = false;

  void apply(const Step& step);
  void schedule_next(double after);
};

}  // namespace platform::headless
