// The size of a stream's buffer: how many bytes one read or write of the host moves. Large, since
// the host's file system costs something per call besides the bytes: a 50 MB template's project
// files are written in a fifth less time in 512 KiB writes than in 64 KiB ones. Tests
// put bytes that mean something in text mode (CR, LF, Ctrl-Z) on its boundaries.
#ifndef PLATFORM_DOS_STREAM_BUFFER_H
#define PLATFORM_DOS_STREAM_BUFFER_H

#include <cstddef>

namespace platform::dos_streams {

inline constexpr std::size_t kBufferSize = 512 * 1024;

}  // namespace platform::dos_streams

#endif
