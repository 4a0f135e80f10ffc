#include "platform/desk/clipboard.hpp"

#include <map>
#include <mutex>

#include "platform/backend.hpp"
#include "platform/latin1.hpp"

namespace platform::desk {
namespace {

struct Clipboard {
  std::mutex mutex;
  bool open = false;
  std::map<std::uint32_t, std::string> blocks;  // formats other than text
  // The text block last handed to the system clipboard and the UTF-8 it went as. While the
  // system still holds that text, reading gives the block back byte for byte (an empty text
  // included, which the system cannot tell from no text).
  std::optional<std::string> text_block;
  std::string text_sent;
};

Clipboard& clipboard() {
  static auto* c = new Clipboard;
  return *c;
}

std::string text_before_zero(const std::string& block) { return block.substr(0, block.find('\0')); }

}  // namespace

bool clipboard_open(std::uintptr_t) {
  Clipboard& c = clipboard();
  const std::lock_guard lock(c.mutex);
  if (c.open) return false;
  c.open = true;
  return true;
}

bool clipboard_close() {
  Clipboard& c = clipboard();
  const std::lock_guard lock(c.mutex);
  if (!c.open) return false;
  c.open = false;
  return true;
}

bool clipboard_empty() {
  Clipboard& c = clipboard();
  const std::lock_guard lock(c.mutex);
  if (!c.open) return false;
  c.blocks.clear();
  c.text_block.reset();
  c.text_sent.clear();
  backend().clipboard_set("");
  return true;
}

bool clipboard_set_data(std::uint32_t format, std::string block) {
  Clipboard& c = clipboard();
  const std::lock_guard lock(c.mutex);
  if (!c.open) return false;
  if (format != kTextFormat) {
    c.blocks[format] = std::move(block);
    return true;
  }
  c.text_sent = latin1_to_utf8(text_before_zero(block));
  c.text_block = std::move(block);
  backend().clipboard_set(c.text_sent);
  return true;
}

std::optional<std::string> clipboard_get_data(std::uint32_t format) {
  Clipboard& c = clipboard();
  const std::lock_guard lock(c.mutex);
  if (!c.open) return std::nullopt;
  if (format != kTextFormat) {
    const auto it = c.blocks.find(format);
    if (it == c.blocks.end()) return std::nullopt;
    return it->second;
  }
  // The system clipboard may have been given another program's text since.
  const std::optional<std::string> held = backend().clipboard_get();
  const std::string now = held.value_or("");
  if (c.text_block && now == c.text_sent) return c.text_block;
  if (now.empty()) return std::nullopt;
  return utf8_to_latin1(now) + '\0';
}

}  // namespace platform::desk
