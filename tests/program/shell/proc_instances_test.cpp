// Every procedure instance the program makes for a dialog or the progress box is freed when the
// dialog ends, whichever way it ends.
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "kernel/proc_instance.h"
#include "shell_fixture.h"

namespace shell_test {
namespace {

using platform::kernel::LiveProcInstances;
using platform::testing::Session;

struct Command {
  const char* name;
  // From the main window back to it. In the program dialog, Cancel is three tabs from the name.
  std::function<void(Session&)> script;
};

void Submit(Session& s, const char* name) {
  s.Alt('M').Type(name).Tab().Type("proj").Enter();
}
void Cancel(Session& s, int tabs) {
  for (int i = 0; i < tabs; ++i) s.Tab();
  s.Enter();
}

const Command kCommands[] = {
    {"MakeProgramAnswered",
     [](Session& s) {
       Submit(s, "hello");
       s.Type("Greets").Enter().Type("Tools Group").Enter().Enter();
     }},
    {"MakeProgramWithoutATemplate",
     [](Session& s) {
       s.Then([] { std::filesystem::remove("skelmint.dat"); });
       Submit(s, "hello");
       s.Type("Greets").Enter().Type("Tools Group").Enter();
       s.Enter().Enter();  // the message box, then the build instructions
     }},
    {"ProgramDialogCancelled",
     [](Session& s) {
       s.Alt('M');
       Cancel(s, 3);
     }},
    {"RefusedNameThenCancel",
     [](Session& s) {
       Submit(s, "9lives");
       s.Enter();
       Cancel(s, 3);
     }},
    {"DescriptionCancelled",
     [](Session& s) {
       Submit(s, "hello");
       Cancel(s, 2);
     }},
    {"AuthorCancelled",
     [](Session& s) {
       Submit(s, "hello");
       s.Type("Greets").Enter();
       Cancel(s, 2);
     }},
    {"AuthorCommand", [](Session& s) { s.Alt('A').Type("Tools Group").Enter(); }},
    {"AboutBox", [](Session& s) { s.Alt('F').Type("b").Enter(); }},
};

void PrintTo(const Command& command, std::ostream* out) {
  *out << command.name;
}

class ProcInstanceTest : public ShellTest, public ::testing::WithParamInterface<Command> {};

TEST_P(ProcInstanceTest, NoneIsLeftLiveAfterTheCommand) {
  int before = -1;
  session_.Then([&] { before = LiveProcInstances(); });
  GetParam().script(session_);
  session_.Then([&] { EXPECT_EQ(LiveProcInstances(), before); });
  ExitProgram();
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(session_.ScriptDone());
}

INSTANTIATE_TEST_SUITE_P(Shell, ProcInstanceTest, ::testing::ValuesIn(kCommands),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace shell_test
