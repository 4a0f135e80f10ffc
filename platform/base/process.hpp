// Running a command line and ending the program.
#pragma once
#include <string_view>

namespace platform::base {

// Runs `command_line` through /bin/sh and waits for it; returns its exit status (-1 when it
// could not be started). Input that arrives meanwhile waits in the queue.
int run_command(std::string_view command_line);

// Ends the program with `code`, stopping the window thread first.
[[noreturn]] void exit_program(int code);

// One line on the console (stdout).
void console_line(std::string_view text);

}  // namespace platform::base
