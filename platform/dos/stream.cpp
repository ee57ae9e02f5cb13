// Buffered streams over host file descriptors, with the platform's text mode. One buffer serves
// both directions: while reading it holds bytes read ahead, while writing bytes not yet written.
#include <dos.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "dos/host_path.h"
#include "dos/open_streams.h"

namespace dos {

struct FILE {
  enum class Direction { kNone, kReading, kWriting };

  int fd = -1;
  bool text = true;
  bool canRead = false;
  bool canWrite = false;
  bool atEnd = false;
  bool failed = false;
  bool ctrlZSeen = false;  // text mode: nothing after a Ctrl-Z is ever read
  Direction direction = Direction::kNone;
  std::size_t pos = 0;  // reading: next unread byte
  std::size_t len = 0;  // reading: bytes read ahead; writing: bytes pending
  unsigned char buffer[4096];
};

namespace {

constexpr int kCtrlZ = 26;

std::vector<FILE*>& OpenStreams() {
  static std::vector<FILE*> streams;
  return streams;
}

// Writes the pending bytes. A failure marks the stream and keeps what was not written, so every
// later flush, the one in fclose included, fails too instead of passing over the loss.
bool Flush(FILE* f) {
  if (f->direction != FILE::Direction::kWriting) return true;
  std::size_t done = 0;
  bool ok = true;
  while (done < f->len) {
    ssize_t n = ::write(f->fd, f->buffer + done, f->len - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = ENOSPC;
      f->failed = true;
      ok = false;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  std::memmove(f->buffer, f->buffer + done, f->len - done);
  f->len -= done;
  return ok;
}

bool BeginRead(FILE* f) {
  if (!f->canRead) {
    errno = EBADF;
    f->failed = true;
    return false;
  }
  if (f->direction == FILE::Direction::kWriting && !Flush(f)) return false;
  if (f->direction != FILE::Direction::kReading) {
    f->direction = FILE::Direction::kReading;
    f->pos = f->len = 0;
  }
  return true;
}

bool BeginWrite(FILE* f) {
  if (!f->canWrite) {
    errno = EBADF;
    f->failed = true;
    return false;
  }
  if (f->direction == FILE::Direction::kReading) {
    // Give back what was read ahead, so the write lands where the reader stands.
    if (f->pos < f->len) ::lseek(f->fd, -static_cast<off_t>(f->len - f->pos), SEEK_CUR);
    f->pos = f->len = 0;
  }
  f->direction = FILE::Direction::kWriting;
  return true;
}

// Makes sure a byte is buffered; false at the end of the file or on a read error. peek leaves
// the end-of-file indicator alone, since nothing was asked for yet.
bool Fill(FILE* f, bool peek) {
  if (f->pos < f->len) return true;
  ssize_t n;
  do {
    n = ::read(f->fd, f->buffer, sizeof f->buffer);
  } while (n < 0 && errno == EINTR);
  if (n < 0) {
    f->failed = true;
    return false;
  }
  if (n == 0) {
    if (!peek) f->atEnd = true;
    return false;
  }
  f->pos = 0;
  f->len = static_cast<std::size_t>(n);
  return true;
}

int GetRaw(FILE* f) {
  return Fill(f, false) ? f->buffer[f->pos++] : EOF_;
}

int GetChar(FILE* f) {
  if (!f->text) return GetRaw(f);
  if (f->ctrlZSeen) {
    f->atEnd = true;
    return EOF_;
  }
  int c = GetRaw(f);
  if (c == kCtrlZ) {
    f->ctrlZSeen = true;
    f->atEnd = true;
    return EOF_;
  }
  if (c == '\r' && Fill(f, true) && f->buffer[f->pos] == '\n') {
    ++f->pos;
    return '\n';
  }
  return c;
}

bool PutRaw(FILE* f, unsigned char byte) {
  // A flush that kept bytes back leaves no room: the byte is refused, never written past the end.
  if (f->len >= sizeof f->buffer && (!Flush(f) || f->len >= sizeof f->buffer)) return false;
  f->buffer[f->len++] = byte;
  return true;
}

bool PutChar(FILE* f, unsigned char c) {
  if (f->text && c == '\n' && !PutRaw(f, '\r')) return false;
  return PutRaw(f, c);
}

// The open(2) flags for a C mode string, false for a mode the C library does not know.
bool ParseMode(const char* mode, int& flags, bool& text) {
  bool plus = false;
  text = true;
  if (mode == nullptr || *mode == '\0') return false;
  for (const char* m = mode + 1; *m; ++m) {
    if (*m == '+') {
      plus = true;
    } else if (*m == 't') {
      text = true;
    } else if (*m == 'b') {
      text = false;
    } else {
      return false;
    }
  }
  int access = plus ? O_RDWR : 0;
  switch (mode[0]) {
    case 'r':
      flags = plus ? access : O_RDONLY;
      return true;
    case 'w':
      flags = (plus ? access : O_WRONLY) | O_CREAT | O_TRUNC;
      return true;
    case 'a':
      flags = (plus ? access : O_WRONLY) | O_CREAT | O_APPEND;
      return true;
    default:
      return false;
  }
}

}  // namespace

FILE* fopen(const char* path, const char* mode) {
  int flags = 0;
  bool text = true;
  if (path == nullptr || !ParseMode(mode, flags, text)) {
    errno = EINVAL;
    return nullptr;
  }
  std::string hostPath;
  if (platform::dos_path::HasWildcard(path)) {
    errno = ENOENT;
    return nullptr;
  }
  if (!platform::dos_path::ToHostPath(path, hostPath)) return nullptr;
  int fd = ::open(hostPath.c_str(), flags | O_CLOEXEC, 0666);
  if (fd < 0) {
    if (errno == EISDIR) errno = EACCES;
    return nullptr;
  }
  // The host opens a directory for reading; the platform opens only files.
  struct ::stat status {};
  if (::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) {
    ::close(fd);
    errno = EACCES;
    return nullptr;
  }
  auto* f = new FILE;
  f->fd = fd;
  f->text = text;
  int access = flags & O_ACCMODE;
  f->canRead = access == O_RDONLY || access == O_RDWR;
  f->canWrite = access == O_WRONLY || access == O_RDWR;
  OpenStreams().push_back(f);
  return f;
}

int fclose(FILE* f) {
  if (f == nullptr) return EOF_;
  bool ok = Flush(f);
  if (::close(f->fd) != 0 && errno != EINTR) ok = false;
  auto& streams = OpenStreams();
  streams.erase(std::remove(streams.begin(), streams.end(), f), streams.end());
  delete f;
  return ok ? 0 : EOF_;
}

int fgetc(FILE* f) {
  if (!BeginRead(f)) return EOF_;
  return GetChar(f);
}

char* fgets(char* buffer, int size, FILE* f) {
  if (size <= 0 || !BeginRead(f)) return nullptr;
  int n = 0;
  while (n < size - 1) {
    int c = GetChar(f);
    if (c == EOF_) {
      if (f->failed || n == 0) return nullptr;
      break;
    }
    buffer[n++] = static_cast<char>(c);
    if (c == '\n') break;
  }
  buffer[n] = '\0';
  return buffer;
}

int fputc(int c, FILE* f) {
  auto byte = static_cast<unsigned char>(c);
  if (!BeginWrite(f) || !PutChar(f, byte)) return EOF_;
  return byte;
}

int fputs(const char* text, FILE* f) {
  if (!BeginWrite(f)) return EOF_;
  for (const char* p = text; *p; ++p) {
    if (!PutChar(f, static_cast<unsigned char>(*p))) return EOF_;
  }
  return 0;
}

std::size_t fread(void* buffer, std::size_t size, std::size_t count, FILE* f) {
  if (size == 0 || count == 0 || !BeginRead(f)) return 0;
  if (count > static_cast<std::size_t>(-1) / size) count = static_cast<std::size_t>(-1) / size;
  auto* out = static_cast<unsigned char*>(buffer);
  std::size_t want = size * count;
  std::size_t got = 0;
  while (got < want) {
    if (f->text) {
      int c = GetChar(f);
      if (c == EOF_) break;
      out[got++] = static_cast<unsigned char>(c);
    } else {
      if (!Fill(f, false)) break;
      std::size_t chunk = std::min(want - got, f->len - f->pos);
      std::memcpy(out + got, f->buffer + f->pos, chunk);
      f->pos += chunk;
      got += chunk;
    }
  }
  return got / size;
}

std::size_t fwrite(const void* buffer, std::size_t size, std::size_t count, FILE* f) {
  if (size == 0 || count == 0 || !BeginWrite(f)) return 0;
  const auto* in = static_cast<const unsigned char*>(buffer);
  for (std::size_t item = 0; item < count; ++item) {
    for (std::size_t i = 0; i < size; ++i) {
      if (!PutChar(f, in[item * size + i])) return item;
    }
  }
  return count;
}

int fflush(FILE* f) {
  if (f == nullptr) {
    bool ok = true;
    for (FILE* s : OpenStreams()) ok = Flush(s) && ok;
    return ok ? 0 : EOF_;
  }
  return Flush(f) ? 0 : EOF_;
}

int feof(FILE* f) {
  return f->atEnd ? 1 : 0;
}
int ferror(FILE* f) {
  return f->failed ? 1 : 0;
}
int fileno(FILE* f) {
  return f->fd;
}

long filelength(int handle) {
  // Bytes still in a stream's buffer belong to the file's length as the program sees it.
  for (FILE* s : OpenStreams()) {
    if (s->fd == handle) Flush(s);
  }
  struct ::stat status {};
  if (::fstat(handle, &status) != 0) return -1;
  return static_cast<long>(status.st_size);
}

}  // namespace dos

namespace platform::dos_streams {

void CloseAll() {
  // fclose takes each stream off the list.
  while (!dos::OpenStreams().empty()) dos::fclose(dos::OpenStreams().back());
}

}  // namespace platform::dos_streams
