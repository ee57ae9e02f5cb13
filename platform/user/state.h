// The window system's one state record: windows, classes, stacking order, focus and activation,
// the message queue, the screen and the test logs. Three parts of the session live beside it, each
// kept by the one file that uses it: the menus (menu/menu.cpp, by handle number), the open menu
// (menu/menu_tracking.cpp), and device contexts and GDI objects (gdi/); the handle numbers they all
// share are in handles/. ResetWindowSystem (window_system.h) is the one reset of all of them: it
// brings back a fresh system (tests rely on that to stay independent).
#ifndef PLATFORM_USER_STATE_H
#define PLATFORM_USER_STATE_H

#include <windows.h>

#include <chrono>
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

  HWND focus = nullptr;
  HWND active = nullptr;
  HWND mouseTarget = nullptr;  // the window that saw the last button press
  // The last press, which a second one on the same cell soon after makes a double click.
  struct Press {
    HWND window = nullptr;
    int x = 0, y = 0, button = -1;
    std::chrono::steady_clock::time_point at;
  } lastPress;
  // Running modal dialogs and message boxes, innermost last. Only the innermost and the windows
  // it owns take clicks: a modeless window of the same owner raised over a message box would hide
  // it for good, since nothing on a terminal can bring it back.
  std::vector<HWND> modal;

  std::deque<MSG> queue;
  bool quitPosted = false;
  int quitCode = 0;
  bool hungUp = false;  // the screen went away: every wait for input ends in WM_QUIT

  // Keyboard state of the key being handled.
  bool shiftDown = false, ctrlDown = false, altDown = false;

  // The text of the last paste, which WM_PASTE puts in the focused edit control. pasteCut: the
  // paste held a character the 8-bit set cannot hold, where pasteText stops.
  std::string pasteText;
  bool pasteCut = false;

  display::Surface screen{80, 25};
  bool presentDue = false;  // a change not yet composed, on a display that waits to be looked at

  // Kept only while a test session asks for them: the running program would only grow them.
  bool keepLogs = false;
  std::vector<MessageBoxRecord> messageBoxes;
  std::vector<TextRecord> texts;
};

State& S();

}  // namespace platform::user

#endif
