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
constexpr int kAll[] = {SIGINT, SIGTERM, SIGHUP,  SIGQUIT,  SIGSEGV, SIGABRT, SIGBUS,
                        SIGFPE, SIGILL,  SIGTSTP, SIGWINCH, SIGCONT, SIGALRM};
// How long a Ctrl+C waits for the program to come back to its keys before it ends it where it
// is: long enough for a Make Program's files to be finished, short enough to feel at once.
constexpr unsigned kInterruptGraceSeconds = 1;

struct sigaction saved[std::size(kAll)];
stack_t savedStack{};
bool installed = false;
int wakePipe[2] = {-1, -1};
volatile sig_atomic_t resizedFlag = 0;
volatile sig_atomic_t resumedFlag = 0;
volatile sig_atomic_t interruptedFlag = 0;

void Wake() {
  // The interrupted code may be about to read errno, which write can change.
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
// soon as this handler returns (a fault re-faults on return the same way).
void OnEnding(int signal, siginfo_t*, void*) {
  kernel::process::RunExitSteps();
  raise(signal);
}

void EndAsCtrlCDoes() {
  kernel::process::RunExitSteps();
  _exit(0);
}

void OnGraceOver(int) {
  EndAsCtrlCDoes();
}

// Ctrl+C typed while the driver reads no keys comes as the terminal's own SIGINT, which the
// kernel sends (another process's kill does not). It is noted for the driver, which hands it on
// as the key when the program next looks for input, so that the program ends as the key ends it
// (its files closed whole); a program that does not look within the grace, held in a wait or a
// loop, is ended where it is, as is one given a second Ctrl+C.
void OnInterrupt(int signal, siginfo_t* info, void* context) {
  if (info == nullptr || info->si_code != SI_KERNEL) {
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigaction(signal, &fallback, nullptr);
    OnEnding(signal, info, context);
    return;
  }
  if (interruptedFlag) EndAsCtrlCDoes();
  interruptedFlag = 1;
  alarm(kInterruptGraceSeconds);
  Wake();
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
  action.sa_sigaction = signal == SIGINT ? OnInterrupt : OnEnding;
  action.sa_flags = flags | SA_SIGINFO | SA_ONSTACK;
  Mask(action);
  sigaction(signal, &action, nullptr);
}

void OnStop(int) {
  int savedErrno = errno;
  modes::Suspend();
  // SIGTSTP is blocked while this handler runs, so the raised one stays pending until the unblock
  // below. The default action must be back by then, or the process would not stop there.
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
  for (int s : kEnding) SetEndingHandler(s, s == SIGINT ? 0 : SA_RESETHAND);
  for (int s : kFatal) SetEndingHandler(s, SA_RESETHAND | SA_NODEFER);
  SetHandler(SIGALRM, OnGraceOver, 0);
  SetHandler(SIGTSTP, OnStop, SA_RESTART);
  SetHandler(SIGCONT, OnContinue, SA_RESTART);
  SetHandler(SIGWINCH, OnResize, SA_RESTART);
  installed = true;
  return true;
}

void Uninstall() {
  if (!installed) return;
  if (interruptedFlag) alarm(0);
  for (size_t i = 0; i < std::size(kAll); ++i) sigaction(kAll[i], &saved[i], nullptr);
  sigaltstack(&savedStack, nullptr);
  close(wakePipe[0]);
  close(wakePipe[1]);
  wakePipe[0] = -1;
  wakePipe[1] = -1;
  resizedFlag = 0;
  resumedFlag = 0;
  interruptedFlag = 0;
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
  noted.interrupted = interruptedFlag;
  resizedFlag = 0;
  resumedFlag = 0;
  if (noted.interrupted) {
    alarm(0);  // the driver hands it on: the program ends by the key's own way
    interruptedFlag = 0;
  }
  return noted;
}

}  // namespace platform::display::terminal::signals
