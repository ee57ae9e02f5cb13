/*
 * Asks for the directory's status first and creates it only when that query fails, so an existing
 * directory is left untouched. Both failures end in a modal message box.
 */
#include "settings/directory_prep.h"

#include <dos.h>

#include <cstdio>

int PrepareDirectory(const char* directory, HWND owner) {
  dos::stat_t status;
  if (dos::stat(directory, &status) != 0) {
    // Whatever made the query fail, the directory counts as missing.
    const int result = dos::mkdir(directory);
    if (result == 0) {
      return 0;
    }
    // Read straight after the failed mkdir, before another runtime call can overwrite errno.
    const int error = dos::errno_value();
    char message[256];
    std::snprintf(message, sizeof message, "Return code is: %d.  Error is: %s.", result,
                  dos::strerror(error));
    MessageBox(owner, message, "Cannot create directory -- choose another name", MB_OK);
    return -1;
  }
  // The mask leaves just the file type, without the permission bits.
  if ((status.st_mode & dos::S_IFMT) == dos::S_IFDIR) {
    return 0;
  }
  MessageBox(owner, "File exists and is not a directory -- choose a different directory", "",
             MB_OK);
  return -1;
}
