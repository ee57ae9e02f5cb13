// The size of a stream's buffer: how many bytes one read or write of the host moves. Tests put
// bytes that mean something in text mode (CR, LF, Ctrl-Z) on its boundaries.
#ifndef PLATFORM_DOS_STREAM_BUFFER_H
#define PLATFORM_DOS_STREAM_BUFFER_H

#include <cstddef>

namespace platform::dos_streams {

inline constexpr std::size_t kBufferSize = 64 * 1024;

}  // namespace platform::dos_streams

#endif
