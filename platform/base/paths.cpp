// Path spelling, the exists test and the case-insensitive fallback.
#include <dirent.h>
#include <sys/stat.h>

#include <string>

#include "platform/base/files.hpp"

namespace platform::base {
namespace {

char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool same_ignoring_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

bool is_regular(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

std::string native_path(std::string_view path) {
  // The system would read such a name only up to the NUL, so it would name another file: it
  // names none, and every open, exists test and search of it fails.
  if (path.find('\0') != std::string_view::npos) return {};
  std::string out(path);
  for (char& c : out) {
    if (c == '\\') c = '/';
  }
  return out;
}

bool file_exists(std::string_view path) {
  if (path.empty()) return false;
  return is_regular(native_path(path));
}

std::string find_ignoring_case(std::string_view path) {
  const std::string full = native_path(path);
  if (full.empty()) return {};
  if (is_regular(full)) return full;
  const std::size_t slash = full.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : full.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? full : full.substr(slash + 1);
  if (name.empty()) return {};
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return {};
  // Only a single match counts: with two spellings present, neither is the one meant.
  std::string found;
  int matches = 0;
  while (const dirent* entry = ::readdir(dir)) {
    if (!same_ignoring_case(entry->d_name, name)) continue;
    const std::string candidate = (slash == std::string::npos ? "" : folder) + entry->d_name;
    if (is_regular(candidate)) {
      found = candidate;
      ++matches;
    }
  }
  ::closedir(dir);
  return matches == 1 ? found : std::string{};
}

}  // namespace platform::base
