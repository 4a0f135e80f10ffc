// FILEOPENSAVEDIALOG: the platform's open-file and save-file dialogs.
#include <algorithm>

#include "VANTIX/VANTIX_LIB/choosers/choosers.hpp"
#include "VANTIX/VANTIX_LIB/input/pointer.hpp"
#include "platform/desk/file_dialogs.hpp"

std::string FILEOPENSAVEDIALOG(std::int32_t IMODE, const char* SZTITLE, const char* SZINITIALDIR,
                               const char* SZFILTER, const char* SZNAME) {
  platform::desk::OpenFileName ofn;
  ofn.title = SZTITLE != nullptr ? SZTITLE : "";
  ofn.initial_dir = SZINITIALDIR != nullptr ? SZINITIALDIR : "";
  ofn.file = SZNAME != nullptr ? SZNAME : "";
  // The dialog takes zero-separated elements ended by two zero bytes: one more zero after the
  // text's own, and every "|" a zero. An empty filter offers every file.
  ofn.filter = SZFILTER != nullptr ? SZFILTER : "";
  ofn.filter.push_back('\0');
  std::replace(ofn.filter.begin(), ofn.filter.end(), '|', '\0');
  const bool chosen = IMODE == 0 ? platform::desk::get_open_file_name(ofn)
                                 : platform::desk::get_save_file_name(ofn);
  vantix::input::moves_taken_by_dialog();  // the next press acts where the pointer is now
  return chosen ? ofn.file : std::string();
}
