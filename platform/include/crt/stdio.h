/* <stdio.h> as a C program built for this platform sees it: the host's own header, with the
   files the program opens put over the platform's runtime, so that text mode is the era's (CR LF
   written for LF, CR LF read as LF, Ctrl-Z the end of the file) and binary mode translates
   nothing. The stream is the host's FILE, so every call of the header (fprintf, fscanf, fgets,
   fread, fseek, ftell, ...) works on it; only the bytes underneath go through the platform, and
   positions count the file's bytes (a text stream's CR LF as two). fflush writes what the
   platform holds too, so the bytes are in the file after it. rename, remove and unlink take the
   platform's paths too: 0, or -1 with errno set (ENOENT for a path that is not there, EACCES
   for a name that exists already or, removing, a directory). The build puts this folder on the
   search path for C programs only. */
#ifndef PLATFORM_CRT_STDIO_H
#define PLATFORM_CRT_STDIO_H

#include_next <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

FILE* dos_fopen(const char* path, const char* mode);
int dos_fflush(FILE* stream);
int dos_rename(const char* from, const char* to);
int dos_unlink(const char* path);

#ifdef __cplusplus
}
#endif

#define fopen dos_fopen
#define fflush dos_fflush
#define rename dos_rename
#define remove dos_unlink
#define unlink dos_unlink
#define _unlink dos_unlink

#endif
