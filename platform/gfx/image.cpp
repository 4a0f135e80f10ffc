// Making and freeing images.
#include "platform/gfx/image.hpp"

#include <algorithm>
#include <cstring>
#include <new>

#include "platform/gfx/screen_state.hpp"

namespace platform::gfx {
namespace {

constexpr std::align_val_t kAlign{16};
// Larger blocks are refused rather than allocated.
constexpr std::uint64_t kMaxBlock = 1ull << 31;

}  // namespace

IMAGE* image_create(int width, int height, Color fill) {
  if (width < 1 || height < 1) return nullptr;
  const std::uint64_t pitch = static_cast<std::uint64_t>(pitch_for(width));
  const std::uint64_t bytes = sizeof(IMAGE) + pitch * static_cast<std::uint64_t>(height);
  if (bytes > kMaxBlock) return nullptr;
  void* block = ::operator new(static_cast<std::size_t>(bytes), kAlign, std::nothrow);
  if (block == nullptr) return nullptr;
  auto* image = static_cast<IMAGE*>(block);
  image->TYPE = kImageType;
  image->BPP = 4;
  image->WIDTH = static_cast<std::uint32_t>(width);
  image->HEIGHT = static_cast<std::uint32_t>(height);
  image->PITCH = static_cast<std::uint32_t>(pitch);
  std::memset(image->RESERVED, 0, sizeof image->RESERVED);
  // The padding at the end of each row is filled too, so no byte of the block is left unset.
  std::fill_n(image_pixels(image), pitch / 4 * height, fill);
  return image;
}

void image_destroy(IMAGE* image) {
  if (image != nullptr) ::operator delete(image, kAlign);
}

}  // namespace platform::gfx
