// The open-file and save-file dialogs on the chooser.
#include "platform/desk/file_dialogs.hpp"

#include "platform/desk/chooser.hpp"

namespace platform::desk {
namespace {

// Serves both dialogs, which differ just in the kind they pass. The record is copied into a
// ChooserSetup, its filter split into pairs on the way, and ofn.file is overwritten only once an
// answer has come.
bool run_file_dialog(OpenFileName& ofn, ChooserKind kind) {
  ChooserSetup setup;
  setup.kind = kind;
  setup.caption = ofn.title;
  setup.filters = parse_filter(ofn.filter);
  setup.start = ofn.initial_dir;
  setup.name = ofn.file;
  std::optional<std::string> chosen = run_chooser(setup);
  if (!chosen) return false;
  ofn.file = std::move(*chosen);
  return true;
}

}  // namespace

bool get_open_file_name(OpenFileName& ofn) { return run_file_dialog(ofn, ChooserKind::Open); }
bool get_save_file_name(OpenFileName& ofn) { return run_file_dialog(ofn, ChooserKind::Save); }

}  // namespace platform::desk
