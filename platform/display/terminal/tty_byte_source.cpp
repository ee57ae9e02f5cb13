/*
 * Hands out terminal bytes one at a time from a buffer that poll and read refill. Buffered bytes
 * are returned first, without polling; otherwise a call ends with a fresh byte, kTimeout, kWoken
 * or kClosed. Once closed_ is set, later calls return kClosed at once.
 */
#include "display/terminal/tty_byte_source.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

namespace platform::display::terminal {

int TtyByteSource::Read(int timeoutMs) {
  if (begin_ < end_) return buffer_[begin_++];
  if (closed_) return kClosed;
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs);
  for (;;) {
    int wait = -1;
    if (timeoutMs >= 0) {
      // Rounded up, so 0.4 ms left waits 1 ms instead of polling with no wait until the deadline.
      auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
      wait = left.count() > 0 ? static_cast<int>(left.count()) : 0;
    }
    pollfd fds[2] = {{ttyFd_, POLLIN, 0}, {wakeFd_, POLLIN, 0}};
    int count = timeoutMs < 0 && wakeFd_ >= 0 ? 2 : 1;
    int ready = poll(fds, count, wait);
    if (ready < 0) {
      if (errno == EINTR) {
        if (timeoutMs < 0) return kWoken;  // a signal: let the driver look at what it noted
        continue;
      }
      closed_ = true;
      return kClosed;
    }
    if (ready == 0) return kTimeout;
    // Looked at before the terminal; input that is also ready stays in the descriptor for the next
    // call.
    if (count == 2 && (fds[1].revents & POLLIN)) return kWoken;
    if (fds[0].revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL)) {
      ssize_t n = read(ttyFd_, buffer_, sizeof buffer_);
      if (n > 0) {
        begin_ = 1;
        end_ = static_cast<int>(n);
        return buffer_[0];
      }
      if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
      closed_ = true;  // end of input, or the terminal hung up
      return kClosed;
    }
  }
}

}  // namespace platform::display::terminal
