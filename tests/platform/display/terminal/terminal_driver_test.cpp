#include "display/terminal/terminal_driver.h"

#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "support/pty_terminal.h"

namespace platform::display::terminal {
namespace {

using testing::PtyTerminal;
using testing::WaitForChild;

class TerminalDriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("TERM", "xterm-256color", 1);
    unsetenv("NO_COLOR");
    unsetenv("COLORTERM");
  }

  std::unique_ptr<Driver> Open(PtyTerminal& pty) {
    std::string error;
    auto driver = OpenTerminalDriverOn(pty.Slave(), pty.Slave(), error);
    EXPECT_NE(driver, nullptr) << error;
    return driver;
  }
};

Surface Desktop(int columns, int rows) {
  Surface surface(columns, rows);
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < columns; ++x) surface.At(x, y) = Cell{' ', 0, 0x000000, 0x008080};
  }
  return surface;
}

bool SameSettings(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_lflag == b.c_lflag &&
         a.c_cflag == b.c_cflag && std::equal(std::begin(a.c_cc), std::end(a.c_cc), b.c_cc);
}

TEST_F(TerminalDriverTest, PresentSendsOnlyWhatChanged) {
  PtyTerminal pty(80, 24);
  auto driver = Open(pty);
  ASSERT_NE(driver, nullptr);
  EXPECT_EQ(driver->Columns(), 80);
  EXPECT_EQ(driver->Rows(), 24);
  Surface surface = Desktop(80, 24);
  driver->Present(surface);
  std::string first = pty.Drain();
  EXPECT_NE(first.find("48;5;30m"), std::string::npos) << "the desktop's teal, 0 135 135";

  driver->Present(surface);
  EXPECT_EQ(pty.Drain(), "") << "an unchanged surface sends nothing";

  // A character typed into an edit field: one cell, and the caret one further.
  surface.cursorVisible = true;
  surface.cursorX = 10;
  surface.cursorY = 5;
  driver->Present(surface);
  pty.Drain();
  surface.At(10, 5) = Cell{0xE9, 0, 0x000000, 0xFFFFFF};
  surface.cursorX = 11;
  driver->Present(surface);
  std::string change = pty.Drain();
  EXPECT_NE(change.find("\xc3\xa9"), std::string::npos) << "Windows-1252 0xE9 sent as UTF-8";
  EXPECT_LT(change.size(), 64u) << change;

  surface.At(0, 0) = Cell{kBoxTopLeft, 0, 0, 0xC0C0C0};
  driver->Present(surface);
  EXPECT_NE(pty.Drain().find("\xe2\x94\x8c"), std::string::npos) << "box drawing in UTF-8";
}

TEST_F(TerminalDriverTest, DeliversWhatIsTyped) {
  PtyTerminal pty(80, 24);
  auto driver = Open(pty);
  ASSERT_NE(driver, nullptr);
  InputEvent event;
  EXPECT_FALSE(driver->PollEvent(event));
  pty.Type("\x1b[A");
  event = driver->WaitEvent();
  EXPECT_EQ(event.key, Key::kUp);
  std::thread typist = pty.TypeWhileKeysAreRead("\x03\x1b[<0;3;2M");
  event = driver->WaitEvent();
  typist.join();
  EXPECT_EQ(event.type, InputEvent::Type::kInterrupt);
  event = driver->WaitEvent();
  EXPECT_EQ(event.type, InputEvent::Type::kMouseDown);
  EXPECT_EQ(event.x, 2);
  EXPECT_EQ(event.y, 1);

  // A character outside the 8-bit set reaches the window system, which refuses it with a beep;
  // a paste arrives whole.
  pty.Type("\xf0\x9f\x98\x80\x1b[200~a\rb\x1b[201~");
  event = driver->WaitEvent();
  EXPECT_EQ(event.key, Key::kUnmappable);
  event = driver->WaitEvent();
  EXPECT_EQ(event.type, InputEvent::Type::kPaste);
  EXPECT_EQ(event.text, "a\rb");
}

TEST_F(TerminalDriverTest, ClosingPutsTheTerminalBack) {
  PtyTerminal pty(80, 24);
  termios before = pty.Settings();
  auto driver = Open(pty);
  ASSERT_NE(driver, nullptr);
  driver->Present(Desktop(80, 24));
  std::string opening = pty.Drain();
  EXPECT_NE(opening.find("\x1b[?1049h"), std::string::npos) << "alternate screen";
  EXPECT_NE(opening.find("\x1b[?1000h"), std::string::npos) << "mouse reports";
  EXPECT_NE(opening.find("\x1b[?2004h"), std::string::npos) << "bracketed paste";
  EXPECT_FALSE(SameSettings(pty.Settings(), before)) << "raw mode";

  driver.reset();
  std::string closing = pty.Drain();
  EXPECT_TRUE(SameSettings(pty.Settings(), before));
  for (const char* undo :
       {"\x1b[?1049l", "\x1b[?1000l", "\x1b[?2004l", "\x1b[?12l\x1b[?25h", "\x1b[?1l"}) {
    EXPECT_NE(closing.find(undo), std::string::npos) << "missing undo of a mode";
  }
  // Last in, first out: the alternate screen, switched on first, is left last.
  EXPECT_LT(closing.find("\x1b[?1000l"), closing.find("\x1b[?1049l"));
  // A frame leaves the attributes as its last cell wanted them; giving the terminal back resets
  // them, before the screen is left.
  EXPECT_FALSE(opening.ends_with("\x1b(B\x1b[m")) << "reset at the end of a frame";
  EXPECT_LT(closing.find("\x1b(B\x1b[m\x1b[39;49m"), closing.find("\x1b[?1049l"))
      << "attributes not reset: " << closing;
}

// Each terminal gets its screen back its own way, and terminfo's padding ("$<2>" in vt100's
// sgr0, "$<50>" in its clear) is a delay, never text on the screen.
TEST_F(TerminalDriverTest, EveryTerminalTypeIsGivenBackWithoutPaddingText) {
  struct Case {
    const char* term;
    const char* leave;  // how the screen is given back
  };
  const Case cases[] = {
      {"xterm-256color", "\x1b[?1049l\x1b[23;0;0t"},
      {"xterm", "\x1b[?1049l\x1b[23;0;0t"},
      {"screen", "\x1b[?1049l"},
      {"tmux-256color", "\x1b[?1049l"},
      {"vt100", "\x1b[H\x1b[J"},
      {"vt220", "\x1b[H\x1b[J"},
      {"linux", "\x1b[H\x1b[J"},
      {"ansi", "\x1b[H\x1b[J"},
  };
  for (const Case& c : cases) {
    setenv("TERM", c.term, 1);
    PtyTerminal pty(80, 24);
    termios before = pty.Settings();
    auto driver = Open(pty);
    ASSERT_NE(driver, nullptr) << c.term;
    Surface surface = Desktop(80, 24);
    surface.At(3, 3) = Cell{'T', 1, 0xFFFFFF, 0x000080};
    driver->Present(surface);
    std::string sent = pty.Drain();
    driver.reset();
    std::string closing = pty.Drain();
    sent += closing;
    EXPECT_EQ(sent.find("$<"), std::string::npos) << c.term << ": padding sent as text";
    size_t leave = closing.rfind(c.leave);
    ASSERT_NE(leave, std::string::npos) << c.term << ": screen not given back: " << closing;
    EXPECT_EQ(closing.find("\x1b[", leave + std::strlen(c.leave)), std::string::npos)
        << c.term << ": the screen is given back last: " << closing;
    EXPECT_TRUE(SameSettings(pty.Settings(), before)) << c.term;
  }
}

// A locale that is not UTF-8 decodes each byte alone: in the C locale the bytes of UTF-8 "é"
// are no characters, refused one by one rather than taken for Windows-1252 letters, and a
// character the locale cannot show is drawn as the platform's replacement, '?'.
TEST_F(TerminalDriverTest, TheLocaleDecidesWhatIsACharacter) {
  struct Case {
    const char* locale;
    std::vector<std::string> typed;  // the events of "caf" + UTF-8 "é", then "x"
    const char* shown;               // what a cell holding 0xE9 sends
  };
  const Case cases[] = {
      {"C.UTF-8", {"c", "a", "f", "\xe9", "x"}, "\xc3\xa9"},
      {"C", {"c", "a", "f", "refused", "refused", "x"}, "?"},
  };
  for (const Case& c : cases) {
    setenv("LC_ALL", c.locale, 1);
    PtyTerminal pty(80, 24);
    auto driver = Open(pty);
    ASSERT_NE(driver, nullptr) << c.locale;
    pty.Type("caf\xc3\xa9x");
    std::vector<std::string> typed;
    while (typed.empty() || typed.back() != "x") {
      InputEvent event = driver->WaitEvent();
      typed.push_back(event.key == Key::kUnmappable ? "refused" : std::string(1, char(event.ch)));
    }
    EXPECT_EQ(typed, c.typed) << c.locale;
    Surface surface = Desktop(80, 24);
    driver->Present(surface);
    pty.Drain();
    surface.At(10, 5) = Cell{0xE9, 0, 0x000000, 0xFFFFFF};
    driver->Present(surface);
    std::string change = pty.Drain();
    EXPECT_NE(change.find(c.shown), std::string::npos) << c.locale << ": " << change;
    if (std::string(c.locale) == "C") {
      EXPECT_EQ(change.find('\xc3'), std::string::npos) << "UTF-8 sent to a C locale";
    }
  }
  unsetenv("LC_ALL");
  std::setlocale(LC_CTYPE, "");
}

TEST_F(TerminalDriverTest, ResizeIsDeliveredAndASmallTerminalGetsTheNotice) {
  PtyTerminal pty(80, 24);
  auto driver = Open(pty);
  ASSERT_NE(driver, nullptr);
  driver->Present(Desktop(80, 24));
  pty.Drain();

  pty.SetSize(100, 30);
  raise(SIGWINCH);
  EXPECT_EQ(driver->WaitEvent().type, InputEvent::Type::kResize);
  EXPECT_EQ(driver->Columns(), 100);
  EXPECT_EQ(driver->Rows(), 30);
  driver->Present(Desktop(100, 30));
  pty.Drain();

  pty.SetSize(50, 10);
  raise(SIGWINCH);
  EXPECT_EQ(driver->WaitEvent().type, InputEvent::Type::kResize);
  EXPECT_EQ(driver->Columns(), kMinColumns) << "never less than the minimum";
  EXPECT_EQ(driver->Rows(), kMinRows);
  driver->Present(Desktop(kMinColumns, kMinRows));
  EXPECT_NE(pty.Drain().find("too small: 50 x 10"), std::string::npos);

  // Behind the notice nothing can be seen, so keys and clicks are held back; Ctrl+C is not.
  pty.Type("a\x1b[<0;3;2M\x1b[<0;3;2m");
  std::thread typist = pty.TypeWhileKeysAreRead("\x03");
  EXPECT_EQ(driver->WaitEvent().type, InputEvent::Type::kInterrupt);
  typist.join();

  pty.SetSize(80, 24);
  raise(SIGWINCH);
  EXPECT_EQ(driver->WaitEvent().type, InputEvent::Type::kResize);
  EXPECT_EQ(driver->Columns(), 80);
  pty.Type("a");
  EXPECT_EQ(driver->WaitEvent().ch, 'a');
}

TEST_F(TerminalDriverTest, MonochromeWithNoColor) {
  setenv("NO_COLOR", "1", 1);
  PtyTerminal pty(80, 24);
  auto driver = Open(pty);
  ASSERT_NE(driver, nullptr);
  Surface surface = Desktop(80, 24);
  surface.At(3, 3) = Cell{'T', 0, 0xFFFFFF, 0x000080};  // a title bar's letter
  driver->Present(surface);
  std::string frame = pty.Drain();
  EXPECT_EQ(frame.find("\x1b[38;5;"), std::string::npos) << "no colour sent";
  EXPECT_EQ(frame.find("\x1b[48;5;"), std::string::npos) << "no colour sent";
  EXPECT_NE(frame.find("7mT"), std::string::npos) << "light on dark shown reversed: " << frame;
}

TEST_F(TerminalDriverTest, TrueColourWhereTheTerminalClaimsIt) {
  setenv("COLORTERM", "truecolor", 1);
  PtyTerminal pty(80, 24);
  auto driver = Open(pty);
  unsetenv("COLORTERM");
  ASSERT_NE(driver, nullptr);
  Surface surface = Desktop(80, 24);
  surface.At(3, 3) = Cell{'T', 0, 0xFFFFFF, 0x123456};
  driver->Present(surface);
  std::string frame = pty.Drain();
  if (frame.find("\x1b[48;5;") != std::string::npos) {
    GTEST_SKIP() << "no direct-colour terminfo entry on this system (ncurses-term)";
  }
  EXPECT_NE(frame.find("48:2::18:52:86m"), std::string::npos) << "0x123456 as RGB: " << frame;
}

TEST_F(TerminalDriverTest, RefusesWhatIsNotATerminalAndASecondDriver) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  std::string error;
  EXPECT_EQ(OpenTerminalDriverOn(fds[0], fds[1], error), nullptr);
  EXPECT_NE(error.find("not a terminal"), std::string::npos) << error;
  close(fds[0]);
  close(fds[1]);

  // A terminal that cannot place the cursor is refused, and left as it was.
  PtyTerminal pty(80, 24);
  termios before = pty.Settings();
  setenv("TERM", "dumb", 1);
  EXPECT_EQ(OpenTerminalDriverOn(pty.Slave(), pty.Slave(), error), nullptr);
  EXPECT_NE(error.find("cannot place the cursor"), std::string::npos) << error;
  EXPECT_TRUE(SameSettings(pty.Settings(), before));
  setenv("TERM", "xterm-256color", 1);

  auto first = Open(pty);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(OpenTerminalDriverOn(pty.Slave(), pty.Slave(), error), nullptr);
  // The refused driver must not have touched the first one's modes.
  first.reset();
  EXPECT_NE(pty.Drain().find("\x1b[?1049l"), std::string::npos);
}

// A child process opens the driver, then meets the signal; the terminal must be back as it was
// and the child must end by that very signal.
TEST_F(TerminalDriverTest, EveryEndingSignalPutsTheTerminalBackAndStillEndsTheProcess) {
  // Ending signals come from outside; fatal ones the child raises on itself.
  auto fatal = [](int signal) {
    return signal == SIGSEGV || signal == SIGABRT || signal == SIGBUS || signal == SIGFPE ||
           signal == SIGILL;
  };
  for (int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) {
    PtyTerminal pty(80, 24);
    termios before = pty.Settings();
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      std::string error;
      auto driver = OpenTerminalDriverOn(pty.Slave(), pty.Slave(), error);
      if (driver == nullptr) _exit(99);
      driver->Present(Desktop(80, 24));
      if (fatal(signal)) raise(signal);
      [[maybe_unused]] ssize_t n = write(ready[1], "r", 1);
      for (;;) driver->WaitEvent();
    }
    close(ready[1]);
    char byte;
    if (!fatal(signal)) {
      ASSERT_EQ(read(ready[0], &byte, 1), 1) << strsignal(signal);
      kill(child, signal);
    }
    close(ready[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal)
        << strsignal(signal) << ": status " << status;
    std::string output = pty.Drain();
    EXPECT_NE(output.find("\x1b[?1049l"), std::string::npos) << strsignal(signal);
    EXPECT_NE(output.find("\x1b[?1000l"), std::string::npos) << strsignal(signal);
    EXPECT_NE(output.find("\x1b[?2004l"), std::string::npos) << strsignal(signal);
    EXPECT_TRUE(SameSettings(pty.Settings(), before)) << strsignal(signal);
  }
}

// Ctrl+C while the driver reads no keys: the program at work, or held in a wait of the host's
// (a read nobody answers). The terminal's own interrupt is handed on as the key once the program
// looks for its keys again; one that does not look within a second is ended where it is, with
// status 0 as the key gives, and the terminal as it was.
TEST_F(TerminalDriverTest, CtrlCEndsTheProcessWhileNoKeysAreRead) {
  enum class Then { kHeldInARead, kAtWorkForEver, kBackToItsKeys };
  struct Case {
    const char* name;
    Then then;
    int status;  // 0: ended by the interrupt itself; 3: the program took it as the key
  } cases[] = {{"held in a read", Then::kHeldInARead, 0},
               {"at work for ever", Then::kAtWorkForEver, 0},
               {"at work, then back to its keys", Then::kBackToItsKeys, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PtyTerminal pty(80, 24);
    const termios before = pty.Settings();
    int ready[2], never[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(never), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The terminal's signals go to its session's foreground group: this one's.
      setsid();
      ioctl(pty.Slave(), TIOCSCTTY, 0);
      std::string error;
      auto driver = OpenTerminalDriverOn(pty.Slave(), pty.Slave(), error);
      if (driver == nullptr) _exit(99);
      driver->Present(Desktop(80, 24));
      [[maybe_unused]] ssize_t n = write(ready[1], "r", 1);
      char byte;
      // Held as the runtime's own reads hold: a signal does not end the wait.
      while (c.then == Then::kHeldInARead && read(never[0], &byte, 1) < 0 && errno == EINTR) {
      }
      // At work a while, longer than the Ctrl+C takes to arrive.
      std::atomic<unsigned> spin{0};
      const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
      while (c.then == Then::kAtWorkForEver || std::chrono::steady_clock::now() < until) {
        spin.fetch_add(1, std::memory_order_relaxed);
      }
      const InputEvent event = driver->WaitEvent();
      _exit(event.type == InputEvent::Type::kInterrupt ? 3 : 4);
    }
    close(ready[1]);
    char byte;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    pty.Type("\x03");
    int status = 0;
    status = WaitForChild(child, 10);
    ASSERT_NE(status, -1) << "it never ended";
    close(never[0]);
    close(never[1]);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == c.status) << "status " << status;
    if (c.status == 0) {
      const std::string output = pty.Drain();
      EXPECT_NE(output.find("\x1b[?1049l"), std::string::npos);
      EXPECT_TRUE(SameSettings(pty.Settings(), before));
    }
  }
}

}  // namespace
}  // namespace platform::display::terminal

namespace platform::display::terminal {
namespace {

TEST_F(TerminalDriverTest, SuspendPutsTheTerminalBackAndResumeRedrawsEverything) {
  PtyTerminal pty(80, 24);
  termios before = pty.Settings();
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // A group of its own: in an orphaned group (a run without job control, as under CI) the
    // system discards a stop signal, and the child would never stop.
    setpgid(0, 0);
    std::string error;
    auto driver = OpenTerminalDriverOn(pty.Slave(), pty.Slave(), error);
    if (driver == nullptr) _exit(99);
    Surface surface = Desktop(80, 24);
    surface.At(40, 0).ch = 'M';
    driver->Present(surface);
    for (;;) driver->WaitEvent();
  }
  pty.ReadUntil("M");
  kill(child, SIGTSTP);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, WUNTRACED), child);
  ASSERT_TRUE(WIFSTOPPED(status));
  const std::string stopped = pty.ReadUntil("\x1b[?1049l");
  EXPECT_NE(stopped.find("\x1b[?1000l"), std::string::npos);
  EXPECT_NE(stopped.find("\x1b[?2004l"), std::string::npos) << "bracketed paste off while stopped";
  EXPECT_TRUE(SameSettings(pty.Settings(), before)) << "settings back while stopped";

  kill(child, SIGCONT);
  std::string resumed = pty.ReadUntil("M");
  EXPECT_NE(resumed.find("\x1b[?1049h"), std::string::npos) << "alternate screen again";
  EXPECT_NE(resumed.find("\x1b[?1000h"), std::string::npos) << "mouse reports again";
  EXPECT_NE(resumed.find("\x1b[?2004h"), std::string::npos) << "bracketed paste again";
  EXPECT_FALSE(SameSettings(pty.Settings(), before)) << "raw mode again";

  kill(child, SIGTERM);
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
}

}  // namespace
}  // namespace platform::display::terminal
