/*
 * Runs tourdemo and turns the files it leaves in its folder into lists of strings that tests can
 * compare. A shell script placed on PATH as the help viewer appends its calls to one file, and the
 * program's message log is another. Both are read after the program has ended, and a file that was
 * never written gives an empty list.
 */
#include "tourdemo_run.hpp"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "tourdemo_layout.hpp"

namespace programs_test::tour {
namespace {

std::string slurp(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void write_help_viewer(const std::filesystem::path& dir) {
  std::filesystem::create_directories(dir / "bin");
  const std::filesystem::path hh = dir / "bin" / "hh";
  // The temporary stream closes at the end of this statement, so the script is complete before it
  // is made executable and run.
  std::ofstream(hh) << "#!/bin/sh\n"
                       "# Records its arguments, one call per line, joined by '|'.\n"
                       "line=\"\"\n"
                       "for a in \"$@\"; do line=\"${line:+$line|}$a\"; done\n"
                       "printf '%s\\n' \"$line\" >> hh_calls.txt\n";
  std::filesystem::permissions(hh, std::filesystem::perms::owner_all |
                                       std::filesystem::perms::group_read |
                                       std::filesystem::perms::group_exec);
}

std::vector<std::string> log_lines(const std::filesystem::path& file) {
  std::vector<std::string> lines;
  if (!std::filesystem::is_regular_file(file)) return lines;
  const std::string text = slurp(file);
  std::size_t start = 0;
  // Text that ends in CR LF adds no empty last entry: "a\r\nb" gives "a" and "b<no CR LF>",
  // "a\r\n" just "a".
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start) + "<no CR LF>");
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

std::vector<std::string> help_calls(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> calls;
  // A call without arguments is an empty line and still counts as an entry.
  for (std::string line; std::getline(in, line);) calls.push_back(line);
  return calls;
}

}  // namespace

TourRun run_tour(const std::string& script,
                 const std::function<void(const std::filesystem::path&)>& prepare) {
  RunSetup setup;
  setup.desktop = kDesktop;
  setup.path_first = "bin";
  setup.prepare = [&](const std::filesystem::path& dir) {
    // The viewer is written first so that the caller's `prepare` can replace or remove it.
    write_help_viewer(dir);
    if (prepare) prepare(dir);
  };
  TourRun run;
  static_cast<ProgramRun&>(run) = run_program("tourdemo", script, setup);
  run.log = log_lines(run.dir / "Mssg_Tmp.txt");
  run.help = help_calls(run.dir / "hh_calls.txt");
  return run;
}

void write_numbered_lines(const std::filesystem::path& file, int lines) {
  // Binary mode keeps each CR LF as written on every platform.
  std::ofstream out(file, std::ios::binary);
  for (int i = 1; i <= lines; ++i) out << "Line " << i << "\r\n";
}

}  // namespace programs_test::tour
