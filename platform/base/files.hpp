// Files by number, as the base runtime offers them. Paths written with "\" mean "/".
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform::base {

enum class FileMode {
  Input,   // text, read lines
  Output,  // text, created or emptied
  Append,  // text, created when missing, written at the end
  Binary,  // raw bytes, read and write, created when missing
};

// Which files an open takes. A file the toolkit opens by name for itself (a text file it shows,
// its log, a font) must be a regular file: a fifo could hold the open for ever and a device
// could never end. Such an open does not wait and refuses anything else.
enum class FileKind {
  Any,      // whatever the name opens, a folder apart
  Regular,  // regular files only (a link to one counts), opened without waiting
};

// The lowest file number (1 to 255) not in use; 0 when all are taken.
int free_file();
// False when the file cannot be opened or the number is in use or out of range.
bool file_open(int number, std::string_view path, FileMode mode, FileKind kind = FileKind::Any);
bool file_close(int number);
void close_all_files();
bool file_is_open(int number);

// Reads one line: it ends at LF, which is dropped with one CR before it. At the end of the file
// the line is "". False only when the number is not open for input.
bool read_line(int number, std::string& out);
bool at_eof(int number);
// Positions are counted from 1, as the runtime's callers count them.
bool file_seek(int number, std::int64_t position);
std::int64_t file_length(int number);  // -1 when not open
// Reads up to `count` bytes from where the file stands; `got` receives how many were read, 0
// at the end. False when the number is not open for reading or the read fails.
bool read_bytes(int number, void* buffer, std::size_t count, std::size_t* got = nullptr);
// Reads up to `count` bytes at `position` (from 1); `got` receives how many were read.
bool read_at(int number, std::int64_t position, void* buffer, std::size_t count,
             std::size_t* got = nullptr);
bool write_text(int number, std::string_view text);
bool write_line(int number, std::string_view text);  // text + CR LF

// "\" separators become "/". A path that holds a NUL byte names no file: "".
std::string native_path(std::string_view path);

// Whether a regular file of exactly that name exists (no wildcards, folders do not count).
bool file_exists(std::string_view path);
// When `path` does not exist as written, a file in the same folder whose name matches it
// ignoring letter case; "" when there is none.
std::string find_ignoring_case(std::string_view path);

}  // namespace platform::base
