#include "display/terminal/terminal_modes.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <utility>

#include "kernel/process.h"

namespace platform::display::terminal::modes {
namespace {

constexpr int kMaxModes = 8;
constexpr size_t kMaxBytes = 512;  // room for a clear padded by NULs at a high speed

struct Bytes {
  char data[kMaxBytes];
  size_t length = 0;
};

struct Mode {
  volatile sig_atomic_t on = 0;
  bool isSettings = false;
  int settingsFd = -1;
  Bytes onBytes, offBytes;
  termios onSettings{}, offSettings{};
};

Mode stack[kMaxModes];
volatile sig_atomic_t depth = 0;
int terminalFd = -1;
bool stepPushed[kMaxModes] = {};

void WriteAll(const Bytes& bytes) {
  Write(std::string_view(bytes.data, bytes.length));
}

void SwitchOff(Mode& mode) {
  if (!mode.on) return;
  mode.on = 0;
  int savedErrno = errno;
  if (mode.isSettings) {
    tcsetattr(mode.settingsFd, TCSADRAIN, &mode.offSettings);
  } else {
    WriteAll(mode.offBytes);
  }
  errno = savedErrno;
}

void SwitchOn(Mode& mode) {
  if (mode.on) return;
  int savedErrno = errno;
  if (mode.isSettings) {
    tcsetattr(mode.settingsFd, TCSADRAIN, &mode.onSettings);
  } else {
    WriteAll(mode.onBytes);
  }
  errno = savedErrno;
  mode.on = 1;
}

// One exit step per slot, so the process runs them interleaved with everyone else's steps in
// the order the modes were switched on. A slot's step is pushed once per process; a later driver
// reusing the slot is undone by the same step.
template <int N>
void UndoStep() {
  SwitchOff(stack[N]);
}

template <int... N>
constexpr kernel::process::Step StepFor(int slot, std::integer_sequence<int, N...>) {
  constexpr kernel::process::Step steps[] = {&UndoStep<N>...};
  return steps[slot];
}

bool Keep(Bytes& bytes, std::string_view text) {
  if (text.size() > kMaxBytes) return false;
  std::memcpy(bytes.data, text.data(), text.size());
  bytes.length = text.size();
  return true;
}

Mode* NextSlot() {
  if (depth >= kMaxModes) return nullptr;
  Mode& mode = stack[depth];
  mode = Mode{};
  return &mode;
}

void Commit() {
  int slot = depth;
  stack[slot].on = 1;
  depth = slot + 1;
  if (!stepPushed[slot]) {
    stepPushed[slot] = true;
    kernel::process::PushExitStep(StepFor(slot, std::make_integer_sequence<int, kMaxModes>{}));
  }
}

}  // namespace

void Write(std::string_view bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = write(terminalFd, bytes.data() + done, bytes.size() - done);
    if (n > 0) {
      done += static_cast<size_t>(n);
    } else if (n < 0 && errno != EINTR && errno != EAGAIN) {
      return;  // the terminal is gone; nothing left to restore on it
    }
  }
}

void SetTerminal(int fd) {
  terminalFd = fd;
}

bool PushSequence(std::string_view on, std::string_view off) {
  Mode* mode = NextSlot();
  if (mode == nullptr || !Keep(mode->onBytes, on) || !Keep(mode->offBytes, off)) return false;
  Commit();
  return true;
}

bool PushSettings(int fd, const termios& on, const termios& off) {
  Mode* mode = NextSlot();
  if (mode == nullptr) return false;
  mode->isSettings = true;
  mode->settingsFd = fd;
  mode->onSettings = on;
  mode->offSettings = off;
  Commit();
  return true;
}

void Suspend() {
  for (int i = depth - 1; i >= 0; --i) SwitchOff(stack[i]);
}

void Resume() {
  for (int i = 0; i < depth; ++i) SwitchOn(stack[i]);
}

void Release() {
  Suspend();
  depth = 0;
}

}  // namespace platform::display::terminal::modes
