#include <algorithm>

#include "user/controls/edit/edit.h"
#include "user/paint/paint.h"
#include "user/state.h"

namespace platform::user::controls {

const BuiltInClass kEditClass{"edit", EditWindowProc, DrawEdit, NewState<EditState>, EditCaret};

namespace {

int Width(const Window& w) {
  return std::max(0, static_cast<int>(w.rect.right - w.rect.left));
}

// Without ES_AUTOHSCROLL the text must fit the field: one character a cell.
size_t Capacity(const Window& w, const EditState& e) {
  size_t capacity =
      (w.style & ES_AUTOHSCROLL) ? SIZE_MAX : static_cast<size_t>(std::max(Width(w), 1));
  if (e.limit) capacity = std::min(capacity, e.limit);
  return capacity;
}

void KeepCaretShown(const Window& w, EditState& e) {
  // A field that takes only what fits never scrolls: a full one shows every character it holds,
  // with the caret on its last cell.
  if (!(w.style & ES_AUTOHSCROLL)) {
    e.scroll = 0;
    return;
  }
  size_t shown = static_cast<size_t>(std::max(Width(w) - 1, 1));
  if (e.caret < e.scroll) e.scroll = e.caret;
  if (e.caret > e.scroll + shown) e.scroll = e.caret - shown;
}

void Changed(const Window& w, EditState& e) {
  e.caret = std::min(e.caret, w.text.size());
  e.anchor = std::min(e.anchor, w.text.size());
  KeepCaretShown(w, e);
  paint::ShowChangeAtOnce(w);
}

// Removes the selected text; false when nothing was selected.
bool DeleteSelection(Window& w, EditState& e) {
  if (e.anchor == e.caret) return false;
  const size_t start = e.SelectionStart();
  w.text.erase(start, e.SelectionEnd() - start);
  e.caret = e.anchor = start;
  return true;
}

void Insert(Window& w, EditState& e, unsigned char ch) {
  if (w.text.size() >= Capacity(w, e)) {
    MessageBeep(0);
    return;
  }
  w.text.insert(w.text.begin() + static_cast<std::ptrdiff_t>(e.caret), static_cast<char>(ch));
  ++e.caret;
}

// A single-line field takes a paste up to its first line break (or other control character) and
// as far as it has room; whatever is left out is told by one beep, as for a typed character.
void Paste(Window& w, EditState& e) {
  DeleteSelection(w, e);  // a paste takes the selection's place, as a typed character does
  const std::string& text = S().pasteText;
  bool refused = S().pasteCut;
  size_t taken = 0;
  while (taken < text.size()) {
    auto ch = static_cast<unsigned char>(text[taken]);
    if (ch < 0x20 || ch == 0x7F || w.text.size() >= Capacity(w, e)) {
      refused = true;
      break;
    }
    w.text.insert(w.text.begin() + static_cast<std::ptrdiff_t>(e.caret), static_cast<char>(ch));
    ++e.caret;
    ++taken;
  }
  e.anchor = e.caret;
  if (refused) MessageBeep(0);
}

// The movement keys start from the caret, the selection's moving end, and leave nothing
// selected.
void Key(Window& w, EditState& e, WPARAM key) {
  switch (key) {
    case VK_LEFT:
      if (e.caret > 0) --e.caret;
      break;
    case VK_RIGHT:
      if (e.caret < w.text.size()) ++e.caret;
      break;
    case VK_HOME:
      e.caret = 0;
      break;
    case VK_END:
      e.caret = w.text.size();
      break;
    case VK_DELETE:
      if (!DeleteSelection(w, e) && e.caret < w.text.size()) w.text.erase(e.caret, 1);
      break;
    default:
      return;
  }
  e.anchor = e.caret;
  Changed(w, e);
}

}  // namespace

LRESULT CALLBACK EditWindowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* w = Find(handle);
  EditState* e = StateOf<EditState>(w);
  if (!e) return DefWindowProc(handle, message, wParam, lParam);
  switch (message) {
    case WM_SETTEXT:
      SetTextOf(*w, reinterpret_cast<const char*>(lParam));
      e->caret = e->anchor = w->text.size();
      e->scroll = 0;
      Changed(*w, *e);
      return 1;
    case WM_GETDLGCODE:
      return DLGC_WANTCHARS | DLGC_WANTARROWS | DLGC_HASSETSEL;
    case WM_SETFOCUS:
      // The caret and the selection stay where they were: a field given the focus back, as the
      // program dialog's name after a refusal, goes on where it was left.
      Changed(*w, *e);
      return 0;
    case WM_LBUTTONDOWN:
      SetFocus(handle);
      if (Find(handle)) {
        e->caret = std::min(w->text.size(), e->scroll + static_cast<size_t>(LOWORD(lParam)));
        e->anchor = e->caret;
        Changed(*w, *e);
      }
      return 0;
    case WM_KEYDOWN:
      Key(*w, *e, wParam);
      return 0;
    case WM_CHAR: {
      auto ch = static_cast<unsigned char>(wParam);
      if (ch == 0x08) {
        if (!DeleteSelection(*w, *e) && e->caret > 0) w->text.erase(--e->caret, 1);
        e->anchor = e->caret;
      } else if (ch >= 0x20 && ch != 0x7F) {
        DeleteSelection(*w, *e);  // a typed character takes the selection's place
        Insert(*w, *e, ch);
        e->anchor = e->caret;
      } else {
        return 0;
      }
      Changed(*w, *e);
      return 0;
    }
    case EM_SETSEL: {
      // From wParam to lParam; an end below zero is the end of the text, a start of 0xFFFF
      // selects nothing.
      if (wParam == 0xFFFF) {
        e->anchor = e->caret;
      } else {
        e->anchor = std::min<size_t>(wParam, w->text.size());
        e->caret =
            lParam < 0 ? w->text.size() : std::min(w->text.size(), static_cast<size_t>(lParam));
      }
      Changed(*w, *e);
      return 0;
    }
    case WM_PASTE:
      Paste(*w, *e);
      Changed(*w, *e);
      return 0;
    case EM_LIMITTEXT:
      e->limit = wParam;
      return 0;
    default:
      return DefWindowProc(handle, message, wParam, lParam);
  }
}

}  // namespace platform::user::controls
