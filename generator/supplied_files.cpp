/*
 * Opens files through OpenFile and keeps only regular ones: the stream is checked after each open,
 * and a project path also before it, since opening for writing would already empty a supplied
 * file.
 */
#include "generator/supplied_files.h"

namespace {

bool IsRegular(const dos::stat_t& status) {
  return (status.st_mode & dos::S_IFMT) == dos::S_IFREG;
}

bool IsRegularStream(dos::FILE* stream) {
  dos::stat_t status{};
  return dos::fstat(dos::fileno(stream), &status) == 0 && IsRegular(status);
}

// Inode numbers are unique only within one device, so both must match; inode 0 identifies nothing
// and counts as different.
bool SameFile(const dos::stat_t& one, const char* path) {
  dos::stat_t other{};
  return dos::stat(path, &other) == 0 && one.st_ino != 0 && one.st_dev == other.st_dev &&
         one.st_ino == other.st_ino;
}

}  // namespace

FileHandle OpenSuppliedFile(const char* path, const char* mode) {
  FileHandle file = OpenFile(path, mode);
  if (file && !IsRegularStream(file.get())) file.reset();
  return file;
}

FileHandle OpenProjectFile(const char* path, const char* mode) {
  dos::stat_t existing{};
  if (dos::stat(path, &existing) == 0) {
    if (!IsRegular(existing)) return nullptr;
    if (SameFile(existing, kTemplateFileName) || SameFile(existing, kIconTemplateName)) {
      return nullptr;
    }
  }
  FileHandle file = OpenFile(path, mode);
  // Something put there between the look and the open.
  if (file && !IsRegularStream(file.get())) file.reset();
  return file;
}
