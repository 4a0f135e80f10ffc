// FILESELECTFOLDER and its callback: the platform's folder browser.
#include "VANTIX/VANTIX_LIB/choosers/choosers.hpp"
#include "VANTIX/VANTIX_LIB/input/pointer.hpp"
#include "VANTIX/VANTIX_LIB/records/state_records.hpp"
#include "platform/desk/folder_browser.hpp"

std::string FILESELECTFOLDER(const std::string& TITLE, std::int32_t NCSIDL, std::uint32_t IFLAGS,
                             const std::string& SZ_INITIALDIR) {
  FOLDER_PROPS props;
  props.LPSZTITLE = TITLE.c_str();
  props.LPSZINITIALFOLDER = SZ_INITIALDIR.c_str();
  props.ULFLAGS = IFLAGS;
  platform::desk::BrowseInfo info;
  info.root = platform::desk::special_folder_location(NCSIDL);
  info.title = TITLE;
  info.flags = IFLAGS;
  info.callback = FILESELECTFOLDER_CALLBACK;
  info.data = reinterpret_cast<std::intptr_t>(&props);
  std::string folder = platform::desk::browse_for_folder(info).value_or(std::string());
  vantix::input::moves_taken_by_dialog();  // the next press acts where the pointer is now
  return folder;
}

std::int32_t FILESELECTFOLDER_CALLBACK(std::uintptr_t HWNDBROWSE, std::uint32_t UMSG,
                                       std::intptr_t /*LP*/, std::intptr_t LPDATA) {
  // Other messages, and a zero LPDATA, leave before the cast, so props is never read through a
  // null pointer.
  if (UMSG != platform::desk::kBrowserInitialized || LPDATA == 0) return 0;
  const auto* props = reinterpret_cast<const FOLDER_PROPS*>(LPDATA);
  if (props->LPSZINITIALFOLDER != nullptr && *props->LPSZINITIALFOLDER != '\0') {
    platform::desk::browser_select_path(HWNDBROWSE, props->LPSZINITIALFOLDER);
  }
  if (props->LPSZTITLE != nullptr && *props->LPSZTITLE != '\0') {
    platform::desk::browser_set_caption(HWNDBROWSE, props->LPSZTITLE);
  }
  return 0;
}
