// Measures a windowed program from outside, as its user sees it, in an X server (Xvfb): how
// long until its first frame is on screen, how much processor time it takes while idle, and
// how long a button press takes to change the screen. One measurement per call; the script
// beside it alternates the programs and prints the ratios.
//
//   window_probe first-frame CMD...    milliseconds from the start until a shown frame
//   window_probe idle SECONDS CMD...   processor milliseconds per second while idle
//   window_probe click X Y N CMD...    N presses at (X, Y) of the window: milliseconds each
//                                      until the screen under and below the point changes
#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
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

double cpu_ms(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(in, line);
  const auto close = line.rfind(')');
  std::istringstream rest(line.substr(close + 2));
  std::string field;
  double utime = 0, stime = 0;
  for (int i = 3; i <= 15 && rest >> field; ++i) {
    if (i == 14) utime = std::stod(field);
    if (i == 15) stime = std::stod(field);
  }
  return (utime + stime) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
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
  const int skip = what == "first-frame" ? 2 : what == "idle" ? 3 : 5;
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
  XCloseDisplay(d);
  return 0;
}
