// The window system's own record of classes and windows. Handles are 16-bit numbers looked up in
// a table, so a handle of a destroyed window is recognised as dead (IsWindow false, messages to
// it dropped) instead of pointing at freed memory.
#ifndef PLATFORM_USER_WINDOW_H
#define PLATFORM_USER_WINDOW_H

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "display/surface.h"

namespace platform::user {

namespace paint {
struct Canvas;
}

struct Window;

// What a built-in class keeps on each of its windows, as a program's class keeps its window extra
// bytes: an edit field's caret, a button's press, a dialog's procedure. Each class derives its own.
struct ClassState {
  virtual ~ClassState() = default;
};
template <class T>
std::unique_ptr<ClassState> NewState() {
  return std::make_unique<T>();
}

// What the window system does for a built-in class beyond its procedure. Windows of a program's
// own classes keep a cell buffer that their procedures paint through device contexts; those of a
// built-in class are drawn by its painter from their state at every composition.
struct BuiltInClass {
  const char* name = nullptr;
  WNDPROC proc = nullptr;
  void (*paint)(const paint::Canvas& canvas, const Window& window) = nullptr;
  std::unique_ptr<ClassState> (*makeState)() = nullptr;  // null: the class keeps none
  // Where the caret shows while the window has the focus, in screen cells; null: never.
  bool (*caret)(const Window& window, int& x, int& y) = nullptr;
  bool dialogFrame = false;  // DS_MODALFRAME gives its top-level windows a border
  // Its top-level windows are lists dropped from another window (a combo box's), drawn with a
  // frame of their own.
  bool dropped = false;
  UINT classStyle = 0;  // CS_DBLCLKS: its windows are told of double clicks
  // Drawn again once its siblings are, over the cells of theirs left blank: a frame that the
  // controls inside it may overlap by a cell, where pixels would leave it room.
  void (*paintOver)(const paint::Canvas& canvas, const Window& window) = nullptr;
};

struct WindowClass {
  std::string name;
  UINT style = 0;
  WNDPROC proc = nullptr;
  HINSTANCE instance = nullptr;
  HICON icon = nullptr;
  HCURSOR cursor = nullptr;
  HBRUSH background = nullptr;
  std::string menuName;
  const BuiltInClass* builtIn = nullptr;  // null for a program's class
  std::vector<uint8_t> extra;             // cbClsExtra bytes, zeroed
  int windowExtra = 0;                    // cbWndExtra
};

enum class ShowState { kNormal, kMinimized, kMaximized };

// How a top-level window's place was chosen: a new screen size places it again the same way, until
// the program or the user moves or sizes it.
enum class Placement {
  kChosen,     // by the program or the user: kept, moved only as far as its caption needs
  kDefault,    // CW_USEDEFAULT: the system's default place for the screen, and size when asked
  kOverOwner,  // a dialog: at its template's offset from the owner's client area, on the screen
  kCentred,    // a message box: centred on the screen
};

// A scroll bar's range and position: a window's own bars, or a scroll bar control's.
struct ScrollRange {
  int min = 0, max = 0, pos = 0;
  UINT disabled = 0;  // the arrows EnableScrollBar disabled: ESB_DISABLE_LTUP, ESB_DISABLE_RTDN
};

struct Window {
  HWND handle = nullptr;
  std::shared_ptr<WindowClass> windowClass;
  WNDPROC proc = nullptr;
  std::string text;
  DWORD style = 0;
  // Screen cells for top-level windows; cells of the parent's client area for child windows. A
  // minimized child's is its icon's; a minimized top-level window's icon is placed by the system.
  RECT rect{};
  HWND parent = nullptr;       // child windows only
  HWND owner = nullptr;        // top-level windows only
  std::vector<HWND> children;  // creation order, which for dialogs is template order
  UINT id = 0;
  HMENU menu = nullptr;
  HMENU systemMenu = nullptr;  // the program's copy (GetSystemMenu), owned by the window
  bool destroyed = false;
  // A child's caption is drawn active as WM_NCACTIVATE last told it (a document of a frame
  // window); a top-level window's follows the activation.
  bool captionActive = false;

  ShowState show = ShowState::kNormal;
  RECT restoreRect{};             // the normal place while minimized or maximized
  bool restoreMaximized = false;  // minimized from maximized: restoring maximizes again
  Placement placement = Placement::kChosen;
  bool defaultSize = false;  // kDefault: the size is the system's too
  POINT ownerOffset{};       // kOverOwner
  // An overlapped window hears of its first size and place (WM_SIZE, WM_MOVE) when first shown.
  bool sizeUnsent = false;

  // Painting (program classes): the update rectangle in client cells.
  bool invalid = false;
  bool erase = false;
  RECT update{};
  display::Surface buffer{0, 0};

  // The bars WS_HSCROLL and WS_VSCROLL show in the non-client area (scroll_bars.h).
  ScrollRange hscroll{0, 100, 0}, vscroll{0, 100, 0};

  // The child that had the focus when this top-level window lost it, given it back on activation.
  HWND savedFocus = nullptr;

  std::unique_ptr<ClassState> state;  // a built-in class's own record; null otherwise
  std::vector<uint8_t> extra;         // the class's cbWndExtra bytes, zeroed
  LONG_PTR userData = 0;              // GWLP_USERDATA
  HINSTANCE instance = nullptr;       // as CreateWindow was given it

  bool IsChild() const { return (style & WS_CHILD) != 0; }
  bool Visible() const { return (style & WS_VISIBLE) != 0; }
  bool Enabled() const { return (style & WS_DISABLED) == 0; }
  const BuiltInClass* BuiltIn() const { return windowClass ? windowClass->builtIn : nullptr; }
  // Drawn by its class's painter rather than from a buffer its procedure paints.
  bool DrawnBySystem() const { return BuiltIn() && BuiltIn()->paint; }
};

// The class's own record of the window, or null when the window is not of the class keeping T.
template <class T>
T* StateOf(const Window* window) {
  return window ? dynamic_cast<T*>(window->state.get()) : nullptr;
}

}  // namespace platform::user

#endif
