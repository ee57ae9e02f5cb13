// Bytes from the terminal's descriptor, read with poll(2) so the decoder's Escape delay is a
// real wait; an unlimited wait also ends when the wake-up descriptor becomes readable.
#ifndef PLATFORM_DISPLAY_TERMINAL_TTY_BYTE_SOURCE_H
#define PLATFORM_DISPLAY_TERMINAL_TTY_BYTE_SOURCE_H

#include <cstdint>

#include "display/terminal/input_decoder.h"

namespace platform::display::terminal {

class TtyByteSource final : public ByteSource {
 public:
  TtyByteSource(int ttyFd, int wakeFd) : ttyFd_(ttyFd), wakeFd_(wakeFd) {}
  int Read(int timeoutMs) override;

 private:
  int ttyFd_, wakeFd_;
  bool closed_ = false;
  uint8_t buffer_[256];
  int begin_ = 0, end_ = 0;
};

}  // namespace platform::display::terminal

#endif
