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
