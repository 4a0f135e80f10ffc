// SHUTDOWN: the control table and the process-wide images go; the program then ends itself.
#include "VANTIX/VANTIX.hpp"

void SHUTDOWN() {
  B.release();
  for (IMAGE** image : {&IMAGE_BUFFER, &IMAGE_MENUSAVE, &IMAGE_MENUMASK, &IMAGE_BLANK_CHECK,
                        &IMAGE_POPUP, &IMAGE_TEMP}) {
    platform::gfx::image_destroy(*image);
    *image = nullptr;
  }
}
