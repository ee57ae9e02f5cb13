// The file side of the icon copy: target.ico, every byte unchanged, into the project's icon file.
#ifndef GENERATOR_ICON_FILE_COPY_H
#define GENERATOR_ICON_FILE_COPY_H

#include "generator/supplied_files.h"

enum class IconCopyOutcome {
  kCopied,
  kNoInput,       // target.ico cannot be opened: no icon file is written
  kCannotCreate,  // the icon file cannot be opened, or is a supplied file: it is left untouched
  kWriteFailed,   // the icon file did not take every byte, or its close failed
  kReadFailed,    // target.ico failed to read: the icon file holds the bytes read before
};

IconCopyOutcome CopyIconFile(const char* iconPath);

#endif
