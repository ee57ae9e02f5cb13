// The C runtime of the real platform's successor, under the names the program uses: the host's
// own calls, so its text and binary modes, path status and error texts are the host's. The
// interface is that of the stand-in's dos.h; only the implementation differs.
#ifndef PLATFORM_WIN32_DOS_H
#define PLATFORM_WIN32_DOS_H

#include <direct.h>
#include <errno.h>
#include <fcntl.h>
#include <io.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <time.h>
#include <windows.h>

#include <cstddef>
#include <vector>

// The host's header defines these names as macros; the runtime's own constants below take them.
#undef S_IFMT
#undef S_IFDIR
#undef S_IFREG
#undef S_IFCHR
#undef S_IFIFO
#undef S_IREAD
#undef S_IWRITE

namespace dos {

using FILE = ::FILE;

inline constexpr int EOF_ = EOF;

inline FILE* fopen(const char* path, const char* mode) {
  return ::fopen(path, mode);
}
inline int fclose(FILE* stream) {
  return ::fclose(stream);
}
inline char* fgets(char* buffer, int size, FILE* stream) {
  return ::fgets(buffer, size, stream);
}
inline int fgetc(FILE* stream) {
  return ::fgetc(stream);
}
inline int fputc(int c, FILE* stream) {
  return ::fputc(c, stream);
}
inline int fputs(const char* text, FILE* stream) {
  return ::fputs(text, stream);
}
// The host's streams keep their buffer to themselves: the room is one of the runtime's own, and
// what is put there goes to the stream with its translation off, so it lands as it stands.
namespace detail {
inline std::vector<char>& Room() {
  static std::vector<char> room;
  return room;
}
}  // namespace detail

inline char* _fputroom(FILE* stream, std::size_t need, char** limit) {
  constexpr std::size_t kRoom = 64 * 1024;
  if (stream == nullptr || need > kRoom) return nullptr;
  std::vector<char>& room = detail::Room();
  room.resize(kRoom);
  *limit = room.data() + room.size();
  return room.data();
}
inline int _fputdone(FILE* stream, char* end) {
  const char* bytes = detail::Room().data();
  const auto count = static_cast<std::size_t>(end - bytes);
  if (count == 0) return 0;
  if (::fflush(stream) != 0) return EOF;
  const int mode = ::_setmode(::_fileno(stream), _O_BINARY);
  const bool written = ::fwrite(bytes, 1, count, stream) == count && ::fflush(stream) == 0;
  if (mode != -1) ::_setmode(::_fileno(stream), mode);
  return written ? 0 : EOF;
}

inline std::size_t fread(void* buffer, std::size_t size, std::size_t count, FILE* stream) {
  return ::fread(buffer, size, count, stream);
}
inline std::size_t fwrite(const void* buffer, std::size_t size, std::size_t count, FILE* stream) {
  return ::fwrite(buffer, size, count, stream);
}
inline int fflush(FILE* stream) {
  return ::fflush(stream);
}
inline int feof(FILE* stream) {
  return ::feof(stream);
}
inline int ferror(FILE* stream) {
  return ::ferror(stream);
}
inline int fileno(FILE* stream) {
  return ::_fileno(stream);
}

inline long filelength(int handle) {
  return ::_filelength(handle);
}

inline constexpr unsigned short S_IFMT = _S_IFMT;
inline constexpr unsigned short S_IFDIR = _S_IFDIR;
inline constexpr unsigned short S_IFREG = _S_IFREG;
inline constexpr unsigned short S_IFCHR = _S_IFCHR;
inline constexpr unsigned short S_IFIFO = _S_IFIFO;
inline constexpr unsigned short S_IREAD = _S_IREAD;
inline constexpr unsigned short S_IWRITE = _S_IWRITE;

struct stat_t {
  unsigned short st_mode;
  long st_size;
  long st_mtime;
  int st_drive;
  // Which file it is: the volume's serial number and the file's index on it (the host's own
  // st_ino is always 0). 0 where the host cannot tell.
  unsigned long st_dev;
  unsigned long long st_ino;
};

namespace detail {

inline void Fill(const struct ::_stat& host, HANDLE file, stat_t* status) {
  status->st_mode = host.st_mode;
  status->st_size = host.st_size;
  status->st_mtime = static_cast<long>(host.st_mtime);
  status->st_drive = host.st_dev;
  status->st_dev = 0;
  status->st_ino = 0;
  BY_HANDLE_FILE_INFORMATION info;
  if (file != INVALID_HANDLE_VALUE && ::GetFileInformationByHandle(file, &info)) {
    status->st_dev = info.dwVolumeSerialNumber;
    status->st_ino =
        (static_cast<unsigned long long>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
  }
}

}  // namespace detail

inline int stat(const char* path, stat_t* status) {
  struct ::_stat host;
  if (::_stat(path, &host) != 0) return -1;
  // Opened for no access at all, which also works for directories and files in use.
  HANDLE file = ::CreateFileA(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  detail::Fill(host, file, status);
  if (file != INVALID_HANDLE_VALUE) ::CloseHandle(file);
  return 0;
}
inline int fstat(int handle, stat_t* status) {
  struct ::_stat host;
  if (::_fstat(handle, &host) != 0) return -1;
  detail::Fill(host, reinterpret_cast<HANDLE>(::_get_osfhandle(handle)), status);
  return 0;
}
inline int mkdir(const char* path) {
  return ::_mkdir(path);
}
inline char* getcwd(char* buffer, int size) {
  return ::_getcwd(buffer, size);
}
inline int chdir(const char* path) {
  return ::_chdir(path);
}
inline int rmdir(const char* path) {
  return ::_rmdir(path);
}
inline int unlink(const char* path) {
  return ::_unlink(path);
}
inline int rename(const char* from, const char* to) {
  return ::rename(from, to);
}

inline int errno_value() {
  return errno;
}
inline const char* strerror(int error) {
  return ::strerror(error);
}

inline constexpr int ENOENT_ = ENOENT;
inline constexpr int EACCES_ = EACCES;
inline constexpr int EEXIST_ = EEXIST;
inline constexpr int ENOSPC_ = ENOSPC;
inline constexpr int EFBIG_ = EFBIG;

// The host keeps the whole status.
[[noreturn]] inline void exit(int status) {
  ::exit(status);
}

}  // namespace dos

// Directory searches under the era's names, over the host's: the search handle kept in the
// reserved bytes; names longer than 8.3 are passed over, as the stand-in does.
struct find_t {
  char reserved[21];
  char attrib;
  unsigned short wr_time;
  unsigned short wr_date;
  long size;
  char name[13];
};
namespace dos::detail {
inline bool Give(const ::_finddata_t& found, unsigned attributes, struct find_t* buffer) {
  const unsigned a = found.attrib;
  if ((a & _A_SUBDIR) && !(attributes & _A_SUBDIR)) return false;
  if ((a & _A_HIDDEN) && !(attributes & _A_HIDDEN)) return false;
  if ((a & _A_SYSTEM) && !(attributes & _A_SYSTEM)) return false;
  if (::strlen(found.name) > 12) return false;
  buffer->attrib = static_cast<char>(a);
  struct tm local {};
  const time_t when = found.time_write;
  ::localtime_s(&local, &when);
  buffer->wr_time =
      static_cast<unsigned short>((local.tm_hour << 11) | (local.tm_min << 5) | (local.tm_sec / 2));
  buffer->wr_date = static_cast<unsigned short>(((local.tm_year - 80) << 9) |
                                                ((local.tm_mon + 1) << 5) | local.tm_mday);
  buffer->size = static_cast<long>(found.size);
  ::strcpy(buffer->name, found.name);
  return true;
}
inline unsigned Continue(struct find_t* buffer, bool first, ::_finddata_t& found) {
  intptr_t search;
  unsigned attributes;
  ::memcpy(&search, buffer->reserved, sizeof search);
  ::memcpy(&attributes, buffer->reserved + sizeof search, sizeof attributes);
  for (bool have = first; have || ::_findnext(search, &found) == 0; have = false)
    if (Give(found, attributes, buffer)) return 0;
  ::_findclose(search);
  ::memset(buffer->reserved, 0, sizeof buffer->reserved);
  return 18;
}
}  // namespace dos::detail
inline unsigned _dos_findfirst(const char* path, unsigned attributes, struct find_t* buffer) {
  ::_finddata_t found;
  const intptr_t search = ::_findfirst(path, &found);
  // A search that fails leaves none to go on with: a _dos_findnext after it finds no more.
  ::memset(buffer->reserved, 0, sizeof buffer->reserved);  // before any search is kept there
  // The host's errno says ENOENT for a directory that is not there too: its own error tells
  // the era's "no more files" (18) from "path not found" (3).
  if (search == -1) {
    const DWORD why = ::GetLastError();
    return why == ERROR_FILE_NOT_FOUND || why == ERROR_NO_MORE_FILES ? 18 : 3;
  }
  ::memcpy(buffer->reserved, &search, sizeof search);
  ::memcpy(buffer->reserved + sizeof search, &attributes, sizeof attributes);
  return dos::detail::Continue(buffer, true, found);
}
inline unsigned _dos_findnext(struct find_t* buffer) {
  intptr_t search;
  ::memcpy(&search, buffer->reserved, sizeof search);
  if (search == 0 || search == -1) return 18;
  ::_finddata_t found;
  return dos::detail::Continue(buffer, false, found);
}

#endif
