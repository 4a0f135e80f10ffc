// SHUTDOWN: the control table and the process-wide images go; the program then ends itself.
#include "VANTIX/VANTIX.hpp"

void SHUTDOWN() {
  // The drop-down pictures that menu titles and list boxes keep would be lost with the table.
  for (std::int32_t i = 0; i < B.size(); ++i) {
    platform::gfx::image_destroy(B[i].MENU_IMAGE);
    B[i].MENU_IMAGE = nullptr;
  }
  B.release();
  for (IMAGE** image : {&IMAGE_BUFFER, &IMAGE_MENUSAVE, &IMAGE_MENUMASK, &IMAGE_BLANK_CHECK,
                        &IMAGE_POPUP, &IMAGE_TEMP}) {
    platform::gfx::image_destroy(*image);
    *image = nullptr;
  }
}
