#include <algorithm>
#include <string>
#include <vector>

#include "user/dialog/dialog.h"
#include "user/dialog/dialog_units.h"
#include "user/state.h"
#include "user/text_util.h"

namespace platform::user::dialog {
namespace {

constexpr int kMargin = 2;       // blank columns either side of the contents
constexpr int kButtonWidth = 8;  // "< OK >" with room; wider labels widen every button
constexpr int kButtonGap = 2;
constexpr int kIconWidth = 5;  // the icon, three rows high, and two blank columns after it
constexpr int kIconRows = 3;
constexpr UINT kIconId = 0xFFFE;  // the icon and the text, ids no button has
constexpr UINT kTextId = 0xFFFF;

struct Button {
  UINT id;
  const char* label;
};

// The buttons of each MB_ set, in the order they stand; empty for a set the call does not know.
std::vector<Button> ButtonsOf(UINT type) {
  switch (type & MB_TYPEMASK) {
    case MB_OK:
      return {{IDOK, "OK"}};
    case MB_OKCANCEL:
      return {{IDOK, "OK"}, {IDCANCEL, "Cancel"}};
    case MB_ABORTRETRYIGNORE:
      return {{IDABORT, "&Abort"}, {IDRETRY, "&Retry"}, {IDIGNORE, "&Ignore"}};
    case MB_YESNOCANCEL:
      return {{IDYES, "&Yes"}, {IDNO, "&No"}, {IDCANCEL, "Cancel"}};
    case MB_YESNO:
      return {{IDYES, "&Yes"}, {IDNO, "&No"}};
    case MB_RETRYCANCEL:
      return {{IDRETRY, "&Retry"}, {IDCANCEL, "Cancel"}};
    case MB_CANCELTRYCONTINUE:
      return {{IDCANCEL, "Cancel"}, {IDTRYAGAIN, "&Try Again"}, {IDCONTINUE, "&Continue"}};
    default:
      return {};
  }
}

// The system icon's number for the MB_ICON style, or 0.
int IconOf(UINT type) {
  switch (type & MB_ICONMASK) {
    case MB_ICONHAND:
      return IDI_HAND_ID;
    case MB_ICONQUESTION:
      return IDI_QUESTION_ID;
    case MB_ICONEXCLAMATION:
      return IDI_EXCLAMATION_ID;
    case MB_ICONASTERISK:
      return IDI_ASTERISK_ID;
    default:
      return 0;
  }
}

// What the box's procedure needs to answer Escape and the close command.
struct Box {
  bool hasCancel = false;
  bool okOnly = false;
} box;

// Escape (and closing) answers IDCANCEL where the box has a Cancel button and IDOK for a box with
// OK alone; a box with neither, such as Yes/No, stays until one of its buttons is chosen.
INT_PTR CALLBACK MessageBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      return FALSE;  // the focus is already on the default button
    case WM_COMMAND: {
      const UINT id = wParam;
      if (id == IDCANCEL && !box.hasCancel) {
        if (box.okOnly) EndDialog(dialog, IDOK);
        return TRUE;
      }
      if (id != kIconId && id != kTextId && GetDlgItem(dialog, id)) EndDialog(dialog, id);
      return TRUE;
    }
    default:
      return FALSE;
  }
}

res::DialogItem Item(const char* className, UINT id, DWORD style, const std::string& text,
                     const RECT& cells) {
  res::DialogItem item;
  item.className = className;
  item.id = static_cast<uint16_t>(id);
  item.style = style | WS_CHILD | WS_VISIBLE;
  item.text = text;
  item.x = static_cast<int16_t>(cells.left * kUnitsPerColumn);
  item.y = static_cast<int16_t>(cells.top * kUnitsPerRow);
  item.cx = static_cast<int16_t>((cells.right - cells.left) * kUnitsPerColumn);
  item.cy = static_cast<int16_t>((cells.bottom - cells.top) * kUnitsPerRow);
  return item;
}

// Every other top-level window of the program that takes input now, disabled for a task-modal
// box without an owner; given back afterwards.
std::vector<HWND> DisableTask(HWND box) {
  std::vector<HWND> disabled;
  for (HWND h : std::vector<HWND>(WindowSystem().topLevel))
    if (const Window* w = Find(h); w && h != box && w->Enabled() && !EnableWindow(h, FALSE))
      disabled.push_back(h);
  return disabled;
}

}  // namespace

}  // namespace platform::user::dialog

using namespace platform::user;
using namespace platform::user::dialog;

// Sized to its text (broken into lines no wider than most of the screen) and centred on the
// screen; modal to its owner like any dialog. The result is the id of the button chosen; 0 for a
// button set the call does not know, as the real call fails.
extern "C" int WINAPI MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
  const std::vector<Button> buttons = ButtonsOf(type);
  if (buttons.empty()) return 0;
  std::string body = text ? text : "";
  std::string title = caption ? caption : "";
  if (WindowSystem().keepLogs)
    WindowSystem().messageBoxes.push_back(MessageBoxRecord{body, title, owner, type});

  const int icon = IconOf(type);
  const int textLeft = kMargin + (icon ? kIconWidth + 2 : 0);
  int columns = WindowSystem().screen.Columns(), rows = WindowSystem().screen.Rows();
  int widest = std::max(10, columns * 3 / 4 - textLeft - kMargin - 2);
  std::vector<std::string> lines = WrapWords(body, widest);
  int textWidth = 0;
  for (const std::string& line : lines)
    textWidth = std::max(textWidth, static_cast<int>(line.size()));
  int buttonWidth = kButtonWidth;
  for (const Button& b : buttons)
    buttonWidth = std::max(buttonWidth, static_cast<int>(StripMnemonic(b.label).text.size()) + 4);
  const int buttonCount = static_cast<int>(buttons.size());
  const int buttonsWidth = buttonCount * buttonWidth + (buttonCount - 1) * kButtonGap;
  int clientWidth =
      std::max({textLeft + textWidth + kMargin, static_cast<int>(title.size()) + 2 + 2 * kMargin,
                buttonsWidth + 2 * kMargin});
  const int lineCount = static_cast<int>(lines.size());
  const int bodyRows = std::max(lineCount, icon ? kIconRows : 0);
  int clientHeight = bodyRows + 4;  // blank, text, blank, buttons, blank

  // The default button by MB_DEFBUTTON, the first one where the set has no such button.
  size_t defaultButton = (type & MB_DEFMASK) >> 8;
  if (defaultButton >= buttons.size()) defaultButton = 0;

  platform::res::DialogTemplate t;
  t.style = WS_POPUP | WS_CAPTION | DS_MODALFRAME;
  t.caption = title;
  if (icon)
    t.items.push_back(Item("static", kIconId, SS_ICON, "#" + std::to_string(icon),
                           RECT{kMargin, 1, kMargin + kIconWidth, 1 + kIconRows}));
  t.items.push_back(Item("static", kTextId, SS_LEFT | SS_NOPREFIX, body,
                         RECT{textLeft, 1, textLeft + textWidth, 1 + lineCount}));
  int x = (clientWidth - buttonsWidth) / 2;
  for (size_t i = 0; i < buttons.size(); ++i) {
    const DWORD kind = i == defaultButton ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
    t.items.push_back(Item("button", buttons[i].id, kind | WS_TABSTOP | (i == 0 ? WS_GROUP : 0),
                           buttons[i].label, RECT{x, bodyRows + 2, x + buttonWidth, bodyRows + 3}));
    x += buttonWidth + kButtonGap;
  }

  int width = clientWidth + 2, height = clientHeight + 2;
  x = std::max(0, (columns - width) / 2);
  int y = std::max(0, (rows - height) / 2);
  HWND dialog = CreateDialogWindow(nullptr, t, owner, RECT{x, y, x + width, y + height});
  if (!dialog) return 0;
  DialogOf(dialog)->modal = true;
  Find(dialog)->placement = Placement::kCentred;
  const Box saved = box;  // a box opened from within another's procedure
  box.hasCancel =
      std::any_of(buttons.begin(), buttons.end(), [](const Button& b) { return b.id == IDCANCEL; });
  box.okOnly = (type & MB_TYPEMASK) == MB_OK;
  HWND ownerTop = TopLevelOf(owner);
  const bool taskModal = (type & MB_MODEMASK) == MB_TASKMODAL && !ownerTop;
  std::vector<HWND> taskWindows = taskModal ? DisableTask(dialog) : std::vector<HWND>{};
  bool disabled = DisableOwner(ownerTop);
  StartDialog(dialog, MessageBoxProc, 0, false);
  SetFocus(GetDlgItem(dialog, static_cast<int>(buttons[defaultButton].id)));
  ShowWindow(dialog, SW_SHOWNORMAL);
  UpdateWindow(dialog);
  int result = RunModal(dialog, ownerTop, disabled, MSGF_MESSAGEBOX);
  for (HWND h : taskWindows) EnableWindow(h, TRUE);
  box = saved;
  return result;
}
