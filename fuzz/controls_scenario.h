// The window-system fuzz target's second scenario: a dialog of every built-in control (list
// boxes, combo boxes of the three kinds, scroll bars, an edit field, buttons) under a random run
// of keys, clicks, drags and control messages with any index, string or buffer. After every event
// the focus is where a key can go, each list tells a consistent story (its selection, its top
// string and its strings' lengths within what it holds) and a combo box's list is shown exactly
// while the box says it is dropped, the mouse held by a list only while it is; then Escape
// closes what is open until the dialog ends.
#ifndef FUZZ_CONTROLS_SCENARIO_H
#define FUZZ_CONTROLS_SCENARIO_H

#include <fuzzer/FuzzedDataProvider.h>

#include <windows.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "kernel/module.h"
#include "res/resource_format.h"
#include "testing/session.h"
#include "user/controls/combobox/combobox.h"

namespace controls_scenario {

namespace res = platform::res;
using platform::display::Key;
using platform::testing::Session;

enum : UINT {
  kSorted = 10,
  kMultiple = 11,
  kAcross = 12,
  kUpright = 13,
  kSimple = 14,
  kDropDown = 15,
  kDropList = 16,
  kField = 17,
  kExtended = 18,
};
constexpr UINT kLists[] = {kSorted, kMultiple, kExtended};
constexpr UINT kCombos[] = {kSimple, kDropDown, kDropList};

inline res::DialogItem Item(const char* className, UINT id, DWORD style, int16_t x, int16_t y,
                            int16_t cx, int16_t cy, const char* text = "") {
  res::DialogItem item;
  item.className = className;
  item.id = static_cast<uint16_t>(id);
  // WS_CHILD and WS_VISIBLE are added here, so the table in Image names just what sets each
  // control apart.
  item.style = style | WS_CHILD | WS_VISIBLE;
  item.text = text;
  item.x = x;
  item.y = y;
  item.cx = cx;
  item.cy = cy;
  return item;
}

inline std::vector<uint8_t> Image() {
  res::DialogTemplate t;
  t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
  t.caption = "Controls";
  t.x = 8;
  t.y = 8;
  t.cx = 240;
  t.cy = 120;
  t.items = {
      Item("listbox", kSorted, LBS_STANDARD | WS_TABSTOP, 4, 4, 60, 48),
      Item("listbox", kMultiple, LBS_MULTIPLESEL | LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP,
           68, 4, 60, 32),
      Item("listbox", kExtended, LBS_EXTENDEDSEL | LBS_NOTIFY | WS_BORDER | WS_TABSTOP, 68, 40, 60,
           28),
      Item("scrollbar", kAcross, SBS_HORZ | WS_TABSTOP, 4, 56, 80, 8),
      Item("scrollbar", kUpright, SBS_VERT | WS_TABSTOP, 132, 4, 4, 48),
      Item("combobox", kSimple, CBS_SIMPLE | CBS_SORT | WS_TABSTOP, 140, 4, 60, 40),
      Item("combobox", kDropDown, CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP, 140, 48,
           60, 56),
      Item("combobox", kDropList, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 140, 64, 60, 80),
      Item("edit", kField, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 4, 72, 80, 12),
      Item("button", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 4, 96, 40, 14, "OK"),
      Item("button", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 52, 96, 40, 14, "Cancel"),
  };
  std::vector<uint8_t> names = res::WriteNameTable({{RT_DIALOG_ID, 1, "CONTROLS"}});
  return res::WriteImage(
      {{RT_NAMETABLE_ID, 1, 0, names}, {RT_DIALOG_ID, 1, 0, res::WriteDialog(t)}});
}

// The open dialog's handle, shared by Proc, the scripted steps and Run. Proc sets it at
// WM_INITDIALOG and clears it at WM_DESTROY; null means there is no dialog, and the steps that
// find it null do nothing.
inline HWND& Box() {
  static HWND box = nullptr;
  return box;
}

inline INT_PTR CALLBACK Proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      Box() = dialog;
      // The same seven mixed-case strings go to every list and combo box: those with a sort style
      // order them, the others keep the order of adding.
      for (const char* s : {"pear", "Apple", "fig", "banana", "Cherry", "date", "kiwi"}) {
        for (UINT id : kLists)
          SendDlgItemMessage(dialog, static_cast<int>(id), LB_ADDSTRING, 0,
                             reinterpret_cast<LPARAM>(s));
        for (UINT id : kCombos)
          SendDlgItemMessage(dialog, static_cast<int>(id), CB_ADDSTRING, 0,
                             reinterpret_cast<LPARAM>(s));
      }
      // One range crosses zero, so negative positions are met; the other has four positions, 0 to
      // 3, so a page step of 4 from any of them passes an end.
      SetScrollRange(GetDlgItem(dialog, kAcross), SB_CTL, -5, 30, FALSE);
      SetScrollRange(GetDlgItem(dialog, kUpright), SB_CTL, 0, 3, FALSE);
      return TRUE;
    case WM_HSCROLL:
    case WM_VSCROLL: {
      // As a program follows its bars: the codes move it, the thumb sets it.
      HWND bar = GetDlgItem(dialog, message == WM_HSCROLL ? kAcross : kUpright);
      int pos = GetScrollPos(bar, SB_CTL);
      if (wParam == SB_LINEUP) --pos;
      if (wParam == SB_LINEDOWN) ++pos;
      if (wParam == SB_PAGEUP) pos -= 4;
      if (wParam == SB_PAGEDOWN) pos += 4;
      // Top and bottom ask for a position beyond the ranges set at the start and leave it to
      // SetScrollPos to stop at the end: with -5 to 30, 100 comes out as 30.
      if (wParam == SB_TOP) pos = -100;
      if (wParam == SB_BOTTOM) pos = 100;
      // The thumb's position comes in the low word of lParam, and the cast to 16 signed bits keeps
      // its sign: 0xFFFB is -5, not 65531.
      if (wParam == SB_THUMBPOSITION || wParam == SB_THUMBTRACK)
        pos = static_cast<int16_t>(LOWORD(lParam));
      SetScrollPos(bar, SB_CTL, pos, TRUE);
      return TRUE;
    }
    case WM_COMMAND:
      if (wParam == IDOK || wParam == IDCANCEL) EndDialog(dialog, static_cast<INT_PTR>(wParam));
      return TRUE;
    case WM_DESTROY:
      // Events still in the script may run after the dialog has closed; clearing the handle keeps
      // them from using a window that is gone.
      Box() = nullptr;
      return FALSE;
    default:
      return FALSE;
  }
}

// One control message with what the input gives: any index, a string of its own (or none), a
// buffer big enough for any string the controls can hold here.
inline void SendSomething(FuzzedDataProvider& in, std::string& events) {
  static constexpr UINT kListMessages[] = {
      LB_ADDSTRING,    LB_INSERTSTRING,   LB_DELETESTRING,   LB_RESETCONTENT,  LB_SETSEL,
      LB_SETCURSEL,    LB_GETSEL,         LB_GETCURSEL,      LB_GETTEXT,       LB_GETTEXTLEN,
      LB_GETCOUNT,     LB_SELECTSTRING,   LB_GETTOPINDEX,    LB_FINDSTRING,    LB_GETSELCOUNT,
      LB_GETSELITEMS,  LB_SETTOPINDEX,    LB_GETITEMDATA,    LB_SETITEMDATA,   LB_FINDSTRINGEXACT,
      LB_SELITEMRANGE, LB_SETANCHORINDEX, LB_GETANCHORINDEX, LB_SETCARETINDEX, LB_GETCARETINDEX,
      LB_GETITEMRECT,  WM_VSCROLL,        WM_USER + 1};
  static constexpr UINT kComboMessages[] = {
      CB_ADDSTRING,       CB_DELETESTRING, CB_GETCOUNT,
      CB_GETCURSEL,       CB_GETLBTEXT,    CB_GETLBTEXTLEN,
      CB_INSERTSTRING,    CB_RESETCONTENT, CB_FINDSTRING,
      CB_SELECTSTRING,    CB_SETCURSEL,    CB_SHOWDROPDOWN,
      CB_GETITEMDATA,     CB_SETITEMDATA,  CB_GETDROPPEDSTATE,
      CB_FINDSTRINGEXACT, CB_LIMITTEXT,    WM_SETTEXT,
      WM_GETTEXT,         WM_USER + 2,     CB_GETDROPPEDCONTROLRECT};
  const int which = in.ConsumeIntegralInRange(0, 4);
  const WPARAM wParam = in.ConsumeIntegral<WPARAM>();
  std::string text = in.ConsumeRandomLengthString(80);
  text = text.substr(0, std::strlen(text.c_str()));
  const int argument = in.ConsumeIntegralInRange(0, 3);
  // Strings here are at most 80 characters and counts at most 32767.
  static char buffer[256];
  static int indexes[32767];
  HWND box = Box();
  if (!box) return;
  if (which <= 2) {
    const UINT message = in.PickValueInArray(kListMessages);
    // A rectangle is written where lParam points: the buffer, never the string.
    LPARAM lParam = argument == 0 ? 0
                    : argument == 1 && message != LB_GETITEMRECT
                        ? reinterpret_cast<LPARAM>(text.c_str())
                    : message == LB_GETSELITEMS ? reinterpret_cast<LPARAM>(indexes)
                    : message == LB_SETSEL      ? static_cast<int16_t>(wParam ^ 1)
                                                : reinterpret_cast<LPARAM>(buffer);
    SendDlgItemMessage(box, static_cast<int>(kLists[which]), message, wParam, lParam);
    events += " lb" + std::to_string(message) + "/" + std::to_string(wParam) + " ";
  } else if (which == 3) {
    const UINT id = kCombos[in.ConsumeIntegralInRange<size_t>(0, 2)];
    const UINT message = in.PickValueInArray(kComboMessages);
    LPARAM lParam = argument == 0 ? 0
                    : argument == 1 && message != CB_GETDROPPEDCONTROLRECT
                        ? reinterpret_cast<LPARAM>(text.c_str())
                        : reinterpret_cast<LPARAM>(buffer);
    // WM_GETTEXT writes at most what wParam allows.
    WPARAM count = message == WM_GETTEXT ? static_cast<WPARAM>(wParam % sizeof buffer) : wParam;
    SendDlgItemMessage(box, static_cast<int>(id), message, count, lParam);
    events += " cb" + std::to_string(message) + "/" + std::to_string(wParam) + " ";
  } else {
    HWND bar = GetDlgItem(box, in.ConsumeBool() ? kAcross : kUpright);
    const int a = static_cast<int16_t>(wParam), b = in.ConsumeIntegralInRange(-40000, 40000);
    switch (argument) {
      case 0:
        SetScrollRange(bar, SB_CTL, a, b, TRUE);
        break;
      case 1:
        SetScrollPos(bar, SB_CTL, a, TRUE);
        break;
      case 2:
        if (b & 1)
          EnableScrollBar(bar, SB_CTL, static_cast<UINT>(a));
        else
          ShowScrollBar(bar, SB_CTL, a & 1);
        break;
      default: {
        int low = 0, high = 0;
        GetScrollRange(bar, SB_CTL, &low, &high);
        const int pos = GetScrollPos(bar, SB_CTL);
        if (low < high && (pos < low || pos > high))
          fuzzsupport::Fail("a scroll bar's position is outside its range");
      }
    }
    events += " sb" + std::to_string(argument) + " ";
  }
}

// Every list, and every combo box's, within what it holds.
inline void CheckLists() {
  HWND box = Box();
  if (!box) return;
  auto check = [](HWND control, UINT count, UINT current, UINT length, UINT text, bool top) {
    const LRESULT n = SendMessage(control, count, 0, 0);
    if (n < 0 || n > 32767) fuzzsupport::Fail("a string count out of range");
    const LRESULT at = SendMessage(control, current, 0, 0);
    if (at < -1 || at >= std::max<LRESULT>(n, 1)) fuzzsupport::Fail("a selection outside the list");
    if (top) {
      const LRESULT first = SendMessage(control, LB_GETTOPINDEX, 0, 0);
      if (first < 0 || first > std::max<LRESULT>(n - 1, 0))
        fuzzsupport::Fail("a top string outside the list");
    }
    if (at >= 0 && at < n) {
      char buffer[256] = "";
      const LRESULT size = SendMessage(control, length, static_cast<WPARAM>(at), 0);
      const LRESULT copied =
          SendMessage(control, text, static_cast<WPARAM>(at), reinterpret_cast<LPARAM>(buffer));
      if (size != copied || static_cast<size_t>(copied) != std::strlen(buffer))
        fuzzsupport::Fail("a string's length is not what it copies");
    }
  };
  for (UINT id : kLists)
    check(GetDlgItem(box, static_cast<int>(id)), LB_GETCOUNT, LB_GETCURSEL, LB_GETTEXTLEN,
          LB_GETTEXT, true);
  // A list of many selections counts what it shows selected; its anchor and caret are strings.
  for (UINT id : {kMultiple, kExtended}) {
    HWND list = GetDlgItem(box, static_cast<int>(id));
    const LRESULT n = SendMessage(list, LB_GETCOUNT, 0, 0);
    LRESULT selected = 0;
    for (LRESULT i = 0; i < n; ++i)
      selected += SendMessage(list, LB_GETSEL, static_cast<WPARAM>(i), 0);
    if (SendMessage(list, LB_GETSELCOUNT, 0, 0) != selected)
      fuzzsupport::Fail("a selection count that is not the strings selected");
    const LRESULT anchor = SendMessage(list, LB_GETANCHORINDEX, 0, 0);
    const LRESULT caret = SendMessage(list, LB_GETCARETINDEX, 0, 0);
    if (anchor < -1 || anchor >= std::max<LRESULT>(n, 1) || caret < 0 ||
        caret >= std::max<LRESULT>(n, 1))
      fuzzsupport::Fail("an anchor or caret outside the list");
  }
  for (UINT id : kCombos)
    check(GetDlgItem(box, static_cast<int>(id)), CB_GETCOUNT, CB_GETCURSEL, CB_GETLBTEXTLEN,
          CB_GETLBTEXT, false);
}

// A dropped list is shown, holds the mouse unless something took it since, and lets it go when it
// closes: a hidden list holding it would eat every press after.
inline void CheckDroppedLists() {
  HWND box = Box();
  if (!box) return;
  using platform::user::controls::ComboBoxState;
  for (UINT id : {kDropDown, kDropList}) {
    HWND combo = GetDlgItem(box, static_cast<int>(id));
    const ComboBoxState* s = platform::user::StateOf<ComboBoxState>(platform::user::Find(combo));
    if (!s || !s->list) fuzzsupport::Fail("a drop-down combo box without its list");
    const bool dropped = SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0) != 0;
    if (dropped != (IsWindowVisible(s->list) != 0))
      fuzzsupport::Fail("a combo box's list shown while it says otherwise");
    if (!dropped && GetCapture() == s->list)
      fuzzsupport::Fail("a closed combo box's list holds the mouse");
  }
}

inline void AddEvent(Session& session, FuzzedDataProvider& in, std::string& events) {
  static constexpr Key kKeys[] = {Key::kLeft, Key::kRight,  Key::kUp,        Key::kDown,
                                  Key::kHome, Key::kEnd,    Key::kPageUp,    Key::kPageDown,
                                  Key::kF4,   Key::kDelete, Key::kBackspace, Key::kTab};
  static constexpr char kChars[] = "abcdkpAF .e";
  const int columns = session.Columns(), rows = session.Rows();
  switch (in.ConsumeIntegralInRange(0, 9)) {
    case 0:
    case 1: {
      const Key key = in.PickValueInArray(kKeys);
      const unsigned mods = in.ConsumeIntegralInRange(0u, 7u);
      session.Press(key, mods);
      events += " key" + std::to_string(static_cast<int>(key)) + "/" + std::to_string(mods) + " ";
      return;
    }
    case 2: {
      const char c = kChars[in.ConsumeIntegralInRange<size_t>(0, sizeof kChars - 2)];
      session.Type(std::string(1, c));
      events += c;
      return;
    }
    case 3:
    case 4: {
      const int x = in.ConsumeIntegralInRange(-1, columns), y = in.ConsumeIntegralInRange(-1, rows);
      const int button = in.ConsumeIntegralInRange(0, 2);
      // Shift and Ctrl with a click, as an extended selection takes them.
      const unsigned mods = in.ConsumeIntegralInRange(0u, 3u);
      session.MouseDown(x, y, button, mods).MouseUp(x, y, button, mods);
      events += " click@" + std::to_string(x) + "," + std::to_string(y) + "/" +
                std::to_string(mods) + " ";
      return;
    }
    case 5: {
      const int x0 = in.ConsumeIntegralInRange(0, columns - 1),
                y0 = in.ConsumeIntegralInRange(0, rows - 1);
      const int x1 = in.ConsumeIntegralInRange(-1, columns),
                y1 = in.ConsumeIntegralInRange(-1, rows);
      session.Drag(x0, y0, x1, y1);
      events += " drag@" + std::to_string(x0) + "," + std::to_string(y0) + "-" +
                std::to_string(x1) + "," + std::to_string(y1) + " ";
      return;
    }
    case 6:
      session.Press(Key::kDown, platform::testing::kAlt);
      events += " Alt+Down ";
      return;
    default: {
      // Consumed now, while the input is read in order; sent when the script gets there.
      auto data = std::make_shared<std::vector<uint8_t>>(
          in.ConsumeBytes<uint8_t>(in.ConsumeIntegralInRange<size_t>(0, 96)));
      session.Then([data, &events] {
        FuzzedDataProvider part(data->data(), data->size());
        SendSomething(part, events);
      });
      return;
    }
  }
}

// Runs the dialog; false when it did not end once Escape had closed what was open.
inline bool Run(FuzzedDataProvider& in, std::string& events,
                const std::function<void()>& checkFocus, int maxEvents) {
  static const std::vector<uint8_t> image = Image();
  platform::kernel::UseResourceImage(image.data(), image.size());
  Session session(80, 25);
  for (int i = 0; i < maxEvents && in.remaining_bytes() > 0; ++i) {
    AddEvent(session, in, events);
    session.Then(checkFocus).Then(CheckLists).Then(CheckDroppedLists);
  }
  // Escape closes a dropped list first, then the dialog; the steps left run dry if it stays.
  int steps = 0;
  std::function<void()> close = [&] {
    if (!Box() || ++steps > 8) return;
    session.Escape().Then(close);
  };
  session.Then(close);
  bool ended = true;
  try {
    DialogBox(session.Instance(), "Controls", nullptr, Proc);
  } catch (const platform::testing::ScriptExhausted&) {
    ended = false;
  }
  Box() = nullptr;
  platform::kernel::UseResourceImage(nullptr, 0);
  return ended;
}

}  // namespace controls_scenario

#endif
