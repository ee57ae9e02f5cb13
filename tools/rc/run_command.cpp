/*
 * Starts a program with its standard output and error tied to two pipes, collects both until they
 * end, then waits for the exit status. The order matters: the parent closes its write ends after
 * the start, drains the pipes and only then waits, as a child blocked on a full pipe would not
 * exit.
 */
#include "run_command.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace rc {
namespace {

// Closes a descriptor when it goes out of scope.
struct Fd {
  int fd = -1;
  Fd() = default;
  // A copy would close the same descriptor a second time, perhaps after the number had been given
  // to another file.
  Fd(const Fd&) = delete;
  ~Fd() { Close(); }
  void Close() {
    if (fd >= 0) close(fd);
    fd = -1;
  }
};

bool OpenPipe(Fd& read, Fd& write) {
  int fds[2];
  // Close-on-exec keeps the child from inheriting the pipe ends themselves. The copies that
  // adddup2 makes on its standard output and error lack the flag and survive.
  if (pipe2(fds, O_CLOEXEC) != 0) return false;
  read.fd = fds[0];
  write.fd = fds[1];
  return true;
}

}  // namespace

bool RunCommand(const std::vector<std::string>& args, std::string& output, std::string& errors,
                std::string& error) {
  output.clear();
  errors.clear();
  const std::string name = args.empty() ? "" : args[0];
  // posix_spawnp takes pointers to non-const characters, so argv points into these copies, which
  // must stay unchanged until the call.
  std::vector<std::string> copies = args;
  std::vector<char*> argv;
  for (std::string& a : copies) argv.push_back(a.data());
  argv.push_back(nullptr);

  Fd outRead, outWrite, errRead, errWrite;
  if (args.empty() || !OpenPipe(outRead, outWrite) || !OpenPipe(errRead, errWrite)) {
    error = "cannot run " + name + ": " + std::strerror(errno);
    return false;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, outWrite.fd, STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, errWrite.fd, STDERR_FILENO);
  pid_t pid;
  int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // A read reports the end of a pipe only when no write end is open, so the loop below would not
  // finish if the parent kept these.
  outWrite.Close();
  errWrite.Close();
  if (spawned != 0) {
    // posix_spawnp returns its error number instead of setting errno.
    error = "cannot run " + name + ": " + std::strerror(spawned);
    return false;
  }

  // Both streams are read together, so that neither fills its pipe while the other is waited on.
  pollfd fds[2] = {{outRead.fd, POLLIN, 0}, {errRead.fd, POLLIN, 0}};
  std::string* sinks[2] = {&output, &errors};
  int open = 2;
  while (open > 0) {
    if (poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    for (int i = 0; i < 2; ++i) {
      // POLLHUP counts as ready: a child that closes its stream with nothing left to read may
      // raise that alone, and the read then returns 0 and retires the stream.
      if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      char buffer[65536];
      ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        sinks[i]->append(buffer, static_cast<std::size_t>(n));
      } else if (n == 0 || errno != EINTR) {
        fds[i].fd = -1;  // -1 makes poll skip it
        --open;
      }
    }
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) {
      error = name + " was lost: " + std::strerror(errno);
      return false;
    }
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    error = name + (WIFEXITED(status) ? " failed with status " + std::to_string(WEXITSTATUS(status))
                                      : std::string(" was killed"));
    return false;
  }
  return true;
}

}  // namespace rc
