// Running the preprocessor and the symbol lister: what a command writes on both streams arrives
// whole even while signals interrupt the wait, and a run leaves nothing behind.
#include "run_command.h"

#include <malloc.h>
#include <signal.h>
#include <sys/time.h>

#include <gtest/gtest.h>

#include <string>

namespace {

// Each stream read to its end, whichever closes first, while a timer interrupts the wait every
// millisecond (its handler installed without the restart of interrupted calls).
TEST(RunCommand, BothStreamsArriveWholeThroughSignals) {
  struct Case {
    const char *script, *out, *errors;
  } cases[] = {
      {"sleep 0.1; echo out; sleep 0.1; echo err >&2; sleep 0.1", "out\n", "err\n"},
      {"echo out; exec >&-; sleep 0.1; echo e1 >&2; sleep 0.1; echo e2 >&2", "out\n", "e1\ne2\n"},
      {"echo err >&2; exec 2>&-; sleep 0.1; echo o1; sleep 0.1; echo o2", "o1\no2\n", "err\n"},
  };
  struct sigaction tick {
  }, before{};
  tick.sa_handler = [](int) {};
  sigemptyset(&tick.sa_mask);
  ASSERT_EQ(sigaction(SIGALRM, &tick, &before), 0);
  const itimerval every{{0, 1000}, {0, 1000}}, off{};
  for (const Case& c : cases) {
    ASSERT_EQ(setitimer(ITIMER_REAL, &every, nullptr), 0);
    std::string out, errors, error;
    const bool ran = rc::RunCommand({"sh", "-c", c.script}, out, errors, error);
    setitimer(ITIMER_REAL, &off, nullptr);
    EXPECT_TRUE(ran) << c.script << ": " << error;
    EXPECT_EQ(out, c.out) << c.script;
    EXPECT_EQ(errors, c.errors) << c.script;
  }
  sigaction(SIGALRM, &before, nullptr);
}

TEST(RunCommand, ARunLeavesNoMemoryBehind) {
  std::string out, errors, error;
  ASSERT_TRUE(rc::RunCommand({"true"}, out, errors, error)) << error;
  const std::size_t before = mallinfo2().uordblks;
  for (int i = 0; i < 100; ++i) rc::RunCommand({"true"}, out, errors, error);
  EXPECT_LT(mallinfo2().uordblks - before, 2048u);
}

}  // namespace
