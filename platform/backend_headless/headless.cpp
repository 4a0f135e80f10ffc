// The headless backend: a virtual clock and scripted input.
#include "platform/backend_headless/headless.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/base/process.hpp"
#include "platform/gfx/bmp.hpp"
#include "platform/input/sink.hpp"
#include "platform/input/timing.hpp"

namespace platform::headless {

namespace sink = platform::input::sink;

HeadlessBackend::HeadlessBackend(Script script, Options options)
    : options_(std::move(options)), steps_(script.steps()) {
  schedule_next(0.0);
}

HeadlessBackend::~HeadlessBackend() = default;

// The due time of steps_[next_] counts from `after`; a spent script notes when it was spent.
void HeadlessBackend::schedule_next(double after) {
  // `spent_at_` is negative while steps remain. Once set it is kept, so a later call with no new
  // steps does not restart the idle time; an empty script is spent at 0.
  if (next_ < steps_.size()) {
    next_due_ = after + steps_[next_].delay;
    spent_at_ = -1.0;
  } else if (spent_at_ < 0) {
    spent_at_ = after;
  }
}

bool HeadlessBackend::script_spent() const { return next_ >= steps_.size(); }

void HeadlessBackend::append(const Script& more) {
  // With steps left, `next_due_` already belongs to the next one and must stand. After a spent
  // script it is stale, so the first new step counts from the present clock.
  const bool was_spent = script_spent();
  steps_.insert(steps_.end(), more.steps().begin(), more.steps().end());
  if (was_spent) schedule_next(clock_);
}

void HeadlessBackend::apply(const Step& step) {
  using Kind = Step::Kind;
  switch (step.kind) {
    case Kind::Move:
      sink::mouse_move(step.a, step.b,
                       open_ && step.a >= 0 && step.b >= 0 && step.a < width_ && step.b < height_);
      break;
    case Kind::Press: sink::button(step.a, true); break;
    case Kind::Release: sink::button(step.a, false); break;
    case Kind::DoubleClick: sink::button(step.a, true, true); break;
    case Kind::KeyDown: sink::key_down(step.a, step.chars); break;
    case Kind::KeyUp: sink::key_up(step.a); break;
    case Kind::Text: sink::text(step.chars); break;
    case Kind::Wheel: sink::wheel(step.a); break;
    case Kind::CloseBox: sink::close_box(); break;
    case Kind::Leave: sink::mouse_leave(); break;
    case Kind::Enter: sink::mouse_enter(); break;
    case Kind::FocusLost: sink::focus(false); break;
    case Kind::FocusGained: sink::focus(true); break;
    case Kind::Wait: break;
  }
}

void HeadlessBackend::apply_due() {
  // Each due time counts from the one before, not from the clock, so late reads cause no drift.
  // With delays of 0.02 and the clock at 0.05, the steps due at 0.02 and 0.04 are applied and the
  // next stays due at 0.06.
  while (next_ < steps_.size() && next_due_ <= clock_) {
    const double due = next_due_;
    apply(steps_[next_++]);
    schedule_next(due);
  }
}

void HeadlessBackend::check_idle() {
  // The comparison is strict: a script spent at 2 with a limit of 60 may run up to and including
  // 62.
  if (!script_spent() || clock_ <= spent_at_ + options_.idle_limit) return;
  std::fprintf(stderr,
               "VANTIX headless: the input script ended and the program ran on for %g s of "
               "virtual time without ending; stopping it (exit code 3).\n",
               options_.idle_limit);
  std::fflush(stderr);
  base::exit_program(3);
}

// Stops the clock at each due time on the way, so now() is right while a step is applied. Negative
// `seconds` count as 0, and the idle limit is not checked here.
void HeadlessBackend::advance(double seconds) {
  const double end = clock_ + std::max(0.0, seconds);
  while (next_ < steps_.size() && next_due_ <= end) {
    clock_ = std::max(clock_, next_due_);
    apply_due();
  }
  clock_ = end;
}

void HeadlessBackend::poll() {
  // Reading has to cost time, or a program that only polls would never reach its next step. At the
  // default 20e-6, 1000 reads pass 0.02 s.
  clock_ += options_.read_step;
  apply_due();
  check_idle();
}

double HeadlessBackend::now() { return clock_; }

void HeadlessBackend::sleep(double seconds, const std::function<bool()>& stop) {
  pass_time(seconds, stop);
}

// The input arrives at the time its step is due: the wait ends there.
void HeadlessBackend::wait_input(double seconds, unsigned long long seen) {
  // A Wait step reaches no sink, so it does not end the wait by itself.
  pass_time(seconds, [seen] { return input::inputs_arrived() != seen; });
}

void HeadlessBackend::pass_time(double seconds, const std::function<bool()>& stop) {
  const double end = clock_ + std::max(0.0, seconds);
  // Steps that come due during the sleep arrive at their own time; the sleep ends early at the
  // first one after which `stop` holds.
  while (next_ < steps_.size() && next_due_ <= end) {
    clock_ = std::max(clock_, next_due_);
    apply_due();
    // Returning here leaves the clock at the due time of the step that satisfied `stop`, not at
    // `end`.
    if (stop && stop()) return;
  }
  if (script_spent()) {
    // Nothing more can happen: a long sleep runs into the idle limit instead of past it.
    const double limit = spent_at_ + options_.idle_limit;
    if (end > limit) {
      // check_idle() needs a clock strictly past the limit, hence the next double above it. The
      // max keeps the clock from going back when advance() has already passed the limit.
      clock_ = std::nextafter(std::max(clock_, limit), std::numeric_limits<double>::infinity());
      check_idle();
    }
  }
  clock_ = std::max(clock_, end);
}

Size HeadlessBackend::desktop_size() { return options_.desktop; }

bool HeadlessBackend::open_window(int width, int height) {
  open_ = true;
  width_ = width;
  height_ = height;
  return true;
}

// The size stays, but with `open_` false every pointer move is reported as outside.
void HeadlessBackend::close_window() { open_ = false; }
void HeadlessBackend::set_title(std::string_view latin1) { title_ = latin1; }
void HeadlessBackend::frame_ready() { ++frames_; }

// A pointer warp moves the pointer and reports the move, as a window system does.
void HeadlessBackend::set_mouse(int x, int y, bool, bool) {
  sink::mouse_move(x, y, open_ && x >= 0 && y >= 0 && x < width_ && y < height_);
}

void HeadlessBackend::clipboard_set(std::string_view utf8) {
  clipboard_ = utf8;
  has_clipboard_ = true;
}

std::optional<std::string> HeadlessBackend::clipboard_get() {
  // The flag tells a clipboard never set from one set to an empty string, which is returned as
  // such.
  if (!has_clipboard_) return std::nullopt;
  return clipboard_;
}

void HeadlessBackend::shutdown() {
  if (options_.snapshot.empty() || snapshot_written_) return;
  // Set before the write, so a failed save is reported once and not tried again.
  snapshot_written_ = true;
  if (!gfx::save_page_bmp(options_.snapshot, 0)) {
    std::fprintf(stderr, "VANTIX headless: could not write the snapshot \"%s\"\n",
                 options_.snapshot.c_str());
  }
}

HeadlessBackend& install(Script script, Options options) {
  auto fresh = std::make_unique<HeadlessBackend>(std::move(script), std::move(options));
  // Taken before the move, which leaves `fresh` null; the reference lasts until another backend is
  // installed.
  HeadlessBackend& made = *fresh;
  install_backend(std::move(fresh));
  return made;
}

HeadlessBackend* current() {
  // Asked first because backend() would otherwise create a backend just to answer the question.
  if (!has_backend()) return nullptr;
  return dynamic_cast<HeadlessBackend*>(&backend());
}

}  // namespace platform::headless
