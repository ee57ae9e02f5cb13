#include <algorithm>
#include <string>

#include "handles/handle_table.h"
#include "user/controls/combobox/combobox.h"
#include "user/controls/listbox/listbox.h"
#include "user/geometry.h"
#include "user/paint/paint.h"
#include "user/state.h"

namespace platform::user::controls {

const BuiltInClass kComboBoxClass{"combobox", ComboBoxWindowProc, DrawComboBox,
                                  NewState<ComboBoxState>};

namespace {

ComboBoxState* ComboOf(HWND combo) {
  return StateOf<ComboBoxState>(Find(combo));
}

// The parent gets the box's id in wParam, and the box's handle number and the code in the low and
// high words of lParam. SendMessage returns after the parent has handled it, so pointers a caller
// fetched earlier may be stale by then.
void Notify(HWND combo, int code) {
  const Window* w = Find(combo);
  if (!w || !w->IsChild()) return;
  SendMessage(w->parent, WM_COMMAND, static_cast<WPARAM>(w->id),
              MAKELONG(handles::Number(combo), static_cast<WORD>(code)));
}

LRESULT ToList(HWND combo, UINT message, WPARAM wParam, LPARAM lParam) {
  ComboBoxState* s = ComboOf(combo);
  // CB_ERR and LB_ERR are both -1, so callers can test one result for a missing list and for a
  // failed list message alike.
  return s && s->list ? SendMessage(s->list, message, wParam, lParam) : CB_ERR;
}

int Current(HWND combo) {
  return static_cast<int>(ToList(combo, LB_GETCURSEL, 0, 0));
}

// The chosen string into the edit field, all of it selected, as the box shows a choice.
void ShowChoice(HWND combo) {
  ComboBoxState* s = ComboOf(combo);
  if (!s) return;
  if (!s->edit) {
    if (const Window* w = Find(combo)) paint::ShowNow(*w);
    return;
  }
  const int current = Current(combo);
  std::string text;
  if (current >= 0) {
    text.resize(static_cast<size_t>(
        std::max<LRESULT>(0, ToList(combo, LB_GETTEXTLEN, static_cast<WPARAM>(current), 0))));
    ToList(combo, LB_GETTEXT, static_cast<WPARAM>(current), reinterpret_cast<LPARAM>(text.data()));
  }
  const HWND edit = s->edit;
  SetWindowText(edit, text.c_str());
  if (Find(edit)) SendMessage(edit, EM_SETSEL, 0, -1);
}

// The parent hears of a choice before the field shows it, as from the real box.
void TellChoice(HWND combo) {
  Notify(combo, CBN_SELCHANGE);
  ShowChoice(combo);
}

// The user moves the choice: the box tells its parent when it changed.
void Choose(HWND combo, int index) {
  const int count = static_cast<int>(ToList(combo, LB_GETCOUNT, 0, 0));
  if (count <= 0) return;
  index = std::clamp(index, 0, count - 1);
  if (index == Current(combo)) return;
  ToList(combo, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
  TellChoice(combo);
}

// Drops the list below the box (above it when the screen ends first), over whatever is there,
// the dialog's edge included. It holds the mouse from then on, so a press anywhere comes to it.
void DropDown(HWND combo) {
  ComboBoxState* s = ComboOf(combo);
  const Window* w = Find(combo);
  if (!s || !w || ComboType(w->style) == CBS_SIMPLE || s->dropped || !s->list) return;
  Notify(combo, CBN_DROPDOWN);
  if (!(s = ComboOf(combo)) || !(w = Find(combo)) || !Find(s->list)) return;
  const RECT r = ScreenRect(*w);
  const int rows = s->droppedRows;
  int y = r.bottom;
  if (y + rows > WindowSystem().screen.Rows()) y = std::max(0, static_cast<int>(r.top) - rows);
  s->dropped = true;
  s->droppedChoice = Current(combo);
  const HWND list = s->list;
  MoveWindow(list, r.left, y, r.right - r.left, rows, FALSE);
  SendMessage(list, LB_SETTOPINDEX, static_cast<WPARAM>(std::max(Current(combo), 0)), 0);
  // On top of every other window, without the activation: the keys stay with the box.
  std::vector<HWND>& order = WindowSystem().topLevel;
  order.erase(std::remove(order.begin(), order.end(), list), order.end());
  order.push_back(list);
  ShowWindow(list, SW_SHOWNA);
  if ((s = ComboOf(combo)) && s->dropped && Find(list)) SetCapture(list);
}

// The parent hears first whether the choice made stands (Enter, a string pressed) or not (every
// other way out), even with no list dropped (the focus leaving a box), then that the list went.
void CloseUp(HWND combo, bool chosen) {
  Notify(combo, chosen ? CBN_SELENDOK : CBN_SELENDCANCEL);
  ComboBoxState* s = ComboOf(combo);
  if (!s || !s->dropped) return;
  s->dropped = false;
  const HWND list = s->list;
  if (GetCapture() == list) ReleaseCapture();
  ShowWindow(list, SW_HIDE);
  Notify(combo, CBN_CLOSEUP);
}

void DropOrClose(HWND combo) {
  const ComboBoxState* s = ComboOf(combo);
  if (s && s->dropped)
    CloseUp(combo, false);
  else
    DropDown(combo);
}

// A string chosen in the list: the list goes before the parent hears of the choice.
void ChosenFromList(HWND combo) {
  CloseUp(combo, true);
  TellChoice(combo);
}

// The dropped list's procedure under the box's. A press in its rows chooses; on its scroll bar
// it scrolls, the capture taken back once the drag lets go of it; on its frame it does nothing;
// outside it, it puts back the choice the list dropped with, unheard of, and takes the list away.
LRESULT CALLBACK ComboListProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam) {
  const ListBoxState* ls = StateOf<ListBoxState>(Find(list));
  const HWND combo = ls ? ls->combo : nullptr;
  ComboBoxState* s = ComboOf(combo);
  if (!s || !s->listProc) return DefWindowProc(list, message, wParam, lParam);
  const WNDPROC own = s->listProc;
  if (message == WM_LBUTTONUP) {
    const LRESULT result = CallWindowProc(own, list, message, wParam, lParam);
    if ((s = ComboOf(combo)) && s->dropped && !GetCapture() && Find(list)) SetCapture(list);
    return result;
  }
  if ((message != WM_LBUTTONDOWN && message != WM_LBUTTONDBLCLK) || !s->dropped)
    return CallWindowProc(own, list, message, wParam, lParam);
  const Window* w = Find(list);
  const RECT client = ClientScreenRect(*w);
  const int x = client.left + static_cast<int16_t>(LOWORD(lParam));
  const int y = client.top + static_cast<int16_t>(HIWORD(lParam));
  const ListBoxLayout layout = LayoutOfListBox(*w, *ls);
  if (!Contains(ScreenRect(*w), x, y)) {
    if (s->droppedChoice != Current(combo)) {
      SendMessage(list, LB_SETCURSEL, static_cast<WPARAM>(s->droppedChoice), 0);
      if (!(s = ComboOf(combo))) return 0;
      if (!s->edit) ShowChoice(combo);
    }
    CloseUp(combo, false);
    return 0;
  }
  if (Contains(layout.bar, x, y)) return CallWindowProc(own, list, message, wParam, lParam);
  if (!Contains(layout.rows, x, y)) return 0;
  s->pressOnList = true;
  CallWindowProc(own, list, message, wParam, lParam);
  if (!(s = ComboOf(combo))) return 0;
  s->pressOnList = false;
  if (s->dropped && ToList(combo, LB_GETCOUNT, 0, 0) > 0) ChosenFromList(combo);
  return 0;
}

// The keys a box takes, from its edit field or, for a drop-down list, itself; false for the
// others, which go on as they would.
bool ComboKey(HWND combo, UINT message, WPARAM key) {
  ComboBoxState* s = ComboOf(combo);
  const Window* w = Find(combo);
  if (!s || !w) return false;
  const DWORD type = ComboType(w->style);
  const int current = Current(combo);
  if (message == WM_SYSKEYDOWN) {
    if (key != VK_DOWN && key != VK_UP) return false;
    DropOrClose(combo);
    return true;
  }
  if (message != WM_KEYDOWN) return false;
  switch (key) {
    case VK_F4:
      DropOrClose(combo);
      return true;
    case VK_UP:
      Choose(combo, current < 0 ? 0 : current - 1);
      return true;
    case VK_DOWN:
      Choose(combo, current < 0 ? 0 : current + 1);
      return true;
    case VK_HOME:
    case VK_END:
      // In an edit field they move the caret.
      if (type != CBS_DROPDOWNLIST) return false;
      Choose(combo, key == VK_HOME ? 0 : static_cast<int>(ToList(combo, LB_GETCOUNT, 0, 0)) - 1);
      return true;
    case VK_RETURN:
    case VK_ESCAPE:
      if (!s->dropped) return false;
      CloseUp(combo, key == VK_RETURN);
      return true;
    default:
      return false;
  }
}

// While the list is dropped Enter and Escape are the box's, not the dialog's; Tab still moves on,
// which takes the list away.
LRESULT DroppedKeys(const ComboBoxState& s, LPARAM lParam) {
  const auto* msg = reinterpret_cast<const MSG*>(lParam);
  return s.dropped && msg && msg->message == WM_KEYDOWN &&
                 (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE)
             ? DLGC_WANTALLKEYS
             : 0;
}

// Leaving the box takes its list away, the choice as it stands.
void FocusLeft(HWND combo) {
  if (IsDescendant(WindowSystem().focus, combo)) return;
  CloseUp(combo, false);
  Notify(combo, CBN_KILLFOCUS);
  if (const Window* w = Find(combo)) paint::ShowNow(*w);
}

// The edit field's procedure under the box's: the box's keys first, and what a key or a paste
// changed told as CBN_EDITUPDATE and CBN_EDITCHANGE.
LRESULT CALLBACK ComboEditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
  const Window* e = Find(edit);
  const HWND combo = e && e->IsChild() ? e->parent : nullptr;
  ComboBoxState* s = ComboOf(combo);
  if (!s || !s->editProc) return DefWindowProc(edit, message, wParam, lParam);
  const WNDPROC own = s->editProc;
  switch (message) {
    case WM_GETDLGCODE:
      return CallWindowProc(own, edit, message, wParam, lParam) | DLGC_WANTARROWS |
             DroppedKeys(*s, lParam);
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_CHAR:
    case WM_PASTE: {
      if (ComboKey(combo, message, wParam)) return 0;
      const std::string before = e->text;
      const LRESULT result = CallWindowProc(own, edit, message, wParam, lParam);
      if ((e = Find(edit)) && e->text != before) {
        Notify(combo, CBN_EDITUPDATE);
        Notify(combo, CBN_EDITCHANGE);
      }
      return result;
    }
    case WM_SETFOCUS: {
      const LRESULT result = CallWindowProc(own, edit, message, wParam, lParam);
      Notify(combo, CBN_SETFOCUS);
      return result;
    }
    case WM_KILLFOCUS: {
      const LRESULT result = CallWindowProc(own, edit, message, wParam, lParam);
      FocusLeft(combo);
      return result;
    }
    default:
      return CallWindowProc(own, edit, message, wParam, lParam);
  }
}

void Create(Window& w, ComboBoxState& s) {
  const HWND handle = w.handle;
  const DWORD type = ComboType(w.style);
  const int width = w.rect.right - w.rect.left, height = w.rect.bottom - w.rect.top;
  const DWORD listStyle = LBS_NOTIFY | WS_VSCROLL | WS_BORDER |
                          ((w.style & CBS_SORT) ? LBS_SORT : 0) |
                          ((w.style & CBS_DISABLENOSCROLL) ? LBS_DISABLENOSCROLL : 0);
  const HINSTANCE instance = nullptr;
  if (type != CBS_DROPDOWNLIST) {
    const int editWidth = type == CBS_SIMPLE ? width : width - 1;
    s.edit = CreateWindow(
        "edit", "",
        WS_CHILD | WS_VISIBLE | WS_BORDER | ((w.style & CBS_AUTOHSCROLL) ? ES_AUTOHSCROLL : 0), 0,
        0, std::max(editWidth, 1), 1, handle,
        reinterpret_cast<HMENU>(static_cast<uintptr_t>(kComboEditId)), instance, nullptr);
    if (Window* e = Find(s.edit)) {
      s.editProc = e->proc;
      e->proc = ComboEditProc;
    }
  }
  if (type == CBS_SIMPLE) {
    s.list = CreateWindow(
        "listbox", "", WS_CHILD | WS_VISIBLE | listStyle, 0, 1, width, std::max(height - 1, 1),
        handle, reinterpret_cast<HMENU>(static_cast<uintptr_t>(kComboListId)), instance, nullptr);
  } else {
    // The height given is the dropped list's, the box itself one row.
    s.droppedRows = std::max(height - 1, 3);
    // A window of its own, owned by the dialog; for such a window the menu argument would be a
    // menu bar, so it has no id.
    s.list = CreateWindow("ComboLBox", "", WS_POPUP | (listStyle & ~WS_BORDER), 0, 0, width,
                          s.droppedRows, TopLevelOf(handle), nullptr, instance, nullptr);
    if (Window* list = Find(s.list)) {
      s.listProc = list->proc;
      list->proc = ComboListProc;
    }
    if (Find(handle)) MoveWindow(handle, w.rect.left, w.rect.top, width, 1, FALSE);
  }
  if (ListBoxState* list = StateOf<ListBoxState>(Find(s.list))) list->combo = handle;
}

// A new size: a drop-down box stays one row, the height given being its dropped list's, as at
// its creation; the field and a simple box's list follow the width.
void Resized(Window& w, ComboBoxState& s) {
  const HWND handle = w.handle;
  const DWORD type = ComboType(w.style);
  const int width = w.rect.right - w.rect.left, height = w.rect.bottom - w.rect.top;
  if (type != CBS_SIMPLE && height != 1) {
    if (height > 1) s.droppedRows = std::max(height - 1, 3);
    MoveWindow(handle, w.rect.left, w.rect.top, width, 1, FALSE);  // which comes back here
    return;
  }
  if (s.edit)
    MoveWindow(s.edit, 0, 0, std::max(type == CBS_SIMPLE ? width : width - 1, 1), 1, FALSE);
  if (type == CBS_SIMPLE && s.list) MoveWindow(s.list, 0, 1, width, std::max(height - 1, 1), FALSE);
}

LRESULT GetText(HWND combo, const ComboBoxState& s, UINT message, WPARAM wParam, LPARAM lParam) {
  if (s.edit) return SendMessage(s.edit, message, wParam, lParam);
  const int current = Current(combo);
  if (current < 0) {
    // An empty string is still written when there is room for its terminator, so the caller's
    // buffer does not keep old contents.
    if (message == WM_GETTEXT && lParam && wParam) *reinterpret_cast<char*>(lParam) = '\0';
    return 0;
  }
  const LRESULT length = ToList(combo, LB_GETTEXTLEN, static_cast<WPARAM>(current), 0);
  if (message == WM_GETTEXTLENGTH || length < 0) return std::max<LRESULT>(length, 0);
  if (!lParam || wParam == 0) return 0;
  std::string text(static_cast<size_t>(length), '\0');
  ToList(combo, LB_GETTEXT, static_cast<WPARAM>(current), reinterpret_cast<LPARAM>(text.data()));
  // wParam counts the terminator and is not 0 here, so the subtraction cannot wrap. For Cancel and
  // a wParam of 4, count is 3: the buffer gets Can and a null, and 3 is returned.
  const size_t count = std::min<size_t>(text.size(), wParam - 1u);
  std::copy_n(text.data(), count, reinterpret_cast<char*>(lParam));
  reinterpret_cast<char*>(lParam)[count] = '\0';
  return static_cast<LRESULT>(count);
}

}  // namespace

LRESULT CALLBACK ComboBoxWindowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* w = Find(handle);
  ComboBoxState* s = StateOf<ComboBoxState>(w);
  if (!s) return DefWindowProc(handle, message, wParam, lParam);
  const DWORD type = ComboType(w->style);
  switch (message) {
    case WM_CREATE:
      Create(*w, *s);
      return 0;
    case WM_DESTROY:
      if (type != CBS_SIMPLE && s->list) {
        const HWND list = s->list;
        s->list = nullptr;
        DestroyWindow(list);
      }
      return 0;
    case CB_ADDSTRING:
      return ToList(handle, LB_ADDSTRING, wParam, lParam);
    case CB_DIR:
      return ToList(handle, LB_DIR, wParam, lParam);
    case CB_INSERTSTRING:
      return ToList(handle, LB_INSERTSTRING, wParam, lParam);
    case CB_DELETESTRING:
      return ToList(handle, LB_DELETESTRING, wParam, lParam);
    case CB_GETCOUNT:
      return ToList(handle, LB_GETCOUNT, wParam, lParam);
    case CB_GETCURSEL:
      return ToList(handle, LB_GETCURSEL, wParam, lParam);
    case CB_GETLBTEXT:
      return ToList(handle, LB_GETTEXT, wParam, lParam);
    case CB_GETLBTEXTLEN:
      return ToList(handle, LB_GETTEXTLEN, wParam, lParam);
    case CB_FINDSTRING:
      return ToList(handle, LB_FINDSTRING, wParam, lParam);
    case CB_FINDSTRINGEXACT:
      return ToList(handle, LB_FINDSTRINGEXACT, wParam, lParam);
    case CB_GETITEMDATA:
      return ToList(handle, LB_GETITEMDATA, wParam, lParam);
    case CB_SETITEMDATA:
      return ToList(handle, LB_SETITEMDATA, wParam, lParam);
    case CB_RESETCONTENT:
      ToList(handle, LB_RESETCONTENT, 0, 0);
      ShowChoice(handle);
      return CB_OKAY;
    case CB_SETCURSEL: {
      const LRESULT result = ToList(handle, LB_SETCURSEL, wParam, lParam);
      ShowChoice(handle);
      return result;
    }
    case CB_SELECTSTRING: {
      const LRESULT result = ToList(handle, LB_SELECTSTRING, wParam, lParam);
      if (result != CB_ERR) ShowChoice(handle);
      return result;
    }
    case CB_SHOWDROPDOWN:
      if (wParam)
        DropDown(handle);
      else if (s->dropped)
        CloseUp(handle, false);
      return TRUE;
    case CB_GETDROPPEDSTATE:
      return s->dropped;
    case CB_GETDROPPEDCONTROLRECT: {
      // On the screen: a simple box's list, or the place below the box a list drops to, its
      // height what the box was made with, wherever the list is shown now.
      auto* rect = reinterpret_cast<RECT*>(lParam);
      if (!rect) return CB_ERR;
      if (const Window* list = Find(s->list); list && type == CBS_SIMPLE) {
        *rect = ScreenRect(*list);
      } else {
        const RECT box = ScreenRect(*w);
        *rect = RECT{box.left, box.bottom, box.right, box.bottom + s->droppedRows};
      }
      return CB_OKAY;
    }
    case CB_LIMITTEXT:
      if (!s->edit) return CB_ERR;
      SendMessage(s->edit, EM_LIMITTEXT, wParam, 0);
      return TRUE;
    case WM_SETTEXT:
      if (!s->edit) return CB_ERR;
      return SetWindowText(s->edit, reinterpret_cast<const char*>(lParam));
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH:
      return GetText(handle, *s, message, wParam, lParam);
    case WM_COMMAND: {
      // From the list: a choice made with the mouse.
      if (!s->list || LOWORD(lParam) != handles::Number(s->list)) return 0;
      if (HIWORD(lParam) == LBN_SELCHANGE) {
        if (!s->pressOnList) ChosenFromList(handle);  // else told once the press is done
      } else if (HIWORD(lParam) == LBN_DBLCLK) {
        Notify(handle, CBN_DBLCLK);
      }
      return 0;
    }
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS | DLGC_WANTCHARS | DroppedKeys(*s, lParam);
    case WM_SETFOCUS:
      if (s->edit) {
        SetFocus(s->edit);
        return 0;
      }
      Notify(handle, CBN_SETFOCUS);
      paint::ShowNow(*w);
      return 0;
    case WM_KILLFOCUS:
      if (!s->edit) FocusLeft(handle);
      return 0;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      if (ComboKey(handle, message, wParam)) return 0;
      // A key sent to a box with a field is the field's.
      if (message == WM_KEYDOWN && (s = ComboOf(handle)) && s->edit)
        return SendMessage(s->edit, message, wParam, lParam);
      return DefWindowProc(handle, message, wParam, lParam);
    case WM_CHAR: {
      if (s->edit) return SendMessage(s->edit, message, wParam, lParam);
      if (static_cast<unsigned char>(wParam) <= ' ') return 0;
      const char typed[2] = {static_cast<char>(wParam), '\0'};
      const LRESULT found = ToList(handle, LB_FINDSTRING, static_cast<WPARAM>(Current(handle)),
                                   reinterpret_cast<LPARAM>(typed));
      if (found != LB_ERR) Choose(handle, static_cast<int>(found));
      return 0;
    }
    case WM_LBUTTONDOWN: {
      if (WindowSystem().focus != handle && !IsDescendant(WindowSystem().focus, handle))
        SetFocus(handle);
      if (!(w = Find(handle)) || !(s = ComboOf(handle))) return 0;
      const int x = static_cast<int16_t>(LOWORD(lParam)), y = static_cast<int16_t>(HIWORD(lParam));
      const bool onArrow = y == 0 && x == w->rect.right - w->rect.left - 1;
      if (type == CBS_DROPDOWNLIST || (type == CBS_DROPDOWN && onArrow)) DropOrClose(handle);
      return 0;
    }
    case WM_SIZE:
      Resized(*w, *s);
      return 0;
    case WM_ENABLE:
      if (s->edit) EnableWindow(s->edit, static_cast<BOOL>(wParam));
      if (s->list && type == CBS_SIMPLE) EnableWindow(s->list, static_cast<BOOL>(wParam));
      return DefWindowProc(handle, message, wParam, lParam);
    default:
      return DefWindowProc(handle, message, wParam, lParam);
  }
}

}  // namespace platform::user::controls
