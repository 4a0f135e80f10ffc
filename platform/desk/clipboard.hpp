// The clipboard, in the shape the toolkit's clipboard routines expect of it: opened for one
// routine at a time, emptied, given one data block per format, read back by format, closed.
// The standard text format (1) is the system clipboard: the window system's in a real window
// (Latin-1 here, UTF-8 there), the headless backend's own otherwise. Other formats are kept
// in this process only.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace platform::desk {

inline constexpr std::uint32_t kTextFormat = 1;  // 8-bit text ended by a zero byte

// Opens the clipboard for this program; `owner` is a window handle, 0 for none. False when it
// is open already. The calls below fail while it is not open.
bool clipboard_open(std::uintptr_t owner);
bool clipboard_close();
// Drops the data of every format.
bool clipboard_empty();
// Hands `block` (the bytes of a memory block: for text, the text and its zero byte) to the
// clipboard as the data of `format`.
bool clipboard_set_data(std::uint32_t format, std::string block);
// The data block of `format`; nullopt when the clipboard holds none (or is not open).
std::optional<std::string> clipboard_get_data(std::uint32_t format);

}  // namespace platform::desk
