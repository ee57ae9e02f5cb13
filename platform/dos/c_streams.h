// The C program's streams (c_streams.cpp), for the exit that closes them first.
#ifndef PLATFORM_DOS_C_STREAMS_H
#define PLATFORM_DOS_C_STREAMS_H

namespace platform::dos_streams {

// Closes every stream a C program opened and has not closed, flushing it into the platform's.
void CloseProgramStreams();

}  // namespace platform::dos_streams

#endif
