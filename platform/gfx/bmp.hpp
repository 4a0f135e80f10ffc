// Saving the screen as a BMP file.
#pragma once
#include <source_location>
#include <string_view>

namespace platform::gfx {

// Writes the visible page to `path` as an uncompressed 24-bit BMP (rows bottom-up, 2834 pixels
// per metre). The name must end in ".bmp" in any letter case. A name without that ending, no
// screen, or a file that cannot be written is a runtime failure; the result says whether the
// file was written.
bool save_bmp(std::string_view path, std::source_location where = std::source_location::current());

// Writes page `page` the same way, whatever the name; false (and no failure) when there is no
// such page or the file cannot be written. The headless backend's snapshot uses it.
bool save_page_bmp(std::string_view path, int page);

}  // namespace platform::gfx
