// The runtime failure handler.
#include "platform/failure.hpp"

#include <cstdio>
#include <utility>

#include "platform/base/process.hpp"

namespace platform {
namespace {

// Keeps one handler for the whole process, and fail passes each failure to it or, when none is
// set, prints the report and exits with code 1. The handling flag is up while the handler runs,
// which is how fail knows a nested failure. The handler object is never destroyed, so it can still
// be used while static objects are being torn down.
FailureHandler& handler() {
  static FailureHandler* current = new FailureHandler;
  return *current;
}

bool& handling() {
  static bool busy = false;
  return busy;
}

const char* kind_name(FailureKind kind) {
  switch (kind) {
    case FailureKind::WindowOpen: return "window open failed";
    case FailureKind::TextGrid: return "text grid failed";
    case FailureKind::ImageCapture: return "image capture failed";
    case FailureKind::ImageDraw: return "image draw failed";
    case FailureKind::FileOp: return "file operation failed";
    case FailureKind::IndexRange: return "index out of range";
    case FailureKind::OutOfMemory: return "out of memory";
    case FailureKind::NotStarted: return "toolkit not started";
  }
  // Reached just for a value outside the enum; leaving out a default case lets compilers warn when
  // a new kind has no name here.
  return "failure";
}

[[noreturn]] void report_and_exit(const Failure& failure) {
  std::fprintf(stderr, "%s\n", describe(failure).c_str());
  std::fflush(stderr);
  base::exit_program(1);
}

}  // namespace

void set_failure_handler(FailureHandler next) { handler() = std::move(next); }
// Leaves an empty function, which fail tests for.
void reset_failure_handler() { handler() = nullptr; }

std::string describe(const Failure& failure) {
  std::string text = "Runtime error: ";
  text += kind_name(failure.kind);
  if (!failure.detail.empty()) text += " (" + failure.detail + ")";
  text += " at ";
  text += failure.where.file_name();
  text += ":" + std::to_string(failure.where.line());
  return text;
}

void fail(FailureKind kind, std::string detail, std::source_location where) {
  const Failure failure{kind, std::move(detail), where};
  // A failure inside the handler itself gets the default report, so it cannot recurse.
  if (!handler() || handling()) report_and_exit(failure);
  handling() = true;
  const FailureHandler current = handler();  // the handler may replace itself
  current(failure);
  // Reached when the handler returns; fail then returns too, so its callers must still give up the
  // operation themselves.
  handling() = false;
}

}  // namespace platform
