#include "display/terminal/terminal_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include "kernel/process.h"
#include "display/terminal/terminal_modes.h"

namespace platform::display::terminal::signals {
namespace {

constexpr int kEnding[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr int kFatal[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
constexpr int kAll[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGSEGV,  SIGABRT,
                        SIGBUS, SIGFPE,  SIGILL, SIGTSTP, SIGWINCH, SIGCONT};

struct sigaction saved[std::size(kAll)];
stack_t savedStack{};
bool installed = false;
int wakePipe[2] = {-1, -1};
volatile sig_atomic_t resizedFlag = 0;
volatile sig_atomic_t resumedFlag = 0;

void Wake() {
  int savedErrno = errno;
  char byte = 1;
  [[maybe_unused]] ssize_t n = write(wakePipe[1], &byte, 1);  // a full pipe is awake already
  errno = savedErrno;
}

// The stack the handlers run on: a fault of a stack that has overflowed would find no room on it
// for the handler, and the terminal would stay in the program's modes.
constexpr std::size_t kHandlerStackSize = 64 * 1024;
alignas(16) char handlerStack[kHandlerStackSize];

// SA_RESETHAND has put the default action back: the signal raised here is delivered with it as
// soon as this handler returns (a fault re-faults on return the same way). Ctrl+C typed while
// the driver reads no keys comes as the terminal's own SIGINT, which the kernel sends (another
// process's kill does not): it ends the program as the key does, with status 0.
void OnEnding(int signal, siginfo_t* info, void*) {
  kernel::process::RunExitSteps();
  if (signal == SIGINT && info != nullptr && info->si_code == SI_KERNEL) _exit(0);
  raise(signal);
}

void OnStop(int);

void Mask(struct sigaction& action) {
  sigemptyset(&action.sa_mask);
  // Nothing else of ours may run in the middle of putting the terminal back.
  for (int other : kAll) sigaddset(&action.sa_mask, other);
  sigdelset(&action.sa_mask, SIGSEGV);
  sigdelset(&action.sa_mask, SIGBUS);
  sigdelset(&action.sa_mask, SIGFPE);
  sigdelset(&action.sa_mask, SIGILL);
}

void SetHandler(int signal, void (*handler)(int), int flags) {
  struct sigaction action {};
  action.sa_handler = handler;
  action.sa_flags = flags;
  Mask(action);
  sigaction(signal, &action, nullptr);
}

void SetEndingHandler(int signal, int flags) {
  struct sigaction action {};
  action.sa_sigaction = OnEnding;
  action.sa_flags = flags | SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
  Mask(action);
  sigaction(signal, &action, nullptr);
}

void OnStop(int) {
  int savedErrno = errno;
  modes::Suspend();
  signal(SIGTSTP, SIG_DFL);
  raise(SIGTSTP);
  sigset_t stop, old;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &stop, &old);  // the process stops here until continued
  sigprocmask(SIG_SETMASK, &old, nullptr);
  SetHandler(SIGTSTP, OnStop, SA_RESTART);
  modes::Resume();
  resumedFlag = 1;
  Wake();
  errno = savedErrno;
}

void OnContinue(int) {
  resumedFlag = 1;
  Wake();
}

void OnResize(int) {
  resizedFlag = 1;
  Wake();
}

}  // namespace

bool Install(std::string& error) {
  if (installed) return true;
  if (pipe(wakePipe) != 0) {
    error = std::string("cannot make a pipe: ") + std::strerror(errno);
    return false;
  }
  for (int fd : wakePipe) {
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    fcntl(fd, F_SETFD, FD_CLOEXEC);
  }
  for (size_t i = 0; i < std::size(kAll); ++i) sigaction(kAll[i], nullptr, &saved[i]);
  stack_t alternate{};
  alternate.ss_sp = handlerStack;
  alternate.ss_size = sizeof handlerStack;
  sigaltstack(&alternate, &savedStack);
  for (int s : kEnding) SetEndingHandler(s, 0);
  for (int s : kFatal) SetEndingHandler(s, SA_NODEFER);
  SetHandler(SIGTSTP, OnStop, SA_RESTART);
  SetHandler(SIGCONT, OnContinue, SA_RESTART);
  SetHandler(SIGWINCH, OnResize, SA_RESTART);
  installed = true;
  return true;
}

void Uninstall() {
  if (!installed) return;
  for (size_t i = 0; i < std::size(kAll); ++i) sigaction(kAll[i], &saved[i], nullptr);
  sigaltstack(&savedStack, nullptr);
  close(wakePipe[0]);
  close(wakePipe[1]);
  wakePipe[0] = -1;
  wakePipe[1] = -1;
  resizedFlag = 0;
  resumedFlag = 0;
  installed = false;
}

int WakeFd() {
  return wakePipe[0];
}

Noted Take() {
  char buffer[64];
  while (wakePipe[0] >= 0 && read(wakePipe[0], buffer, sizeof buffer) > 0) {
  }
  Noted noted;
  noted.resized = resizedFlag;
  noted.resumed = resumedFlag;
  resizedFlag = 0;
  resumedFlag = 0;
  return noted;
}

}  // namespace platform::display::terminal::signals
