// Files by number.
#include "platform/base/files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <string>

namespace platform::base {
namespace {

// Keeps open files as C streams in one table indexed by file number, so callers hold a plain
// number and never the stream. file_open fills a slot and file_close empties it; the calls between
// look the slot up through find and, where they read or write, check that its mode allows it.
// Reads, writes and seeks on a number all move the single position of its stream.
constexpr int kMaxFiles = 255;

struct OpenFile {
  std::FILE* file = nullptr;
  FileMode mode = FileMode::Input;
};

// Slot 0 exists but is never handed out, so a number is its own index. The table is never freed,
// so files can still be closed while static objects are being destroyed.
std::array<OpenFile, kMaxFiles + 1>& table() {
  static auto* files = new std::array<OpenFile, kMaxFiles + 1>;
  return *files;
}

OpenFile* find(int number) {
  if (number < 1 || number > kMaxFiles) return nullptr;
  OpenFile& f = table()[number];
  return f.file ? &f : nullptr;
}

bool readable(const OpenFile& f) { return f.mode == FileMode::Input || f.mode == FileMode::Binary; }
bool writable(const OpenFile& f) { return f.mode != FileMode::Input; }

}  // namespace

int free_file() {
  for (int n = 1; n <= kMaxFiles; ++n) {
    if (!table()[n].file) return n;
  }
  return 0;
}

bool file_open(int number, std::string_view path, FileMode mode, FileKind kind) {
  // Tested before the open, so a number already in use fails without emptying the named file
  // through O_TRUNC.
  if (number < 1 || number > kMaxFiles || table()[number].file) return false;
  const std::string name = native_path(path);
  if (name.empty()) return false;
  // The flags and stream modes of fopen's "rb", "wb", "ab" and "r+b" (then "w+b").
  int flags = 0;
  const char* stream_mode = "rb";
  switch (mode) {
    case FileMode::Input: flags |= O_RDONLY; break;
    case FileMode::Output: flags |= O_WRONLY | O_CREAT | O_TRUNC; stream_mode = "wb"; break;
    case FileMode::Append: flags |= O_WRONLY | O_CREAT | O_APPEND; stream_mode = "ab"; break;
    case FileMode::Binary: flags |= O_RDWR | O_CREAT; stream_mode = "r+b"; break;
  }
  const bool regular_only = kind == FileKind::Regular;
  if (regular_only) flags |= O_NONBLOCK;  // a fifo without its other end fails instead of waiting
  const int fd = ::open(name.c_str(), flags, 0666);
  if (fd < 0) return false;
  struct stat st {};
  bool refused = ::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode);  // a folder opens but is no file
  if (!refused && regular_only) {
    // Only the open had to avoid waiting, so O_NONBLOCK is taken off again once the file is known
    // to be regular.
    const int status = ::fcntl(fd, F_GETFL);
    refused = !S_ISREG(st.st_mode) || status < 0 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0;
  }
  std::FILE* f = refused ? nullptr : ::fdopen(fd, stream_mode);
  if (!f) {
    ::close(fd);
    return false;
  }
  table()[number] = OpenFile{f, mode};
  return true;
}

bool file_close(int number) {
  OpenFile* f = find(number);
  if (!f) return false;
  // The slot is emptied even when fclose reports an error, because the stream is gone either way.
  const bool ok = std::fclose(f->file) == 0;
  *f = OpenFile{};
  return ok;
}

void close_all_files() {
  for (int n = 1; n <= kMaxFiles; ++n) file_close(n);
}

bool file_is_open(int number) { return find(number) != nullptr; }

bool read_line(int number, std::string& out) {
  OpenFile* f = find(number);
  if (!f || !readable(*f)) return false;
  out.clear();
  for (int c; (c = std::getc(f->file)) != EOF;) {
    if (c == '\n') {
      // "ab\r\n" gives "ab". A CR anywhere else stays, also one that ends a last line without LF.
      if (!out.empty() && out.back() == '\r') out.pop_back();
      break;
    }
    out.push_back(static_cast<char>(c));
  }
  return true;
}

bool at_eof(int number) {
  OpenFile* f = find(number);
  if (!f) return true;
  if (!readable(*f)) return true;
  // Looks one byte ahead and puts it back, so the next read still gets it; an empty file is at its
  // end at once.
  const int c = std::getc(f->file);
  if (c == EOF) return true;
  std::ungetc(c, f->file);
  return false;
}

bool file_seek(int number, std::int64_t position) {
  OpenFile* f = find(number);
  if (!f || position < 1) return false;
  return fseeko(f->file, static_cast<off_t>(position - 1), SEEK_SET) == 0;
}

std::int64_t file_length(int number) {
  OpenFile* f = find(number);
  if (!f) return -1;
  // Buffered output must reach the file before its end is measured; the old position is then put
  // back, so asking for the length does not move the next read.
  std::fflush(f->file);
  const off_t here = ftello(f->file);
  if (here < 0 || fseeko(f->file, 0, SEEK_END) != 0) return -1;
  const off_t end = ftello(f->file);
  fseeko(f->file, here, SEEK_SET);
  return end;
}

bool read_bytes(int number, void* buffer, std::size_t count, std::size_t* got) {
  if (got) *got = 0;
  OpenFile* f = find(number);
  if (!f || !readable(*f)) return false;
  const std::size_t n = std::fread(buffer, 1, count, f->file);
  if (got) *got = n;
  // Fewer bytes than asked for is still success; only a stream error gives false.
  return !std::ferror(f->file);
}

// Position 1 is offset 0. The file is left standing after the bytes read, so a following
// read_bytes goes on from there.
bool read_at(int number, std::int64_t position, void* buffer, std::size_t count,
             std::size_t* got) {
  if (got) *got = 0;
  OpenFile* f = find(number);
  if (!f || !readable(*f) || position < 1) return false;
  if (fseeko(f->file, static_cast<off_t>(position - 1), SEEK_SET) != 0) return false;
  const std::size_t n = std::fread(buffer, 1, count, f->file);
  if (got) *got = n;
  return !std::ferror(f->file);
}

bool write_text(int number, std::string_view text) {
  OpenFile* f = find(number);
  if (!f || !writable(*f)) return false;
  if (f->mode == FileMode::Binary) std::fseek(f->file, 0, SEEK_CUR);  // switch from reading
  // The flush also lets a Binary stream be read next, which C forbids straight after output.
  return std::fwrite(text.data(), 1, text.size(), f->file) == text.size() &&
         std::fflush(f->file) == 0;
}

bool write_line(int number, std::string_view text) {
  std::string line(text);
  line += "\r\n";
  return write_text(number, line);
}

}  // namespace platform::base
