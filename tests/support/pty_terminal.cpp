/*
 * Opens a pseudo-terminal and keeps both of its ends for the object's life, so that a test can
 * type into the master and collect what is written to the slave. Drain and ReadUntil gather output
 * from the master until a given text turns up, and throw once their patience runs out. What they
 * read is gone from the terminal, so a later call sees only newer output.
 */
#include "support/pty_terminal.h"

#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <chrono>
#include <stdexcept>

namespace platform::display::terminal::testing {
namespace {

constexpr char kMarker[] = "\x01<drained>\x01";
constexpr auto kPatience = std::chrono::seconds(10);

}  // namespace

PtyTerminal::PtyTerminal(int columns, int rows) {
  winsize size{};
  size.ws_col = static_cast<unsigned short>(columns);
  size.ws_row = static_cast<unsigned short>(rows);
  if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) {
    throw std::runtime_error("openpty failed");
  }
}

PtyTerminal::~PtyTerminal() {
  close(master_);
  close(slave_);
}

void PtyTerminal::SetSize(int columns, int rows) {
  winsize size{};
  size.ws_col = static_cast<unsigned short>(columns);
  size.ws_row = static_cast<unsigned short>(rows);
  // A size set on the master holds for the slave too, and the kernel tells the terminal's
  // foreground process group of a change with SIGWINCH.
  ioctl(master_, TIOCSWINSZ, &size);
}

void PtyTerminal::Type(const std::string& bytes) {
  if (write(master_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
    throw std::runtime_error("cannot type into the pty");
  }
}

int WaitForChild(int pid, int seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      // SIGKILL cannot be caught, so this blocking wait ends soon; it reaps the child, which would
      // otherwise stay a zombie.
      waitpid(pid, &status, 0);
      return -1;
    }
    poll(nullptr, 0, 10);
  }
  return status;
}

std::thread PtyTerminal::TypeWhileKeysAreRead(std::string bytes) {
  // The thread uses this object, so it must be joined before the PtyTerminal is destroyed.
  return std::thread([this, bytes = std::move(bytes)] {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    // With ISIG set the terminal turns Ctrl+C into a signal instead of input. After ten seconds
    // the bytes are typed anyway.
    while ((Settings().c_lflag & ISIG) != 0 && std::chrono::steady_clock::now() < deadline) {
    }
    Type(bytes);
  });
}

std::string PtyTerminal::Drain() {
  // The size less one leaves out the closing NUL.
  if (write(slave_, kMarker, sizeof kMarker - 1) != sizeof kMarker - 1) {
    throw std::runtime_error("cannot write the marker");
  }
  std::string out;
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (out.find(kMarker) == std::string::npos) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("pty stays silent");
    pollfd fd{master_, POLLIN, 0};
    // A slice of at most 100 ms, so that a silent terminal still gets its deadline checked.
    if (poll(&fd, 1, 100) <= 0) continue;
    char buffer[4096];
    ssize_t n = read(master_, buffer, sizeof buffer);
    if (n > 0) out.append(buffer, static_cast<size_t>(n));
  }
  // Cuts the marker and whatever came behind it.
  out.erase(out.find(kMarker));
  return out;
}

std::string PtyTerminal::ReadUntil(const std::string& text) {
  std::string out;
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (out.find(text) == std::string::npos) {
    if (std::chrono::steady_clock::now() > deadline)
      throw std::runtime_error("never came: " + text);
    pollfd fd{master_, POLLIN, 0};
    if (poll(&fd, 1, 100) <= 0) continue;
    char buffer[4096];
    ssize_t n = read(master_, buffer, sizeof buffer);
    if (n > 0) out.append(buffer, static_cast<size_t>(n));
  }
  return out;
}

termios PtyTerminal::Settings() const {
  termios settings{};
  tcgetattr(slave_, &settings);
  return settings;
}

}  // namespace platform::display::terminal::testing
