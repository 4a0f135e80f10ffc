// What the file and folder chooser shows and how it answers the user's moves, apart from any
// drawing or input: the folder being looked at, its listing, the selected row, the name field
// and the active filter.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::desk {

enum class ChooserKind { Open, Save, Folder };

struct FilterPair {
  std::string description;
  std::string patterns;  // one or more, separated by ";"
};

// A filter in its zero-separated form ("desc\0pattern\0...\0\0") as pairs. Reading stops at
// the first empty element; a description left without its pattern is dropped.
std::vector<FilterPair> parse_filter(std::string_view zero_separated);

// Whether `name` fits one of the ";"-separated patterns, letter case ignored. "*" is any run
// of characters and "?" any one; "*.*" fits every name, with or without a dot.
bool pattern_fits(std::string_view patterns, std::string_view name);

// "/" separators, absolute (relative paths are taken from the current directory), without
// "." or ".." parts and without a trailing separator except for "/" itself.
std::string absolute_folder(std::string_view path);

struct Entry {
  std::string name;  // ".." for the parent folder
  bool folder = false;
};

class ChooserModel {
 public:
  // `root` is the highest folder the user may reach ("/" for the whole file system); `start`
  // the folder to open in (the current directory when empty or not a folder under `root`);
  // `name` the name field's first text.
  ChooserModel(ChooserKind kind, std::vector<FilterPair> filters, std::string root,
               std::string_view start, std::string name);

  ChooserKind kind() const { return kind_; }
  const std::string& folder() const { return folder_; }
  const std::vector<Entry>& entries() const { return entries_; }
  int selected() const { return selected_; }  // -1 when no row is selected
  int top() const { return top_; }            // first row shown
  const std::string& name() const { return name_; }
  const std::vector<FilterPair>& filters() const { return filters_; }
  int active_filter() const { return active_filter_; }
  // The folder chooser's answer as it stands: the folder being looked at.
  const std::string& chosen_folder() const { return folder_; }

  // How many rows the list shows; scrolling keeps the selection among them.
  void set_visible_rows(int rows);
  int visible_rows() const { return rows_; }

  // Opens a folder at its resolved path (links followed); false, with nothing changed, when it
  // is not a folder under the root.
  bool open_folder(std::string_view path);
  void select(int row);            // a row clicked or reached by the keys
  void move_selection(int delta);  // arrow and page keys; clamped to the list
  void select_last();
  // The wheel and the scroll bar: the selection stays; any number of rows stops at the ends.
  void scroll(std::int64_t rows);
  void type(char c);
  void backspace();
  void next_filter();
  // Enter: opens the selected folder when the list was used last, otherwise accepts.
  std::optional<std::string> enter();
  // A double click on a row: opens a folder, accepts a file.
  std::optional<std::string> activate(int row);
  // The answer: the full path of the file named in the name field (a name that is a folder
  // opens it instead), or the folder being looked at. A name that names an entry of the folder
  // as written is taken as it is; otherwise "\" in it is a separator. Nothing while the name is
  // empty, its folder does not exist, or, when opening, the file does not exist.
  std::optional<std::string> accept();
  // Keys go to the name field, not the list, from here on.
  void focus_name() { list_used_ = false; }

 private:
  void relist();
  void keep_selection_visible();
  bool under_root(const std::string& path) const;
  std::string in_folder(const std::string& name) const;  // a name typed, as a full path
  // A file's full path as the answer: its folder must exist, and when opening, the file too.
  std::optional<std::string> file_answer(const std::string& full) const;

  ChooserKind kind_;
  std::vector<FilterPair> filters_;
  std::string root_;
  std::string folder_;
  std::vector<Entry> entries_;
  int selected_ = -1;
  int top_ = 0;
  int rows_ = 1;
  int active_filter_ = 0;
  std::string name_;
  std::string typed_;  // the name as last typed (or given), shown again when a folder is selected
  bool list_used_ = false;
};

}  // namespace platform::desk
