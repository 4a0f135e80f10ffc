// The folder browser on the chooser.
#include "platform/desk/folder_browser.hpp"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/base/directory.hpp"
#include "platform/desk/chooser.hpp"

namespace platform::desk {
namespace {

// Turns the browser's record into a Folder chooser, runs it and takes the display name from the
// path returned. An empty root stands for the desktop: the whole file system is offered, opening
// at the desktop folder or, without one, at the home folder. The caller's callback is wrapped as
// the chooser's on_ready hook and gets the handle that the two browser_ functions take.
std::string home_folder() {
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home != '\0') return absolute_folder(home);
  return absolute_folder(base::current_dir());
}

std::string desktop_folder() {
  const std::string desktop = home_folder() + "/Desktop";
  std::error_code ec;
  return std::filesystem::is_directory(desktop, ec) ? desktop : home_folder();
}

}  // namespace

std::string special_folder_location(std::int32_t csidl) {
  // The empty string is what browse_for_folder recognises as the desktop.
  return csidl == 0 ? std::string() : home_folder();
}

std::optional<std::string> browse_for_folder(BrowseInfo& info) {
  ChooserSetup setup;
  setup.kind = ChooserKind::Folder;
  setup.heading = info.title;
  setup.root = info.root.empty() ? "/" : info.root;
  setup.start = info.root.empty() ? desktop_folder() : info.root;
  if (info.callback != nullptr) {
    const BrowseCallback callback = info.callback;
    const std::intptr_t data = info.data;
    setup.on_ready = [callback, data](std::uintptr_t browser) {
      callback(browser, kBrowserInitialized, 0, data);
    };
  }
  std::optional<std::string> chosen = run_chooser(setup);
  if (chosen) {
    const std::size_t slash = chosen->rfind('/');
    // "/data/maps" gives "maps"; "/" has nothing after its slash, so it serves as its own name.
    info.display_name = *chosen == "/" ? *chosen : chosen->substr(slash + 1);
  }
  return chosen;
}

void browser_select_path(std::uintptr_t browser, const std::string& path) {
  chooser_open_folder(browser, path);
}

void browser_set_caption(std::uintptr_t browser, const std::string& caption) {
  chooser_set_caption(browser, caption);
}

}  // namespace platform::desk
