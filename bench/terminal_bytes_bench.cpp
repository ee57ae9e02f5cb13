// What the terminal display costs on the wire: bytes sent for a character typed into an edit
// field and for a popup menu opened and closed, read from a pseudo-terminal's master side as a
// terminal emulator would; and the time from opening the display to its first complete frame.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "display/terminal/terminal_driver.h"
#include "support/pty_terminal.h"

namespace platform::display::terminal {
namespace {

using testing::PtyTerminal;

// Measures a terminal driver by writing to the slave side of a pseudo-terminal and counting the
// bytes that come out of its master side. Each benchmark builds Surfaces, hands them to the driver
// with Present and takes the output with Drain. A drain before counting starts throws away earlier
// output, so a figure holds only its own step's bytes.
constexpr int kColumns = 100, kRows = 30;

// The right and bottom edges are exclusive, and nothing here clips, so the rectangle must lie
// within the surface.
void Fill(Surface& s, int left, int top, int width, int height, Cell cell) {
  for (int y = top; y < top + height; ++y) {
    for (int x = left; x < left + width; ++x) s.At(x, y) = cell;
  }
}

// Gives each byte one cell, so the text must be ASCII. It also sets the attribute to 0, so an
// underline has to be added afterwards.
void Text(Surface& s, int x, int y, const std::string& text, uint32_t fg, uint32_t bg) {
  for (char c : text) s.At(x++, y) = Cell{static_cast<uint8_t>(c), 0, fg, bg};
}

// The main window with a dialog holding an empty edit field at (20, 12), 30 cells wide.
Surface Screen() {
  Surface s(kColumns, kRows);
  Fill(s, 0, 0, kColumns, kRows, Cell{' ', 0, 0x000000, 0x008080});
  Fill(s, 0, 0, kColumns, 1, Cell{' ', 0, 0xFFFFFF, 0x000080});
  Text(s, 40, 0, "Skelmint", 0xFFFFFF, 0x000080);
  Fill(s, 0, 1, kColumns, 1, Cell{' ', 0, 0x000000, 0xFFFFFF});
  Text(s, 1, 1, "File  Make Program  Author", 0x000000, 0xFFFFFF);
  Fill(s, 0, 2, kColumns, kRows - 2, Cell{' ', 0, 0x000000, 0xFFFFFF});
  // The dialog covers columns 15 to 56 and rows 8 to 17, which encloses the edit field at columns
  // 20 to 49.
  Fill(s, 15, 8, 42, 10, Cell{' ', 0, 0x000000, 0xC0C0C0});
  Text(s, 20, 10, "Program name (no path):", 0x000000, 0xC0C0C0);
  Fill(s, 20, 12, 30, 1, Cell{' ', 0, 0x000000, 0xFFFFFF});
  s.cursorVisible = true;
  s.cursorX = 20;
  s.cursorY = 12;
  return s;
}

struct Setup {
  explicit Setup(const char* term) : pty(kColumns, kRows) {
    // The open call takes no terminal type, so TERM has to be set before it.
    setenv("TERM", term, 1);
    std::string error;
    driver = OpenTerminalDriverOn(pty.Slave(), pty.Slave(), error);
    if (driver == nullptr) {
      std::fprintf(stderr, "cannot open the display on %s: %s\n", term, error.c_str());
      std::abort();
    }
  }
  // Declared before the driver: members are destroyed in reverse order, so the driver goes while
  // its terminal still exists.
  PtyTerminal pty;
  std::unique_ptr<Driver> driver;
};

void TypedCharacter(benchmark::State& state, const char* term) {
  Setup setup(term);
  Surface screen = Screen();
  setup.driver->Present(screen);
  setup.pty.Drain();
  size_t bytes = 0, count = 0;
  for (auto _ : state) {
    // Counts 0 to 29 fill columns 20 to 49; count 30 gives column 0 again, and the field is
    // emptied first.
    int column = static_cast<int>(count % 30);
    if (column == 0) {
      state.PauseTiming();
      Fill(screen, 20, 12, 30, 1, Cell{' ', 0, 0x000000, 0xFFFFFF});
      screen.cursorX = 20;
      setup.driver->Present(screen);
      // Takes the bytes of the emptying out of the terminal, so that they are not added to the
      // next character's.
      setup.pty.Drain();
      state.ResumeTiming();
    }
    screen.At(20 + column, 12) = Cell{static_cast<uint8_t>('a' + count % 26), 0, 0, 0xFFFFFF};
    // The cursor stands one cell past the new character; after the thirtieth that is column 50,
    // outside the field but still in the dialog.
    screen.cursorX = 21 + column;
    setup.driver->Present(screen);
    bytes += setup.pty.Drain().size();
    ++count;
  }
  state.counters["bytes_per_char"] = static_cast<double>(bytes) / static_cast<double>(count);
}

void PopupMenuOpenAndClose(benchmark::State& state, const char* term) {
  Setup setup(term);
  Surface screen = Screen();
  // Set before the copy below, so the cursor is hidden in both frames.
  screen.cursorVisible = false;
  Surface withPopup = screen;
  // "File" highlighted on the bar, its popup of two items below it, with a frame.
  for (int x = 0; x < 6; ++x)
    withPopup.At(x, 1) = Cell{withPopup.At(x, 1).ch, 0, 0xFFFFFF, 0x000080};
  // Rows 2 and 5 carry the frame, rows 3 and 4 the two items.
  Fill(withPopup, 0, 2, 18, 4, Cell{' ', 0, 0x000000, 0xFFFFFF});
  withPopup.At(0, 2).ch = kBoxTopLeft;
  withPopup.At(17, 2).ch = kBoxTopRight;
  withPopup.At(0, 5).ch = kBoxBottomLeft;
  withPopup.At(17, 5).ch = kBoxBottomRight;
  for (int x = 1; x < 17; ++x) withPopup.At(x, 2).ch = withPopup.At(x, 5).ch = kBoxHorizontal;
  for (int y = 3; y < 5; ++y) withPopup.At(0, y).ch = withPopup.At(17, y).ch = kBoxVertical;
  Fill(withPopup, 1, 3, 16, 1, Cell{' ', 0, 0xFFFFFF, 0x000080});
  Text(withPopup, 2, 3, "Exit", 0xFFFFFF, 0x000080);
  Text(withPopup, 2, 4, "About Skelmint", 0x000000, 0xFFFFFF);
  // Comes after Text, which would clear it: underlines the E of Exit and the b of About.
  withPopup.At(2, 3).attr = withPopup.At(3, 4).attr = kUnderline;
  setup.driver->Present(screen);
  setup.pty.Drain();
  size_t opening = 0, closing = 0, count = 0;
  for (auto _ : state) {
    setup.driver->Present(withPopup);
    opening += setup.pty.Drain().size();
    // Closing presents the original screen again, which also leaves every round the same starting
    // frame.
    setup.driver->Present(screen);
    closing += setup.pty.Drain().size();
    ++count;
  }
  state.counters["bytes_open"] = static_cast<double>(opening) / static_cast<double>(count);
  state.counters["bytes_close"] = static_cast<double>(closing) / static_cast<double>(count);
}

void OpenToFirstFrame(benchmark::State& state, const char* term) {
  setenv("TERM", term, 1);
  size_t bytes = 0, count = 0;
  for (auto _ : state) {
    PtyTerminal pty(kColumns, kRows);
    std::string error;
    auto driver = OpenTerminalDriverOn(pty.Slave(), pty.Slave(), error);
    driver->Present(Screen());
    // The first drain of this terminal, so the count includes whatever opening the display sent as
    // well as the frame.
    bytes += pty.Drain().size();
    state.PauseTiming();
    // The driver is closed with the clock stopped, and its closing bytes are drained without being
    // counted.
    driver.reset();
    pty.Drain();
    state.ResumeTiming();
    ++count;
  }
  state.counters["bytes_first_frame"] = static_cast<double>(bytes) / static_cast<double>(count);
}

// Direct colour, 256, 16 and 8 colours, the Linux console, and monochrome.
#define ON_TERMS(bench)                                                      \
  BENCHMARK_CAPTURE(bench, xterm_direct, "xterm-direct")->UseRealTime();     \
  BENCHMARK_CAPTURE(bench, xterm_256color, "xterm-256color")->UseRealTime(); \
  BENCHMARK_CAPTURE(bench, xterm_16color, "xterm-16color")->UseRealTime();   \
  BENCHMARK_CAPTURE(bench, xterm_8color, "xterm")->UseRealTime();            \
  BENCHMARK_CAPTURE(bench, linux_console, "linux")->UseRealTime();           \
  BENCHMARK_CAPTURE(bench, vt100_mono, "vt100")->UseRealTime()

ON_TERMS(TypedCharacter);
ON_TERMS(PopupMenuOpenAndClose);
BENCHMARK_CAPTURE(OpenToFirstFrame, xterm_256color, "xterm-256color")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace platform::display::terminal

// Defines main, so it must stand outside the namespaces.
BENCHMARK_MAIN();
