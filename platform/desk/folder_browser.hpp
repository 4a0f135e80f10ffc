// The folder browser, as the toolkit asks for it: a root to browse under, a title, and a
// callback that the browser calls once it is up, through which the caller may open a folder
// in it and set its caption.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace platform::desk {

// The browser's messages to its callback.
inline constexpr std::uint32_t kBrowserInitialized = 1;

using BrowseCallback = std::int32_t (*)(std::uintptr_t browser, std::uint32_t message,
                                        std::intptr_t lp, std::intptr_t data);

struct BrowseInfo {
  std::string root;          // the highest folder offered; "" is the desktop (below)
  std::string display_name;  // out: the chosen folder's own name
  std::string title;         // the line shown above the folders
  std::uint32_t flags = 0;   // no options are offered
  BrowseCallback callback = nullptr;
  std::intptr_t data = 0;    // passed to the callback as it is
};

// The root of a special folder number: 0 is the desktop, the top of everything, which the
// browser shows as the whole file system opening at the user's desktop folder; any other number
// is the user's home folder.
std::string special_folder_location(std::int32_t csidl);

// Runs the browser: the folder chosen, or nothing when cancelled.
std::optional<std::string> browse_for_folder(BrowseInfo& info);

// For the callback: opens `path` in the browser as its selection, and sets its caption.
void browser_select_path(std::uintptr_t browser, const std::string& path);
void browser_set_caption(std::uintptr_t browser, const std::string& caption);

}  // namespace platform::desk
