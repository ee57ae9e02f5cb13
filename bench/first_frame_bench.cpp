// One program started on a fresh pseudo-terminal, as a terminal emulator would start it:
//   bench_first_frame COLUMNS ROWS TEXT PROGRAM [ARGUMENTS...]
// prints the seconds from the fork to the last byte of the first complete frame, the program's
// peak resident memory in KiB, and the bytes of that frame. A frame is complete once TEXT has
// come and the program then stays silent for a while; that wait is not counted.
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kQuietMs = 200;
constexpr int kGiveUpSeconds = 20;

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fputs("usage: bench_first_frame COLUMNS ROWS TEXT PROGRAM [ARGUMENTS...]\n", stderr);
    return 2;
  }
  winsize size{};
  size.ws_col = static_cast<unsigned short>(std::atoi(argv[1]));
  size.ws_row = static_cast<unsigned short>(std::atoi(argv[2]));
  const std::string text = argv[3];

  int master = -1;
  const auto start = Clock::now();
  const pid_t child = forkpty(&master, nullptr, nullptr, &size);
  if (child < 0) return 1;
  if (child == 0) {
    execvp(argv[4], argv + 4);
    _exit(127);
  }

  std::string out;
  auto lastByte = start;
  bool found = false;
  const auto deadline = start + std::chrono::seconds(kGiveUpSeconds);
  while (Clock::now() < deadline) {
    pollfd fd{master, POLLIN, 0};
    if (poll(&fd, 1, found ? kQuietMs : 100) <= 0) {
      if (found) break;
      continue;
    }
    char buffer[16384];
    const ssize_t n = read(master, buffer, sizeof buffer);
    if (n <= 0) break;
    out.append(buffer, static_cast<size_t>(n));
    lastByte = Clock::now();
    found = found || out.find(text) != std::string::npos;
  }

  kill(child, SIGTERM);
  int status = 0;
  rusage usage{};
  // Read on while it ends, so that writing its last bytes does not hold it up; one that does not
  // end on SIGTERM is killed.
  const auto killAt = Clock::now() + std::chrono::seconds(5);
  for (;;) {
    const pid_t done = wait4(child, &status, WNOHANG, &usage);
    if (done == child) break;
    if (Clock::now() > killAt) kill(child, SIGKILL);
    pollfd fd{master, POLLIN, 0};
    if (poll(&fd, 1, 20) > 0) {
      char buffer[16384];
      if (read(master, buffer, sizeof buffer) <= 0) {
        wait4(child, &status, 0, &usage);
        break;
      }
    }
  }
  close(master);
  if (!found) {
    std::fprintf(stderr, "%s never showed \"%s\"\n", argv[4], text.c_str());
    return 1;
  }
  std::printf("%.6f %ld %zu\n", std::chrono::duration<double>(lastByte - start).count(),
              usage.ru_maxrss, out.size());
  return 0;
}
