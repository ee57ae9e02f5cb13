// The directory calls of a C program built for the platform (include/crt/direct.h, io.h and
// stdio.h): the runtime's own, under names that cannot meet the host C library's.
#include <dos.h>

extern "C" {

char* dos_getcwd(char* buffer, int size) {
  return dos::getcwd(buffer, size);
}

int dos_chdir(const char* path) {
  return dos::chdir(path);
}

int dos_mkdir(const char* path) {
  return dos::mkdir(path);
}

int dos_rmdir(const char* path) {
  return dos::rmdir(path);
}

int dos_unlink(const char* path) {
  return dos::unlink(path);
}

int dos_rename(const char* from, const char* to) {
  return dos::rename(from, to);
}

}  // extern "C"
