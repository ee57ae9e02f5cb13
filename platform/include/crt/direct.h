/* <direct.h> as a C program built for this platform sees it: the current directory and the
   directories made and removed, under the platform's path rules (a drive letter, \ or /) and
   over its runtime. Each gives 0 (getcwd the buffer), or -1 (NULL) with errno set: ENOENT for a
   path that is not there, EEXIST for a directory made again, ERANGE for a buffer too small.
   getcwd with a NULL buffer returns a block from malloc. The names with an underscore are the
   same calls. */
#ifndef PLATFORM_CRT_DIRECT_H
#define PLATFORM_CRT_DIRECT_H

#ifdef __cplusplus
extern "C" {
#endif

char* dos_getcwd(char* buffer, int size);
int dos_chdir(const char* path);
int dos_mkdir(const char* path);
int dos_rmdir(const char* path);

#ifdef __cplusplus
}
#endif

#define getcwd dos_getcwd
#define _getcwd dos_getcwd
#define chdir dos_chdir
#define _chdir dos_chdir
#define mkdir dos_mkdir
#define _mkdir dos_mkdir
#define rmdir dos_rmdir
#define _rmdir dos_rmdir

#endif
