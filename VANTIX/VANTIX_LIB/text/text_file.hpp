// The text files of text-file boxes and the message log, through the base runtime's numbered
// files. A file that cannot be opened, moved back to its start or closed is a runtime failure.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace vantix::text {

class TextFile {
 public:
  TextFile() = default;
  ~TextFile() { close(); }
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;

  // Opens `path` for reading lines; a missing file is first created empty.
  bool open_for_reading(const std::string& path);
  // Lines until the end of the file, read from where it stands; an empty file counts as one.
  std::int32_t count_lines();
  bool rewind();
  void skip_lines(std::int32_t count);
  // One line without its LF and a CR before it; "" at the end.
  std::string read_line();
  bool at_end() const;
  void close();

 private:
  int number_ = 0;
};

// Appends `text` and a CR LF to the file `path`, creating it when missing.
bool append_line(const std::string& path, std::string_view text);

}  // namespace vantix::text
