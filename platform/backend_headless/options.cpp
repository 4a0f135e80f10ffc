// The headless backend's settings from the environment.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/backend_headless/headless.hpp"

namespace platform::headless {
namespace {

// A variable set to nothing counts as unset, so callers need to test for nullptr alone.
const char* env(const char* name) {
  const char* v = std::getenv(name);
  return (v && *v) ? v : nullptr;
}

[[noreturn]] void bad_script(const std::string& why) {
  std::fprintf(stderr, "VANTIX_SCRIPT: %s\n", why.c_str());
  std::exit(2);
}

}  // namespace

Options options_from_environment(Script& script) {
  Options options;
  if (const char* desktop = env("VANTIX_DESKTOP")) {
    int w = 0, h = 0;
    char tail = 0;
    // `tail` catches anything after the height: "800x600" converts two fields and passes,
    // "800x600p" converts three and is refused. A refused size is reported and the default stays.
    if (std::sscanf(desktop, "%dx%d%c", &w, &h, &tail) == 2 && w > 0 && h > 0) {
      options.desktop = Size{w, h};
    } else {
      std::fprintf(stderr, "VANTIX_DESKTOP: \"%s\" is not WIDTHxHEIGHT; using %dx%d\n", desktop,
                   options.desktop.width, options.desktop.height);
    }
  }
  if (const char* path = env("VANTIX_SCRIPT")) {
    std::ifstream in(path, std::ios::binary);
    // A folder opens as a stream that reads as empty: that is no script either.
    std::error_code ignored;
    if (!in || std::filesystem::is_directory(path, ignored)) {
      bad_script(std::string("cannot read \"") + path + "\"");
    }
    // The whole file is read as bytes before parsing, and the parser itself drops the "\r" of
    // Windows line ends.
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    if (!Script::parse(text.str(), script, &error)) bad_script(std::string(path) + ": " + error);
  }
  // The path is only stored here; the backend writes the file when it shuts down.
  if (const char* snapshot = env("VANTIX_SNAPSHOT")) options.snapshot = snapshot;
  return options;
}

}  // namespace platform::headless
