// A private X server (Xvfb), xdotool to act as the user and an Xlib client of the test's own:
// what the tests of the SDL backend, the toolkit and the programs in a real X server share.
#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

namespace sdl_test {

class Xvfb {
 public:
  Xvfb() = default;
  Xvfb(const Xvfb&) = delete;
  Xvfb& operator=(const Xvfb&) = delete;
  ~Xvfb() { stop(); }

  // Starts a server of width x height on a display number it picks itself, and waits until it
  // takes connections. False, with the reason in `why`, when it cannot start.
  bool start(int width, int height, std::string& why);
  void stop();
  const std::string& display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

// A connection of the test's own to the server, doing what a window manager and a screenshot
// tool would. Windows are X11 window ids.
class XClient {
 public:
  XClient() = default;
  XClient(const XClient&) = delete;
  XClient& operator=(const XClient&) = delete;
  ~XClient() { close(); }

  bool open(const std::string& display);
  void close();

  bool viewable(unsigned long window);
  // The 0xRRGGBB pixel that the screen shows at (x, y) of the window; -1 when unreadable.
  long pixel(unsigned long window, int x, int y);
  // Gives the keyboard to the window, or to nobody.
  void focus(unsigned long window);
  void unfocus();
  // The WM_DELETE_WINDOW message that a window manager sends when the close box is clicked.
  void send_close(unsigned long window);
  // Gives the key symbol (e.g. "eacute") a key of its own if the keyboard map has none, so
  // xdotool need not remap keys while the test types (a race with the window's keymap).
  bool bind_keysym(const char* name);
  // Takes the window off the screen and puts it back, as a window manager does when a window
  // is minimised and restored.
  void unmap(unsigned long window);
  void map(unsigned long window);
  // What the screen shows over (0, 0)-(width - 1, height - 1) of the window, 0xRRGGBB row by
  // row; empty when unreadable.
  std::vector<unsigned> picture(unsigned long window, int width, int height);
  // The viewable top-level windows, in stacking order.
  std::vector<unsigned long> top_windows();
  // Puts a top-level window's corner at (x, y) of the screen, as a window manager would.
  void move(unsigned long window, int x, int y);
  // Lays a white window over (x, y, w, h) of the screen, or takes it away again.
  void cover(int x, int y, int width, int height);
  void uncover();

 private:
  void* display_ = nullptr;  // Display*
  unsigned long cover_ = 0;
};

// A program run beside the test, whose output the test reads line by line.
class Child {
 public:
  Child() = default;
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  ~Child() { stop(); }

  // Starts `argv` with the test's environment less the variables named in `unset` and with
  // the "NAME=value" entries of `set`.
  bool start(const std::vector<std::string>& argv, const std::vector<std::string>& unset = {},
             const std::vector<std::string>& set = {});
  // The next line it writes, waiting up to `timeout_s`; "" when none comes.
  std::string read_line(double timeout_s);
  // Waits for its end, killing it after `timeout_s`: its exit code, or -1.
  int wait(double timeout_s);
  void stop();  // kills it when it still runs

 private:
  pid_t pid_ = -1;
  int out_ = -1;
  std::string buffer_;
};

// Runs a program (found on PATH) and waits up to `timeout_s` seconds for it: its exit code, or
// -1 when it could not start, was killed by a signal or took too long. `quiet` sends its
// output nowhere.
int run_program(const std::vector<std::string>& argv, double timeout_s = 5.0, bool quiet = true);
bool on_path(const std::string& program);

// Runs xdotool with `args`; true when it succeeded.
bool xdotool(const std::vector<std::string>& args);
// A click as a person makes it: the button held about 50 ms, so that code which polls the
// button state (the menu and list tracking) sees it down.
bool click(const char* button);

// Points the platform at `display` and installs the SDL backend there, with SDL's software
// renderer: the tests are of the backend, not of the machine's OpenGL, and a GL driver unloaded
// at exit leaves the leak checker blocks it can no longer account for. "" or what went wrong.
std::string install_sdl_backend(const std::string& display);

}  // namespace sdl_test
