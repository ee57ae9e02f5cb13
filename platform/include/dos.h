/* The platform's C runtime: files, paths and process end with the names and shapes of the C
   library of the era, under the namespace dos. Text mode and the platform's path syntax apply to
   every call, so a program written against this header behaves as it would on the platform. */
#ifndef PLATFORM_DOS_H
#define PLATFORM_DOS_H

/* What C and C++ programs share: the file attributes and the free space query of the era's
   <dos.h>, under their names there. */
#define _A_NORMAL 0x00
#define _A_RDONLY 0x01
#define _A_HIDDEN 0x02
#define _A_SYSTEM 0x04
#define _A_VOLID 0x08
#define _A_SUBDIR 0x10
#define _A_ARCH 0x20

#ifdef __cplusplus
extern "C" {
#endif

struct _diskfree_t {
  unsigned total_clusters;
  unsigned avail_clusters;
  unsigned sectors_per_cluster;
  unsigned bytes_per_sector;
};
#define diskfree_t _diskfree_t

/* Drive 0 is the current one, 1 is A:, 3 is C:. 0, or the error code: 3 for a drive that does
   not exist, 87 for a number no drive has. */
unsigned _getdiskfree(unsigned drive, struct _diskfree_t* diskfree);

/* Directory searches: a path whose last part may hold * and ?, matched in 8.3 fashion without
   regard to case; plain and read-only files always, directories with _A_SUBDIR and hidden
   entries (a host name starting with a dot) with _A_HIDDEN. A host name that does not fit 8.3
   is not found. 0, or the error code: 3 for a directory that is not there, 18 for no (more)
   entries. The times are the era's packed ones. */
struct find_t {
  char reserved[21];
  char attrib;
  unsigned short wr_time;
  unsigned short wr_date;
  long size;
  char name[13];
};
unsigned _dos_findfirst(const char* path, unsigned attributes, struct find_t* buffer);
unsigned _dos_findnext(struct find_t* buffer);

#ifdef __cplusplus
}
#endif

/* The rest is for C++ programs: the runtime's calls under the namespace dos. A C program calls
   the C library's own names, which the build puts over the same runtime. */
#ifdef __cplusplus

#include <cstddef>

// A host's <sys/stat.h> defines macros under some of the names below. Platform code and tests that
// see host headers include this header after them, so that the platform's names win.
#undef S_IFMT
#undef S_IFDIR
#undef S_IFREG
#undef S_IFCHR
#undef S_IFIFO
#undef S_IREAD
#undef S_IWRITE
#undef st_mtime

namespace dos {

inline constexpr int EOF_ = -1;

// An open stream. Programs only hand it to the calls below. What it shows is the window on its
// buffer that the byte calls work through without a call; the rest of it is the runtime's own.
struct FILE {
  unsigned char* curp;  // the next byte to read, or where the next byte written goes
  unsigned char* rend;  // fgetc returns the bytes from curp up to here as they stand
  unsigned char* wend;  // fputc stores bytes from curp up to here; never past curp in text mode
};

// The byte calls' slow halves: the buffer refilled or flushed, text mode's translation, the
// checks of direction, end of file and errors.
int _fgetc(FILE* stream);
int _fputc(int c, FILE* stream);

// Modes as the C library takes them: "r", "w", "a", "r+", ... with "t" (text, the default) or
// "b" (binary). Text mode reads a CR directly before an LF as nothing and ends the file at the
// first Ctrl-Z; it writes every LF as CR LF. Binary mode translates nothing.
FILE* fopen(const char* path, const char* mode);
int fclose(FILE* stream);  // 0, or EOF_ when the final flush or close failed
char* fgets(char* buffer, int size, FILE* stream);
// The byte, or EOF_. Each byte call's inline path is one test of its window; everything else
// waits in the slow half, text mode's LF written as CR LF among it.
inline int fgetc(FILE* stream) {
  unsigned char* const at = stream->curp;
  if (at >= stream->rend) [[unlikely]]
    return _fgetc(stream);
  stream->curp = at + 1;
  return *at;
}
// The byte written, or EOF_.
inline int fputc(int c, FILE* stream) {
  unsigned char* const at = stream->curp;
  if (at >= stream->wend) [[unlikely]]
    return _fputc(c, stream);
  stream->curp = at + 1;
  *at = static_cast<unsigned char>(c);
  return *at;
}
int fputs(const char* text, FILE* stream);  // non-negative, or EOF_
// Writing into the stream's buffer itself, for a writer that makes the file's bytes as they are
// to stand (in text mode its own CR LF): _fputroom gives where the next byte goes and sets *limit
// to the end of the room there, at least need bytes (the buffer flushed first when less is left);
// nullptr when the stream cannot be written, a flush failed or need is more than a buffer. The
// bytes put there are written as they are; _fputdone takes those up to end. No other call on
// the stream may come between the two.
char* _fputroom(FILE* stream, std::size_t need, char** limit);
int _fputdone(FILE* stream, char* end);  // 0, or EOF_ when the bytes could not be taken
std::size_t fread(void* buffer, std::size_t size, std::size_t count, FILE* stream);
std::size_t fwrite(const void* buffer, std::size_t size, std::size_t count, FILE* stream);
int fflush(FILE* stream);  // the buffered bytes written to the file: 0, or EOF_
// Positions are offsets in the file's bytes, a text stream's CR LF counted as two.
inline constexpr int SEEK_SET_ = 0;
inline constexpr int SEEK_CUR_ = 1;
inline constexpr int SEEK_END_ = 2;
using fpos_t = long;
long ftell(FILE* stream);                          // -1L on failure
int fseek(FILE* stream, long offset, int origin);  // 0, or -1; clears the end-of-file indicator
void rewind(FILE* stream);  // to the start, the end-of-file and error indicators cleared
int fgetpos(FILE* stream, fpos_t* position);
int fsetpos(FILE* stream, const fpos_t* position);
int feof(FILE* stream);
int ferror(FILE* stream);
int fileno(FILE* stream);

// The length in bytes of the open file behind a handle, or -1.
long filelength(int handle);

// Path status.
inline constexpr unsigned short S_IFMT = 0xF000;
inline constexpr unsigned short S_IFDIR = 0x4000;
inline constexpr unsigned short S_IFREG = 0x8000;
inline constexpr unsigned short S_IFCHR = 0x2000;  // a device (NUL, CON)
inline constexpr unsigned short S_IFIFO = 0x1000;  // a pipe
inline constexpr unsigned short S_IREAD = 0x0100;
inline constexpr unsigned short S_IWRITE = 0x0080;

struct stat_t {
  unsigned short st_mode;
  long st_size;
  long st_mtime;
  int st_drive;  // 0 for A:, 2 for C:
  // Which file it is: two paths (or a path and an open handle) lead to the same file when both
  // fields are equal. st_ino is 0 where the file system cannot tell, and then it says nothing.
  unsigned long st_dev;
  unsigned long long st_ino;
};

// 0 when the path exists (and fills status), -1 with errno() set when it does not.
int stat(const char* path, stat_t* status);
// The same for the file open behind a handle (fileno of a stream).
int fstat(int handle, stat_t* status);
// Creates one directory: 0, or -1 with errno() set.
int mkdir(const char* path);
// The current directory, with its drive, into buffer (a new block of size bytes from malloc when
// buffer is nullptr); nullptr with errno() set when it does not fit.
char* getcwd(char* buffer, int size);
// 0, or -1 with errno() set: the current directory changed, a directory removed (it must be
// empty), a file removed, a file or directory renamed (not over one that exists).
int chdir(const char* path);
int rmdir(const char* path);
int unlink(const char* path);
int rename(const char* from, const char* to);

// The error number the last failed call left, and its message text.
int errno_value();
const char* strerror(int error);

// Error numbers, with the host's values so that strerror gives the host's text.
extern const int ENOENT_;
extern const int EACCES_;
extern const int EEXIST_;
extern const int ENOSPC_;
extern const int EFBIG_;

// Ends the process: flushes and closes every open stream, gives the display back and exits with
// the low 8 bits of status, as the host does.
[[noreturn]] void exit(int status);

}  // namespace dos

#endif /* __cplusplus */

#endif
