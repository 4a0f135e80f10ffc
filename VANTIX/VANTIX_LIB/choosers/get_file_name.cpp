// GETFILENAME: a file of one extension, starting in the folder of the previous choice.
#include "VANTIX/VANTIX_LIB/choosers/choosers.hpp"
#include "VANTIX/VANTIX_LIB/records/globals.hpp"

std::string GETFILENAME(const std::string& PROMPT, const std::string& FILEEXT) {
  const std::string filter = FILEEXT + " file ... (*." + FILEEXT + ")|*." + FILEEXT + "|" +
                             "All Files ... (*.*)|*.*||";
  const std::string full = FILEOPENSAVEDIALOG(0, PROMPT.c_str(), PATH.c_str(), filter.c_str(), "");
  if (full.empty()) return {};
  // The folder ends at the last separator before the final character. The dialog answers "/"
  // separators only: a "\" there is part of a name.
  std::size_t cut = 0;
  for (std::size_t i = full.size() - 1; i-- > 0;) {
    if (full[i] == '/') {
      cut = i + 1;
      break;
    }
  }
  PATH = full.substr(0, cut);
  return full.substr(cut);
}
