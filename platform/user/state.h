// The window system's one state record: windows, classes, stacking order, focus and activation,
// the message queue, the screen and the test logs. Three parts of the session live beside it, each
// kept by the one file that uses it: the menus (menu/menu.cpp, by handle number), the open menu
// (menu/menu_tracking.cpp), and device contexts and GDI objects (gdi/); the handle numbers they all
// share are in handles/. ResetWindowSystem (window_system.h) is the one reset of all of them: it
// brings back a fresh system (tests rely on that to stay independent).
#ifndef PLATFORM_USER_STATE_H
#define PLATFORM_USER_STATE_H

#include <windows.h>

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "display/surface.h"
#include "user/window.h"

namespace platform::user {

struct MessageBoxRecord {
  std::string text;
  std::string caption;
  HWND owner = nullptr;
  UINT type = MB_OK;
};

struct TextRecord {
  UINT controlId = 0;
  std::string text;
};

// A timer set by SetTimer: due on the display's clock, in milliseconds.
struct Timer {
  HWND window = nullptr;  // null: a timer of the thread, named by the id it was given
  UINT_PTR id = 0;
  UINT elapse = 0;
  TIMERPROC proc = nullptr;
  uint64_t due = 0;
};

// The last button press, to tell a double click.
struct ButtonPress {
  HWND window = nullptr;
  int button = -1;
  POINT at{0, 0};
  uint64_t time = 0;
  bool wasDouble = false;  // a third press in a row is a press again
};

struct State {
  std::map<uint16_t, std::unique_ptr<Window>> windows;
  // Destroyed windows stay allocated while code may still hold their records: a procedure that
  // destroys its own window returns into code that still holds it, and a modal loop reads its
  // dialog's result after the dialog is gone. They are freed once the outermost message loop
  // waits for input with no procedure and no modal loop running, when nothing holds any.
  std::vector<std::unique_ptr<Window>> graveyard;
  int proceduresRunning = 0;  // window procedures on the stack, of every window
  std::vector<std::shared_ptr<WindowClass>> classes;
  std::vector<HWND> topLevel;  // stacking order, bottom first
  HWND desktop = nullptr;      // made when a program first asks for it (desktop_window.cpp)

  HWND focus = nullptr;
  HWND active = nullptr;
  // The one caret a program makes: its window's, at a cell of that window's client area, shown
  // while hidden is 0 and the window has the focus. width 0 is the thin caret.
  struct Caret {
    HWND owner = nullptr;
    int width = 0, height = 0;
    POINT at{0, 0};
    int hidden = 1;  // made hidden; each HideCaret needs its ShowCaret
  } caret;
  UINT caretBlinkTime = 530;
  // The pointer: the cursor SetCursor set, ShowCursor's count (shown at 0 and above) and the
  // rectangle ClipCursor keeps it in.
  HCURSOR pointer = nullptr;
  int pointerCount = 0;
  bool pointerClipped = false;
  RECT pointerClip{};
  HWND mouseTarget = nullptr;  // the window that saw the last button press
  HWND capture = nullptr;      // SetCapture: every mouse message goes there
  POINT cursor{0, 0};          // the pointer's screen cell, as the last report put it
  bool buttonDown[3] = {};     // left, middle, right
  ButtonPress lastPress;
  // Running modal dialogs and message boxes, innermost last. Only the innermost and the windows
  // it owns take clicks: a modeless window of the same owner raised over a message box would hide
  // it for good, since nothing on a terminal can bring it back.
  std::vector<HWND> modal;

  std::deque<MSG> queue;
  bool quitPosted = false;
  int quitCode = 0;
  bool hungUp = false;        // the screen went away: every wait for input ends in WM_QUIT
  std::vector<Timer> timers;  // in the order they were set
  // WH_MSGFILTER procedures, the last set first to be called.
  std::vector<HOOKPROC> messageFilters;
  UINT_PTR nextTimerId = 1;  // for timers of the thread

  // Keyboard state of the key being handled.
  bool shiftDown = false, ctrlDown = false, altDown = false;

  // The clipboard: whether it is open and by which window (null: by the task), its data by
  // format in the order it was set, the window that emptied it last (its owner), whether it
  // changed while open, the first window of the viewer chain, and the formats registered by name
  // (the first at 0xC000). pasteCut: the text is the terminal's last paste, which held a
  // character the 8-bit set cannot hold where the text stops.
  bool clipboardOpen = false;
  HWND clipboardOpener = nullptr;
  std::vector<std::pair<UINT, HANDLE>> clipboard;
  HWND clipboardOwner = nullptr;
  bool clipboardChanged = false;
  HWND clipboardViewer = nullptr;
  std::vector<std::string> clipboardFormatNames;
  bool pasteCut = false;

  display::Surface screen{80, 25};
  bool presentDue = false;  // a change not yet composed, on a display that waits to be looked at

  // Kept only while a test session asks for them: the running program would only grow them.
  bool keepLogs = false;
  std::vector<MessageBoxRecord> messageBoxes;
  std::vector<TextRecord> texts;
};

State& WindowSystem();

// Lookups in the state (state.cpp).
Window* Find(HWND handle);  // nullptr for a handle that names no live window
HWND TopLevelOf(HWND handle);
bool IsDescendant(HWND window, HWND ancestor);  // true also when window == ancestor

// Shown, and shown through every ancestor.
bool ReallyVisible(const Window& window);
// Enabled, and its top-level window too: input goes only to such windows.
bool TakesInput(const Window& window);

void SetTextOf(Window& window, const char* text);  // records the text for tests

}  // namespace platform::user

#endif
