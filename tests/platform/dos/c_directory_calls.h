/* The C program of c_directory_calls.c: writes its log, a line a call, into log. */
#ifndef TESTS_PLATFORM_DOS_C_DIRECTORY_CALLS_H
#define TESTS_PLATFORM_DOS_C_DIRECTORY_CALLS_H

#ifdef __cplusplus
extern "C" {
#endif

void CDirectoryCalls(char* log, int size);

#ifdef __cplusplus
}
#endif

#endif
