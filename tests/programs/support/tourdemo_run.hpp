// Runs of tourdemo as a user's session would make them, and what they leave behind: the lines
// of its message log and the command lines that reached the help viewer.
#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "program_run.hpp"

namespace programs_test::tour {

struct TourRun : ProgramRun {
  // The message log, one entry per line without its ending; a line that does not end in CR LF
  // comes back with "<no CR LF>" after it, so that a check of the lines catches it.
  std::vector<std::string> log;
  // The help viewer's calls, one per run of "hh", its arguments joined by "|".
  std::vector<std::string> help;
};

// tourdemo, headless on the 1920 x 1080 desktop, with a stand-in for the help viewer "hh" first
// on PATH that records each call. `prepare` writes more files into the run's folder first. The
// folder is the running test's, so a later run of the same test empties it; what a check
// needs of it is read at once.
TourRun run_tour(const std::string& script,
                 const std::function<void(const std::filesystem::path&)>& prepare = {});

// A text file of `lines` lines, "Line 1" to "Line N", each ended by CR LF.
void write_numbered_lines(const std::filesystem::path& file, int lines);

}  // namespace programs_test::tour
