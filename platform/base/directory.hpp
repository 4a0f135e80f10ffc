// Directory search with an attribute mask, and the current directory.
#pragma once
#include <string>
#include <string_view>

namespace platform::base {

namespace attr {
inline constexpr unsigned ReadOnly = 1, Hidden = 2, System = 4, Directory = 16, Archive = 32;
}

// Starts a search for `pattern` (a folder and a name with * and ?). Entries are reported when
// their attributes fit `mask`: plain files always, folders only when the mask holds Directory,
// hidden files (names starting with ".") only when it holds Hidden. Returns the first name, or
// "" when none matches.
std::string dir_first(std::string_view pattern, unsigned mask);
std::string dir_next();
// Whether `name` fits `pattern`: "*" is any run of characters, "?" any one character, and
// everything else stands for itself (in either letter case with `ignore_case`).
bool wildcard_fits(std::string_view pattern, std::string_view name, bool ignore_case = false);  // the next name of the current search, or ""

std::string current_dir();
bool change_dir(std::string_view path);

}  // namespace platform::base
