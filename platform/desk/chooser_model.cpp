// The chooser's state and its answers to the user's moves.
#include "platform/desk/chooser_model.hpp"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/base/directory.hpp"
#include "platform/base/files.hpp"

namespace platform::desk {
namespace fs = std::filesystem;
namespace {

// Holds what the chooser shows and decides what each move of the user leads to, without drawing or
// reading input. Each change of folder goes through open_folder, which resolves links, keeps to
// the root and has relist rebuild the rows. The name field has two values: name_ is what it shows,
// and typed_ is what the user wrote, to fall back on when a selected file no longer counts. enter,
// activate and accept return a path when the choice is final, and nothing when the chooser must
// stay open.
char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

bool is_folder(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

// Whether there is an entry of that name, whatever it is or points to.
bool is_entry(const std::string& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

// The folder a path names with its links followed, so a link back up can never make a path
// grow; "" when it names none. "\" is a character of names here: it is taken as a separator
// only when the path names no folder as written.
std::string resolved_folder(std::string_view path) {
  for (const std::string& p : {std::string(path), base::native_path(path)}) {
    if (p.empty()) continue;
    std::error_code ec;
    const fs::path real = fs::canonical(p, ec);
    if (!ec && fs::is_directory(real, ec)) return real.string();
  }
  return {};
}

// The root is treated apart so that "/" and "a" give "/a" and not "//a".
std::string joined(const std::string& folder, std::string_view name) {
  return folder == "/" ? "/" + std::string(name) : folder + "/" + std::string(name);
}

// "/a/b" gives "/a", while "/a" and "/" both give "/", so going up ends at the root.
std::string parent_of(const std::string& folder) {
  const std::size_t slash = folder.rfind('/');
  return slash == 0 || slash == std::string::npos ? std::string("/") : folder.substr(0, slash);
}

std::string lowered(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = lower(c);
  return out;
}

// Folders first, then files; each by name with letter case ignored. Names starting with "."
// are hidden, as the file manager hides them.
std::vector<Entry> listing(const std::string& folder, std::string_view patterns, bool files) {
  std::vector<Entry> out;
  std::error_code ec;
  fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
  // An error from opening or advancing ends the list with what was read so far; a folder that
  // cannot be read gives an empty one.
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.empty() || name[0] == '.') continue;
    // A separate code for each entry, so one that cannot be examined is left out without ending
    // the loop. Both tests follow links, so a link to a folder is listed as a folder.
    std::error_code kind_ec;
    if (it->is_directory(kind_ec)) {
      out.push_back(Entry{name, true});
    } else if (files && it->is_regular_file(kind_ec) && pattern_fits(patterns, name)) {
      out.push_back(Entry{name, false});
    }
  }
  std::sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) {
    if (a.folder != b.folder) return a.folder;
    const std::string la = lowered(a.name), lb = lowered(b.name);
    // Names that differ only in letter case are ordered by their bytes, which keeps the order the
    // same on each listing.
    return la != lb ? la < lb : a.name < b.name;
  });
  return out;
}

}  // namespace

// Elements are taken in twos, a label and its patterns: "Text", "*.txt", "All", "*.*" give two
// pairs. A label left over without patterns is dropped.
std::vector<FilterPair> parse_filter(std::string_view zero_separated) {
  std::vector<FilterPair> pairs;
  std::vector<std::string> elements;
  std::size_t at = 0;
  while (at < zero_separated.size()) {
    const std::size_t end = std::min(zero_separated.find('\0', at), zero_separated.size());
    if (end == at) break;  // the empty element that ends the filter
    elements.emplace_back(zero_separated.substr(at, end - at));
    at = end + 1;
  }
  for (std::size_t i = 0; i + 1 < elements.size(); i += 2) {
    pairs.push_back(FilterPair{elements[i], elements[i + 1]});
  }
  return pairs;
}

// Tries the parts between semicolons in turn. For "*.txt;*.md" they start at 0 and 6, and the next
// start, 11, is past the length of 10 and ends the loop. An empty part fits nothing.
bool pattern_fits(std::string_view patterns, std::string_view name) {
  std::size_t at = 0;
  while (at <= patterns.size()) {
    const std::size_t end = std::min(patterns.find(';', at), patterns.size());
    const std::string_view one = trimmed(patterns.substr(at, end - at));
    // "*.*" is taken as every file, so it also fits "README", which has no dot.
    if (one == "*.*" || (!one.empty() && base::wildcard_fits(one, name, true))) return true;
    at = end + 1;
  }
  return false;
}

// Works on the spelling alone: the folder need not exist and links are not followed. In "/home",
// "a/../b/" becomes "/home/b", and an empty path becomes "/home".
std::string absolute_folder(std::string_view path) {
  std::string p = base::native_path(path);
  if (p.empty() || p[0] != '/') p = joined(base::current_dir(), p);
  std::string out = fs::path(p).lexically_normal().string();
  while (out.size() > 1 && out.back() == '/') out.pop_back();
  return out.empty() ? std::string("/") : out;
}

ChooserModel::ChooserModel(ChooserKind kind, std::vector<FilterPair> filters, std::string root,
                           std::string_view start, std::string name)
    : kind_(kind),
      filters_(std::move(filters)),
      name_(kind == ChooserKind::Folder ? std::string() : std::move(name)) {
  // The root is resolved like each folder opened later, since under_root compares spellings; a
  // root reached through a link would otherwise match none of them. One that does not exist keeps
  // its plain absolute spelling.
  root_ = root.empty() ? std::string("/") : resolved_folder(root);
  if (root_.empty()) root_ = absolute_folder(root);
  // Must be set before the first open_folder, which copies typed_ back into name_ and would
  // otherwise wipe the suggested name.
  typed_ = name_;
  // Tries the start folder, then the current one. When neither opens or lies under the root, the
  // root itself is shown.
  if (!(!start.empty() && open_folder(start)) && !open_folder(base::current_dir())) {
    folder_ = root_;
    relist();
  }
}

bool ChooserModel::under_root(const std::string& path) const {
  if (root_ == "/") return true;
  // The added "/" keeps neighbours out: with root "/home/a", "/home/a/b" is under it and
  // "/home/ab" is not.
  return path == root_ || path.rfind(root_ + "/", 0) == 0;
}

// On failure nothing changes, so the old folder and its list stay. On success a name taken from a
// selected file is dropped in favour of the typed one.
bool ChooserModel::open_folder(std::string_view path) {
  const std::string target = resolved_folder(path);
  if (target.empty() || !under_root(target)) return false;
  folder_ = target;
  name_ = typed_;
  relist();
  return true;
}

void ChooserModel::relist() {
  const bool files = kind_ != ChooserKind::Folder;
  const std::string patterns = filters_.empty() ? "*" : filters_[active_filter_].patterns;
  entries_ = listing(folder_, patterns, files);
  // Left out at the root, so there is no row leading above it. The listing skips names starting
  // with ".", so this is the only such row.
  if (folder_ != root_) entries_.insert(entries_.begin(), Entry{"..", true});
  selected_ = -1;
  top_ = 0;
  list_used_ = false;
}

void ChooserModel::set_visible_rows(int rows) {
  rows_ = std::max(1, rows);
  keep_selection_visible();
}

// Moves the list as little as needed: with 10 rows and top 0, selecting row 12 makes top 3,
// showing 3 to 12. The clamp then stops the list from running past its end: 25 entries allow a top
// of at most 15.
void ChooserModel::keep_selection_visible() {
  if (selected_ >= 0) {
    if (selected_ < top_) top_ = selected_;
    if (selected_ >= top_ + rows_) top_ = selected_ - rows_ + 1;
  }
  top_ = std::clamp(top_, 0, std::max(0, static_cast<int>(entries_.size()) - rows_));
}

void ChooserModel::select(int row) {
  if (row < 0 || row >= static_cast<int>(entries_.size())) return;
  selected_ = row;
  list_used_ = true;
  if (kind_ != ChooserKind::Folder) {
    // A file's name goes into the field without touching typed_; selecting a folder brings the
    // typed text back.
    name_ = entries_[row].folder ? typed_ : entries_[row].name;
  }
  keep_selection_visible();
}

void ChooserModel::move_selection(int delta) {
  if (entries_.empty()) return;
  // No selection counts as -1, so one step down picks row 0. The sum is made in a wider type, then
  // clamped to the rows there are.
  const long long from = selected_ < 0 ? -1 : selected_;
  select(static_cast<int>(
      std::clamp<long long>(from + delta, 0, static_cast<long long>(entries_.size()) - 1)));
}

void ChooserModel::select_last() { select(static_cast<int>(entries_.size()) - 1); }

// Moves only the view; the selection stays where it is, even out of sight.
void ChooserModel::scroll(std::int64_t rows) {
  const std::int64_t last = std::max(0, static_cast<int>(entries_.size()) - rows_);
  top_ = static_cast<int>(std::clamp<std::int64_t>(top_ + rows, 0, last));
}

// Goes on from what the field shows: after selecting "a.txt", typing "x" makes "a.txtx" the typed
// name. Clearing list_used_ makes Enter take the name instead of the selected row.
void ChooserModel::type(char c) {
  if (kind_ == ChooserKind::Folder) return;
  name_ += c;
  typed_ = name_;
  list_used_ = false;
}

void ChooserModel::backspace() {
  if (kind_ == ChooserKind::Folder) return;
  if (!name_.empty()) name_.pop_back();
  typed_ = name_;
  list_used_ = false;
}

void ChooserModel::next_filter() {
  if (filters_.size() < 2) return;
  active_filter_ = (active_filter_ + 1) % static_cast<int>(filters_.size());
  relist();
}

// The last thing used decides: a row selected since the last typing or relisting is activated,
// otherwise the name field is accepted.
std::optional<std::string> ChooserModel::enter() {
  if (list_used_ && selected_ >= 0) return activate(selected_);
  return accept();
}

std::optional<std::string> ChooserModel::activate(int row) {
  if (row < 0 || row >= static_cast<int>(entries_.size())) return std::nullopt;
  select(row);
  const Entry& e = entries_[row];
  if (e.folder) {
    // The path is built before open_folder replaces entries_; from then on e refers to a row that
    // is gone and must not be read.
    open_folder(e.name == ".." ? parent_of(folder_) : joined(folder_, e.name));
    return std::nullopt;
  }
  if (kind_ == ChooserKind::Folder) return accept();
  return file_answer(joined(folder_, e.name));  // the row's own name, byte for byte
}

std::optional<std::string> ChooserModel::accept() {
  // The answer is the folder being shown, not a row that is merely selected in it.
  if (kind_ == ChooserKind::Folder) return folder_;
  if (name_.empty()) return std::nullopt;
  // A name that names an entry as it is written is that entry, "\" and all.
  std::string full = in_folder(name_);
  if (!is_entry(full)) {
    const std::string written = base::native_path(name_);
    if (written.empty()) return std::nullopt;
    full = in_folder(written);
  }
  if (full.back() == '/') {  // a folder's name, however it was written
    // Cleared after opening, because open_folder puts the typed text back. If the folder cannot be
    // opened the text stays for the user to correct.
    if (open_folder(full)) typed_ = name_ = "";
    return std::nullopt;
  }
  // In "/home", "sub/../b.txt" becomes "/home/b.txt". A typed name that turns out to be a folder
  // is opened instead of answered.
  full = fs::path(full).lexically_normal().string();
  if (is_folder(full)) {
    if (open_folder(full)) typed_ = name_ = "";
    return std::nullopt;
  }
  return file_answer(full);
}

// The name must not be empty, as its first character is read; accept checks this before calling. A
// name starting with "/" is taken as a full path.
std::string ChooserModel::in_folder(const std::string& name) const {
  return name[0] == '/' ? name : joined(folder_, name);
}

// The folder the file lies in must exist for either kind. Open also needs the file itself, while
// Save answers with new and existing names alike.
std::optional<std::string> ChooserModel::file_answer(const std::string& full) const {
  if (!is_folder(parent_of(full))) return std::nullopt;
  if (kind_ == ChooserKind::Open) {
    std::error_code ec;
    if (!fs::exists(full, ec)) return std::nullopt;  // a new name, or a path that never resolves
  }
  return full;
}

}  // namespace platform::desk
