#include <algorithm>

#include "user/dialog/dialog.h"
#include "user/dialog/dialog_units.h"
#include "user/state.h"
#include "user/text_util.h"

namespace platform::user::dialog {
namespace {

constexpr int kMargin = 2;       // blank columns either side of the text
constexpr int kButtonWidth = 8;  // "< OK >" with room

INT_PTR CALLBACK MessageBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      return TRUE;  // the focus to the OK button
    case WM_COMMAND:
      if (wParam == IDOK || wParam == IDCANCEL) EndDialog(box, IDOK);
      return TRUE;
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

}  // namespace

}  // namespace platform::user::dialog

using namespace platform::user;
using namespace platform::user::dialog;

// Sized to its text (broken into lines no wider than most of the screen) and centred on the
// screen; modal to its owner like any dialog.
extern "C" int WINAPI MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT) {
  std::string body = text ? text : "";
  std::string title = caption ? caption : "";
  if (S().keepLogs) S().messageBoxes.push_back(MessageBoxRecord{body, title, owner});

  int columns = S().screen.Columns(), rows = S().screen.Rows();
  int widest = std::max(10, columns * 3 / 4 - 2 * kMargin - 2);
  std::vector<std::string> lines = WrapWords(body, widest);
  int textWidth = 0;
  for (const std::string& line : lines)
    textWidth = std::max(textWidth, static_cast<int>(line.size()));
  int clientWidth =
      std::max({textWidth, static_cast<int>(title.size()) + 2, kButtonWidth}) + 2 * kMargin;
  int lineCount = static_cast<int>(lines.size());
  int clientHeight = lineCount + 4;  // blank, text, blank, button, blank

  platform::res::DialogTemplate t;
  t.style = WS_POPUP | WS_CAPTION | DS_MODALFRAME;
  t.caption = title;
  t.items.push_back(Item("static", static_cast<UINT>(-1), SS_LEFT | SS_NOPREFIX, body,
                         RECT{kMargin, 1, kMargin + textWidth, 1 + lineCount}));
  int buttonLeft = (clientWidth - kButtonWidth) / 2;
  t.items.push_back(
      Item("button", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, "OK",
           RECT{buttonLeft, lineCount + 2, buttonLeft + kButtonWidth, lineCount + 3}));

  int width = clientWidth + 2, height = clientHeight + 2;
  int x = std::max(0, (columns - width) / 2), y = std::max(0, (rows - height) / 2);
  HWND box = CreateDialogWindow(nullptr, t, owner, RECT{x, y, x + width, y + height});
  if (!box) return 0;
  DialogOf(box)->modal = true;
  HWND ownerTop = TopLevelOf(owner);
  bool disabled = DisableOwner(ownerTop);
  StartDialog(box, MessageBoxProc, 0, true);
  RunModal(box, ownerTop, disabled);
  return IDOK;
}
