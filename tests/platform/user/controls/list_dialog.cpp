/*
 * Builds a dialog resource in memory, fills the dialog's controls and logs the messages they send,
 * so that tests can compare the log with what they expect. The ListTemplates constructor installs
 * the image in which the dialog is then found by name. WM_INITDIALOG stores the window in box,
 * which TextOf and Fruit send to, so both need the dialog to be running. ListsProc writes told,
 * focusNotes and shownAtSelChange, which are globals and keep their contents until a test clears
 * them.
 */
#include "list_dialog.h"

#include "kernel/module.h"
#include "res/resource_format.h"

namespace user_test {
namespace {

namespace res = platform::res;

// Positions and sizes are in dialog units, 4 to a column and 8 to a row: x 8, y 8, cx 60, cy 56
// gives column 2, row 1, 15 columns by 7 rows.
res::DialogItem Item(const char* className, UINT id, DWORD style, int16_t x, int16_t y, int16_t cx,
                     int16_t cy, const char* text = "") {
  res::DialogItem item;
  item.className = className;
  item.id = id;
  item.style = style | WS_CHILD | WS_VISIBLE;
  item.text = text;
  item.x = x;
  item.y = y;
  item.cx = cx;
  item.cy = cy;
  return item;
}

}  // namespace

ListTemplates::ListTemplates() {
  res::DialogTemplate t;
  t.style = WS_POPUP;
  t.cx = 200;
  t.cy = 160;
  t.items = {
      Item("listbox", kFruitId, LBS_STANDARD | WS_TABSTOP, 8, 8, 60, 56),
      Item("listbox", kPickId, LBS_MULTIPLESEL | LBS_NOTIFY | WS_BORDER | WS_TABSTOP, 80, 8, 60,
           40),
      Item("scrollbar", kLevelId, SBS_HORZ | WS_TABSTOP, 8, 64, 80, 8),
      Item("scrollbar", kDepthId, SBS_VERT, 152, 8, 4, 40),
      Item("combobox", kSimpleId, CBS_SIMPLE | CBS_SORT | WS_TABSTOP, 8, 80, 60, 40),
      Item("combobox", kDropId, CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP, 80, 80, 60, 48),
      Item("combobox", kChoiceId, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 144, 128, 48, 64),
      Item("button", kDoneId, BS_DEFPUSHBUTTON | WS_TABSTOP, 8, 144, 40, 8, "Done"),
  };
  // The name leads to dialog number 1, so this entry and the RT_DIALOG_ID entry of the image must
  // carry the same number.
  std::vector<uint8_t> names = res::WriteNameTable({{RT_DIALOG_ID, 1, "LISTSBOX"}});
  image_ =
      res::WriteImage({{RT_NAMETABLE_ID, 1, 0, names}, {RT_DIALOG_ID, 1, 0, res::WriteDialog(t)}});
  platform::kernel::UseResourceImage(image_.data(), image_.size());
}

ListTemplates::~ListTemplates() {
  // The destructor's body runs before image_ is destroyed, so the pointer is withdrawn while its
  // bytes still exist.
  platform::kernel::UseResourceImage(nullptr, 0);
}

std::vector<std::string> told;
std::string shownAtSelChange;
int focusNotes = 0;
HWND box = nullptr;

INT_PTR CALLBACK ListsProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      box = dialog;
      for (const char* fruit :
           {"Date", "apple", "Elderberry", "Cherry", "banana", "Fig", "grape", "Kiwi", "lemon"})
        SendDlgItemMessage(dialog, kFruitId, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(fruit));
      for (const char* pick : {"one", "two", "three"})
        SendDlgItemMessage(dialog, kPickId, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(pick));
      for (const char* colour : {"red", "green", "blue"})
        SendDlgItemMessage(dialog, kSimpleId, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(colour));
      for (const char* number : {"one", "two", "three", "four"})
        SendDlgItemMessage(dialog, kDropId, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(number));
      for (const char* letter :
           {"alpha", "beta", "gamma", "delta", "epsilon", "zeta", "eta", "theta"})
        SendDlgItemMessage(dialog, kChoiceId, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(letter));
      SetScrollRange(GetDlgItem(dialog, kLevelId), SB_CTL, 0, 20, FALSE);
      SetScrollPos(GetDlgItem(dialog, kLevelId), SB_CTL, 10, FALSE);
      return TRUE;
    case WM_COMMAND:
      if (wParam == kDoneId) {
        EndDialog(dialog, 1);
        return TRUE;
      }
      // The focus coming and going is told too, and left out here.
      if (wParam == kFruitId || wParam == kPickId
              ? HIWORD(lParam) == LBN_SETFOCUS || HIWORD(lParam) == LBN_KILLFOCUS
              : HIWORD(lParam) == CBN_SETFOCUS || HIWORD(lParam) == CBN_KILLFOCUS) {
        // The codes overlap: 4 is LBN_SETFOCUS from a list box but CBN_KILLFOCUS from a combo box,
        // so the id has to decide which pair is compared.
        ++focusNotes;
        return TRUE;
      }
      // LBN_SELCHANGE has the same value, 1, so a list box's choice comes through here too and
      // replaces shownAtSelChange.
      if (HIWORD(lParam) == CBN_SELCHANGE) {
        char shown[32] = "";
        GetDlgItemText(dialog, static_cast<int>(wParam), shown, sizeof shown);
        shownAtSelChange = shown;
      }
      told.push_back(std::to_string(wParam) + ":" + std::to_string(HIWORD(lParam)));
      return TRUE;
    case WM_HSCROLL:
    case WM_VSCROLL: {
      // The cast keeps the sign: a low word of 0xFFFB is position -5, not 65531.
      const int pos = static_cast<int16_t>(LOWORD(lParam));
      told.push_back(std::string(message == WM_HSCROLL ? "H:" : "V:") + std::to_string(wParam) +
                     ":" + std::to_string(pos));
      // As a program moves its bar: the bar itself only asks.
      HWND bar = GetDlgItem(dialog, kLevelId);
      // The high word of lParam identifies the bar. Messages from other bars are noted above but
      // move nothing.
      if (HIWORD(lParam) != LOWORD(reinterpret_cast<uintptr_t>(bar))) return TRUE;
      int now = GetScrollPos(bar, SB_CTL);
      if (wParam == SB_LINEDOWN) ++now;
      if (wParam == SB_LINEUP) --now;
      if (wParam == SB_PAGEDOWN) now += 5;
      if (wParam == SB_PAGEUP) now -= 5;
      if (wParam == SB_TOP) now = 0;
      if (wParam == SB_BOTTOM) now = 20;
      if (wParam == SB_THUMBPOSITION) now = pos;
      // SB_THUMBTRACK and SB_ENDSCROLL leave now as it was. A step may overshoot, such as -1 after
      // SB_LINEUP at 0, and SetScrollPos clamps it to the range 0 to 20.
      SetScrollPos(bar, SB_CTL, now, TRUE);
      return TRUE;
    }
    default:
      return FALSE;
  }
}

std::string TextOf(int id, int index) {
  char text[64] = "";
  // LB_GETTEXT is given no buffer size, so strings read this way must be shorter than 64
  // characters.
  SendDlgItemMessage(box, id, LB_GETTEXT, static_cast<WPARAM>(index),
                     reinterpret_cast<LPARAM>(text));
  return text;
}

LRESULT Fruit(UINT message, WPARAM wParam, LPARAM lParam) {
  return SendDlgItemMessage(box, kFruitId, message, wParam, lParam);
}

LPARAM Str(const char* s) {
  return reinterpret_cast<LPARAM>(s);
}

}  // namespace user_test
