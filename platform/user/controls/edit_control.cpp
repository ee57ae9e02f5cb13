#include <algorithm>

#include "gdi/gdi_internal.h"
#include "user/state.h"
#include "user/controls/controls.h"
#include "user/paint/paint.h"

namespace platform::user::controls {
namespace {

int Width(const Window& w) {
  return std::max(0, static_cast<int>(w.rect.right - w.rect.left));
}

// Without ES_AUTOHSCROLL the text must fit the field: one character a cell.
size_t Capacity(const Window& w) {
  size_t capacity =
      (w.style & ES_AUTOHSCROLL) ? SIZE_MAX : static_cast<size_t>(std::max(Width(w), 1));
  if (w.limit) capacity = std::min(capacity, w.limit);
  return capacity;
}

void KeepCaretShown(Window& w) {
  // A field that takes only what fits never scrolls: a full one shows every character it holds,
  // with the caret on its last cell.
  if (!(w.style & ES_AUTOHSCROLL)) {
    w.scroll = 0;
    return;
  }
  size_t shown = static_cast<size_t>(std::max(Width(w) - 1, 1));
  if (w.caret < w.scroll) w.scroll = w.caret;
  if (w.caret > w.scroll + shown) w.scroll = w.caret - shown;
}

void Changed(Window& w) {
  w.caret = std::min(w.caret, w.text.size());
  w.anchor = std::min(w.anchor, w.text.size());
  KeepCaretShown(w);
  if (ReallyVisible(w)) paint::Present();
}

size_t SelectionStart(const Window& w) {
  return std::min(w.anchor, w.caret);
}
size_t SelectionEnd(const Window& w) {
  return std::max(w.anchor, w.caret);
}

// Removes the selected text; false when nothing was selected.
bool DeleteSelection(Window& w) {
  if (w.anchor == w.caret) return false;
  const size_t start = SelectionStart(w);
  w.text.erase(start, SelectionEnd(w) - start);
  w.caret = w.anchor = start;
  return true;
}

void Insert(Window& w, unsigned char ch) {
  if (w.text.size() >= Capacity(w)) {
    MessageBeep(0);
    return;
  }
  w.text.insert(w.text.begin() + static_cast<std::ptrdiff_t>(w.caret), static_cast<char>(ch));
  ++w.caret;
}

// A single-line field takes a paste up to its first line break (or other control character) and
// as far as it has room; whatever is left out is told by one beep, as for a typed character.
void Paste(Window& w) {
  DeleteSelection(w);  // a paste takes the selection's place, as a typed character does
  const std::string& text = S().pasteText;
  bool refused = S().pasteCut;
  size_t taken = 0;
  while (taken < text.size()) {
    auto ch = static_cast<unsigned char>(text[taken]);
    if (ch < 0x20 || ch == 0x7F || w.text.size() >= Capacity(w)) {
      refused = true;
      break;
    }
    w.text.insert(w.text.begin() + static_cast<std::ptrdiff_t>(w.caret), static_cast<char>(ch));
    ++w.caret;
    ++taken;
  }
  w.anchor = w.caret;
  if (refused) MessageBeep(0);
}

// The movement keys start from the caret, the selection's moving end, and leave nothing
// selected.
void Key(Window& w, WPARAM key) {
  switch (key) {
    case VK_LEFT:
      if (w.caret > 0) --w.caret;
      break;
    case VK_RIGHT:
      if (w.caret < w.text.size()) ++w.caret;
      break;
    case VK_HOME:
      w.caret = 0;
      break;
    case VK_END:
      w.caret = w.text.size();
      break;
    case VK_DELETE:
      if (!DeleteSelection(w) && w.caret < w.text.size()) w.text.erase(w.caret, 1);
      break;
    default:
      return;
  }
  w.anchor = w.caret;
  Changed(w);
}

}  // namespace

void DrawEdit(const paint::Canvas& canvas, const Window& window) {
  RECT r = ScreenRect(window);
  uint32_t fg = gdi::SysCellColor(window.Enabled() ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT);
  uint32_t bg = gdi::SysCellColor(COLOR_WINDOW);
  // The selection shows only while the field has the focus.
  const bool focused = S().focus == window.handle;
  const uint32_t selectedFg = gdi::SysCellColor(COLOR_HIGHLIGHTTEXT);
  const uint32_t selectedBg = gdi::SysCellColor(COLOR_HIGHLIGHT);
  canvas.Fill(r, fg, bg);
  // The field's border is its underlined row.
  uint8_t attr = (window.style & WS_BORDER) ? display::kUnderline : 0;
  const RECT shown = canvas.Visible(RECT{r.left, r.top, r.right, r.top + 1});
  for (int x = shown.left; x < shown.right; ++x) {
    size_t at = window.scroll + static_cast<size_t>(x - r.left);
    unsigned char ch = ' ';
    if (at < window.text.size())
      ch = (window.style & ES_PASSWORD) ? '*' : static_cast<unsigned char>(window.text[at]);
    const bool selected = focused && at >= SelectionStart(window) && at < SelectionEnd(window);
    canvas.Put(x, r.top, ch, selected ? selectedFg : fg, selected ? selectedBg : bg, attr);
  }
}

bool EditCaret(const Window& window, int& x, int& y) {
  RECT r = ScreenRect(window);
  if (IsEmpty(r)) return false;
  x = std::min(r.left + static_cast<int>(window.caret - window.scroll),
               static_cast<int>(r.right) - 1);
  y = r.top;
  return true;
}

LRESULT CALLBACK EditWindowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* w = Find(handle);
  if (!w) return 0;
  switch (message) {
    case WM_SETTEXT:
      SetTextOf(*w, reinterpret_cast<const char*>(lParam));
      w->caret = w->anchor = w->text.size();
      w->scroll = 0;
      Changed(*w);
      return 1;
    case WM_GETDLGCODE:
      return DLGC_WANTCHARS | DLGC_WANTARROWS | DLGC_HASSETSEL;
    case WM_SETFOCUS:
      // The caret and the selection stay where they were: a field given the focus back, as the
      // program dialog's name after a refusal, goes on where it was left.
      Changed(*w);
      return 0;
    case WM_LBUTTONDOWN:
      SetFocus(handle);
      if ((w = Find(handle))) {
        w->caret = std::min(w->text.size(), w->scroll + static_cast<size_t>(LOWORD(lParam)));
        w->anchor = w->caret;
        Changed(*w);
      }
      return 0;
    case WM_KEYDOWN:
      Key(*w, wParam);
      return 0;
    case WM_CHAR: {
      auto ch = static_cast<unsigned char>(wParam);
      if (ch == 0x08) {
        if (!DeleteSelection(*w) && w->caret > 0) w->text.erase(--w->caret, 1);
        w->anchor = w->caret;
      } else if (ch >= 0x20 && ch != 0x7F) {
        DeleteSelection(*w);  // a typed character takes the selection's place
        Insert(*w, ch);
        w->anchor = w->caret;
      } else {
        return 0;
      }
      Changed(*w);
      return 0;
    }
    case EM_SETSEL: {
      // From wParam to lParam; an end below zero is the end of the text, a start of 0xFFFF
      // selects nothing.
      if (wParam == 0xFFFF) {
        w->anchor = w->caret;
      } else {
        w->anchor = std::min<size_t>(wParam, w->text.size());
        w->caret =
            lParam < 0 ? w->text.size() : std::min(w->text.size(), static_cast<size_t>(lParam));
      }
      Changed(*w);
      return 0;
    }
    case WM_PASTE:
      Paste(*w);
      Changed(*w);
      return 0;
    case EM_LIMITTEXT:
      w->limit = wParam;
      return 0;
    default:
      return DefWindowProc(handle, message, wParam, lParam);
  }
}

}  // namespace platform::user::controls
