/*
 * Runs a program through the shell and gathers what it leaves behind. run_program empties a folder
 * named after the current test, fills it with fonts and script, starts the program there with its
 * settings in the environment, then reads the console files and the snapshot back. A second run in
 * the same test clears the first one's files, so only the returned ProgramRun still holds the
 * earlier results.
 */
#include "program_run.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "fixture_fonts.hpp"
#include "platform/base/process.hpp"
#include "program_test_paths.hpp"

namespace programs_test {
namespace {

// A file that cannot be opened gives an empty string, which read_bmp turns into an empty snapshot.
std::string slurp(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Goes from the highest byte down, so the bytes 36 00 00 00 give 54. The caller makes sure that at
// + 3 lies inside b.
std::uint32_t le32(const std::string& b, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i)
    v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
  return v;
}

// Works only while a test is running, since current_test_info() is null otherwise.
std::filesystem::path fresh_folder() {
  const ::testing::TestInfo* t = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(t->test_suite_name()) + "." + t->name();
  for (char& c : name)
    if (c == '/') c = '_';  // parameterised tests
  const std::filesystem::path dir = std::filesystem::path(kScratchDir) / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

}  // namespace

Snapshot read_bmp(const std::filesystem::path& file) {
  const std::string b = slurp(file);
  Snapshot s;
  // 54 bytes are the file header and the info header together, so the header reads below stay
  // inside b.
  if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return s;
  const std::uint32_t offset = le32(b, 10);
  const auto width = static_cast<std::int32_t>(le32(b, 18));
  const auto height = static_cast<std::int32_t>(le32(b, 22));
  const std::uint32_t bits = le32(b, 28) & 0xFFFF;
  if (width <= 0 || height <= 0 || bits != 24) return s;
  // BMP rows are padded to a multiple of four bytes: a width of 3 needs 9 bytes and takes 12.
  const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3};
  if (b.size() < offset + stride * static_cast<std::size_t>(height)) return s;
  s.width = width;
  s.height = height;
  s.rgb.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    const std::size_t row =
        offset + stride * static_cast<std::size_t>(height - 1 - y);  // bottom-up
    for (int x = 0; x < width; ++x) {
      const std::size_t p = row + static_cast<std::size_t>(x) * 3;
      const auto blue = static_cast<unsigned char>(b[p]);
      const auto green = static_cast<unsigned char>(b[p + 1]);
      const auto red = static_cast<unsigned char>(b[p + 2]);
      s.rgb[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
            static_cast<std::size_t>(x)] =
          (std::uint32_t{red} << 16) | (std::uint32_t{green} << 8) | blue;
    }
  }
  return s;
}

ProgramRun run_program(const std::string& program, const std::string& script,
                       const std::vector<NamedFont>& more_fonts) {
  RunSetup setup;
  setup.more_fonts = more_fonts;
  return run_program(program, script, setup);
}

ProgramRun run_program(const std::string& program, const std::string& script,
                       const RunSetup& setup) {
  ProgramRun r;
  r.dir = fresh_folder();
  write_fixture_fonts(r.dir);
  for (const NamedFont& f : setup.more_fonts) write_block_font(r.dir / f.file, f.font);
  if (setup.prepare) setup.prepare(r.dir);
  // The temporary stream closes at the end of this statement, so the script is complete on disk
  // before the program starts.
  std::ofstream(r.dir / "script.txt") << script;
  // The scratch paths come from the build and hold no quotes; the desktop and the PATH folder
  // are the tests' own words.
  std::string env = "VANTIX_VIDEO=headless VANTIX_DESKTOP=" + setup.desktop +
                    " VANTIX_SCRIPT=script.txt VANTIX_SNAPSHOT=shot.bmp ";
  if (!setup.path_first.empty())
    env += "PATH='" + (r.dir / setup.path_first).string() + "':\"$PATH\" ";
  // A bare name is looked up in the build's program folder. A path is used as given, and a
  // relative one resolves after the cd, from the run's folder.
  const std::string executable =
      program.find('/') == std::string::npos ? std::string(kProgramDir) + "/" + program : program;
  const std::string line =
      "cd '" + r.dir.string() + "' && " + env + "'" + executable + "' >out.txt 2>err.txt";
  r.exit_code = platform::base::run_command(line);
  r.out = slurp(r.dir / "out.txt");
  r.err = slurp(r.dir / "err.txt");
  r.shot = read_bmp(r.dir / "shot.bmp");
  return r;
}

}  // namespace programs_test
