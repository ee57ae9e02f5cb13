// The whole program started on a pseudo-terminal, from exec to its first complete frame (the
// menu bar's last item on the screen), then ended by SIGTERM.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// Reads the master until text has come or the program ended; false when it never came.
bool ReadUntil(int master, const std::string& text, std::string& out) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (out.find(text) == std::string::npos) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    pollfd fd{master, POLLIN, 0};
    if (poll(&fd, 1, 100) <= 0) continue;
    char buffer[4096];
    ssize_t n = read(master, buffer, sizeof buffer);
    if (n <= 0) return false;
    out.append(buffer, static_cast<size_t>(n));
  }
  return true;
}

void ProgramStartToFirstFrame(benchmark::State& state) {
  const fs::path work = fs::temp_directory_path() / ("skelmint-bench-" + std::to_string(getpid()));
  fs::create_directories(work);
  for (const char* name : {"skelmint.dat", "target.ico"}) {
    fs::copy_file(fs::path(SKELMINT_SOURCE_DIR) / "data" / name, work / name,
                  fs::copy_options::overwrite_existing);
  }
  setenv("TERM", "xterm-256color", 1);
  size_t bytes = 0, runs = 0;
  for (auto _ : state) {
    winsize size{};
    size.ws_col = 100;
    size.ws_row = 30;
    int master = -1;
    pid_t child = forkpty(&master, nullptr, nullptr, &size);
    if (child == 0) {
      if (chdir(work.c_str()) != 0) _exit(126);
      execl(SKELMINT_BINARY, SKELMINT_BINARY, static_cast<char*>(nullptr));
      _exit(127);
    }
    std::string out;
    bool drawn = ReadUntil(master, "Author", out);
    state.PauseTiming();
    bytes += out.size();
    ++runs;
    kill(child, SIGTERM);
    int status;
    waitpid(child, &status, 0);
    close(master);
    state.ResumeTiming();
    if (!drawn) {
      state.SkipWithError("the program never drew its menu bar");
      break;
    }
  }
  fs::remove_all(work);
  if (runs > 0) {
    state.counters["bytes_first_frame"] = static_cast<double>(bytes) / static_cast<double>(runs);
  }
}

BENCHMARK(ProgramStartToFirstFrame)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
