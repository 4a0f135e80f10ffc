/*
 * Runs a virtual X server and programs for the tests, and drives and observes their windows from
 * outside. Xvfb::start comes first, since the display name it finds is what XClient::open and
 * install_sdl_backend need. Mouse input goes through short xdotool processes, which find the
 * server through DISPLAY in the inherited environment, while pixels, focus and window changes go
 * over XClient's own connection. Processes are started with posix_spawnp and must be reaped,
 * mostly through wait_for. A pid or descriptor of -1 and a null display mean that nothing is held,
 * so the stop and close methods can be repeated.
 */
#include "sdl_xserver.hpp"

#include "platform/backend_sdl/sdl_backend.hpp"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace sdl_test {
namespace {

using Clock = std::chrono::steady_clock;

// Starts argv[0], looked up in PATH, and returns at once with its pid, or -1. `argv` must not be
// empty, and the caller has to reap the process. Descriptors without close-on-exec pass to it,
// which Xvfb::start needs for its pipe.
pid_t spawn(const std::vector<std::string>& argv, bool quiet) {
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (quiet) {
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  }
  pid_t pid = -1;
  const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawnp returns its error number instead of setting errno, so 0 alone means a started
  // process.
  return rc == 0 ? pid : -1;
}

// Waits for `pid` up to `timeout_s`; kills it when it takes longer. Its exit status, or -1.
int wait_for(pid_t pid, double timeout_s) {
  const auto end = Clock::now() + std::chrono::duration<double>(timeout_s);
  for (;;) {
    int status = 0;
    // WNOHANG makes this return 0 while the process runs. The check comes before the deadline, so
    // a process that has already ended gives its status even with a timeout of 0.
    const pid_t r = waitpid(pid, &status, WNOHANG);
    if (r == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (r < 0) return -1;
    if (Clock::now() >= end) {
      kill(pid, SIGKILL);
      // SIGKILL cannot be caught, so this blocking wait is short; it keeps the killed process from
      // staying behind as a zombie.
      waitpid(pid, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

}  // namespace

// Tests each PATH folder for an executable of that name. For "/a:/b" the first turn takes "/a" and
// the second, finding no further colon, takes the rest and ends the loop. Empty entries are
// skipped.
bool on_path(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::string dirs = path != nullptr ? path : "/usr/bin:/bin";
  std::size_t start = 0;
  while (start <= dirs.size()) {
    const std::size_t end = dirs.find(':', start);
    const std::string dir = dirs.substr(start, end == std::string::npos ? end : end - start);
    if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0) return true;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return false;
}

// -1 stands for a program that did not start, was ended by a signal or ran out of time; other
// values are its own exit status.
int run_program(const std::vector<std::string>& argv, double timeout_s, bool quiet) {
  const pid_t pid = spawn(argv, quiet);
  return pid > 0 ? wait_for(pid, timeout_s) : -1;
}

bool xdotool(const std::vector<std::string>& args) {
  std::vector<std::string> argv{"xdotool"};
  argv.insert(argv.end(), args.begin(), args.end());
  return run_program(argv) == 0;
}

// Press and release are separate xdotool runs, so a program that samples the button's state has
// about 50 ms in which to see it down.
bool click(const char* button) {
  if (!xdotool({"mousedown", button})) return false;
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  return xdotool({"mouseup", button});
}

// Starts a program with its standard output on a pipe for read_line; standard input and error stay
// shared with the test. The environment is the test's own without the names in `unset`, plus the
// NAME=value entries of `set`.
bool Child::start(const std::vector<std::string>& argv, const std::vector<std::string>& unset,
                  const std::vector<std::string>& set) {
  // An earlier child is killed and its pipe closed first, as the object keeps one pid and one
  // descriptor.
  stop();
  int fds[2];
  if (pipe(fds) != 0) return false;
  fcntl(fds[0], F_SETFD, FD_CLOEXEC);
  std::vector<std::string> env_strings;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    bool keep = true;
    for (const std::string& name : unset) keep = keep && entry.rfind(name + "=", 0) != 0;
    // The compared prefix includes the '=', so setting "A=1" drops an inherited "A=0" but keeps
    // "AB=0". Dropping it matters because a name listed twice could be read with its old value.
    // Each entry of `set` therefore needs its '='.
    for (const std::string& e : set) keep = keep && entry.rfind(e.substr(0, e.find('=') + 1), 0) != 0;
    if (keep) env_strings.push_back(entry);
  }
  env_strings.insert(env_strings.end(), set.begin(), set.end());
  std::vector<char*> env;
  // These pointers lead into env_strings, which must not grow or change until the spawn is done.
  for (std::string& e : env_strings) env.push_back(e.data());
  env.push_back(nullptr);
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
  posix_spawn_file_actions_addclose(&actions, fds[1]);
  const int rc = posix_spawnp(&pid_, args[0], &actions, nullptr, args.data(), env.data());
  posix_spawn_file_actions_destroy(&actions);
  // The parent's copy of the write end has to go, or read_line would never see the end of the
  // output after the child exits.
  close(fds[1]);
  if (rc != 0) {
    pid_ = -1;
    close(fds[0]);
    return false;
  }
  out_ = fds[0];
  return true;
}

// Returns the next line without its newline, or "" on timeout or at the end of the output; an
// empty line looks the same. Bytes after the newline stay in buffer_: after reading "a\nb" it
// returns "a" and keeps "b" for the next call.
std::string Child::read_line(double timeout_s) {
  const auto end = Clock::now() + std::chrono::duration<double>(timeout_s);
  for (;;) {
    if (const std::size_t nl = buffer_.find('\n'); nl != std::string::npos) {
      std::string line = buffer_.substr(0, nl);
      buffer_.erase(0, nl + 1);
      return line;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
    // A negative timeout would make poll wait without limit, so a deadline that has passed must
    // end the loop here.
    if (out_ < 0 || left.count() <= 0) return "";
    pollfd p{out_, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
    char buf[256];
    const ssize_t n = read(out_, buf, sizeof buf);
    if (n <= 0) return "";  // it ended
    buffer_.append(buf, static_cast<std::size_t>(n));
  }
}

int Child::wait(double timeout_s) {
  const int code = pid_ > 0 ? wait_for(pid_, timeout_s) : -1;
  // wait_for has reaped the process, so its pid may be given to another one; clearing it keeps
  // stop() from killing that. stop() then discards unread output, so lines must be read before
  // wait().
  pid_ = -1;
  stop();
  return code;
}

void Child::stop() {
  if (pid_ > 0) {
    // The signal reaches this one pid and not its children, so a shell used to start a program
    // should replace itself with exec.
    kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
  }
  pid_ = -1;
  if (out_ >= 0) close(out_);
  out_ = -1;
  buffer_.clear();
}

// On failure returns false with the reason in `why`. A server already running must be stopped
// first, since pid_ is overwritten here.
bool Xvfb::start(int width, int height, std::string& why) {
  if (!on_path("Xvfb")) {
    why = "Xvfb is not installed";
    return false;
  }
  int fds[2];
  if (pipe(fds) != 0) {
    why = std::string("no pipe: ") + std::strerror(errno);
    return false;
  }
  fcntl(fds[0], F_SETFD, FD_CLOEXEC);
  // -displayfd: the server picks a free display number itself and writes it to the pipe
  // (inherited: no close-on-exec) once it takes connections, so parallel runs never collide.
  pid_ = spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
                std::to_string(width) + "x" + std::to_string(height) + "x24", "-nolisten", "tcp",
                // no reset when the last client leaves: connections made meanwhile would fail
                "-noreset"},
               true);
  // With this copy closed, a server that dies early shows up as end of file below instead of using
  // up the 10 s.
  close(fds[1]);
  if (pid_ < 0) {
    close(fds[0]);
    why = "Xvfb could not be started";
    return false;
  }
  std::string number;
  const auto end = Clock::now() + std::chrono::seconds(10);
  while (Clock::now() < end && number.find('\n') == std::string::npos) {
    pollfd p{fds[0], POLLIN, 0};
    // Waits in slices of 100 ms so that the loop tests its deadline again. The number can arrive
    // in pieces, hence the search for the newline: "99\n" becomes display ":99".
    if (poll(&p, 1, 100) <= 0) continue;
    char buf[16];
    const ssize_t n = read(fds[0], buf, sizeof buf);
    if (n <= 0) break;  // the server ended
    number.append(buf, static_cast<std::size_t>(n));
  }
  close(fds[0]);
  while (!number.empty() && (number.back() == '\n' || number.back() == '\r')) number.pop_back();
  if (number.empty()) {
    why = "Xvfb did not start within 10 s";
    stop();
    return false;
  }
  display_ = ":" + number;
  Display* probe = XOpenDisplay(display_.c_str());
  if (probe == nullptr) {
    why = "Xvfb started but takes no connection on " + display_;
    stop();
    return false;
  }
  XCloseDisplay(probe);
  return true;
}

// Drops an earlier connection first. The methods that talk to the server need this to have
// returned true.
bool XClient::open(const std::string& display) {
  close();
  display_ = XOpenDisplay(display.c_str());
  return display_ != nullptr;
}

void XClient::close() {
  if (display_ != nullptr) XCloseDisplay(static_cast<Display*>(display_));
  display_ = nullptr;
  // The server destroys a client's windows when its connection closes, so the cover is gone and
  // its id must be forgotten.
  cover_ = 0;
}

// True when the window and all its ancestors are mapped; it may still be hidden behind others. The
// window must exist, as Xlib's default handler ends the process on a bad id.
bool XClient::viewable(unsigned long window) {
  auto* d = static_cast<Display*>(display_);
  XWindowAttributes attributes;
  return XGetWindowAttributes(d, window, &attributes) != 0 && attributes.map_state == IsViewable;
}

long XClient::pixel(unsigned long window, int x, int y) {
  // Read from the root window: what the screen shows there, as a screenshot would.
  auto* d = static_cast<Display*>(display_);
  const Window root = DefaultRootWindow(d);
  int rx = 0, ry = 0;
  Window child = 0;
  if (!XTranslateCoordinates(d, window, root, x, y, &rx, &ry, &child)) return -1;
  XImage* image = XGetImage(d, root, rx, ry, 1, 1, AllPlanes, ZPixmap);
  if (image == nullptr) return -1;
  // Keeping 24 bits lets the result be compared with a 0xRRGGBB value and keeps it distinct from
  // the -1 of a failure.
  const long value = static_cast<long>(XGetPixel(image, 0, 0) & 0xFFFFFFul);
  XDestroyImage(image);
  return value;
}

// Fetches the whole area in one request, so its pixels belong to one moment. The pixel at (x, y)
// is element y * width + x; the result is empty on failure. The area must lie within the screen.
std::vector<unsigned> XClient::picture(unsigned long window, int width, int height) {
  auto* d = static_cast<Display*>(display_);
  const Window root = DefaultRootWindow(d);
  int rx = 0, ry = 0;
  Window child = 0;
  if (!XTranslateCoordinates(d, window, root, 0, 0, &rx, &ry, &child)) return {};
  XImage* image = XGetImage(d, root, rx, ry, static_cast<unsigned>(width),
                            static_cast<unsigned>(height), AllPlanes, ZPixmap);
  if (image == nullptr) return {};
  std::vector<unsigned> rgb;
  rgb.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) rgb.push_back(static_cast<unsigned>(XGetPixel(image, x, y) & 0xFFFFFFul));
  }
  XDestroyImage(image);
  return rgb;
}

// XQueryTree lists the root's children from bottom to top, so the last window returned is the
// topmost of the viewable ones.
std::vector<unsigned long> XClient::top_windows() {
  auto* d = static_cast<Display*>(display_);
  Window root_back = 0, parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  std::vector<unsigned long> found;
  if (!XQueryTree(d, DefaultRootWindow(d), &root_back, &parent, &children, &count)) return found;
  for (unsigned i = 0; i < count; ++i) {
    if (viewable(children[i])) found.push_back(children[i]);
  }
  if (children != nullptr) XFree(children);
  return found;
}

void XClient::move(unsigned long window, int x, int y) {
  auto* d = static_cast<Display*>(display_);
  XMoveWindow(d, window, x, y);
  // XSync returns once the server has handled the request, so another connection, such as
  // xdotool's, finds it done. The program owning the window may still have the resulting events to
  // process.
  XSync(d, False);
}

// The window must be viewable, or the server answers with an error.
void XClient::focus(unsigned long window) {
  auto* d = static_cast<Display*>(display_);
  XSetInputFocus(d, window, RevertToParent, CurrentTime);
  XSync(d, False);
}

void XClient::unfocus() {
  auto* d = static_cast<Display*>(display_);
  // With the focus at None, key presses are discarded until a focus is set again.
  XSetInputFocus(d, None, RevertToNone, CurrentTime);
  XSync(d, False);
}

// Sends the message by which a window manager passes on a click on the close box. It is a request:
// the program decides how to end, so its exit status can be tested.
void XClient::send_close(unsigned long window) {
  auto* d = static_cast<Display*>(display_);
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  // An empty event mask delivers the event to the client that created the window, whatever events
  // it has selected.
  XSendEvent(d, window, False, NoEventMask, &event);
  XSync(d, False);
}

// Makes sure that some key produces the named keysym, taking over an unused keycode if none does.
// The mapping belongs to the server, so other clients get it too. False when the name is unknown
// or no keycode is free.
bool XClient::bind_keysym(const char* name) {
  auto* d = static_cast<Display*>(display_);
  const KeySym sym = XStringToKeysym(name);
  if (sym == NoSymbol) return false;
  if (XKeysymToKeycode(d, sym) != 0) return true;
  int min = 0, max = 0, per = 0;
  XDisplayKeycodes(d, &min, &max);
  KeySym* map = XGetKeyboardMapping(d, static_cast<KeyCode>(min), max - min + 1, &per);
  if (map == nullptr) return false;
  int free_code = 0;
  for (int code = max; code >= min && free_code == 0; --code) {
    bool empty = true;
    // The map holds `per` keysyms for each keycode, starting at `min`: with min 8 and per 7, code
    // 10 has entries 14 to 20.
    for (int i = 0; i < per; ++i) empty = empty && map[(code - min) * per + i] == NoSymbol;
    if (empty) free_code = code;
  }
  XFree(map);
  if (free_code == 0) return false;
  // The same keysym without and with Shift, so the state of Shift does not change what the key
  // gives.
  KeySym both[2] = {sym, sym};
  XChangeKeyboardMapping(d, free_code, 2, both, 1);
  XSync(d, False);
  return XKeysymToKeycode(d, sym) != 0;
}

void XClient::unmap(unsigned long window) {
  auto* d = static_cast<Display*>(display_);
  XUnmapWindow(d, window);
  XSync(d, False);
}

void XClient::map(unsigned long window) {
  auto* d = static_cast<Display*>(display_);
  XMapWindow(d, window);
  XSync(d, False);
}

// Puts a white window without a border over this part of the screen, in root coordinates. cover_
// holds one id, so call uncover() before covering another area.
void XClient::cover(int x, int y, int width, int height) {
  auto* d = static_cast<Display*>(display_);
  XSetWindowAttributes attributes{};
  // Keeps a window manager from moving or framing the cover.
  attributes.override_redirect = True;
  attributes.background_pixel = WhitePixel(d, DefaultScreen(d));
  cover_ = XCreateWindow(d, DefaultRootWindow(d), x, y, static_cast<unsigned>(width),
                         static_cast<unsigned>(height), 0, CopyFromParent, InputOutput,
                         CopyFromParent, CWOverrideRedirect | CWBackPixel, &attributes);
  XMapRaised(d, cover_);
  XSync(d, False);
}

void XClient::uncover() {
  auto* d = static_cast<Display*>(display_);
  if (cover_ != 0) XDestroyWindow(d, cover_);
  cover_ = 0;
  XSync(d, False);
}

void Xvfb::stop() {
  if (pid_ > 0) {
    // SIGTERM lets the server shut down in order and remove its lock file and socket, which
    // SIGKILL would leave behind.
    kill(pid_, SIGTERM);
    if (wait_for(pid_, 5.0) < 0) kill(pid_, SIGKILL);
  }
  pid_ = -1;
  display_.clear();
}

// Returns "" on success, otherwise the reason. The variables are set before the backend is made so
// that SDL finds them, and they stay set for the test process and the children it starts later,
// xdotool among them.
std::string install_sdl_backend(const std::string& display) {
  setenv("DISPLAY", display.c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  setenv("SDL_RENDER_DRIVER", "software", 1);
  setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
  unsetenv("WAYLAND_DISPLAY");
  auto backend = platform::sdl::make_backend();
  if (backend == nullptr) return "no SDL backend in this build";
  platform::install_backend(std::move(backend));
  return "";
}

}  // namespace sdl_test
