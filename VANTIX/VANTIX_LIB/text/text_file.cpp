#include "VANTIX/VANTIX_LIB/text/text_file.hpp"

#include <algorithm>
#include <cstring>

#include "platform/base/files.hpp"
#include "platform/failure.hpp"

namespace vantix::text {
namespace {

namespace base = platform::base;

constexpr std::size_t kBlock = std::size_t{1} << 16;
// Marks kept of a file's blocks; past that every other one goes and they are kept twice as far
// apart, so a huge file costs a few kilobytes of them and finding a line reads at most a few
// blocks per thousand of the file.
constexpr std::size_t kMostMarks = 1024;

int open_numbered(const std::string& path, base::FileMode mode) {
  const int n = base::free_file();
  if (n == 0 || !base::file_open(n, path, mode, base::FileKind::Regular)) {
    platform::fail(platform::FailureKind::FileOp, "cannot open " + path);
    return 0;
  }
  return n;
}

bool close_numbered(int n, const std::string& what) {
  if (base::file_close(n)) return true;
  platform::fail(platform::FailureKind::FileOp, "cannot close " + what);
  return false;
}

// Sixteen bytes compared at once, as the compiler's vectors let every target do.
using Lanes = std::uint8_t __attribute__((vector_size(16)));

Lanes line_feeds_at(const char* bytes) {
  Lanes v;
  std::memcpy(&v, bytes, sizeof v);
  return (Lanes)(v == '\n');  // all ones where a byte matches
}

std::uint64_t sum_lanes(Lanes s) {
  std::uint64_t total = 0;
  for (std::size_t lane = 0; lane < sizeof s; ++lane) total += s[lane];
  return total;
}

// The line feeds in `size` bytes, 64 at a time into four sums whose lanes count up to 255
// before they are added up.
std::uint64_t count_line_feeds(const char* bytes, std::size_t size) {
  constexpr std::size_t kStep = 4 * sizeof(Lanes);
  std::uint64_t total = 0;
  while (size >= kStep) {
    const std::size_t steps = std::min<std::size_t>(size / kStep, 255);
    Lanes a{}, b{}, c{}, d{};
    for (std::size_t i = 0; i < steps; ++i, bytes += kStep) {
      a -= line_feeds_at(bytes);
      b -= line_feeds_at(bytes + 16);
      c -= line_feeds_at(bytes + 32);
      d -= line_feeds_at(bytes + 48);
    }
    size -= steps * kStep;
    total += sum_lanes(a) + sum_lanes(b) + sum_lanes(c) + sum_lanes(d);
  }
  for (; size > 0; --size, ++bytes) total += *bytes == '\n';
  return total;
}

}  // namespace

bool TextFile::open_for_reading(const std::string& path) {
  close();
  const int n = base::free_file();
  if (n != 0 && base::file_open(n, path, base::FileMode::Input, base::FileKind::Regular)) {
    number_ = n;
  } else {
    if (!base::file_exists(path)) {
      // Opening for append creates it; the lines are then read as from any other file.
      const int made = open_numbered(path, base::FileMode::Append);
      if (made == 0 || !close_numbered(made, path)) return false;
    }
    number_ = open_numbered(path, base::FileMode::Input);
    if (number_ == 0) return false;
  }
  if (!block_) block_.reset(new char[kBlock]);
  begin_ = end_ = 0;
  offset_ = 0;
  ended_ = false;
  marks_.clear();
  mark_every_ = 1;
  holds_last_ = false;
  return true;
}

bool TextFile::fill() {
  if (begin_ < end_) return true;
  if (ended_ || number_ == 0) return false;
  std::size_t got = 0;
  base::read_bytes(number_, block_.get(), kBlock, &got);  // a failed read ends the file
  begin_ = 0;
  end_ = got;
  offset_ += static_cast<std::int64_t>(got);
  ended_ = got == 0;
  return !ended_;
}

void TextFile::add_mark(std::uint64_t block, std::uint64_t feeds) {
  if (block % mark_every_ != 0) return;
  if (marks_.size() == kMostMarks) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < marks_.size(); i += 2) marks_[kept++] = marks_[i];
    marks_.resize(kept);
    mark_every_ *= 2;
    if (block % mark_every_ != 0) return;
  }
  marks_.push_back({offset_ - static_cast<std::int64_t>(end_), feeds});
}

std::int32_t TextFile::count_lines() {
  std::uint64_t feeds = 0;
  std::uint64_t blocks = 0;
  char last = '\n';
  bool empty = true;
  std::size_t held = 0;
  while (fill()) {
    add_mark(blocks++, feeds);
    last_ = {offset_ - static_cast<std::int64_t>(end_), feeds};
    held = end_;
    feeds += count_line_feeds(block_.get() + begin_, end_ - begin_);
    last = block_[end_ - 1];
    empty = false;
    begin_ = end_;
  }
  end_ = held;  // the last block stays, read; the file stands at its end
  begin_ = held;
  holds_last_ = !empty;
  // A last line without its LF counts too, and so does the one line of an empty file.
  const std::uint64_t lines = feeds + ((empty || last != '\n') ? 1 : 0);
  return static_cast<std::int32_t>(std::min<std::uint64_t>(lines, INT32_MAX));
}

bool TextFile::seek_line(std::int32_t line) {
  const std::uint64_t skip = line > 1 ? static_cast<std::uint64_t>(line) - 1 : 0;
  // The last mark with fewer line feeds before it than are to be skipped: the line starts after
  // the last of them, at the mark or beyond.
  const auto after = std::lower_bound(marks_.begin(), marks_.end(), skip,
                                      [](const Mark& m, std::uint64_t s) { return m.feeds < s; });
  Mark from = after == marks_.begin() ? Mark{} : *(after - 1);
  if (holds_last_ && (last_.feeds < skip || last_.offset == 0)) {
    // The line starts in the block still held: no need to read it again.
    from = last_;
    begin_ = 0;
    ended_ = false;
  } else {
    if (!base::file_seek(number_, from.offset + 1)) {
      platform::fail(platform::FailureKind::FileOp,
                     "cannot move back to the start of a text file");
      return false;
    }
    begin_ = end_ = 0;
    offset_ = from.offset;
    ended_ = false;
  }
  holds_last_ = false;
  std::uint64_t left = skip - from.feeds;
  while (left > 0 && fill()) {
    const char* bytes = block_.get() + begin_;
    const std::size_t size = end_ - begin_;
    const std::uint64_t here = count_line_feeds(bytes, size);
    if (here < left) {
      left -= here;
      begin_ = end_;
      continue;
    }
    const char* p = bytes;
    for (; left > 0; --left) {
      const auto rest = size - static_cast<std::size_t>(p - bytes);
      p = static_cast<const char*>(std::memchr(p, '\n', rest)) + 1;
    }
    begin_ += static_cast<std::size_t>(p - bytes);
  }
  return true;
}

void TextFile::read_line(std::string& out, std::size_t keep) {
  out.clear();
  // One byte beyond `keep` is held, so that a CR ending a line of keep + 1 bytes can go.
  const std::size_t hold = keep < SIZE_MAX ? keep + 1 : keep;
  std::size_t length = 0;
  char last = 0;
  while (fill()) {
    const char* bytes = block_.get() + begin_;
    const std::size_t size = end_ - begin_;
    const char* feed = static_cast<const char*>(std::memchr(bytes, '\n', size));
    const std::size_t n = feed ? static_cast<std::size_t>(feed - bytes) : size;
    if (n > 0) {
      out.append(bytes, std::min(n, hold - out.size()));
      last = bytes[n - 1];
      length += n;
    }
    begin_ += n;
    if (feed) {
      ++begin_;
      if (length > 0 && last == '\r') --length;
      break;
    }
  }
  if (out.size() > std::min(length, keep)) out.resize(std::min(length, keep));
}

bool TextFile::at_end() { return !fill(); }

void TextFile::close() {
  if (number_ == 0) return;
  const int n = number_;
  // Cleared before the close, so that a failed one is not tried again by the destructor.
  number_ = 0;
  close_numbered(n, "a text file");
}

bool append_line(const std::string& path, std::string_view text) {
  const int n = open_numbered(path, base::FileMode::Append);
  if (n == 0) return false;
  const bool written = base::write_line(n, text);
  if (!written) platform::fail(platform::FailureKind::FileOp, "cannot write to " + path);
  // The close stands left of && so that it runs even after a failed write.
  return close_numbered(n, path) && written;
}

}  // namespace vantix::text
