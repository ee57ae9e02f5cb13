// The undo steps the end of the process runs: newest first, each once, and when more are
// registered than there is room for, the newest are the ones left out.
#include <gtest/gtest.h>

#include <string>

#include "kernel/process.h"

namespace {

namespace process = platform::kernel::process;

std::string ran;

template <char C>
void Mark() {
  ran += C;
}

TEST(ExitSteps, RunNewestFirstOnceAndKeepTheOldestWhenFull) {
  process::RunExitSteps();  // whatever was registered before
  ran.clear();
  process::PushExitStep(Mark<'a'>);
  process::PushExitStep(Mark<'b'>);
  process::PushExitStep(Mark<'c'>);
  process::RunExitSteps();
  EXPECT_EQ(ran, "cba");
  process::RunExitSteps();
  EXPECT_EQ(ran, "cba");

  ran.clear();
  process::PushExitStep(Mark<'o'>);
  for (int i = 1; i < 32; ++i) process::PushExitStep(Mark<'x'>);
  for (int i = 0; i < 8; ++i) process::PushExitStep(Mark<'n'>);
  process::RunExitSteps();
  EXPECT_EQ(ran, std::string(31, 'x') + "o");
}

}  // namespace
