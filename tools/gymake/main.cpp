// gymake: makes a GY bitmap font file from a TrueType font at one pixel size.
//
//   gymake INPUT.ttf PIXEL_SIZE OUTPUT.gy [--bold] [--name NAME]
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "gy/ft_face.hpp"
#include "ttf_to_gy.hpp"

namespace {

constexpr int kUsageError = 2;
constexpr int kFailure = 1;

const char* const kUsage =
    "usage: gymake INPUT.ttf PIXEL_SIZE OUTPUT.gy [--bold] [--name NAME]\n"
    "  PIXEL_SIZE  the em size in pixels, a whole number from 4 to 160\n"
    "  --bold      mark the font bold (its name gets \" Bold\")\n"
    "  --name      the font's name inside the file (default: \"Sans 12\" and the like)\n";

// A type of its own lets main answer a wrong command line with the usage text and exit code 2,
// apart from failures of the work itself.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

int parse_pixel_size(const std::string& text) {
  std::size_t used = 0;
  int value = 0;
  try {
    value = std::stoi(text, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  // stoi stops at the first character it cannot use, so the whole text must have been consumed:
  // "12px" uses 2 of 4 characters and is refused. Empty text needs its own test, because there 0
  // used equals size 0.
  if (used != text.size() || text.empty() || value < gymake::kMinPixelSize ||
      value > gymake::kMaxPixelSize)
    throw UsageError("PIXEL_SIZE must be a whole number from 4 to 160, not '" + text + "'");
  return value;
}

void write_file(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffered bytes, so a full disk shows up in the test below.
  out.close();
  if (!out) {
    std::remove(path.c_str());
    throw std::runtime_error("cannot write '" + path + "'");
  }
}

}  // namespace

int main(int argc, char** argv) {
  try {
    if (argc < 4) throw UsageError("three arguments are needed");
    const std::string input = argv[1];
    const std::string output = argv[3];
    gymake::Options options;
    options.pixel_size = parse_pixel_size(argv[2]);
    for (int i = 4; i < argc; ++i) {
      const std::string arg = argv[i];
      if (arg == "--bold") {
        options.bold = true;
      } else if (arg == "--name") {
        if (i + 1 >= argc) throw UsageError("--name needs a name");
        options.name = argv[++i];
        // The limit is that of the name field in encode_gy and counts bytes, so a UTF-8 name may
        // hold fewer characters.
        if (options.name.empty() || options.name.size() > 192)
          throw UsageError("the name must be 1 to 192 characters");
      } else {
        throw UsageError("unknown option '" + arg + "'");
      }
    }
    gytools::FtFace face(input);
    // The image is complete before write_file opens the output, so a font that fails to render or
    // encode leaves an existing file untouched.
    write_file(output, gytools::encode_gy(gymake::make_font(face, options)));
  } catch (const UsageError& e) {
    std::cerr << "gymake: " << e.what() << "\n" << kUsage;
    return kUsageError;
  } catch (const std::exception& e) {
    std::cerr << "gymake: " << e.what() << '\n';
    return kFailure;
  }
  return 0;
}
