// Runtime failures: the few errors that stop a program with a report naming the source line.
#pragma once
#include <functional>
#include <source_location>
#include <string>

namespace platform {

enum class FailureKind {
  WindowOpen,    // the window could not be opened
  TextGrid,      // the text grid could not be set
  ImageCapture,  // a capture rectangle outside the view, or larger than its image
  ImageDraw,     // drawing a missing image
  FileOp,        // a file could not be opened, read, written, sought or closed
  IndexRange,    // a table index outside its table
  OutOfMemory,
  NotStarted,    // the toolkit used before its start-up block ran
};

struct Failure {
  FailureKind kind;
  std::string detail;
  std::source_location where;
};

// Called for every runtime failure. The default prints the report on stderr and ends the
// process with exit code 1. A replacement may end the program its own way; if it returns,
// the operation that failed returns without having done anything.
using FailureHandler = std::function<void(const Failure&)>;

void set_failure_handler(FailureHandler handler);  // an empty handler restores the default
void reset_failure_handler();

// Reports a failure of the caller at `where` through the current handler.
void fail(FailureKind kind, std::string detail = {},
          std::source_location where = std::source_location::current());

// The text of the default report: "Runtime error: <kind> (<detail>) at file:line".
std::string describe(const Failure& failure);

}  // namespace platform
