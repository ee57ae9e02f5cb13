// The streams of a C program built for the platform (include/crt/stdio.h): host FILEs made with
// fopencookie over the platform's own streams, so the host's formatting calls write through the
// era's text mode, and seek and tell in the file's own bytes. They are all closed, and so flushed
// into the platform's streams, before those are closed at exit; a host FILE left over that late
// would write into a stream already gone.
#include <cstdio>
#include <map>

#include "dos/c_streams.h"

// After the host headers: see the header's note on <sys/stat.h>.
#include <dos.h>

namespace {

// The open ones, by the platform stream under each.
std::map<dos::FILE*, ::FILE*>& ProgramStreams() {
  static auto* streams = new std::map<dos::FILE*, ::FILE*>;
  return *streams;
}

ssize_t Read(void* cookie, char* buffer, size_t size) {
  auto* stream = static_cast<dos::FILE*>(cookie);
  std::size_t got = dos::fread(buffer, 1, size, stream);
  return got == 0 && dos::ferror(stream) ? -1 : static_cast<ssize_t>(got);
}

// What was taken, 0 for none: the host's streams read a count short of the size as an error,
// but take a negative one for a count of bytes written.
ssize_t Write(void* cookie, const char* buffer, size_t size) {
  return static_cast<ssize_t>(dos::fwrite(buffer, 1, size, static_cast<dos::FILE*>(cookie)));
}

int Seek(void* cookie, off64_t* position, int whence) {
  auto* stream = static_cast<dos::FILE*>(cookie);
  if (dos::fseek(stream, static_cast<long>(*position), whence) != 0) return -1;
  *position = dos::ftell(stream);
  return 0;
}

int Close(void* cookie) {
  auto* stream = static_cast<dos::FILE*>(cookie);
  ProgramStreams().erase(stream);
  return dos::fclose(stream) == 0 ? 0 : EOF;
}

}  // namespace

namespace platform::dos_streams {

void CloseProgramStreams() {
  while (!ProgramStreams().empty()) std::fclose(ProgramStreams().begin()->second);
}

}  // namespace platform::dos_streams

extern "C" {

::FILE* dos_fopen(const char* path, const char* mode) {
  dos::FILE* inner = dos::fopen(path, mode);
  if (!inner) return nullptr;
  cookie_io_functions_t io{Read, Write, Seek, Close};
  ::FILE* outer = fopencookie(inner, mode, io);
  if (!outer) {
    dos::fclose(inner);
    return nullptr;
  }
  // The host's buffer would hold bytes already translated, and the positions it works out from
  // them would miss text mode's CRs: every byte goes to the platform's stream, which buffers.
  std::setvbuf(outer, nullptr, _IONBF, 0);
  ProgramStreams()[inner] = outer;
  return outer;
}

int dos_fflush(::FILE* stream) {
  int result = std::fflush(stream);
  if (stream == nullptr) return dos::fflush(nullptr) == 0 ? result : EOF;
  for (const auto& [inner, outer] : ProgramStreams()) {
    if (outer == stream && dos::fflush(inner) != 0) return EOF;
  }
  return result;
}

[[noreturn]] void dos_exit(int status) {
  dos::exit(status);
}

}  // extern "C"
