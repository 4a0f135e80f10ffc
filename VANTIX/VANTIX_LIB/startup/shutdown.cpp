// SHUTDOWN: the control table and the process-wide images go; the program then ends itself.
#include "VANTIX/VANTIX_LIB/records/globals.hpp"
#include "VANTIX/VANTIX_LIB/records/owned_images.hpp"
#include "VANTIX/VANTIX_LIB/startup/startup.hpp"

void SHUTDOWN() {
  // The drop-down pictures that menu titles and list boxes keep would be lost with the table.
  vantix::release_images(false);
  B.release();
}
