// Clipboard text: each routine opens the clipboard, does its one exchange and closes it again.
// Results are not looked at: a clipboard that cannot be opened leaves everything as it was.
#include <string>

#include "VANTIX/VANTIX_LIB/text/text.hpp"
#include "platform/desk/clipboard.hpp"

namespace desk = platform::desk;

void WRITECLIPBOARD(const std::string& TEXT, std::uint32_t CPFORMAT, std::uintptr_t HWND) {
  // The block: the text up to its end (or first zero byte) and the zero byte.
  std::string block = TEXT.substr(0, TEXT.find('\0'));
  block.push_back('\0');
  if (!desk::clipboard_open(HWND)) return;
  if (desk::clipboard_empty()) desk::clipboard_set_data(CPFORMAT, std::move(block));
  desk::clipboard_close();
}

std::string READCLIPBOARD(std::uint32_t CPFORMAT, std::uintptr_t HWND) {
  if (!desk::clipboard_open(HWND)) return {};
  std::string block = desk::clipboard_get_data(CPFORMAT).value_or(std::string());
  desk::clipboard_close();
  return block;
}

void CLEARCLIPBOARD(std::uintptr_t HWND) {
  if (!desk::clipboard_open(HWND)) return;
  desk::clipboard_empty();
  desk::clipboard_close();
}
