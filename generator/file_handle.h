// An open stream that is closed when it goes out of scope. Output files are closed explicitly
// with CloseChecked, since their close can fail and must be reported.
#ifndef GENERATOR_FILE_HANDLE_H
#define GENERATOR_FILE_HANDLE_H

#include <dos.h>

#include <memory>

struct StreamCloser {
  void operator()(dos::FILE* stream) const { dos::fclose(stream); }
};
using FileHandle = std::unique_ptr<dos::FILE, StreamCloser>;

inline FileHandle OpenFile(const char* path, const char* mode) {
  return FileHandle(dos::fopen(path, mode));
}

// Closes the stream; false when anything written to it was lost, in the final flush or before.
inline bool CloseChecked(FileHandle& stream) {
  const bool hadError = dos::ferror(stream.get()) != 0;
  return dos::fclose(stream.release()) == 0 && !hadError;
}

#endif
