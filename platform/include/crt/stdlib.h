/* <stdlib.h> as a C program built for this platform sees it: the host's own header, with exit
   the platform's, which closes the program's files and gives the display back before the
   process ends. */
#ifndef PLATFORM_CRT_STDLIB_H
#define PLATFORM_CRT_STDLIB_H

#include_next <stdlib.h>

#ifdef __cplusplus
extern "C" {
#endif

void dos_exit(int status) __attribute__((noreturn));

#ifdef __cplusplus
}
#endif

#define exit dos_exit

#endif
