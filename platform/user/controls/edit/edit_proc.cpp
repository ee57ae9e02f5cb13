#include <algorithm>
#include <cstring>

#include "handles/handle_table.h"
#include "user/clipboard.h"
#include "user/controls/edit/edit.h"
#include "user/geometry.h"
#include "user/paint/paint.h"
#include "user/state.h"

namespace platform::user::controls {

const BuiltInClass kEditClass{"edit", EditWindowProc, DrawEdit, NewState<EditState>, EditCaret};

namespace {

// To the window given as the parent at creation: a field made without WS_CHILD tells its owner.
void Notify(const Window& w, WORD code) {
  const HWND to = w.IsChild() ? w.parent : w.owner;
  if (to)
    SendMessage(to, WM_COMMAND, static_cast<WPARAM>(w.id),
                MAKELONG(handles::Number(w.handle), code));
}

void Changed(const Window& w, EditState& e) {
  e.caret = std::min(e.caret, w.text.size());
  e.anchor = std::min(e.anchor, w.text.size());
  KeepCaretShown(w, e);
  paint::ShowNow(w);
}

// A change of the text the parent hears of: EN_UPDATE before it is shown, EN_CHANGE after.
// False when the field went away meanwhile.
bool TextChanged(HWND handle, Window& w, EditState& e) {
  e.modified = true;
  Notify(w, EN_UPDATE);
  if (!Find(handle)) return false;
  Changed(w, e);
  Notify(w, EN_CHANGE);
  return Find(handle) != nullptr;
}

unsigned char Cased(const Window& w, unsigned char ch) {
  if ((w.style & ES_UPPERCASE) && ch >= 'a' && ch <= 'z')
    return static_cast<unsigned char>(ch - 32);
  if ((w.style & ES_LOWERCASE) && ch >= 'A' && ch <= 'Z')
    return static_cast<unsigned char>(ch + 32);
  return ch;
}

// Text as the field keeps it: in its case, a multi-line field's line breaks as "\r\n", a
// single-line field's up to its first control character. cut: something was left out.
std::string Prepared(const Window& w, std::string_view text, bool& cut) {
  std::string out;
  cut = false;
  const bool multiline = IsMultiline(w);
  for (size_t i = 0; i < text.size(); ++i) {
    auto ch = static_cast<unsigned char>(text[i]);
    if (multiline && (ch == '\r' || ch == '\n')) {
      out += "\r\n";
      if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      continue;
    }
    if (ch == '\t' && multiline) {
      out += '\t';
      continue;
    }
    if (ch < 0x20 || ch == 0x7F) {
      cut = true;
      break;
    }
    out += static_cast<char>(Cased(w, ch));
  }
  return out;
}

// How much of an insertion at the selection's place fits: the limit, the width of a single-line
// field without ES_AUTOHSCROLL (one character a cell), the height of a multi-line one without
// ES_AUTOVSCROLL.
size_t Fitting(const Window& w, const EditState& e, const std::string& insertion) {
  const size_t kept = w.text.size() - (e.SelectionEnd() - e.SelectionStart());
  size_t room = insertion.size();
  if (e.limit) room = std::min(room, e.limit > kept ? e.limit - kept : 0);
  if (!IsMultiline(w)) {
    if (!(w.style & ES_AUTOHSCROLL)) {
      const size_t width = static_cast<size_t>(FieldWidth(w));
      room = std::min(room, width > kept ? width - kept : 0);
    }
    return room;
  }
  if (w.style & ES_AUTOVSCROLL) return room;
  const size_t height = static_cast<size_t>(FieldHeight(w));
  auto fits = [&](size_t n) {
    std::string text = w.text;
    text.replace(e.SelectionStart(), e.SelectionEnd() - e.SelectionStart(), insertion, 0, n);
    return LinesOf(w, text).size() <= height;
  };
  if (fits(room)) return room;
  size_t low = 0, high = room;  // fits(low), not fits(high)
  while (high - low > 1) {
    const size_t mid = (low + high) / 2;
    (fits(mid) ? low : high) = mid;
  }
  return low;
}

// Deletes the selection and puts what fits of the insertion in its place, never half a line
// break. False when something was left out, which a beep and EN_MAXTEXT tell.
bool ReplaceSelection(Window& w, EditState& e, const std::string& insertion) {
  size_t n = Fitting(w, e, insertion);
  if (n > 0 && n < insertion.size() && insertion[n - 1] == '\r' && insertion[n] == '\n') --n;
  const size_t start = e.SelectionStart();
  w.text.replace(start, e.SelectionEnd() - start, insertion, 0, n);
  e.caret = e.anchor = start + n;
  return n == insertion.size();
}

// Removes the selected text; false when nothing was selected.
bool DeleteSelection(Window& w, EditState& e) {
  if (e.anchor == e.caret) return false;
  const size_t start = e.SelectionStart();
  w.text.erase(start, e.SelectionEnd() - start);
  e.caret = e.anchor = start;
  return true;
}

void Refused(const Window& w) {
  MessageBeep(0);
  Notify(w, EN_MAXTEXT);
}

// The length of the character at index, or before it: a line break is two.
size_t BreakAt(const std::string& text, size_t index) {
  return text.compare(index, 2, "\r\n") == 0 ? 2 : 1;
}
size_t BreakBefore(const std::string& text, size_t index) {
  return index >= 2 && text.compare(index - 2, 2, "\r\n") == 0 ? 2 : 1;
}

// A paste takes the selection's place, as a typed character does, as far as the field has room
// and up to a single-line field's first line break; whatever is left out is told by one beep.
// The terminal's paste, which held a character the 8-bit set cannot hold, is told so too.
void Paste(HWND handle, Window& w, EditState& e) {
  std::string clip;
  if (!ClipboardText(clip)) return;
  bool cut = false;
  const std::string text = Prepared(w, clip, cut);
  const bool wasCut = WindowSystem().pasteCut;
  DeleteSelection(w, e);  // a paste takes the selection's place, as a typed character does
  const bool whole = ReplaceSelection(w, e, text);
  if (!whole || cut || wasCut) MessageBeep(0);
  if (!whole) Notify(w, EN_MAXTEXT);
  if (Find(handle)) TextChanged(handle, w, e);
}

void Copy(const Window& w, const EditState& e) {
  if (e.anchor == e.caret || (w.style & ES_PASSWORD)) return;
  const std::string selected =
      w.text.substr(e.SelectionStart(), e.SelectionEnd() - e.SelectionStart());
  if (!OpenClipboard(w.handle)) return;
  EmptyClipboard();
  if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, selected.size() + 1)) {
    if (auto* bytes = static_cast<char*>(GlobalLock(memory))) {
      std::memcpy(bytes, selected.c_str(), selected.size() + 1);
      GlobalUnlock(memory);
      SetClipboardData(CF_TEXT, memory);
    } else {
      GlobalFree(memory);
    }
  }
  CloseClipboard();
}

// Where a cell of the field (client coordinates, clamped to it) stands in the text.
size_t IndexAt(const Window& w, const EditState& e, int x, int y) {
  const size_t column = e.scroll + static_cast<size_t>(std::max(x, 0));
  if (!IsMultiline(w)) return std::min(w.text.size(), column);
  const std::vector<EditLine> lines = LinesOf(w, w.text);
  const size_t line = std::min(lines.size() - 1, e.topLine + static_cast<size_t>(std::max(y, 0)));
  return lines[line].start + std::min(lines[line].length, column);
}

// The caret one line up or down, in the same column where the line is long enough.
size_t LineMove(const Window& w, const EditState& e, int lines, bool page) {
  const std::vector<EditLine> all = LinesOf(w, w.text);
  const size_t line = LineOfIndex(all, e.caret);
  const size_t column = e.caret - all[line].start;
  const long step = page ? static_cast<long>(FieldHeight(w)) * lines : lines;
  const long target =
      std::clamp(static_cast<long>(line) + step, 0L, static_cast<long>(all.size()) - 1);
  const EditLine& to = all[static_cast<size_t>(target)];
  return to.start + std::min(to.length, column);
}

// The movement keys move the caret, the selection's moving end; without Shift they leave nothing
// selected, with it the anchor stays. Shift+Delete cuts, Ctrl+Insert copies, Shift+Insert pastes.
void Key(HWND handle, Window& w, EditState& e, WPARAM key) {
  const bool shift = GetKeyState(VK_SHIFT) < 0, ctrl = GetKeyState(VK_CONTROL) < 0;
  const std::vector<EditLine> lines = LinesOf(w, w.text);
  const EditLine& line = lines[LineOfIndex(lines, e.caret)];
  switch (key) {
    case VK_LEFT:
      if (e.caret > 0) e.caret -= BreakBefore(w.text, e.caret);
      break;
    case VK_RIGHT:
      if (e.caret < w.text.size()) e.caret += BreakAt(w.text, e.caret);
      break;
    case VK_HOME:
      e.caret = ctrl || !IsMultiline(w) ? 0 : line.start;
      break;
    case VK_END:
      e.caret = ctrl || !IsMultiline(w) ? w.text.size() : line.start + line.length;
      break;
    case VK_UP:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT:
      if (!IsMultiline(w)) return;
      e.caret = LineMove(w, e, key == VK_UP || key == VK_PRIOR ? -1 : 1,
                         key == VK_PRIOR || key == VK_NEXT);
      break;
    case VK_DELETE:
      if (shift) {
        SendMessage(handle, WM_CUT, 0, 0);
        return;
      }
      if (!DeleteSelection(w, e) && e.caret < w.text.size())
        w.text.erase(e.caret, BreakAt(w.text, e.caret));
      e.anchor = e.caret;
      TextChanged(handle, w, e);
      return;
    case VK_INSERT:
      if (shift) SendMessage(handle, WM_PASTE, 0, 0);
      if (ctrl && !shift) SendMessage(handle, WM_COPY, 0, 0);
      return;
    default:
      return;
  }
  if (!shift) e.anchor = e.caret;
  Changed(w, e);
}

void Char(HWND handle, Window& w, EditState& e, unsigned char ch) {
  if (ch == 0x08) {
    if (!DeleteSelection(w, e) && e.caret > 0) {
      const size_t n = BreakBefore(w.text, e.caret);
      e.caret -= n;
      w.text.erase(e.caret, n);
    }
    e.anchor = e.caret;
    TextChanged(handle, w, e);
    return;
  }
  std::string insertion;
  if (IsMultiline(w) && (ch == '\r' || ch == '\n'))
    insertion = "\r\n";
  else if (IsMultiline(w) && ch == '\t')
    insertion = "\t";
  else if (ch >= 0x20 && ch != 0x7F)
    insertion = std::string(1, static_cast<char>(Cased(w, ch)));
  else
    return;
  DeleteSelection(w, e);  // a typed character takes the selection's place
  if (!ReplaceSelection(w, e, insertion)) {
    Refused(w);
    if (!Find(handle)) return;
  }
  TextChanged(handle, w, e);
}

// What the dialog manager may keep for itself: a multi-line field takes every key but Tab,
// Escape and, without ES_WANTRETURN, Enter (Ctrl+Enter still breaks its line).
LRESULT DialogCode(const Window& w, LPARAM lParam) {
  LRESULT code = DLGC_WANTCHARS | DLGC_WANTARROWS | DLGC_HASSETSEL;
  if (!IsMultiline(w)) return code;
  code |= DLGC_WANTALLKEYS;
  if (const auto* msg = reinterpret_cast<const MSG*>(lParam); msg && msg->message == WM_KEYDOWN) {
    const bool enterTaken = (w.style & ES_WANTRETURN) || GetKeyState(VK_CONTROL) < 0;
    if (msg->wParam == VK_TAB || msg->wParam == VK_ESCAPE ||
        (msg->wParam == VK_RETURN && !enterTaken))
      code &= ~DLGC_WANTALLKEYS;
  }
  return code;
}

LRESULT GetLine(const Window& w, WPARAM lineNumber, LPARAM lParam) {
  auto* buffer = reinterpret_cast<char*>(lParam);
  if (!buffer) return 0;
  WORD size = 0;
  std::memcpy(&size, buffer, sizeof size);  // the buffer's first word says how much it holds
  const std::vector<EditLine> lines = LinesOf(w, w.text);
  const size_t line = IsMultiline(w) ? lineNumber : 0;
  if (line >= lines.size()) return 0;
  const size_t count = std::min<size_t>(size, lines[line].length);
  std::memcpy(buffer, w.text.data() + lines[line].start, count);
  return static_cast<LRESULT>(count);
}

// wParam 0xFFFF (-1 in the 16-bit WPARAM) means the caret's line or the selection's.
LRESULT LineMessage(const Window& w, const EditState& e, UINT message, WPARAM wParam) {
  const std::vector<EditLine> lines = LinesOf(w, w.text);
  const bool current = wParam == 0xFFFF;
  switch (message) {
    case EM_GETLINECOUNT:
      return static_cast<LRESULT>(lines.size());
    case EM_LINEINDEX: {
      if (!IsMultiline(w)) return 0;
      const size_t line = current ? LineOfIndex(lines, e.caret) : wParam;
      return line < lines.size() ? static_cast<LRESULT>(lines[line].start) : -1;
    }
    case EM_LINEFROMCHAR:
      if (!IsMultiline(w)) return 0;
      return static_cast<LRESULT>(LineOfIndex(
          lines, current ? e.SelectionStart() : std::min<size_t>(wParam, w.text.size())));
    case EM_LINELENGTH: {
      if (!current) return static_cast<LRESULT>(lines[LineOfIndex(lines, wParam)].length);
      // The characters left unselected on the lines the selection touches.
      const EditLine& first = lines[LineOfIndex(lines, e.SelectionStart())];
      const EditLine& last = lines[LineOfIndex(lines, e.SelectionEnd())];
      if (e.anchor == e.caret) return static_cast<LRESULT>(first.length);
      return static_cast<LRESULT>(
          (e.SelectionStart() - first.start) +
          (last.start + last.length - std::min(e.SelectionEnd(), last.start + last.length)));
    }
    default:
      return 0;
  }
}

// A press on the scroll bar, which then follows it to the release; false elsewhere.
bool PressBar(const Window& w, EditState& e, LPARAM point) {
  const RECT bar = EditBarRect(w), r = ScreenRect(w);
  const int x = r.left + static_cast<int16_t>(LOWORD(point));
  const int y = r.top + static_cast<int16_t>(HIWORD(point));
  if (!Contains(bar, x, y)) return false;
  e.bar = ScrollDrag{};
  e.bar.notify = w.handle;
  e.bar.vertical = true;
  e.bar.Press(EditBarRange(w, e), bar.bottom - bar.top, y - bar.top);
  return true;
}

// The bar's codes scroll the lines shown and leave the caret where it is, shown or not.
void Scroll(const Window& w, EditState& e, WPARAM code, int pos) {
  int top = 0;
  if (!ScrolledPos(EditBarRange(w, e), FieldHeight(w), static_cast<int>(code), pos, top)) return;
  e.topLine = static_cast<size_t>(top);
  paint::ShowNow(w);
}

}  // namespace

LRESULT CALLBACK EditWindowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* w = Find(handle);
  EditState* e = StateOf<EditState>(w);
  if (!e) return DefWindowProc(handle, message, wParam, lParam);
  switch (message) {
    case WM_SETTEXT: {
      const char* text = reinterpret_cast<const char*>(lParam);
      bool cut = false;
      SetTextOf(*w, IsMultiline(*w) ? Prepared(*w, text ? text : "", cut).c_str() : text);
      if ((w->style & (ES_UPPERCASE | ES_LOWERCASE)) && !IsMultiline(*w))
        for (char& ch : w->text) ch = static_cast<char>(Cased(*w, static_cast<unsigned char>(ch)));
      e->caret = e->anchor = 0;
      e->scroll = e->topLine = 0;
      e->modified = false;
      if (IsMultiline(*w)) {
        Changed(*w, *e);
      } else {
        // As the real control: a single-line field tells of a text set; a multi-line one does
        // not.
        if (TextChanged(handle, *w, *e)) e->modified = false;
      }
      return 1;
    }
    case WM_GETDLGCODE:
      return DialogCode(*w, lParam);
    case WM_NCDESTROY:
      // The field's text goes with it: a subclass asking after this hears nothing.
      w->text.clear();
      return DefWindowProc(handle, message, wParam, lParam);
    case WM_SETFOCUS:
      // The caret and the selection stay where they were: a field given the focus back, as the
      // program dialog's name after a refusal, goes on where it was left.
      Changed(*w, *e);
      Notify(*w, EN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      e->dragging = false;
      paint::ShowNow(*w);  // the selection shows only with the focus
      Notify(*w, EN_KILLFOCUS);
      return 0;
    case WM_LBUTTONDOWN: {
      if (PressBar(*w, *e, lParam)) return 0;
      SetFocus(handle);
      if (!Find(handle)) return 0;
      e->caret = IndexAt(*w, *e, static_cast<int16_t>(LOWORD(lParam)),
                         static_cast<int16_t>(HIWORD(lParam)));
      if (!(wParam & MK_SHIFT)) e->anchor = e->caret;
      e->dragging = true;
      Changed(*w, *e);
      return 0;
    }
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
      if (e->bar.Active()) {
        const RECT bar = EditBarRect(*w);
        const int cell = ScreenRect(*w).top + static_cast<int16_t>(HIWORD(lParam)) - bar.top;
        if (message == WM_MOUSEMOVE)
          e->bar.Move(EditBarRange(*w, *e), bar.bottom - bar.top, cell);
        else
          e->bar.Release(EditBarRange(*w, *e), bar.bottom - bar.top, cell);
        return 0;
      }
      // A drag selects from where the button went down to where it is.
      if (!e->dragging) return 0;
      e->caret = IndexAt(*w, *e, static_cast<int16_t>(LOWORD(lParam)),
                         static_cast<int16_t>(HIWORD(lParam)));
      if (message == WM_LBUTTONUP) e->dragging = false;
      Changed(*w, *e);
      return 0;
    case WM_KEYDOWN:
      Key(handle, *w, *e, wParam);
      return 0;
    case WM_CHAR:
      Char(handle, *w, *e, static_cast<unsigned char>(wParam));
      return 0;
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
    case EM_GETSEL:
      // Both ends in the result: a 16-bit WPARAM holds no pointer to write them through.
      return static_cast<LRESULT>(MAKELONG(e->SelectionStart(), e->SelectionEnd()));
    case EM_REPLACESEL: {
      const char* text = reinterpret_cast<const char*>(lParam);
      bool cut = false;
      if (!ReplaceSelection(*w, *e, Prepared(*w, text ? text : "", cut))) {
        Refused(*w);
        if (!Find(handle)) return 0;
      }
      TextChanged(handle, *w, *e);
      return 0;
    }
    case EM_GETMODIFY:
      return e->modified ? TRUE : FALSE;
    case EM_SETMODIFY:
      e->modified = wParam != 0;
      return 0;
    case EM_GETLINECOUNT:
    case EM_LINEINDEX:
    case EM_LINEFROMCHAR:
    case EM_LINELENGTH:
      return LineMessage(*w, *e, message, wParam);
    case EM_GETLINE:
      return GetLine(*w, wParam, lParam);
    case WM_PASTE:
      Paste(handle, *w, *e);
      return 0;
    case WM_COPY:
      Copy(*w, *e);
      return 0;
    case WM_CUT:
    case WM_CLEAR:
      if (e->anchor == e->caret || (message == WM_CUT && (w->style & ES_PASSWORD))) return 0;
      if (message == WM_CUT) Copy(*w, *e);
      DeleteSelection(*w, *e);
      TextChanged(handle, *w, *e);
      return 0;
    case EM_LIMITTEXT:
      e->limit = wParam;
      return 0;
    case WM_VSCROLL:
      Scroll(*w, *e, wParam, static_cast<int16_t>(LOWORD(lParam)));
      return 0;
    default:
      return DefWindowProc(handle, message, wParam, lParam);
  }
}

}  // namespace platform::user::controls
