/*
 * Reads the lines of a text file, or appends one, through the runtime's file numbers, with 0
 * standing for no open file. A TextFile keeps its number from open_for_reading until close.
 * Counting, skipping and reading all move the same file position, so rewind must come between
 * count_lines and reading those lines. append_line opens and closes a number of its own on each
 * call.
 */
#include "VANTIX/VANTIX_LIB/text/text_file.hpp"

#include "platform/base/files.hpp"
#include "platform/failure.hpp"

namespace vantix::text {
namespace {

namespace base = platform::base;

int open_numbered(const std::string& path, base::FileMode mode) {
  const int n = base::free_file();
  if (n == 0 || !base::file_open(n, path, mode)) {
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

}  // namespace

bool TextFile::open_for_reading(const std::string& path) {
  close();
  if (!base::file_exists(path)) {
    // Opening for append creates it; the lines are then read as from any other file.
    const int made = open_numbered(path, base::FileMode::Append);
    // The new file's number is given back before the path is opened again for input.
    if (made == 0 || !close_numbered(made, path)) return false;
  }
  number_ = open_numbered(path, base::FileMode::Input);
  return number_ != 0;
}

std::int32_t TextFile::count_lines() {
  std::int32_t count = 0;
  std::string line;
  do {
    base::read_line(number_, line);
    ++count;
  } while (!base::at_eof(number_) && count < INT32_MAX);
  return count;
}

bool TextFile::rewind() {
  if (base::file_seek(number_, 1)) return true;
  platform::fail(platform::FailureKind::FileOp, "cannot move back to the start of a text file");
  return false;
}

void TextFile::skip_lines(std::int32_t count) {
  std::string line;
  // A count past the end stops there; zero or less reads nothing.
  for (std::int32_t i = 0; i < count && !base::at_eof(number_); ++i) base::read_line(number_, line);
}

std::string TextFile::read_line() {
  std::string line;
  base::read_line(number_, line);
  return line;
}

bool TextFile::at_end() const { return base::at_eof(number_); }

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
