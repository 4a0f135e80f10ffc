// The pictures the toolkit owns: the drop-downs kept in the records' MENU_IMAGE fields and the
// process-wide images. Each is destroyed once, however the process ends.
#pragma once
#include <cstdint>

namespace vantix {

// Destroys the drop-down picture of record `index` unless another record holds it too, and
// clears the field.
void release_record_image(std::int32_t index);

// Destroys every distinct picture held in the control table, and the process-wide images
// that SHUTDOWN lets go; with `all`, IMAGE_RESTORE too. Every field is cleared.
void release_images(bool all);

// Makes sure release_images(true) runs when the process ends, also when it ends without
// SHUTDOWN (the idle stop of a headless run, a runtime failure, a plain exit).
void release_images_at_exit();

}  // namespace vantix
