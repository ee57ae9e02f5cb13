// What the runtime's other parts need of the streams it has open.
#ifndef PLATFORM_DOS_OPEN_STREAMS_H
#define PLATFORM_DOS_OPEN_STREAMS_H

namespace platform::dos_streams {

// Flushes and closes every stream still open, as the process ends.
void CloseAll();

}  // namespace platform::dos_streams

#endif
