// The window system's own record of classes and windows. Handles are 16-bit numbers looked up in
// a table, so a handle of a destroyed window is recognised as dead (IsWindow false, messages to
// it dropped) instead of pointing at freed memory.
#ifndef PLATFORM_USER_WINDOW_H
#define PLATFORM_USER_WINDOW_H

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "display/surface.h"

namespace platform::user {

// The built-in classes are drawn by the window system itself from their state; windows of a
// program's own classes keep a cell buffer that their procedures paint through device contexts.
enum class Kind { kProgram, kDialog, kStatic, kEdit, kButton };

struct WindowClass {
  std::string name;
  UINT style = 0;
  WNDPROC proc = nullptr;
  HINSTANCE instance = nullptr;
  HICON icon = nullptr;
  HCURSOR cursor = nullptr;
  HBRUSH background = nullptr;
  std::string menuName;
  Kind kind = Kind::kProgram;
  bool builtIn = false;
};

enum class ShowState { kNormal, kMinimized, kMaximized };

struct Window {
  HWND handle = nullptr;
  std::shared_ptr<WindowClass> windowClass;
  Kind kind = Kind::kProgram;
  WNDPROC proc = nullptr;
  std::string text;
  DWORD style = 0;
  // Screen cells for top-level windows; cells of the parent's client area for child windows.
  RECT rect{};
  HWND parent = nullptr;       // child windows only
  HWND owner = nullptr;        // top-level windows only
  std::vector<HWND> children;  // creation order, which for dialogs is template order
  UINT id = 0;
  HMENU menu = nullptr;
  bool destroyed = false;

  ShowState show = ShowState::kNormal;
  RECT restoreRect{};
  bool restoreMaximized = false;  // minimized from maximized: restoring maximizes again

  // Painting (program classes): the update rectangle in client cells.
  bool invalid = false;
  bool erase = false;
  RECT update{};
  display::Surface buffer{0, 0};

  // Dialogs.
  DLGPROC dialogProc = nullptr;
  bool modal = false;
  bool dialogEnded = false;
  INT_PTR dialogResult = 0;
  HWND savedFocus = nullptr;  // the control that had the focus when the dialog lost it

  // Edit controls: caret and first shown character, as indexes into text. The selection runs
  // between anchor and caret; nothing is selected while they are equal.
  size_t caret = 0;
  size_t anchor = 0;
  size_t scroll = 0;
  size_t limit = 0;  // EM_LIMITTEXT; 0 for none

  // Push buttons: pressed by the mouse, waiting for the release.
  bool pressed = false;

  // Icon statics: the icon named by the text, loaded when the control is made.
  HICON icon = nullptr;

  bool IsChild() const { return (style & WS_CHILD) != 0; }
  bool Visible() const { return (style & WS_VISIBLE) != 0; }
  bool Enabled() const { return (style & WS_DISABLED) == 0; }
};

Window* Find(HWND handle);  // nullptr for a handle that names no live window
HWND TopLevelOf(HWND handle);
bool IsDescendant(HWND window, HWND ancestor);  // true also when window == ancestor

// Screen rectangle of the window and of its client area.
RECT ScreenRect(const Window& window);
RECT ClientScreenRect(const Window& window);
int ClientWidth(const Window& window);
int ClientHeight(const Window& window);

// Shown, and shown through every ancestor.
bool ReallyVisible(const Window& window);
// Enabled, and its top-level window too: input goes only to such windows.
bool TakesInput(const Window& window);

std::shared_ptr<WindowClass> FindClass(const char* name);
void RegisterBuiltInClasses();

void SetTextOf(Window& window, const char* text);  // records the text for tests

}  // namespace platform::user

#endif
