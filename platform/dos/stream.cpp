// Buffered streams over host file descriptors, with the platform's text mode. One buffer serves
// both directions: while reading it holds bytes read ahead, while writing bytes not yet written.
// The byte calls of dos.h work inline on the window [curp, rend) or [curp, wend); everything
// here keeps that window honest: rend stops before the next byte text mode translates (a CR or
// a Ctrl-Z), so what fgetc takes inline needs no translation, and both ends sit at curp while
// the stream goes the other way, so the first byte call of a direction comes here.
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
#include "dos/stream_buffer.h"
#include "kernel/watch.h"

namespace dos {
namespace {

using platform::dos_streams::kBufferSize;

constexpr unsigned char kCtrlZ = 26;

struct Stream : FILE {
  enum class Direction { kNone, kReading, kWriting };

  int fd = -1;
  bool text = true;
  bool canRead = false;
  bool canWrite = false;
  bool atEnd = false;
  bool failed = false;
  bool ctrlZSeen = false;  // text mode: nothing after a Ctrl-Z is ever read
  Direction direction = Direction::kNone;
  // Reading: [curp, end) are the bytes read ahead. Writing: [buffer, curp) are the bytes pending.
  unsigned char* end = buffer;
  unsigned char buffer[kBufferSize];

  Stream() : FILE{buffer, buffer, buffer} {}
  unsigned char* Limit() { return buffer + kBufferSize; }
};

Stream* Of(FILE* f) {
  return static_cast<Stream*>(f);
}

std::vector<Stream*>& OpenStreams() {
  static std::vector<Stream*> streams;
  return streams;
}

// Streams that exit flushed and closed while their owners still held them. When exit returns
// into the program instead of ending the process (a test session's interceptor unwinds the
// stack), an owner may close its stream again: the record stays until then, so that close
// finds it instead of freed memory. Never destroyed itself: exit runs the static destructors.
std::vector<Stream*>& ClosedAtExit() {
  static auto* streams = new std::vector<Stream*>;
  return *streams;
}

// memcpy for runs of any length. Long runs go in pieces of a few KiB: above that the host's memcpy
// turns to a string instruction that some processors run ten times slower when the destination
// lies a little past the source modulo a page, as a stream's buffer and the program's may.
void CopyRun(unsigned char* to, const unsigned char* from, std::size_t count) {
  constexpr std::size_t kPiece = 2048;
  for (; count > kPiece; count -= kPiece, to += kPiece, from += kPiece) {
    std::memcpy(to, from, kPiece);
  }
  std::memcpy(to, from, count);
}

// Where fgetc may take bytes inline up to: the end of what is read ahead, or in text mode the
// first CR or Ctrl-Z before it.
void SetReadWindow(Stream* s) {
  if (!s->text) {
    s->rend = s->end;
  } else if (s->ctrlZSeen) {
    s->rend = s->curp;
  } else {
    const std::size_t ahead = static_cast<std::size_t>(s->end - s->curp);
    auto* cr = static_cast<unsigned char*>(std::memchr(s->curp, '\r', ahead));
    const std::size_t plain = cr ? static_cast<std::size_t>(cr - s->curp) : ahead;
    auto* ctrlZ = static_cast<unsigned char*>(std::memchr(s->curp, kCtrlZ, plain));
    s->rend = ctrlZ ? ctrlZ : s->curp + plain;
  }
}

// Writes the pending bytes. A failure marks the stream and keeps what was not written, so every
// later flush, the one in fclose included, fails too instead of passing over the loss.
bool Flush(Stream* s) {
  if (s->direction != Stream::Direction::kWriting) return true;
  const std::size_t pending = static_cast<std::size_t>(s->curp - s->buffer);
  std::size_t done = 0;
  bool ok = true;
  while (done < pending) {
    ssize_t n = ::write(s->fd, s->buffer + done, pending - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = ENOSPC;
      s->failed = true;
      ok = false;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  std::memmove(s->buffer, s->buffer + done, pending - done);
  s->curp = s->buffer + (pending - done);
  return ok;
}

// The bytes read ahead that the file's position does not yet count as read. Text mode counts as
// the era's runtime does: a Ctrl-Z in what was read, and all after it, count as read already.
std::size_t UnreadAhead(const Stream* s) {
  const std::size_t ahead = static_cast<std::size_t>(s->end - s->curp);
  if (!s->text) return ahead;
  const auto* ctrlZ = static_cast<const unsigned char*>(std::memchr(s->curp, kCtrlZ, ahead));
  return ctrlZ ? static_cast<std::size_t>(ctrlZ - s->curp) : ahead;
}

bool BeginRead(Stream* s) {
  if (!s->canRead) {
    errno = EBADF;
    s->failed = true;
    return false;
  }
  if (s->direction == Stream::Direction::kReading) return true;
  if (s->direction == Stream::Direction::kWriting && !Flush(s)) return false;
  s->direction = Stream::Direction::kReading;
  s->curp = s->end = s->rend = s->wend = s->buffer;
  return true;
}

bool BeginWrite(Stream* s) {
  if (!s->canWrite) {
    errno = EBADF;
    s->failed = true;
    return false;
  }
  if (s->direction == Stream::Direction::kWriting) return true;
  if (s->direction == Stream::Direction::kReading && UnreadAhead(s) > 0) {
    // Give back what was read ahead, so the write lands where the reader stands.
    ::lseek(s->fd, -static_cast<off_t>(UnreadAhead(s)), SEEK_CUR);
  }
  s->direction = Stream::Direction::kWriting;
  s->curp = s->end = s->rend = s->buffer;
  // Any byte fputc takes may be an LF that text mode writes as CR LF: a text stream gives it no
  // room inline, so that the inline path needs no test of the byte.
  s->wend = s->text ? s->buffer : s->Limit();
  return true;
}

// Makes sure a byte is read ahead; false at the end of the file or on a read error. peek leaves
// the end-of-file indicator alone, since nothing was asked for yet.
bool Fill(Stream* s, bool peek) {
  if (s->curp < s->end) return true;
  ssize_t n;
  do {
    n = ::read(s->fd, s->buffer, kBufferSize);
  } while (n < 0 && errno == EINTR);
  s->curp = s->end = s->rend = s->buffer;
  if (n < 0) {
    s->failed = true;
    return false;
  }
  if (n == 0) {
    if (!peek) s->atEnd = true;
    return false;
  }
  s->end = s->buffer + n;
  return true;
}

// One byte as the program sees it, for a reading stream, through text mode's rules; then the
// inline window is set again.
int GetChar(Stream* s) {
  int c = EOF_;
  if (s->text && s->ctrlZSeen) {
    s->atEnd = true;
  } else if (Fill(s, false)) {
    c = *s->curp++;
    if (s->text && c == kCtrlZ) {
      // The Ctrl-Z stays where the reading stopped: every later read stops there too.
      --s->curp;
      s->ctrlZSeen = true;
      s->atEnd = true;
      c = EOF_;
    } else if (s->text && c == '\r' && Fill(s, true) && *s->curp == '\n') {
      ++s->curp;
      c = '\n';
    }
  }
  SetReadWindow(s);
  return c;
}

// Copies up to count bytes into the buffer, flushing it when full; the number taken. A flush
// that kept bytes back leaves no room: the rest is refused, never written past the end.
std::size_t PutRaw(Stream* s, const unsigned char* bytes, std::size_t count) {
  std::size_t taken = 0;
  while (taken < count) {
    if (s->curp == s->Limit() && (!Flush(s) || s->curp == s->Limit())) break;
    const std::size_t chunk =
        std::min(count - taken, static_cast<std::size_t>(s->Limit() - s->curp));
    CopyRun(s->curp, bytes + taken, chunk);
    s->curp += chunk;
    taken += chunk;
  }
  return taken;
}

// Converts count bytes into the buffer, which has room for twice as many: whole runs copied, each
// LF as CR LF, with no flush to watch for.
void PutConverted(Stream* s, const unsigned char* bytes, std::size_t count) {
  const unsigned char* p = bytes;
  const unsigned char* const end = bytes + count;
  while (p < end) {
    const auto* lf = static_cast<const unsigned char*>(std::memchr(p, '\n', end - p));
    const std::size_t run = static_cast<std::size_t>((lf ? lf : end) - p);
    CopyRun(s->curp, p, run);
    s->curp += run;
    if (!lf) break;
    *s->curp++ = '\r';
    *s->curp++ = '\n';
    p = lf + 1;
  }
}

// Writes count bytes of the program's, each LF as CR LF in text mode; the number of the
// program's bytes taken whole (an LF counts once its LF is in).
std::size_t Put(Stream* s, const unsigned char* bytes, std::size_t count) {
  static constexpr unsigned char kCr = '\r';
  if (!s->text) return PutRaw(s, bytes, count);
  std::size_t done = 0;
  while (done < count) {
    // As many bytes as fit the room even if each is an LF go in whole.
    const std::size_t slice =
        std::min(count - done, static_cast<std::size_t>(s->Limit() - s->curp) / 2);
    if (slice > 0) {
      PutConverted(s, bytes + done, slice);
      done += slice;
      continue;
    }
    // Less than two bytes of room: the next run and its LF go through the flushes.
    const auto* lf =
        static_cast<const unsigned char*>(std::memchr(bytes + done, '\n', count - done));
    const std::size_t run = (lf ? static_cast<std::size_t>(lf - bytes) : count) - done;
    const std::size_t taken = PutRaw(s, bytes + done, run);
    done += taken;
    if (taken < run || !lf) break;
    if (s->Limit() - s->curp >= 2) {
      *s->curp++ = '\r';
      *s->curp++ = '\n';
    } else if (PutRaw(s, &kCr, 1) != 1 || PutRaw(s, bytes + done, 1) != 1) {
      break;
    }
    ++done;
  }
  return done;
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
  // Opened without blocking, so that a pipe with no one at its other end cannot hold the program
  // in the open for ever (and fails at once for writing); the stream itself blocks as usual.
  int fd = ::open(hostPath.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666);
  if (fd < 0) {
    if (errno == EISDIR) errno = EACCES;
    if (errno == ENXIO) errno = EACCES;
    return nullptr;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  // The host opens a directory for reading; the platform opens only files.
  struct ::stat status {};
  if (::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) {
    ::close(fd);
    errno = EACCES;
    return nullptr;
  }
  auto* s = new Stream;
  s->fd = fd;
  s->text = text;
  int access = flags & O_ACCMODE;
  s->canRead = access == O_RDONLY || access == O_RDWR;
  s->canWrite = access == O_WRONLY || access == O_RDWR;
  OpenStreams().push_back(s);
  return s;
}

int fclose(FILE* f) {
  if (f == nullptr) return EOF_;
  Stream* s = Of(f);
  auto& closed = ClosedAtExit();
  if (auto it = std::find(closed.begin(), closed.end(), s); it != closed.end()) {
    closed.erase(it);
    const bool failed = s->failed;
    delete s;
    return failed ? EOF_ : 0;
  }
  platform::kernel::watch::Tell(platform::kernel::watch::Event::kStreamClosed);
  bool ok = Flush(s);
  if (::close(s->fd) != 0 && errno != EINTR) ok = false;
  auto& streams = OpenStreams();
  streams.erase(std::remove(streams.begin(), streams.end(), s), streams.end());
  delete s;
  return ok ? 0 : EOF_;
}

int _fgetc(FILE* f) {
  Stream* s = Of(f);
  if (!BeginRead(s)) return EOF_;
  return GetChar(s);
}

int _fputc(int c, FILE* f) {
  Stream* s = Of(f);
  const auto byte = static_cast<unsigned char>(c);
  if (!BeginWrite(s)) return EOF_;
  // A text stream's every byte comes here: those that need no CR go in at once.
  if (byte != '\n' && s->curp < s->Limit()) {
    *s->curp++ = byte;
    return byte;
  }
  if (Put(s, &byte, 1) != 1) return EOF_;
  return byte;
}

char* fgets(char* buffer, int size, FILE* f) {
  Stream* s = Of(f);
  if (size <= 0 || !BeginRead(s)) return nullptr;
  const auto room = static_cast<std::size_t>(size - 1);
  std::size_t n = 0;
  while (n < room) {
    if (s->curp < s->rend) {
      // A run that needs no translation: up to its newline, in one copy.
      const std::size_t run = std::min(room - n, static_cast<std::size_t>(s->rend - s->curp));
      const auto* lf = static_cast<const unsigned char*>(std::memchr(s->curp, '\n', run));
      const std::size_t take = lf ? static_cast<std::size_t>(lf - s->curp) + 1 : run;
      CopyRun(reinterpret_cast<unsigned char*>(buffer) + n, s->curp, take);
      s->curp += take;
      n += take;
      if (lf) break;
      continue;
    }
    int c = GetChar(s);
    if (c == EOF_) {
      if (s->failed || n == 0) return nullptr;
      break;
    }
    buffer[n++] = static_cast<char>(c);
    if (c == '\n') break;
  }
  buffer[n] = '\0';
  return buffer;
}

int fputs(const char* text, FILE* f) {
  Stream* s = Of(f);
  if (!BeginWrite(s)) return EOF_;
  const std::size_t length = std::strlen(text);
  return Put(s, reinterpret_cast<const unsigned char*>(text), length) == length ? 0 : EOF_;
}

char* _fputroom(FILE* f, std::size_t need, char** limit) {
  Stream* s = Of(f);
  if (!BeginWrite(s)) return nullptr;
  const auto left = [s] { return static_cast<std::size_t>(s->Limit() - s->curp); };
  if (need > kBufferSize || (left() < need && (!Flush(s) || left() < need))) return nullptr;
  *limit = reinterpret_cast<char*>(s->Limit());
  return reinterpret_cast<char*>(s->curp);
}

// The bytes stay in the buffer like any written: a failure shows at the flush that meets it.
int _fputdone(FILE* f, char* end) {
  Of(f)->curp = reinterpret_cast<unsigned char*>(end);
  return 0;
}

std::size_t fread(void* buffer, std::size_t size, std::size_t count, FILE* f) {
  Stream* s = Of(f);
  if (size == 0 || count == 0 || !BeginRead(s)) return 0;
  if (size != 1 && count > static_cast<std::size_t>(-1) / size) {
    count = static_cast<std::size_t>(-1) / size;
  }
  auto* out = static_cast<unsigned char*>(buffer);
  const std::size_t want = size * count;
  std::size_t got = 0;
  while (got < want) {
    if (s->curp < s->rend) {
      const std::size_t chunk = std::min(want - got, static_cast<std::size_t>(s->rend - s->curp));
      CopyRun(out + got, s->curp, chunk);
      s->curp += chunk;
      got += chunk;
      continue;
    }
    const int c = GetChar(s);
    if (c == EOF_) break;
    out[got++] = static_cast<unsigned char>(c);
  }
  return got / size;
}

std::size_t fwrite(const void* buffer, std::size_t size, std::size_t count, FILE* f) {
  Stream* s = Of(f);
  if (size == 0 || count == 0 || !BeginWrite(s)) return 0;
  // No division for the common size of 1, which never overflows.
  if (size != 1 && count > static_cast<std::size_t>(-1) / size) {
    count = static_cast<std::size_t>(-1) / size;
  }
  return Put(s, static_cast<const unsigned char*>(buffer), size * count) / size;
}

int fflush(FILE* f) {
  if (f == nullptr) {
    bool ok = true;
    for (Stream* s : OpenStreams()) ok = Flush(s) && ok;
    return ok ? 0 : EOF_;
  }
  return Flush(Of(f)) ? 0 : EOF_;
}

// The position counts the file's own bytes: a line end read or written as CR LF counts two.
long ftell(FILE* f) {
  Stream* s = Of(f);
  const off_t at = ::lseek(s->fd, 0, SEEK_CUR);
  if (at < 0) return -1L;
  switch (s->direction) {
    case Stream::Direction::kReading:
      return static_cast<long>(at - static_cast<off_t>(UnreadAhead(s)));
    case Stream::Direction::kWriting:
      return static_cast<long>(at + (s->curp - s->buffer));
    case Stream::Direction::kNone:
      break;
  }
  return static_cast<long>(at);
}

int fseek(FILE* f, long offset, int origin) {
  Stream* s = Of(f);
  off_t target = 0;
  switch (origin) {
    case SEEK_SET_:
      target = offset;
      break;
    case SEEK_CUR_: {
      const long here = ftell(f);
      if (here < 0) return -1;
      target = here + offset;
      break;
    }
    case SEEK_END_: {
      if (!Flush(s)) return -1;
      const off_t end = ::lseek(s->fd, 0, SEEK_END);
      if (end < 0) return -1;
      target = end + offset;
      break;
    }
    default:
      errno = EINVAL;
      return -1;
  }
  if (target < 0) {
    errno = EINVAL;
    return -1;
  }
  if (!Flush(s) || ::lseek(s->fd, target, SEEK_SET) < 0) return -1;
  // Whatever was read ahead is dropped; reading or writing starts afresh from the new place.
  s->direction = Stream::Direction::kNone;
  s->curp = s->end = s->rend = s->wend = s->buffer;
  s->atEnd = false;
  s->ctrlZSeen = false;
  return 0;
}

void rewind(FILE* f) {
  fseek(f, 0L, SEEK_SET_);
  Of(f)->failed = false;
}

int fgetpos(FILE* f, fpos_t* position) {
  const long at = ftell(f);
  if (at < 0) return -1;
  *position = at;
  return 0;
}

int fsetpos(FILE* f, const fpos_t* position) {
  return fseek(f, *position, SEEK_SET_);
}

int feof(FILE* f) {
  return Of(f)->atEnd ? 1 : 0;
}
int ferror(FILE* f) {
  return Of(f)->failed ? 1 : 0;
}
int fileno(FILE* f) {
  return Of(f)->fd;
}

long filelength(int handle) {
  // Bytes still in a stream's buffer belong to the file's length as the program sees it.
  for (Stream* s : OpenStreams()) {
    if (s->fd == handle) Flush(s);
  }
  struct ::stat status {};
  if (::fstat(handle, &status) != 0) return -1;
  return static_cast<long>(status.st_size);
}

}  // namespace dos

namespace platform::dos_streams {

void CloseAll() {
  for (dos::Stream* s : dos::OpenStreams()) {
    if (!dos::Flush(s)) s->failed = true;
    ::close(s->fd);
    s->fd = -1;  // whatever the owner still does with it fails, and touches no other file
    s->canRead = s->canWrite = false;
    s->curp = s->rend = s->wend = s->buffer;  // no byte call works inline any more
    dos::ClosedAtExit().push_back(s);
  }
  dos::OpenStreams().clear();
}

}  // namespace platform::dos_streams
