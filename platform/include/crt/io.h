/* <io.h> as a C program built for this platform sees it: a file removed under the platform's
   path rules, over its runtime. 0, or -1 with errno set (ENOENT for a file that is not there,
   EACCES for a directory, which it leaves alone). The name with an underscore is the same
   call; rename is <stdio.h>'s. */
#ifndef PLATFORM_CRT_IO_H
#define PLATFORM_CRT_IO_H

#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

int dos_unlink(const char* path);

#ifdef __cplusplus
}
#endif

#define unlink dos_unlink
#define _unlink dos_unlink

#endif
