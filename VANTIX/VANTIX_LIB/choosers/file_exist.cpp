// FILEEXIST: a directory search for the name among files (read-only and archive entries).
#include "VANTIX/VANTIX_LIB/choosers/choosers.hpp"
#include "platform/base/directory.hpp"

std::uint8_t FILEEXIST(const std::string& FNAME) {
  constexpr unsigned kFiles = platform::base::attr::ReadOnly | platform::base::attr::Archive;
  return platform::base::dir_first(FNAME, kFiles).empty() ? 0 : 1;
}
