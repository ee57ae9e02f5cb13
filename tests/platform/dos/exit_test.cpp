#include <dos.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <stdexcept>

#include "support/scratch_dir.h"
#include "kernel/process.h"

namespace {

struct ExitCalled {
  int status;
};

int interceptedStatus = -1;
void Intercept(int status) {
  throw ExitCalled{status};
}

TEST(Exit, FlushesAndClosesOpenStreamsBeforeTheInterceptor) {
  testsupport::ScratchDir scratch;
  dos::FILE* f = dos::fopen("left-open", "w");
  ASSERT_NE(f, nullptr);
  dos::fputs("unflushed\n", f);
  platform::kernel::process::SetExitInterceptor(Intercept);
  try {
    dos::exit(768);
  } catch (const ExitCalled& e) {
    interceptedStatus = e.status;
  }
  platform::kernel::process::SetExitInterceptor(nullptr);
  EXPECT_EQ(interceptedStatus, 768);
  EXPECT_EQ(testsupport::ReadBytes("left-open"), "unflushed\r\n");
}

// Ctrl+C in a message box of the generation run ends the program through exit while the run
// still holds the template open; in a test session exit returns by unwinding, and the run's own
// close of that stream then met freed memory.
TEST(Exit, AStreamItsOwnerClosesWhileExitUnwindsIsClosedOnce) {
  testsupport::ScratchDir scratch;
  platform::kernel::process::SetExitInterceptor(Intercept);
  int closed = -2;
  try {
    struct Owner {
      dos::FILE* f;
      int& result;
      ~Owner() { result = dos::fclose(f); }
    } owner{dos::fopen("held", "w"), closed};
    ASSERT_NE(owner.f, nullptr);
    dos::fputs("pending\n", owner.f);
    dos::exit(0);
  } catch (const ExitCalled&) {
  }
  platform::kernel::process::SetExitInterceptor(nullptr);
  EXPECT_EQ(closed, 0);
  EXPECT_EQ(testsupport::ReadBytes("held"), "pending\r\n");
  // The runtime is whole afterwards: a new stream opens, writes and closes as any.
  dos::FILE* again = dos::fopen("held", "a");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(dos::fputs("more\n", again), 0);
  EXPECT_EQ(dos::fclose(again), 0);
  EXPECT_EQ(testsupport::ReadBytes("held"), "pending\r\nmore\r\n");
}

void SayGoodbye() {
  (void)!::write(2, "undo step ran", 13);
}

TEST(ExitDeathTest, RunsTheExitStepsAndEndsWithTheLowEightBits) {
  EXPECT_EXIT(
      {
        platform::kernel::process::PushExitStep(SayGoodbye);
        dos::exit(768);
      },
      testing::ExitedWithCode(0), "undo step ran");
  EXPECT_EXIT(dos::exit(3), testing::ExitedWithCode(3), "");
}

}  // namespace
