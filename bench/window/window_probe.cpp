// Measures a windowed program from outside, as its user sees it, in an X server (Xvfb): how
// long until its first frame is on screen, how much processor time it takes while idle or
// while it waits in some state, and how long a press or a key takes to change the screen. One
// measurement per call; the script beside it alternates the programs and prints the ratios.
//
//   window_probe first-frame CMD...    milliseconds from the start until a shown frame
//   window_probe idle SECONDS CMD...   processor milliseconds per second while idle
//   window_probe click X Y N CMD...    N presses at (X, Y) of the window: milliseconds each
//                                      until the screen under and below the point changes
//   window_probe state SECONDS ACTIONS CMD...
//                                      processor milliseconds per second while the program
//                                      waits in the state that ACTIONS bring it to
//   window_probe react SETUP BEFORE TRIGGER AFTER X Y W H N CMD...
//                                      SETUP once, then N rounds of BEFORE, TRIGGER and AFTER:
//                                      milliseconds from the trigger's first input until the
//                                      window's area (X, Y, W, H) changes; pure red pixels (a
//                                      text caret) count as unchanged
//
// ACTIONS are steps separated by ";", in window pixels: "move X Y", "press X Y" (moves there
// and holds the left button), "down" (holds it where the pointer is), "release", "click X Y"
// (held 50 ms), "key NAME" (an X keysym name, held 30 ms), "keydown NAME", "keyup NAME",
// "wait MS". "press", "down", "release" and "click" take the button last (1 left, the
// default; 3 right). A TRIGGER is one step that takes no time: "down" or "keydown NAME".
#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <dirent.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

pid_t spawn(char** argv) {
  pid_t pid = -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", 01, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", 01, 0);
  if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv, environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

void end(pid_t pid) {
  kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
}

// A window that went away between two requests is no failure here.
int ignore_errors(Display*, XErrorEvent*) { return 0; }

pid_t pid_of(Display* d, Window w) {
  const Atom property = XInternAtom(d, "_NET_WM_PID", False);
  Atom type = 0;
  int format = 0;
  unsigned long items = 0, after = 0;
  unsigned char* data = nullptr;
  pid_t pid = -1;
  if (XGetWindowProperty(d, w, property, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after,
                         &data) == Success &&
      data != nullptr && items == 1 && format == 32)
    pid = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data));
  if (data != nullptr) XFree(data);
  return pid;
}

// The viewable top-level window of process `pid`, or 0.
Window shown_window(Display* d, pid_t pid) {
  Window root = 0, parent = 0, *children = nullptr;
  unsigned count = 0;
  Window found = 0;
  if (XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &count)) {
    for (unsigned i = 0; i < count && found == 0; ++i) {
      XWindowAttributes a;
      if (XGetWindowAttributes(d, children[i], &a) && a.map_state == IsViewable &&
          pid_of(d, children[i]) == pid)
        found = children[i];
    }
    if (children != nullptr) XFree(children);
  }
  return found;
}

struct Area {
  int x, y, width, height;  // on the root window
};

std::vector<unsigned long> grab(Display* d, const Area& a) {
  std::vector<unsigned long> pixels;
  XImage* image = XGetImage(d, DefaultRootWindow(d), a.x, a.y, static_cast<unsigned>(a.width),
                            static_cast<unsigned>(a.height), AllPlanes, ZPixmap);
  if (image == nullptr) return pixels;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) pixels.push_back(XGetPixel(image, x, y) & 0xFFFFFF);
  XDestroyImage(image);
  return pixels;
}

Area window_area(Display* d, Window w) {
  XWindowAttributes a;
  XGetWindowAttributes(d, w, &a);
  int rx = 0, ry = 0;
  Window child = 0;
  XTranslateCoordinates(d, w, DefaultRootWindow(d), 0, 0, &rx, &ry, &child);
  return {rx, ry, a.width, a.height};
}

bool drawn(const std::vector<unsigned long>& pixels) {
  for (unsigned long p : pixels)
    if (p != 0) return true;
  return false;
}

// Waits until the program shows a window with something drawn in it. With WINDOW_PROBE_BLACK
// set, a window that stays black counts as shown after a second (to measure a program whose
// first frame never comes without input).
Window wait_for_frame(Display* d, pid_t pid, double timeout_ms, Clock::time_point start) {
  const bool black_ok = std::getenv("WINDOW_PROBE_BLACK") != nullptr;
  double mapped_at = -1;
  while (ms_since(start) < timeout_ms) {
    if (Window w = shown_window(d, pid)) {
      const Area a = window_area(d, w);
      if (drawn(grab(d, {a.x + a.width / 2 - 2, a.y + a.height / 2 - 2, 4, 4}))) return w;
      if (mapped_at < 0) mapped_at = ms_since(start);
      if (black_ok && ms_since(start) - mapped_at > 1000) return w;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return 0;
}

// Pixels as grabbed; a pure red one (a caret, which blinks) is taken as equal to anything.
bool same_but_caret(const std::vector<unsigned long>& a, const std::vector<unsigned long>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i] && a[i] != 0xFF0000 && b[i] != 0xFF0000) return false;
  return true;
}

void pause_ms(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

std::vector<std::string> split(std::string_view text, char by) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  while (from <= text.size()) {
    std::size_t to = text.find(by, from);
    if (to == std::string_view::npos) to = text.size();
    std::string part(text.substr(from, to - from));
    const auto first = part.find_first_not_of(' ');
    const auto last = part.find_last_not_of(' ');
    if (first != std::string::npos) parts.push_back(part.substr(first, last - first + 1));
    from = to + 1;
  }
  return parts;
}

// What the steps hold down: let go at the end, so that no button or key stays down in the
// server for the next program.
std::vector<unsigned> g_held_buttons;
std::vector<KeyCode> g_held_keys;

void let_go(Display* d) {
  for (unsigned b : g_held_buttons) XTestFakeButtonEvent(d, b, False, CurrentTime);
  for (KeyCode k : g_held_keys) XTestFakeKeyEvent(d, k, False, CurrentTime);
  XSync(d, False);
  g_held_buttons.clear();
  g_held_keys.clear();
}

template <class T>
void note(std::vector<T>& held, T what, bool down) {
  std::erase(held, what);
  if (down) held.push_back(what);
}

// Carries out ACTIONS (see the top) on the window at `win`; false on a step it cannot read.
bool act(Display* d, const Area& win, std::string_view actions) {
  for (const std::string& step : split(actions, ';')) {
    std::istringstream in(step);
    std::string what, name;
    int x = 0, y = 0;
    in >> what;
    const auto key = [&](bool down) {
      const KeySym sym = XStringToKeysym(name.c_str());
      const KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(d, sym);
      if (code == 0) return false;
      XTestFakeKeyEvent(d, code, down ? True : False, CurrentTime);
      XSync(d, False);
      note(g_held_keys, code, down);
      return true;
    };
    int which = 1;  // the button: 1 left, 3 right, after the step's other numbers
    const auto button = [&](bool down) {
      XTestFakeButtonEvent(d, static_cast<unsigned>(which), down ? True : False, CurrentTime);
      XSync(d, False);
      note(g_held_buttons, static_cast<unsigned>(which), down);
    };
    const auto move = [&] {
      XTestFakeMotionEvent(d, -1, win.x + x, win.y + y, CurrentTime);
      XSync(d, False);
    };
    if (what == "move" && in >> x >> y) {
      move();
    } else if (what == "press" && in >> x >> y) {
      in >> which;
      move();
      pause_ms(20);
      button(true);
    } else if (what == "down") {
      in >> which;
      button(true);
    } else if (what == "release") {
      in >> which;
      button(false);
    } else if (what == "click" && in >> x >> y) {
      in >> which;
      move();
      pause_ms(20);
      button(true);
      pause_ms(50);
      button(false);
    } else if (what == "key" && in >> name) {
      if (!key(true)) return false;
      pause_ms(30);
      key(false);
    } else if ((what == "keydown" || what == "keyup") && in >> name) {
      if (!key(what == "keydown")) return false;
    } else if (what == "wait" && in >> x) {
      pause_ms(x);
    } else {
      std::fprintf(stderr, "window_probe: cannot read the step \"%s\"\n", step.c_str());
      return false;
    }
  }
  return true;
}

// Processor time of every thread of `pid`, in milliseconds, to the nanosecond the scheduler
// counts (the ticks of /proc/PID/stat are 10 ms apart).
double cpu_ms(pid_t pid) {
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  double total = 0;
  if (DIR* dir = opendir(tasks.c_str())) {
    while (const dirent* e = readdir(dir)) {
      if (e->d_name[0] == '.') continue;
      std::ifstream in(tasks + "/" + e->d_name + "/schedstat");
      double ns = 0;
      if (in >> ns) total += ns / 1e6;
    }
    closedir(dir);
  }
  return total;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: window_probe first-frame|idle S|click X Y N CMD...\n");
    return 2;
  }
  Display* d = XOpenDisplay(nullptr);
  if (d == nullptr) {
    std::fprintf(stderr, "window_probe: no X display\n");
    return 2;
  }
  XSetErrorHandler(ignore_errors);
  const std::string what = argv[1];
  const int skip = what == "first-frame" ? 2
                   : what == "idle"      ? 3
                   : what == "state"     ? 4
                   : what == "react"     ? 11
                                         : 5;
  if (argc <= skip) {
    std::fprintf(stderr, "window_probe: no command to run\n");
    return 2;
  }
  const auto start = Clock::now();
  const pid_t pid = spawn(argv + skip);
  if (pid < 0) return 2;
  const Window w = wait_for_frame(d, pid, 20000, start);
  if (w == 0) {
    end(pid);
    std::fprintf(stderr, "window_probe: no frame\n");
    return 1;
  }
  if (what == "first-frame") {
    std::printf("%.2f\n", ms_since(start));
  } else if (what == "idle") {
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const double before = cpu_ms(pid);
    const auto t = Clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(std::atof(argv[2])));
    std::printf("%.3f\n", (cpu_ms(pid) - before) / (ms_since(t) / 1000.0));
  } else if (what == "state") {
    pause_ms(300);
    if (!act(d, window_area(d, w), argv[3])) {
      end(pid);
      let_go(d);
      return 2;
    }
    // Let what the actions started settle (a fade, a first drawing) before counting.
    pause_ms(500);
    const double before = cpu_ms(pid);
    const auto t = Clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(std::atof(argv[2])));
    std::printf("%.3f\n", (cpu_ms(pid) - before) / (ms_since(t) / 1000.0));
  } else if (what == "react") {
    const Area win = window_area(d, w);
    const Area probe{win.x + std::atoi(argv[6]), win.y + std::atoi(argv[7]), std::atoi(argv[8]),
                     std::atoi(argv[9])};
    const int n = std::atoi(argv[10]);
    pause_ms(300);
    bool ok = act(d, win, argv[2]);
    for (int i = 0; ok && i < n; ++i) {
      ok = act(d, win, argv[3]);
      const std::vector<unsigned long> before = grab(d, probe);
      const auto t = Clock::now();
      ok = ok && act(d, win, argv[4]);
      double latency = -1;
      while (ok && ms_since(t) < 2000) {
        if (!same_but_caret(grab(d, probe), before)) {
          latency = ms_since(t);
          break;
        }
      }
      ok = ok && act(d, win, argv[5]);
      std::printf("%.3f\n", latency);
      std::fflush(stdout);
    }
    if (!ok) {
      end(pid);
      let_go(d);
      return 2;
    }
  } else {
    const int px = std::atoi(argv[2]), py = std::atoi(argv[3]), n = std::atoi(argv[4]);
    const Area win = window_area(d, w);
    // Under and below the point: where a pull-down menu opens.
    const Area probe{win.x + px - 4, win.y + py + 14, 48, 32};
    XTestFakeMotionEvent(d, -1, win.x + px, win.y + py, CurrentTime);
    XSync(d, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    for (int i = 0; i < n; ++i) {
      const std::vector<unsigned long> before = grab(d, probe);
      const auto t = Clock::now();
      XTestFakeButtonEvent(d, 1, True, CurrentTime);
      XFlush(d);
      double latency = -1;
      while (ms_since(t) < 2000) {
        if (grab(d, probe) != before) {
          latency = ms_since(t);
          break;
        }
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      XTestFakeButtonEvent(d, 1, False, CurrentTime);
      XSync(d, False);
      std::printf("%.3f\n", latency);
      std::fflush(stdout);
      // A click on an empty spot further down closes what the press opened; then back.
      XTestFakeMotionEvent(d, -1, win.x + px + 130, win.y + py + 200, CurrentTime);
      XSync(d, False);
      std::this_thread::sleep_for(std::chrono::milliseconds(150));
      XTestFakeButtonEvent(d, 1, True, CurrentTime);
      XSync(d, False);
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      XTestFakeButtonEvent(d, 1, False, CurrentTime);
      XSync(d, False);
      std::this_thread::sleep_for(std::chrono::milliseconds(150));
      XTestFakeMotionEvent(d, -1, win.x + px, win.y + py, CurrentTime);
      XSync(d, False);
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
  }
  end(pid);
  let_go(d);
  XCloseDisplay(d);
  return 0;
}
