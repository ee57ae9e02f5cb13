// What the screen writer is told of a terminal from its entry: the flags of how its last column
// wraps and how it erases, which an entry may lack.
#include "display/terminal/capabilities.h"

#include <gtest/gtest.h>

#include "support/pty_terminal.h"

namespace platform::display::terminal {
namespace {

TEST(Capabilities, TheWritersFlagsAreThoseTheEntryHas) {
  struct Case {
    const char* term;
    bool autoMargins, lateWrap, eraseInColour;
  } cases[] = {
      {"xterm", true, true, true},
      {"vt100", true, true, false},
      {"vt52", false, false, false},
  };
  testing::PtyTerminal pty(80, 24);
  for (const Case& c : cases) {
    ASSERT_TRUE(LoadEntry(c.term, pty.Slave())) << c.term;
    const TerminalStrings s = WriterStrings();
    EXPECT_EQ(s.autoMargins, c.autoMargins) << c.term;
    EXPECT_EQ(s.lateWrap, c.lateWrap) << c.term;
    EXPECT_EQ(s.eraseInColour, c.eraseInColour) << c.term;
    FreeEntry();
  }
}

}  // namespace
}  // namespace platform::display::terminal
