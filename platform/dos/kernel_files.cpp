// The KERNEL's own file calls (OpenFile and the _l calls) over the host's files, through the
// platform's path rules. Their handles are small numbers of this table's own, never the host's
// descriptors, so a made-up or closed handle reaches no file the platform itself has open.
// They read and write bytes as they are: no text mode here.
#include <windows.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "dos/host_path.h"
#include "kernel/charset.h"

namespace {

// Handles below this stand for the standard devices of the era and are never given out.
constexpr HFILE kFirstHandle = 5;

// The error codes an OFSTRUCT reports.
constexpr WORD kFileNotFound = 2;
constexpr WORD kPathNotFound = 3;
constexpr WORD kAccessDenied = 5;
constexpr WORD kInvalidData = 13;
constexpr WORD kNameTooLong = 206;
constexpr std::size_t kMaxPath = 260;  // the longest path the successor's calls take

std::map<HFILE, int>& OpenFiles() {
  static auto* files = new std::map<HFILE, int>;
  return *files;
}

int HostFd(HFILE file) {
  auto it = OpenFiles().find(file);
  return it == OpenFiles().end() ? -1 : it->second;
}

HFILE Register(int fd) {
  HFILE file = kFirstHandle;
  for (const auto& [taken, unused] : OpenFiles()) {
    if (taken != file) break;
    ++file;
  }
  OpenFiles()[file] = fd;
  return file;
}

WORD ErrorCode(int error, const std::string& hostPath) {
  if (error == EACCES || error == EPERM || error == EISDIR || error == EROFS) return kAccessDenied;
  if (error == ENOTDIR) return kPathNotFound;
  if (error == ENOENT) {
    // A missing file in a directory that exists, or a directory that is missing.
    std::string::size_type slash = hostPath.find_last_of('/');
    if (slash == std::string::npos || slash == 0) return kFileNotFound;
    struct stat status;
    bool folder = ::stat(hostPath.substr(0, slash).c_str(), &status) == 0;
    return folder && S_ISDIR(status.st_mode) ? kFileNotFound : kPathNotFound;
  }
  return kAccessDenied;
}

int AccessFlags(int mode) {
  switch (mode & 3) {
    case OF_WRITE:
      return O_WRONLY;
    case OF_READWRITE:
      return O_RDWR;
    default:
      return O_RDONLY;
  }
}

// The 8-bit text of a host UTF-8 name; a character the set cannot hold becomes '?'.
std::string FromHost(const std::string& utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    int length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    char32_t code = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (int k = 1; k < length && i + k < utf8.size(); ++k)
      code = code << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    uint8_t ch = '?';
    platform::kernel::charset::FromUnicode(code, ch);
    out += static_cast<char>(ch);
    i += static_cast<std::size_t>(length);
  }
  return out;
}

// The full platform path of a name: drive, root and every component, "." and ".." resolved.
std::string FullPath(const char* name) {
  std::string path = name;
  for (char& c : path)
    if (c == '/') c = '\\';
  if (path.size() >= 2 && path[1] == ':') path.erase(0, 2);
  if (path.empty() || path[0] != '\\') {
    char cwd[PATH_MAX];
    std::string here = getcwd(cwd, sizeof cwd) ? FromHost(cwd) : "/";
    for (char& c : here)
      if (c == '/') c = '\\';
    path = here + "\\" + path;
  }
  std::vector<std::string> parts;
  for (std::size_t at = 0; at <= path.size();) {
    std::size_t end = path.find('\\', at);
    if (end == std::string::npos) end = path.size();
    std::string part = path.substr(at, end - at);
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    at = end + 1;
  }
  std::string full = "C:";
  for (const std::string& part : parts) full += "\\" + part;
  return parts.empty() ? full + "\\" : full;
}

void SetPathName(OFSTRUCT* of, const char* name) {
  std::string full = FullPath(name);
  std::size_t length = full.size() < OFS_MAXPATHNAME - 1 ? full.size() : OFS_MAXPATHNAME - 1;
  std::memcpy(of->szPathName, full.data(), length);
  of->szPathName[length] = '\0';
}

HFILE Fail(OFSTRUCT* of, WORD code) {
  of->nErrCode = code;
  return HFILE_ERROR;
}

HFILE Open(const char* name, int flags, mode_t permissions, int& error, std::string& hostPath) {
  if (!name || !platform::dos_path::ToHostPath(name, hostPath)) {
    error = ENOENT;
    return HFILE_ERROR;
  }
  int fd = ::open(hostPath.c_str(), flags | O_CLOEXEC, permissions);
  if (fd < 0) {
    error = errno;
    return HFILE_ERROR;
  }
  struct stat status;
  if (fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) {
    ::close(fd);
    error = EISDIR;
    return HFILE_ERROR;
  }
  return Register(fd);
}

// Whole counts of bytes, retried over short transfers; HFILE_ERROR for a bad handle or a failed
// transfer. Nothing to write ends the file where the handle stands.
LONG ReadAll(HFILE file, LPVOID buffer, std::size_t bytes) {
  int fd = HostFd(file);
  if (fd < 0 || (!buffer && bytes)) return HFILE_ERROR;
  std::size_t done = 0;
  while (done < bytes) {
    ssize_t got = ::read(fd, static_cast<char*>(buffer) + done, bytes - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return HFILE_ERROR;
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return static_cast<LONG>(done);
}

LONG WriteAll(HFILE file, LPCCH buffer, std::size_t bytes) {
  int fd = HostFd(file);
  if (fd < 0 || (!buffer && bytes)) return HFILE_ERROR;
  if (bytes == 0) {
    off_t here = ::lseek(fd, 0, SEEK_CUR);
    return here >= 0 && ::ftruncate(fd, here) == 0 ? 0 : HFILE_ERROR;
  }
  std::size_t done = 0;
  while (done < bytes) {
    ssize_t put = ::write(fd, buffer + done, bytes - done);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return HFILE_ERROR;
    done += static_cast<std::size_t>(put);
  }
  return static_cast<LONG>(done);
}

}  // namespace

extern "C" {

HFILE WINAPI OpenFile(LPCSTR fileName, LPOFSTRUCT of, UINT style) {
  if (!of) return HFILE_ERROR;
  of->cBytes = sizeof(OFSTRUCT);
  of->nErrCode = 0;
  const char* name = (style & OF_REOPEN) ? of->szPathName : fileName;
  if (!name) return Fail(of, kFileNotFound);
  // A name whose full path the structure could not hold is refused before anything is written
  // there: with 206 past the longest path of all, with 13 past the structure's room.
  if (!(style & OF_REOPEN)) {
    const std::size_t length = FullPath(name).size();
    if (length >= kMaxPath) return Fail(of, kNameTooLong);
    if (length >= OFS_MAXPATHNAME) return Fail(of, kInvalidData);
  }
  std::string hostPath;
  if (!platform::dos_path::ToHostPath(name, hostPath)) return Fail(of, kPathNotFound);
  of->fFixedDisk = 1;
  if (!(style & OF_REOPEN)) SetPathName(of, name);
  if (style & OF_PARSE) return 0;

  if (style & OF_DELETE) {
    if (::unlink(hostPath.c_str()) != 0) return Fail(of, ErrorCode(errno, hostPath));
    return 1;
  }
  int error = 0;
  HFILE file = (style & OF_CREATE) ? Open(name, O_RDWR | O_CREAT | O_TRUNC, 0666, error, hostPath)
                                   : Open(name, AccessFlags(style), 0, error, hostPath);
  if (file == HFILE_ERROR) return Fail(of, ErrorCode(error, hostPath));
  if (style & OF_EXIST) {
    _lclose(file);
    return 1;
  }
  return file;
}

HFILE WINAPI _lopen(LPCSTR pathName, int readWrite) {
  int error;
  std::string hostPath;
  return Open(pathName, AccessFlags(readWrite), 0, error, hostPath);
}

HFILE WINAPI _lcreat(LPCSTR pathName, int attribute) {
  int error;
  std::string hostPath;
  // Attribute 1 is read-only: the file is made so, though this handle may still write it.
  return Open(pathName, O_RDWR | O_CREAT | O_TRUNC, (attribute & 1) ? 0444 : 0666, error, hostPath);
}

UINT WINAPI _lread(HFILE file, LPVOID buffer, UINT bytes) {
  return static_cast<UINT>(ReadAll(file, buffer, bytes));
}

UINT WINAPI _lwrite(HFILE file, LPCCH buffer, UINT bytes) {
  return static_cast<UINT>(WriteAll(file, buffer, bytes));
}

LONG WINAPI _hread(HFILE file, LPVOID buffer, LONG bytes) {
  return bytes < 0 ? HFILE_ERROR : ReadAll(file, buffer, static_cast<std::size_t>(bytes));
}

LONG WINAPI _hwrite(HFILE file, LPCCH buffer, LONG bytes) {
  return bytes < 0 ? HFILE_ERROR : WriteAll(file, buffer, static_cast<std::size_t>(bytes));
}

LONG WINAPI _llseek(HFILE file, LONG offset, int origin) {
  int fd = HostFd(file);
  if (fd < 0 || origin < FILE_BEGIN || origin > FILE_END) return HFILE_ERROR;
  static const int kWhence[] = {SEEK_SET, SEEK_CUR, SEEK_END};
  off_t at = ::lseek(fd, offset, kWhence[origin]);
  return at < 0 || at > std::numeric_limits<LONG>::max() ? HFILE_ERROR : static_cast<LONG>(at);
}

HFILE WINAPI _lclose(HFILE file) {
  int fd = HostFd(file);
  if (fd < 0) return HFILE_ERROR;
  OpenFiles().erase(file);
  return ::close(fd) == 0 ? 0 : HFILE_ERROR;
}

}  // extern "C"
