// Running a command line, ending the program, the console.
#include "platform/base/process.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/backend.hpp"
#include "platform/base/files.hpp"

// Starts shell commands and waits for them, ends the program in a fixed order, and prints console
// lines.
extern char** environ;

namespace platform::base {

int run_command(std::string_view command_line) {
  // Output still buffered here would otherwise appear after the command's own output.
  std::fflush(nullptr);
  const std::string line(command_line);
  char sh[] = "/bin/sh";
  char dash_c[] = "-c";
  char* argv[] = {sh, dash_c, const_cast<char*>(line.c_str()), nullptr};
  pid_t pid = 0;
  if (::posix_spawn(&pid, "/bin/sh", nullptr, nullptr, argv, environ) != 0) return -1;
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    // A signal can interrupt the wait while the child still runs, so EINTR waits again.
    if (errno != EINTR) return -1;
  }
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  // Follows the shell's convention: a child killed by signal 9 gives 137.
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

void exit_program(int code) {
  close_all_files();
  if (has_backend()) backend().shutdown();
  std::fflush(nullptr);
  std::exit(code);
}

void console_line(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fputc('\n', stdout);
  // Flushed at once, since stdout is fully buffered when it goes to a pipe or file.
  std::fflush(stdout);
}

}  // namespace platform::base
