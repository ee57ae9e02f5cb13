// The whole program on a pseudo-terminal, as a terminal emulator sees it: the window system
// draws the real main window, menu and Program dialog. Measured: exec to the first complete
// frame, and the bytes sent for a character typed into the dialog's name field and for the File
// popup opened and closed. A frame counts as complete when what it must show has come and the
// program then stays silent for a short while; every figure is timed by hand, from the key sent
// (or the fork) to the frame's last byte, so that silence is never counted.
#include <benchmark/benchmark.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kQuietMs = 30;

class Program {
 public:
  Program() {
    work_ = fs::temp_directory_path() / ("skelmint-bench-" + std::to_string(getpid()));
    fs::create_directories(work_);
    for (const char* name : {"skelmint.dat", "target.ico"}) {
      fs::copy_file(fs::path(SKELMINT_SOURCE_DIR) / "data" / name, work_ / name,
                    fs::copy_options::overwrite_existing);
    }
    setenv("TERM", "xterm-256color", 1);
  }
  ~Program() {
    Stop();
    fs::remove_all(work_);
  }

  void Start() {
    winsize size{};
    size.ws_col = 100;
    size.ws_row = 30;
    child_ = forkpty(&master_, nullptr, nullptr, &size);
    if (child_ == 0) {
      if (chdir(work_.c_str()) != 0) _exit(126);
      execl(SKELMINT_BINARY, SKELMINT_BINARY, static_cast<char*>(nullptr));
      _exit(127);
    }
  }

  void Stop() {
    if (child_ <= 0) return;
    kill(child_, SIGTERM);
    int status;
    waitpid(child_, &status, 0);
    close(master_);
    child_ = -1;
  }

  void Type(const std::string& bytes) {
    if (write(master_, bytes.data(), bytes.size()) < 0) std::abort();
  }

  // Everything sent from now until text has come (text without a mnemonic: an underlined letter
  // splits a word on the wire) and the program has then been quiet for quietMs; -1 when the text
  // never came. lastByte is when the last byte arrived.
  long Collect(const std::string& text, int quietMs = kQuietMs) {
    std::string out;
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    bool done = false;
    while (!done) {
      if (Clock::now() > deadline) return -1;
      bool found = out.find(text) != std::string::npos;
      pollfd fd{master_, POLLIN, 0};
      if (poll(&fd, 1, found ? quietMs : 100) <= 0) {
        done = found;
        continue;
      }
      char buffer[8192];
      ssize_t n = read(master_, buffer, sizeof buffer);
      if (n <= 0) return -1;
      out.append(buffer, static_cast<size_t>(n));
      lastByte = Clock::now();
    }
    return static_cast<long>(out.size());
  }

  // From a key sent to the last byte that came after it; 0 when none did.
  double SecondsSince(Clock::time_point sent) const {
    return std::max(0.0, std::chrono::duration<double>(lastByte - sent).count());
  }

  Clock::time_point lastByte;

 private:
  fs::path work_;
  pid_t child_ = -1;
  int master_ = -1;
};

// Timed by hand: from just before the fork to the frame's last byte, leaving out the quiet wait.
void ProgramStartToFirstFrame(benchmark::State& state) {
  Program program;
  long bytes = 0, runs = 0;
  for (auto _ : state) {
    auto start = Clock::now();
    program.Start();
    long sent = program.Collect("uthor");
    state.SetIterationTime(std::chrono::duration<double>(program.lastByte - start).count());
    program.Stop();
    if (sent < 0) {
      state.SkipWithError("the program never drew its menu bar");
      return;
    }
    bytes += sent;
    ++runs;
  }
  state.counters["bytes_first_frame"] = static_cast<double>(bytes) / static_cast<double>(runs);
}

void ProgramTypedCharacter(benchmark::State& state) {
  Program program;
  program.Start();
  if (program.Collect("uthor") < 0) return state.SkipWithError("no main window");
  program.Type("\x1bm");  // Alt+M: Make Program, the Program dialog with the name field
  if (program.Collect("Program name") < 0) return state.SkipWithError("no Program dialog");
  long bytes = 0, count = 0;
  int inField = 0;
  for (auto _ : state) {
    if (inField == 8) {  // the field holds 9 characters; empty it between rounds
      for (; inField > 0; --inField) {
        program.Type("\x7f");
        program.Collect("");
      }
    }
    const auto typed = Clock::now();
    program.Type("z");
    long sent = program.Collect("z");
    if (sent < 0) return state.SkipWithError("the typed character never showed");
    state.SetIterationTime(program.SecondsSince(typed));
    bytes += sent;
    ++count;
    ++inField;
  }
  state.counters["bytes_per_char"] = static_cast<double>(bytes) / static_cast<double>(count);
}

void ProgramPopupMenu(benchmark::State& state) {
  Program program;
  program.Start();
  if (program.Collect("uthor") < 0) return state.SkipWithError("no main window");
  long opening = 0, closing = 0, count = 0;
  for (auto _ : state) {
    // Each key to the last byte of the frame it causes; an Escape is decided after the delay
    // that tells it from the start of a sequence, which is the program's own wait.
    auto sent = Clock::now();
    program.Type(
        "\x1b"
        "f");  // Alt+F
    long open = program.Collect("out Skelmint");
    double seconds = program.SecondsSince(sent);
    // Escape closes the popup, a second one leaves the bar.
    sent = Clock::now();
    program.Type("\x1b");
    long close = program.Collect("", 100);
    seconds += program.SecondsSince(sent);
    sent = Clock::now();
    program.Type("\x1b");
    long leave = program.Collect("", 100);
    seconds += program.SecondsSince(sent);
    state.SetIterationTime(seconds);
    if (leave < 0) return state.SkipWithError("the menu bar was not left");
    close += leave;
    if (open < 0 || close < 0) return state.SkipWithError("the popup did not open and close");
    opening += open;
    closing += close;
    ++count;
  }
  state.counters["bytes_open"] = static_cast<double>(opening) / static_cast<double>(count);
  state.counters["bytes_close"] = static_cast<double>(closing) / static_cast<double>(count);
}

BENCHMARK(ProgramStartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ProgramTypedCharacter)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(64);
BENCHMARK(ProgramPopupMenu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(32);

}  // namespace
