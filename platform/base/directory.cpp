// Directory search with an attribute mask, and the current directory.
#include "platform/base/directory.hpp"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/base/files.hpp"

namespace platform::base {
namespace {

// Runs one wildcard search at a time over a folder and wraps the process's working directory.
// dir_first empties the shared search state, gathers the matching names, sorts them and hands over
// to dir_next, which steps through that list until it returns "". A new dir_first therefore
// discards whatever the previous search had left.
struct Search {
  std::vector<std::string> names;
  std::size_t next = 0;
};

Search& search() {
  static auto* s = new Search;
  return *s;
}

bool fits(const std::string& folder, const std::string& name, unsigned mask) {
  if (name == "." || name == "..") return false;
  if (name[0] == '.' && !(mask & attr::Hidden)) return false;
  struct stat st {};
  // stat follows symbolic links, so a link counts as what it points to and a dangling one is left
  // out.
  if (::stat((folder + name).c_str(), &st) != 0) return false;
  if (S_ISDIR(st.st_mode)) return (mask & attr::Directory) != 0;
  return S_ISREG(st.st_mode);
}

char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool wildcard_fits(std::string_view pattern, std::string_view name, bool ignore_case) {
  const auto same = [ignore_case](char a, char b) {
    return a == b || (ignore_case && lower(a) == lower(b));
  };
  // star holds the last "*" passed and resume the name position its run now reaches. On a mismatch
  // the run grows by one character and matching restarts after the star. With "a*c" and "abcc",
  // the first "c" uses up the pattern too early, so the run grows to "bc" and the last "c" fits.
  std::size_t p = 0, n = 0, star = std::string_view::npos, resume = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || same(pattern[p], name[n]))) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = n;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

std::string dir_first(std::string_view pattern, unsigned mask) {
  Search& s = search();
  s = Search{};
  const std::string full = native_path(pattern);
  const std::size_t slash = full.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : full.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? full : full.substr(slash + 1);
  if (name.empty()) return {};
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return {};
  while (const dirent* entry = ::readdir(dir)) {
    const std::string candidate = entry->d_name;
    if (wildcard_fits(name, candidate) && fits(folder, candidate, mask)) {
      s.names.push_back(candidate);
    }
  }
  ::closedir(dir);
  // readdir promises no order, so sorting by byte value makes the sequence repeatable.
  std::sort(s.names.begin(), s.names.end());
  return dir_next();
}

std::string dir_next() {
  Search& s = search();
  if (s.next >= s.names.size()) return {};
  return s.names[s.next++];
}

std::string current_dir() {
  std::string buffer(256, '\0');
  while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
    // The buffer doubles from 256 bytes up to 2 MiB. Failures other than a short buffer take the
    // same path and end in "".
    if (buffer.size() > (1u << 20)) return {};
    buffer.resize(buffer.size() * 2);
  }
  buffer.resize(buffer.find('\0'));
  return buffer;
}

bool change_dir(std::string_view path) { return ::chdir(native_path(path).c_str()) == 0; }

}  // namespace platform::base
