// Make Program run by the headless build with the given answers, in the given working directory
// (which holds skelmint.dat and target.ico): what the program writes there is what the Windows
// build must write for the same answers.
// Usage: headless_make_program WORKDIR NAME DIRECTORY DESCRIPTION AUTHOR
#include <unistd.h>

#include <cstdio>
#include <exception>

#include "testing/session.h"

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fprintf(stderr, "usage: %s WORKDIR NAME DIRECTORY DESCRIPTION AUTHOR\n", argv[0]);
    return 2;
  }
  if (chdir(argv[1]) != 0) {
    std::perror(argv[1]);
    return 2;
  }
  try {
    platform::testing::Session session;
    session.Alt('M').Type(argv[2]).Tab().Type(argv[3]).Enter();
    session.Type(argv[4]).Enter();
    session.Type(argv[5]).Enter();
    session.Enter();             // the build instructions
    session.Alt('F').Type("e");  // "&Exit"
    const int status = session.RunWinMain();
    for (const auto& box : session.MessageBoxes()) {
      std::fprintf(stderr, "message box: %s: %s\n", box.caption.c_str(), box.text.c_str());
    }
    if (!session.MessageBoxes().empty() || !session.ScriptDone()) return 1;
    return status;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "the run stopped: %s\n", e.what());
    return 1;
  }
}
