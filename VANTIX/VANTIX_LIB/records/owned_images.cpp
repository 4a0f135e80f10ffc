// Destroying the toolkit's pictures exactly once.
#include "VANTIX/VANTIX_LIB/records/owned_images.hpp"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "VANTIX/VANTIX_LIB/records/globals.hpp"

namespace vantix {
namespace {

// Scans the whole table, not just the controls in use, so a copy in a record past the count still
// keeps the picture alive.
bool held_elsewhere(const IMAGE* image, std::int32_t index) {
  for (std::int32_t i = 0; i < B.size(); ++i) {
    if (i != index && B[i].MENU_IMAGE == image) return true;
  }
  return false;
}

}  // namespace

void release_record_image(std::int32_t index) {
  if (!B.in_range(index)) return;
  IMAGE*& image = B[index].MENU_IMAGE;
  // If records 3 and 5 share a picture, releasing 3 only clears its field; releasing 5 then finds
  // no other holder and destroys it.
  if (image != nullptr && !held_elsewhere(image, index)) platform::gfx::image_destroy(image);
  image = nullptr;
}

void release_images(bool all) {
  // A program may have copied a record, so two records can hold one picture.
  std::vector<IMAGE*> images;
  for (std::int32_t i = 0; i < B.size(); ++i) {
    if (B[i].MENU_IMAGE != nullptr) images.push_back(B[i].MENU_IMAGE);
    B[i].MENU_IMAGE = nullptr;
  }
  for (IMAGE** global : {&IMAGE_BUFFER, &IMAGE_MENUSAVE, &IMAGE_MENUMASK, &IMAGE_BLANK_CHECK,
                         &IMAGE_POPUP, &IMAGE_TEMP, &IMAGE_RESTORE}) {
    if (global == &IMAGE_RESTORE && !all) continue;
    if (*global != nullptr) images.push_back(*global);
    *global = nullptr;
  }
  // std::unique drops only adjacent repeats, hence the sort: p, q, p becomes p, p, q and then p,
  // q.
  std::sort(images.begin(), images.end());
  images.erase(std::unique(images.begin(), images.end()), images.end());
  for (IMAGE* image : images) platform::gfx::image_destroy(image);
}

void release_images_at_exit() {
  // The static's initialiser runs once, so repeated calls register one handler. Pictures released
  // earlier have null fields by then and are not destroyed again.
  static const bool registered = std::atexit([] { release_images(true); }) == 0;
  (void)registered;
}

}  // namespace vantix
