// Runs one example program as its own process, headless: in a fresh folder holding the fixture
// fonts, with an input script, a desktop size and a snapshot of the screen at its end.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "fixture_fonts.hpp"

namespace programs_test {

// The last screen of a run, 0xRRGGBB per pixel (the snapshot keeps no alpha).
struct Snapshot {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> rgb;

  bool empty() const { return rgb.empty(); }
  std::uint32_t at(int x, int y) const {
    return rgb[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
               static_cast<std::size_t>(x)];
  }
};

struct ProgramRun {
  int exit_code = -1;
  std::string out;  // the console
  std::string err;  // runtime failures and the headless backend's messages
  Snapshot shot;
  std::filesystem::path dir;
};

// A font file a program names itself, put into its folder beside the start-up fonts.
struct NamedFont {
  std::string file;
  BlockFont font;
};

// Runs `program` (a name of the example programs, or a path) with `script` (the script-file
// format of the headless backend) in a folder named after the running test, holding the
// start-up fonts and `more_fonts`.
ProgramRun run_program(const std::string& program, const std::string& script,
                       const std::vector<NamedFont>& more_fonts = {});

// How a run is set up beyond its script.
struct RunSetup {
  std::string desktop = "1680x1050";  // VANTIX_DESKTOP
  std::vector<NamedFont> more_fonts;
  // A folder of the run's own folder put first on PATH, for stand-ins of outside programs.
  std::string path_first;
  // Writes what the run should find in its folder before it starts.
  std::function<void(const std::filesystem::path& dir)> prepare;
};
ProgramRun run_program(const std::string& program, const std::string& script,
                       const RunSetup& setup);

// A 24-bit BMP as written by the snapshot; empty when the file is missing or not such a BMP.
Snapshot read_bmp(const std::filesystem::path& file);

}  // namespace programs_test
