// The text files of text-file boxes and the message log, through the base runtime's numbered
// files. Only regular files open, without waiting. A file is read in blocks and its lines are
// found by their line feeds; a line keeps only the bytes asked of it, so a file of one endless
// line costs time, not memory. A file that cannot be opened, moved back to its start or closed
// is a runtime failure.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vantix::text {

class TextFile {
 public:
  TextFile() = default;
  ~TextFile() { close(); }
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;

  // Opens `path` for reading lines; a missing file is first created empty.
  bool open_for_reading(const std::string& path);
  // The lines of the file, read from its start, as just opened; an empty file counts as one.
  std::int32_t count_lines();
  // Moves to the start of line `line` (from 1), the start of the file for 1 or less; to the end
  // when there are fewer lines. After count_lines it reads from a mark near the line instead of
  // from the start, or from the last block counted, which it still holds.
  bool seek_line(std::int32_t line);
  // The next line without its LF and a CR before it, of which `out` keeps at most `keep` bytes;
  // "" at the end.
  void read_line(std::string& out, std::size_t keep);
  bool at_end();
  void close();

 private:
  // Where a block starts and the line feeds before it.
  struct Mark {
    std::int64_t offset = 0;
    std::uint64_t feeds = 0;
  };

  bool fill();  // the next block, once the one held is used up; false at the end of the file
  void add_mark(std::uint64_t block, std::uint64_t feeds);

  int number_ = 0;
  std::unique_ptr<char[]> block_;
  std::size_t begin_ = 0;  // the unread bytes of the block
  std::size_t end_ = 0;
  std::int64_t offset_ = 0;  // of the byte after the block
  bool ended_ = false;
  std::vector<Mark> marks_;
  std::uint64_t mark_every_ = 1;  // blocks between marks
  bool holds_last_ = false;       // the block holds the last one counted, which `last_` marks
  Mark last_;
};

// Appends `text` and a CR LF to the file `path`, creating it when missing.
bool append_line(const std::string& path, std::string_view text);

}  // namespace vantix::text
