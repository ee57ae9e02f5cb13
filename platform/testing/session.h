// testing/ is the headless session for tests; it may include every part of the platform except the
// terminal driver and the start-up.
//
// A headless window-system session for tests: a fresh window system on a memory-only display,
// driven by a script of input events. Whatever loop waits for input (the program's message loop,
// a modal dialog, a message box, a menu) takes the next scripted event; a script that runs dry
// throws ScriptExhausted, so a test fails at once and never hangs. A session that ends, under a
// running gtest test, with scripted steps unused (a dialog that ended early, keys that went
// nowhere, checks never reached) fails that test, naming the steps.
#ifndef PLATFORM_TESTING_SESSION_H
#define PLATFORM_TESTING_SESSION_H

#include <windows.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "display/driver.h"

namespace platform::testing {

struct ScriptExhausted : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct MessageBoxShown {
  std::string text;
  std::string caption;
  HWND owner = nullptr;
  UINT type = MB_OK;  // the style it was asked for
};

enum Mod : unsigned { kNoMod = 0, kShift = 1, kCtrl = 2, kAlt = 4 };

class Session {
 public:
  explicit Session(int columns = 80, int rows = 25);
  // Destroys every window, class, menu, GDI object and queued message of the session.
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // ---- The script, consumed in order.
  Session& Type(std::string_view text);          // each character as a key press (Windows-1252)
  Session& TypeOnKeypad(std::string_view text);  // digits and operators of the numeric keypad
  // Text pasted into the terminal (Windows-1252, line breaks included); cut: it went on with a
  // character the 8-bit set cannot hold.
  Session& Paste(std::string_view text, bool cut = false);
  Session& TypeUnmappable();  // a character the 8-bit set cannot hold (an emoji, say)
  Session& Press(display::Key key, unsigned mods = kNoMod);
  Session& Enter() { return Press(display::Key::kEnter); }
  Session& Escape() { return Press(display::Key::kEscape); }
  Session& Tab() { return Press(display::Key::kTab); }
  Session& Alt(char letter);                     // Alt+letter
  Session& Ctrl(char letter);                    // Ctrl+letter
  Session& Click(int x, int y, int button = 0);  // press and release at a cell
  // The halves of a click, and the pointer moving (holding button, 3 for none): for drags.
  Session& MouseDown(int x, int y, int button = 0, unsigned mods = kNoMod);
  Session& MouseUp(int x, int y, int button = 0, unsigned mods = kNoMod);
  Session& MouseMove(int x, int y, int button = 3, unsigned mods = kNoMod);
  // ms milliseconds pass with no input: the scripted clock that timers and GetTickCount read
  // moves on only here, in the steps the window system waits for (to its next timer, say).
  Session& Wait(int ms);
  // Not a step: the program computes for ms now (a slow handler calls it), taking no input. The
  // clock moves on at once, and so much of the script's pauses ahead goes by.
  void Spend(int ms);
  // The left button pressed at one cell and released at another.
  Session& Drag(int fromX, int fromY, int toX, int toY);
  Session& Resize(int columns, int rows);
  Session& Hangup();     // the screen goes away
  Session& Interrupt();  // Ctrl+C at the terminal: the program ends with status 0
  // Runs check when the script reaches this point, with everything before it handled and the
  // screen up to date: how a test looks at a modal dialog while it is open. Steps that a check
  // adds run next, before the rest of the script.
  Session& Then(std::function<void()> check);
  bool ScriptDone() const;
  // The steps of the script not yet taken, described ("Enter", "'a'", "a check", ...), but for
  // the releases of clicks.
  std::vector<std::string> UnusedSteps() const;

  // ---- What the display shows.
  int Columns() const;
  int Rows() const;
  // The screen as text, one line per row joined by '\n', characters as UTF-8 (glyphs as their
  // Unicode box-drawing and block forms).
  std::string Screen() const;
  std::string Row(int y) const;
  // The cells of a rectangle as text, rows joined by '\n', like Screen().
  std::string Region(int x, int y, int width, int height) const;
  display::Cell CellAt(int x, int y) const;
  // Where the caret stands; false when none is shown.
  bool Caret(int& x, int& y) const;
  bool Caret(int& x, int& y, display::Surface::CursorShape& shape) const;
  // The mouse pointer's shape, as the window system last told the display.
  display::Pointer PointerShape() const;
  // The first cell (column, row) where text stands on the screen; false when it stands nowhere.
  bool Find(std::string_view text, int& x, int& y) const;

  // ---- What the window system did.
  const std::vector<MessageBoxShown>& MessageBoxes() const;
  // Every text a control with this id was given (WM_SETTEXT, SetWindowText, SetDlgItemText), in
  // order, in whatever window it stood.
  std::vector<std::string> TextHistory(int controlId) const;
  int Beeps() const;
  // Window procedure calls so far, and streams the program has closed with fclose (not those
  // exit closed): a test can tell that nothing ran after a point.
  int ProcedureCalls() const;
  int FilesClosed() const;

  // ---- Running programs.
  HINSTANCE Instance() const;  // the instance of the module's first run in this session
  // Runs WinMain as the platform's start-up does and returns the process's exit status (the low
  // 8 bits), also when the program ends through dos::exit. previousInstance: pass the instance
  // of an earlier run, as a second copy of the program started while the first runs.
  int RunWinMain(const char* commandLine = "", int showCommand = SW_SHOWNORMAL,
                 HINSTANCE previousInstance = nullptr);
  // Runs a second instance of the module inside a running program (from a Then check).
  HINSTANCE NewInstance();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform::testing

#endif
