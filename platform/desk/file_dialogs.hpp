// The open-file and save-file dialogs, as the toolkit asks for them: a record of what to offer
// and where to start, and a call that runs the chooser and answers with the full path.
#pragma once
#include <string>

namespace platform::desk {

struct OpenFileName {
  // Description and pattern pairs, each element ended by a zero byte and the whole by an
  // empty element; the first pair is active when the dialog opens.
  std::string filter;
  std::string file;         // in: the name field's first text; out: the full path chosen
  std::string initial_dir;  // "" or a folder that does not exist: the current directory
  std::string title;        // "" gives "Open" or "Save As"
};

// True when the user chose a file; `file` then holds its full path. False on cancel, with
// the record unchanged.
bool get_open_file_name(OpenFileName& ofn);
bool get_save_file_name(OpenFileName& ofn);

}  // namespace platform::desk
