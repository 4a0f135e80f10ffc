// Loading a font into a slot from a file or from memory, and unloading it.
#include <algorithm>
#include <memory>
#include <new>

#include "glyven/GLYVEN.hpp"
#include "platform/base/files.hpp"

namespace GLYVEN {

namespace {

// A numbered file that is closed however the load ends. Only a regular file opens, without
// waiting: a name that has turned into a fifo or a device since it was tested is no font file.
class OpenedFont {
 public:
  explicit OpenedFont(const std::string& name) : number_(platform::base::free_file()) {
    if (number_ != 0 && !platform::base::file_open(number_, name, platform::base::FileMode::Input,
                                                   platform::base::FileKind::Regular))
      number_ = 0;
  }
  ~OpenedFont() {
    if (number_ != 0) platform::base::file_close(number_);
  }
  OpenedFont(const OpenedFont&) = delete;
  OpenedFont& operator=(const OpenedFont&) = delete;

  bool is_open() const { return number_ != 0; }
  std::int64_t length() const { return number_ != 0 ? platform::base::file_length(number_) : -1; }
  // Reads the first `count` bytes; gives how many arrived.
  std::size_t read_start(std::uint8_t* buffer, std::size_t count) const {
    std::size_t got = 0;
    if (number_ == 0 || !platform::base::read_at(number_, 1, buffer, count, &got)) return 0;
    return got;
  }

 private:
  int number_;
};

std::uint64_t image_size(const GLYVEN_HEADER& h) {
  return std::uint64_t{h.DATAOFFSET} + h.DATALENGTH;
}

// What every load refuses before it reads anything: a slot outside 1 to 8 (102), a slot that
// holds a font (106); 0 when the slot can take one.
std::int32_t slot_refusal(const INTERFACE& e, std::uint8_t slot) {
  if (slot == 0 || slot >= kSlotCount) return kErrorRange;
  if (e.FONTCOLLECTION[slot].LOADED != 0) return kErrorHeader;
  return 0;
}

}  // namespace

std::int32_t INTERFACE::LOADFONT(const std::string& file, std::uint8_t slot) {
  if (const std::int32_t refused = slot_refusal(*this, slot)) {
    LASTERRORCODE = refused;
    return -1;
  }
  if (!platform::base::file_exists(file)) {
    LASTERRORCODE = kErrorNoFile;
    return -1;
  }
  const OpenedFont font(file);
  if (!font.is_open() && !platform::base::file_exists(file)) {  // gone, or no longer a file
    LASTERRORCODE = kErrorNoFile;
    return -1;
  }
  const std::int64_t length = font.length();
  if (length >= 0 && length <= static_cast<std::int64_t>(kHeaderSize)) {
    LASTERRORCODE = kErrorShortFile;
    return -1;
  }
  // A file that cannot be read leaves the header bytes zero, and the test refuses it.
  std::uint8_t header_bytes[kHeaderSize]{};
  font.read_start(header_bytes, kHeaderSize);
  const GLYVEN_HEADER header = CREATECOMPATIBLEHEADER(header_bytes);
  if (QUERYHEADERCOMPAT(header, length) != 0) {
    LASTERRORCODE = kErrorHeader;
    return -1;
  }
  const std::uint64_t size = image_size(header);
  std::unique_ptr<std::uint8_t[]> buffer(new (std::nothrow) std::uint8_t[size]);
  // A buffer that cannot be had, or a file that shrank since its length was taken, is data
  // that runs out.
  if (!buffer || font.read_start(buffer.get(), size) != size) {
    LASTERRORCODE = kErrorRange;
    return -1;
  }
  return BACKEND_LOADFONT(buffer.get(), static_cast<std::uint32_t>(size), slot);
}

std::int32_t INTERFACE::LOADFONT(const std::uint8_t* data, std::uint8_t slot) {
  std::int32_t refused = slot_refusal(*this, slot);
  if (refused == 0 && data == nullptr) refused = kErrorHeader;
  if (refused != 0) {
    LASTERRORCODE = refused;
    return -1;
  }
  const GLYVEN_HEADER header = CREATECOMPATIBLEHEADER(data);
  const std::uint64_t size = image_size(header);
  if (QUERYHEADERCOMPAT(header, static_cast<std::int64_t>(size)) != 0) {
    LASTERRORCODE = kErrorHeader;
    return -1;
  }
  return BACKEND_LOADFONT(data, static_cast<std::uint32_t>(size), slot);
}

// As a file of `length` bytes is loaded.
std::int32_t INTERFACE::LOADFONT(const std::uint8_t* data, std::size_t length, std::uint8_t slot) {
  std::int32_t refused = slot_refusal(*this, slot);
  if (refused == 0 && data == nullptr) refused = kErrorHeader;
  if (refused != 0) {
    LASTERRORCODE = refused;
    return -1;
  }
  if (length <= kHeaderSize) {
    LASTERRORCODE = kErrorShortFile;
    return -1;
  }
  const GLYVEN_HEADER header = CREATECOMPATIBLEHEADER(data);
  const auto size = static_cast<std::int64_t>(std::min<std::uint64_t>(length, INT64_MAX));
  if (QUERYHEADERCOMPAT(header, size) != 0) {
    LASTERRORCODE = kErrorHeader;
    return -1;
  }
  return BACKEND_LOADFONT(data, static_cast<std::uint32_t>(image_size(header)), slot);
}

std::int32_t INTERFACE::UNLOADFONT(std::uint8_t slot) {
  if (slot == 0 || slot >= kSlotCount) {
    LASTERRORCODE = kErrorRange;
    return 0;
  }
  if (SELECTEDFONTINDEX == slot) SELECTEDFONTINDEX = 0;
  BACKEND_UNLOADFONT(slot);
  return 0;
}

}  // namespace GLYVEN
