// Whole-screen save and restore on video page 1, and the work area's copy in IMAGE_BUFFER.
#include "VANTIX/VANTIX_LIB/records/globals.hpp"
#include "VANTIX/VANTIX_LIB/startup/startup.hpp"
#include "platform/gfx/screen.hpp"
#include "platform/gfx/view.hpp"

void SAVEVID() { platform::gfx::copy_page(0, 1); }

void RESTVID() { platform::gfx::copy_page(1, 0); }

void PROTECT() {
  platform::gfx::view_reset();
  platform::gfx::world_reset();
  platform::gfx::image_capture(DXSMIN, DYSMIN, DXSMAX, DYSMAX, IMAGE_BUFFER);
}

void WIPE() {
  platform::gfx::view_reset();
  platform::gfx::world_reset();
  platform::gfx::image_draw(nullptr, DXSMIN, DYSMIN, IMAGE_BUFFER, platform::gfx::PutMode::Copy);
}
