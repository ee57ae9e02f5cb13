/*
 * Holds the list box's behaviour: the procedure shared by the plain list box and a combo box's
 * dropped list, and the helpers that change its strings, selection and view. Messages reach
 * ListBoxWindowProc, which finds the window's ListBoxState and passes it to a helper; the helper
 * updates current, anchor and top together, repaints through Show, and tells the owner of choices
 * the user made. Selections set by message repaint without a notification. Since a notification or
 * focus change can run other code, Click looks the window up again by handle before going on.
 */
#include <algorithm>
#include <cstring>

#include "handles/handle_table.h"
#include "user/controls/listbox/listbox.h"
#include "user/dir_lists.h"
#include "user/geometry.h"
#include "user/paint/paint.h"
#include "user/state.h"
#include "user/text_util.h"

namespace platform::user::controls {

// Both classes share procedure, painter and state type. CS_DBLCLKS is what makes the system send
// WM_LBUTTONDBLCLK, which the LBN_DBLCLK notification depends on.
const BuiltInClass kListBoxClass{.name = "listbox",
                                 .proc = ListBoxWindowProc,
                                 .paint = DrawListBox,
                                 .makeState = NewState<ListBoxState>,
                                 .classStyle = CS_DBLCLKS};
const BuiltInClass kComboListClass{.name = "ComboLBox",
                                   .proc = ListBoxWindowProc,
                                   .paint = DrawListBox,
                                   .makeState = NewState<ListBoxState>,
                                   .dropped = true,
                                   .classStyle = CS_DBLCLKS};

bool SelectsNone(const Window& w) {
  return (w.style & LBS_NOSEL) != 0;
}

bool SelectsMany(const Window& w) {
  return (w.style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) && !SelectsNone(w);
}

bool SelectsRanges(const Window& w) {
  return (w.style & LBS_EXTENDEDSEL) && !SelectsNone(w);
}

namespace {

bool Multiple(const Window& w) {
  return SelectsMany(w);
}

int Count(const ListBoxState& s) {
  return static_cast<int>(s.items.size());
}

// Rows in view, at least 1 even in a box with no height, so the paging and scrolling sums never
// work with an empty page.
int PageOf(const Window& w, const ListBoxState& s) {
  const ListBoxLayout layout = LayoutOfListBox(w, s);
  return std::max(1, static_cast<int>(layout.rows.bottom - layout.rows.top));
}

// The highest value top may have, at which the last string sits on the last row; 0 when all the
// strings fit.
int TopLimit(const Window& w, const ListBoxState& s) {
  return std::max(0, Count(s) - PageOf(w, s));
}

// Compared with the case of A-Z and a-z folded, as the box orders and finds its strings.
int CompareFolded(std::string_view a, std::string_view b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const unsigned char x = FoldCase(static_cast<unsigned char>(a[i]));
    const unsigned char y = FoldCase(static_cast<unsigned char>(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  // With equal beginnings the shorter string comes first, so "ab" sorts before "abc".
  return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

bool StartsWithFolded(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && CompareFolded(text.substr(0, prefix.size()), prefix) == 0;
}

void Notify(const Window& w, int code) {
  const ListBoxState* s = StateOf<ListBoxState>(&w);
  // A combo box takes its list's notifications in place of the parent; a top-level list without
  // one has nobody to tell. The message carries the list's id in wParam, its handle number in the
  // low word of lParam and the code in the high word.
  const HWND to = s && s->combo ? s->combo : w.IsChild() ? w.parent : nullptr;
  if (!to) return;
  SendMessage(to, WM_COMMAND, static_cast<WPARAM>(w.id),
              MAKELONG(handles::Number(w.handle), static_cast<WORD>(code)));
}

void NotifyIfAsked(const Window& w, int code) {
  if (w.style & LBS_NOTIFY) Notify(w, code);
}

void Show(const Window& w) {
  paint::ShowNow(w);
}

// Moves the view as little as needed to bring index into it: with 5 rows and top 0, index 7 makes
// top 3, the string landing on the last row. An index of -1 scrolls to nothing, but top is still
// held within its limits.
void KeepShown(const Window& w, ListBoxState& s, int index) {
  const int page = PageOf(w, s);
  if (index >= 0 && index < s.top) s.top = index;
  if (index >= s.top + page) s.top = index - page + 1;
  s.top = std::clamp(s.top, 0, TopLimit(w, s));
}

// The string from start on (after start, wrapping round) that begins with prefix, or matches it
// whole; LB_ERR when none does.
int FindFrom(const ListBoxState& s, int start, std::string_view text, bool exact) {
  const int n = Count(s);
  if (n == 0) return LB_ERR;
  // The string at start is looked at last, so repeating a search steps through the matches and a
  // lone match is found again. For start 4 of 5 strings, first is 5 and the remainder below turns
  // it into 0. A start out of range, -1 included, begins at the first string.
  const int first = (start < 0 || start >= n) ? 0 : start + 1;
  for (int k = 0; k < n; ++k) {
    const int i = (first + k) % n;
    const std::string& item = s.items[static_cast<size_t>(i)].text;
    if (exact ? CompareFolded(item, text) == 0 : StartsWithFolded(item, text)) return i;
  }
  return LB_ERR;
}

// Adds a string and returns its index. When sorted is set the given index is ignored; otherwise -1
// appends and an index equal to the count is also accepted.
LRESULT Insert(Window& w, ListBoxState& s, int index, const char* text, bool sorted) {
  if (!text) return LB_ERR;
  if (s.items.size() >= kMaxListItems) {
    // Sent whatever the LBS_NOTIFY style, unlike the selection and focus notifications.
    Notify(w, LBN_ERRSPACE);
    return LB_ERRSPACE;
  }
  if (sorted) {
    index = Count(s);
    // Stops at the first string that compares greater, so equal strings stay in the order they
    // were added: "banana" added to "apple", "Banana" goes to index 2.
    for (int i = 0; i < Count(s); ++i)
      if (CompareFolded(s.items[static_cast<size_t>(i)].text, text) > 0) {
        index = i;
        break;
      }
  } else if (index == -1) {
    index = Count(s);
  } else if (index < 0 || index > Count(s)) {
    return LB_ERR;
  }
  s.items.insert(s.items.begin() + index, ListItem{text});
  // The caret and anchor stay with their strings: with current 2, an insertion at 1 makes it 3.
  // The value -1 is below any valid index and stays.
  if (s.current >= index && (s.current >= 0)) ++s.current;
  if (s.anchor >= index) ++s.anchor;
  Show(w);
  return index;
}

// Removes a string and returns how many remain.
LRESULT Delete(Window& w, ListBoxState& s, int index) {
  if (index < 0 || index >= Count(s)) return LB_ERR;
  s.items.erase(s.items.begin() + index);
  // Losing the selected string leaves a single box with no selection. A multiple box needs a
  // caret, so it passes to the following string, or to the last one; emptying the box gives -1.
  if (s.current == index)
    s.current = Multiple(w) ? std::min(index, Count(s) - 1) : -1;
  else if (s.current > index)
    --s.current;
  if (s.anchor > index) --s.anchor;
  s.anchor = std::min(s.anchor, Count(s) - 1);
  // A shorter list lowers the limit of top; without this the view could end in blank rows while
  // strings are hidden above.
  s.top = std::clamp(s.top, 0, TopLimit(w, s));
  Show(w);
  return Count(s);
}

// The single selection set to index (-1 for none).
void Select(Window& w, ListBoxState& s, int index) {
  // Used for selections made by message, hence no LBN_SELCHANGE; MoveCaret is the counterpart for
  // the user's own moves.
  s.current = index;
  KeepShown(w, s, index);
  Show(w);
}

// The caret moved by the user to index: a single selection follows it and tells the parent.
void MoveCaret(Window& w, ListBoxState& s, int index) {
  if (Count(s) == 0) return;
  // Callers may overshoot, as the paging keys do; the index is pulled to the nearest string. The
  // empty box is turned away first because the clamp needs an upper bound of at least 0.
  index = std::clamp(index, 0, Count(s) - 1);
  const bool changed = index != s.current;
  s.current = index;
  KeepShown(w, s, index);
  Show(w);
  if (changed && !Multiple(w) && !SelectsNone(w)) NotifyIfAsked(w, LBN_SELCHANGE);
}

// Selects (or deselects) the strings from first to last, in either order, those past the end
// left out.
void SelectRange(ListBoxState& s, int first, int last, bool on) {
  if (first > last) std::swap(first, last);
  first = std::max(first, 0);
  last = std::min(last, Count(s) - 1);
  for (int i = first; i <= last; ++i) s.items[static_cast<size_t>(i)].selected = on;
}

// The user's choice in an extended box, the caret going to index: Shift selects from the anchor
// to it (adding to what is selected with Ctrl too), Ctrl alone toggles a clicked string and only
// moves the caret by keys, and neither selects that string alone and sets the anchor there.
void PickExtended(Window& w, ListBoxState& s, int index, bool shift, bool ctrl, bool toggle) {
  if (Count(s) == 0) return;
  index = std::clamp(index, 0, Count(s) - 1);
  std::vector<bool> before;
  // The flags before the change are kept so that the parent is told once, and only when some
  // string really changed.
  for (const ListItem& item : s.items) before.push_back(item.selected);
  if (shift) {
    // With no usable anchor the range starts at the caret, or at the first string when there is no
    // caret either.
    if (s.anchor < 0 || s.anchor >= Count(s)) s.anchor = std::max(s.current, 0);
    if (!ctrl) SelectRange(s, 0, Count(s) - 1, false);
    // The anchor stays put while Shift is held. From anchor 2, a choice of 5 selects 2 to 5, and a
    // following choice of 1 selects 1 to 2, since without Ctrl the earlier range was just cleared.
    SelectRange(s, s.anchor, index, true);
  } else if (ctrl) {
    if (toggle)
      s.items[static_cast<size_t>(index)].selected = !s.items[static_cast<size_t>(index)].selected;
    s.anchor = index;
  } else {
    SelectRange(s, 0, Count(s) - 1, false);
    s.items[static_cast<size_t>(index)].selected = true;
    s.anchor = index;
  }
  s.current = index;
  KeepShown(w, s, index);
  Show(w);
  bool changed = false;
  for (size_t i = 0; i < before.size(); ++i) changed = changed || before[i] != s.items[i].selected;
  if (changed) NotifyIfAsked(w, LBN_SELCHANGE);
}

// The caret moved by a key: an extended box selects as the Shift and Ctrl keys held say.
void KeyTo(Window& w, ListBoxState& s, int index) {
  if (SelectsRanges(w))
    PickExtended(w, s, index, GetKeyState(VK_SHIFT) < 0, GetKeyState(VK_CONTROL) < 0, false);
  else
    MoveCaret(w, s, index);
}

void Toggle(Window& w, ListBoxState& s, int index) {
  // Also turns away the space key in an empty box, which asks for index 0.
  if (index < 0 || index >= Count(s)) return;
  s.items[static_cast<size_t>(index)].selected = !s.items[static_cast<size_t>(index)].selected;
  s.current = index;
  Show(w);
  NotifyIfAsked(w, LBN_SELCHANGE);
}

ScrollRange BarRange(const Window& w, const ListBoxState& s) {
  return ScrollRange{0, TopLimit(w, s), s.top};
}

void Scroll(Window& w, ListBoxState& s, int code, int pos) {
  int top = 0;
  // Nothing is stored or repainted when ScrolledPos reports no position or the view already stands
  // there.
  if (!ScrolledPos(BarRange(w, s), PageOf(w, s), code, pos, top) || top == s.top) return;
  s.top = top;
  Show(w);
}

// The string under a point in the box's own cells; -1 for none.
int ItemAt(const Window& w, const ListBoxState& s, int x, int y) {
  const RECT r = ScreenRect(w);
  const ListBoxLayout layout = LayoutOfListBox(w, s);
  // The border, the scroll bar and points outside the box miss the rows and give -1, as do blank
  // rows below the last string.
  if (!Contains(layout.rows, r.left + x, r.top + y)) return -1;
  const int index = s.top + (r.top + y - layout.rows.top);
  return index < Count(s) ? index : -1;
}

void Click(Window& w, ListBoxState& s, WPARAM keys, LPARAM point, bool twice) {
  const HWND handle = w.handle;
  // The coordinates are signed 16-bit values; without the casts a point left of or above the box
  // would become a large positive one.
  const int x = static_cast<int16_t>(LOWORD(point)), y = static_cast<int16_t>(HIWORD(point));
  const RECT r = ScreenRect(w);
  const ListBoxLayout layout = LayoutOfListBox(w, s);
  if (Contains(layout.bar, r.left + x, r.top + y)) {
    // A press on the bar drops any earlier drag and starts a new one with its fields set before
    // Press uses them. It returns before the focus is touched, so scrolling with the mouse leaves
    // the focus where it was.
    s.drag.Cancel();
    s.drag = ScrollDrag{};
    s.drag.notify = handle;
    s.drag.owner = handle;
    s.drag.vertical = true;
    s.drag.Press(BarRange(w, s), layout.bar.bottom - layout.bar.top, r.top + y - layout.bar.top);
    return;
  }
  // A combo box's list leaves the focus with the box, and gives it to the box from elsewhere.
  if (s.combo ? !IsDescendant(WindowSystem().focus, s.combo) : WindowSystem().focus != handle)
    SetFocus(s.combo ? s.combo : handle);
  // SetFocus sends messages whose handlers may destroy this window, so w and s are not used past
  // this point; the window and its state are fetched again from the handle.
  Window* still = Find(handle);
  ListBoxState* state = StateOf<ListBoxState>(still);
  if (!state) return;
  const int index = ItemAt(*still, *state, x, y);
  if (index < 0) return;
  if (SelectsRanges(*still)) {
    // The second press of a double click selects nothing anew; a repeated toggle would undo the
    // first press.
    if (!twice) PickExtended(*still, *state, index, keys & MK_SHIFT, keys & MK_CONTROL, true);
  } else if (Multiple(*still)) {
    if (!twice) Toggle(*still, *state, index);
  } else {
    MoveCaret(*still, *state, index);
  }
  // The selection change may have been notified, and the owner may have closed the window in
  // answer, so it is looked up once more.
  if (twice && (still = Find(handle))) NotifyIfAsked(*still, LBN_DBLCLK);
}

// Returns the length without the closing null. The buffer must have room for the length plus one;
// a null buffer asks for the length alone, which is how LB_GETTEXTLEN uses it.
LRESULT CopyText(const ListBoxState& s, int index, LPARAM buffer) {
  if (index < 0 || index >= Count(s)) return LB_ERR;
  const std::string& text = s.items[static_cast<size_t>(index)].text;
  if (buffer) std::memcpy(reinterpret_cast<char*>(buffer), text.c_str(), text.size() + 1);
  return static_cast<LRESULT>(text.size());
}

}  // namespace

LRESULT CALLBACK ListBoxWindowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* w = Find(handle);
  ListBoxState* s = StateOf<ListBoxState>(w);
  if (!s) return DefWindowProc(handle, message, wParam, lParam);
  // Indexes travel in the 16-bit wParam: 0xFFFF is -1.
  const int index = static_cast<int16_t>(wParam);
  const char* text = reinterpret_cast<const char*>(lParam);
  switch (message) {
    case LB_ADDSTRING:
      // The -1 appends when the box is not sorted; LB_INSERTSTRING below never sorts, so it can
      // put a string out of order.
      return Insert(*w, *s, -1, text, (w->style & LBS_SORT) != 0);
    case LB_INSERTSTRING:
      return Insert(*w, *s, index, text, false);
    case LB_DIR:
      return AddDirectoryListing(handle, wParam, text);
    case LB_DELETESTRING:
      return Delete(*w, *s, index);
    case LB_RESETCONTENT:
      s->items.clear();
      s->current = -1;
      s->anchor = -1;
      s->top = 0;
      Show(*w);
      return TRUE;
    case LB_GETCOUNT:
      return Count(*s);
    case LB_SETCURSEL:
      if (Multiple(*w) || SelectsNone(*w)) return LB_ERR;
      // An index of -1 is accepted and clears the selection; the value returned for it is then the
      // same as LB_ERR.
      if (index < -1 || index >= Count(*s)) return LB_ERR;
      Select(*w, *s, index);
      return index;
    case LB_GETCURSEL:
      if (Count(*s) == 0 || SelectsNone(*w)) return LB_ERR;
      if (Multiple(*w)) return std::max(s->current, 0);
      return s->current;
    case LB_GETTEXT:
      return CopyText(*s, index, lParam);
    case LB_GETTEXTLEN:
      return CopyText(*s, index, 0);
    case LB_FINDSTRING:
    case LB_FINDSTRINGEXACT:
      // wParam names the string before the first one to try, so -1 searches from the top.
      return text ? FindFrom(*s, index, text, message == LB_FINDSTRINGEXACT) : LB_ERR;
    case LB_SELECTSTRING: {
      if (!text || Multiple(*w) || SelectsNone(*w)) return LB_ERR;
      const int found = FindFrom(*s, index, text, false);
      if (found != LB_ERR) Select(*w, *s, found);
      return found;
    }
    case LB_SETSEL: {
      if (!Multiple(*w)) return LB_ERR;
      const int which = static_cast<int>(lParam);
      if (which < -1 || which >= Count(*s)) return LB_ERR;
      // A string number of -1 applies the change to every string and leaves the caret alone; any
      // other number also moves the caret there.
      for (int i = 0; i < Count(*s); ++i)
        if (which == -1 || i == which) s->items[static_cast<size_t>(i)].selected = wParam != 0;
      if (which >= 0) s->current = which;
      if (wParam) s->anchor = which;  // all selected: no anchor
      Show(*w);
      return LB_OKAY;
    }
    case LB_SELITEMRANGE:
      if (!Multiple(*w)) return LB_ERR;
      // The words are unsigned and SelectRange cuts them to the list: in a box of 10 strings, 3 to
      // 0xFFFF covers strings 3 to 9.
      SelectRange(*s, LOWORD(lParam), HIWORD(lParam), wParam != 0);
      Show(*w);
      return LB_OKAY;
    case LB_SETANCHORINDEX:  // -1 takes the anchor away
      if (index >= Count(*s) || index < -1) return LB_ERR;
      s->anchor = index;
      return LB_OKAY;
    case LB_GETANCHORINDEX:
      return s->anchor;
    case LB_SETCARETINDEX:
      // A single box's caret is its selection, which this leaves as it is: only the view moves.
      if (index < 0 || index >= Count(*s)) return LB_ERR;
      if (Multiple(*w) || SelectsNone(*w)) s->current = index;
      KeepShown(*w, *s, index);
      Show(*w);
      return LB_OKAY;
    case LB_GETCARETINDEX:
      return std::max(s->current, 0);
    case LB_GETITEMRECT: {
      auto* rect = reinterpret_cast<RECT*>(lParam);
      if (!rect || index < 0 || index >= Count(*s)) return LB_ERR;
      const ListBoxLayout layout = LayoutOfListBox(*w, *s);
      const RECT client = ClientScreenRect(*w);
      // The row is counted from the client area's top. When the rows start there too, string 7
      // with top 5 gets y 2; strings scrolled out of view get a y outside the rows, negative for
      // those above.
      const int y = layout.rows.top - client.top + index - s->top;
      *rect = RECT{layout.rows.left - client.left, y, layout.rows.right - client.left, y + 1};
      return LB_OKAY;
    }
    case LB_GETSEL:
      if (index < 0 || index >= Count(*s)) return LB_ERR;
      if (SelectsNone(*w)) return 0;
      return Multiple(*w) ? s->items[static_cast<size_t>(index)].selected : index == s->current;
    case LB_GETSELCOUNT:
      if (!Multiple(*w)) return LB_ERR;
      return std::count_if(s->items.begin(), s->items.end(),
                           [](const ListItem& item) { return item.selected; });
    case LB_GETSELITEMS: {
      if (!Multiple(*w)) return LB_ERR;
      int* out = reinterpret_cast<int*>(lParam);
      int written = 0;
      // Writes selected indexes in rising order, stopping after wParam entries, so the caller's
      // array must hold that many ints. A null array yields 0.
      for (int i = 0; i < Count(*s) && written < static_cast<int>(wParam) && out; ++i)
        if (s->items[static_cast<size_t>(i)].selected) out[written++] = i;
      return written;
    }
    case LB_GETTOPINDEX:
      return s->top;
    case LB_SETTOPINDEX:
      // The lower bound of 1 lets index 0 succeed in an empty box.
      if (index < 0 || index >= std::max(Count(*s), 1)) return LB_ERR;
      // Success does not mean the string is on the first row: with 20 strings and 5 rows, index 18
      // sets top to 15.
      s->top = std::clamp(index, 0, TopLimit(*w, *s));
      Show(*w);
      return LB_OKAY;
    case LB_GETITEMDATA:
      if (index < 0 || index >= Count(*s)) return LB_ERR;
      return s->items[static_cast<size_t>(index)].data;
    case LB_SETITEMDATA:
      if (index < 0 || index >= Count(*s)) return LB_ERR;
      s->items[static_cast<size_t>(index)].data = lParam;
      return TRUE;
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      Show(*w);
      NotifyIfAsked(*w, message == WM_SETFOCUS ? LBN_SETFOCUS : LBN_KILLFOCUS);
      return 0;
    case WM_KEYDOWN: {
      const int page = PageOf(*w, *s);
      // A single box with nothing selected selects its first string; a multiple one's caret
      // starts on its first string and moves from there.
      const bool none = s->current < 0 && !Multiple(*w);
      const int from = std::max(s->current, 0);
      switch (wParam) {
        case VK_UP:
        case VK_LEFT:
          KeyTo(*w, *s, none ? 0 : from - 1);
          break;
        case VK_DOWN:
        case VK_RIGHT:
          KeyTo(*w, *s, none ? 0 : from + 1);
          break;
        case VK_PRIOR:
          // A page step is one row short of the view, so one string stays as a landmark: with 5
          // rows, from 10 to 6. Steps past either end are clamped by the helpers behind KeyTo.
          KeyTo(*w, *s, none ? 0 : from - (page - 1));
          break;
        case VK_NEXT:
          KeyTo(*w, *s, none ? 0 : from + (page - 1));
          break;
        case VK_HOME:
          KeyTo(*w, *s, 0);
          break;
        case VK_END:
          // In an empty box this is -1, and both paths of KeyTo return at once.
          KeyTo(*w, *s, Count(*s) - 1);
          break;
        default:
          break;
      }
      return 0;
    }
    case WM_CHAR: {
      const char typed = static_cast<char>(wParam);
      if (typed == ' ') {
        if (SelectsRanges(*w))
          PickExtended(*w, *s, std::max(s->current, 0), GetKeyState(VK_SHIFT) < 0,
                       GetKeyState(VK_CONTROL) < 0, true);
        else if (Multiple(*w))
          Toggle(*w, *s, std::max(s->current, 0));
        // The space key ends here in every box, even a single one where it does nothing, and so
        // never starts a search.
        return 0;
      }
      if (static_cast<unsigned char>(typed) < ' ') return 0;
      // Searching on from the caret makes repeated presses of a letter walk through the strings
      // that begin with it, wrapping round at the end. In a multiple box only the caret moves; the
      // selected flags stay.
      const int found = FindFrom(*s, s->current, std::string_view(&typed, 1), false);
      if (found != LB_ERR) MoveCaret(*w, *s, found);
      return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      Click(*w, *s, wParam, lParam, message == WM_LBUTTONDBLCLK);
      return 0;
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP: {
      // Mouse moves and releases matter only while the scroll bar is being dragged.
      if (!s->drag.Active()) return 0;
      const RECT r = ScreenRect(*w);
      const ListBoxLayout layout = LayoutOfListBox(*w, *s);
      // The pointer's row counted from the bar's top. It may be negative or past the bar's length
      // when the pointer leaves the bar during a drag.
      const int cell = r.top + static_cast<int16_t>(HIWORD(lParam)) - layout.bar.top;
      const int length = layout.bar.bottom - layout.bar.top;
      if (message == WM_MOUSEMOVE)
        s->drag.Move(BarRange(*w, *s), length, cell);
      else
        s->drag.Release(BarRange(*w, *s), length, cell);
      return 0;
    }
    case WM_VSCROLL:
      // The scroll code is all of wParam, and the position comes in the low word of lParam.
      Scroll(*w, *s, static_cast<int>(wParam), static_cast<int16_t>(LOWORD(lParam)));
      return 0;
    case WM_TIMER: {
      if (wParam != kScrollRepeatTimer) return DefWindowProc(handle, message, wParam, lParam);
      const ListBoxLayout layout = LayoutOfListBox(*w, *s);
      // A timer message carries no mouse position, so the cursor's current row is used.
      s->drag.Repeat(BarRange(*w, *s), layout.bar.bottom - layout.bar.top,
                     WindowSystem().cursor.y - layout.bar.top);
      return 0;
    }
    case WM_CANCELMODE:
      s->drag.Cancel();
      // A dropped list also asks its combo box to close it.
      if (s->combo) SendMessage(s->combo, CB_SHOWDROPDOWN, FALSE, 0);
      return 0;
    default:
      return DefWindowProc(handle, message, wParam, lParam);
  }
}

}  // namespace platform::user::controls
