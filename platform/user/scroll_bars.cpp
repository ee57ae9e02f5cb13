/*
 * Does the arithmetic of scroll bars, draws them and follows the mouse on them. A bar is a line of
 * cells, an arrow at each end and the track between, and positions, cells and parts are worked out
 * from a ScrollRange and a length. ScrollDrag turns a press, moves, timer ticks and a release into
 * WM_HSCROLL or WM_VSCROLL messages, but leaves changing the position to whoever receives them.
 * TrackWindowBar runs it in a message loop for a window's own bars, with the shared record
 * windowDrag. The API functions at the end reach a window's own bars directly and a scroll bar
 * control by message.
 */
#include "user/scroll_bars.h"

#include <algorithm>

#include "gdi/gdi_internal.h"
#include "handles/handle_table.h"
#include "user/geometry.h"
#include "user/paint/paint.h"
#include "user/state.h"
#include "user/window_show.h"

namespace platform::user {

int ClampedPos(const ScrollRange& range, int pos) {
  // A program may give a range backwards, and std::clamp needs its bounds in order: min 10 and max
  // 0 still clamp to 0..10.
  const int low = std::min(range.min, range.max), high = std::max(range.min, range.max);
  return std::clamp(pos, low, high);
}

// Works out where a scroll code leads without changing the range. In a range of 0..100, a page of
// 10 down from 95 makes 105, clamped to 100. A code that names no movement returns false and
// leaves pos untouched.
bool ScrolledPos(const ScrollRange& range, int page, int code, int thumb, int& pos) {
  int to = range.pos;
  switch (code) {
    case SB_LINEUP:
      --to;
      break;
    case SB_LINEDOWN:
      ++to;
      break;
    case SB_PAGEUP:
      to -= page;
      break;
    case SB_PAGEDOWN:
      to += page;
      break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
      to = thumb;
      break;
    case SB_TOP:
      to = range.min;
      break;
    case SB_BOTTOM:
      to = range.max;
      break;
    default:
      return false;
  }
  pos = ClampedPos(range, to);
  return true;
}

// Gives the thumb's cell counted from the bar's start, or -1 when the range is empty or backwards
// or the arrows leave no track. With length 12, range 0..100 and position 50, the track is 10
// cells, the offset 50 * 9 / 100 = 4, and the thumb is in cell 5.
int ThumbCell(const ScrollRange& range, int length) {
  const int track = length - 2;
  if (track < 1 || range.max <= range.min) return -1;
  const long span = static_cast<long>(range.max) - range.min;
  // Clamped so that a position outside the range cannot put the thumb on an arrow.
  const long offset = static_cast<long>(ClampedPos(range, range.pos)) - range.min;
  // The division rounds down, so the thumb reaches the last track cell only at the maximum: in the
  // example 99 gives cell 9 and 100 gives cell 10.
  return 1 + static_cast<int>(offset * (track - 1) / span);
}

ScrollPart PartAt(const ScrollRange& range, int length, int cell) {
  if (length < 2 || cell < 0 || cell >= length) return ScrollPart::kNone;
  // The arrows are tested before the thumb is asked for, so they answer even on a bar too short
  // for a track or with an empty range.
  if (cell == 0) return ScrollPart::kBackArrow;
  if (cell == length - 1) return ScrollPart::kForwardArrow;
  const int thumb = ThumbCell(range, length);
  // Without a thumb there is no before or after, so the track takes no press.
  if (thumb < 0) return ScrollPart::kNone;
  if (cell < thumb) return ScrollPart::kPageBack;
  if (cell > thumb) return ScrollPart::kPageForward;
  return ScrollPart::kThumb;
}

// The reverse of ThumbCell, for a dragged thumb. With length 12 and range 0..100, cell 5 is offset
// 4 and gives (400 + 4) / 9 = 44; cell 10 gives 904 / 9 = 100.
int PosAtCell(const ScrollRange& range, int length, int cell) {
  const int track = length - 2;
  // A track of one cell would make the divisor below zero.
  if (track <= 1 || range.max <= range.min) return range.min;
  const long span = static_cast<long>(range.max) - range.min;
  // A pointer dragged past either end holds the thumb at that end of the range.
  const long offset = std::clamp(cell - 1, 0, track - 1);
  // Rounded to the nearest position, so each cell of the track reaches the one it shows.
  return range.min + static_cast<int>((offset * span + (track - 1) / 2) / (track - 1));
}

// The thumb and kNone have no code; Press and Repeat take the -1 to mean that nothing repeats.
int CodeOfPart(ScrollPart part) {
  switch (part) {
    case ScrollPart::kBackArrow:
      return SB_LINEUP;
    case ScrollPart::kForwardArrow:
      return SB_LINEDOWN;
    case ScrollPart::kPageBack:
      return SB_PAGEUP;
    case ScrollPart::kPageForward:
      return SB_PAGEDOWN;
    default:
      return -1;
  }
}

// Keys of both axes give the same codes, so the caller needs no case for the bar's direction.
int CodeOfKey(WPARAM key) {
  switch (key) {
    case VK_UP:
    case VK_LEFT:
      return SB_LINEUP;
    case VK_DOWN:
    case VK_RIGHT:
      return SB_LINEDOWN;
    case VK_PRIOR:
      return SB_PAGEUP;
    case VK_NEXT:
      return SB_PAGEDOWN;
    case VK_HOME:
      return SB_TOP;
    case VK_END:
      return SB_BOTTOM;
    default:
      return -1;
  }
}

// Arrows at the ends, the track in light shade, the thumb a full block; a bar with an empty
// range, or a disabled one, shows its arrows greyed and no thumb.
void DrawScrollBar(const paint::Canvas& canvas, const RECT& cells, bool vertical,
                   const ScrollRange& range, bool enabled, bool focused) {
  const int length = vertical ? cells.bottom - cells.top : cells.right - cells.left;
  if (length <= 0 || IsEmpty(cells)) return;
  // Without a range to move in, or with both arrows disabled, the whole bar is drawn as disabled.
  const bool live = enabled && range.max > range.min && range.disabled != ESB_DISABLE_BOTH;
  const uint32_t fg = gdi::SysCellColor(live ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
  const uint32_t face = gdi::SysCellColor(COLOR_BTNFACE);
  const uint32_t track = gdi::SysCellColor(COLOR_SCROLLBAR);
  // -1 matches no cell in the loop, so no thumb is drawn.
  const int thumb = live ? ThumbCell(range, length) : -1;
  for (int i = 0; i < length; ++i) {
    const int x = vertical ? cells.left : cells.left + i, y = vertical ? cells.top + i : cells.top;
    uint16_t glyph = display::kShadeLight;
    uint32_t bg = track, ink = fg;
    if (i == 0 || i == length - 1) {
      const bool back = i == 0;
      glyph = vertical ? (back ? display::kTriangleUp : display::kTriangleDown)
                       : (back ? display::kArrowLeft : display::kArrowRight);
      bg = face;
      // One arrow can be grey while the rest of the bar stays live.
      if (range.disabled & (back ? ESB_DISABLE_LTUP : ESB_DISABLE_RTDN))
        ink = gdi::SysCellColor(COLOR_GRAYTEXT);
    } else if (i == thumb) {
      glyph = display::kBlockFull;
      if (focused) ink = gdi::SysCellColor(COLOR_HIGHLIGHT);
    }
    // A bar thicker than one cell repeats its glyph across the full thickness; Put clips what
    // falls outside the canvas.
    for (int across = 0; across < (vertical ? cells.right - cells.left : cells.bottom - cells.top);
         ++across)
      canvas.Put(vertical ? x + across : x, vertical ? y : y + across, glyph, ink, bg);
  }
}

// The low word of lParam is the position and the high word the control's handle number. Only 16
// bits of the position travel, so -1 arrives as 0xFFFF and the receiver must read it as signed.
void SendScroll(HWND to, bool vertical, int code, int pos, HWND control) {
  SendMessage(to, vertical ? WM_VSCROLL : WM_HSCROLL, static_cast<WPARAM>(code),
              MAKELONG(static_cast<WORD>(pos), handles::Number(control)));
}

// With an owner the timer has a fixed id and belongs to that window. Without one the system
// chooses the id, which is kept and passed in again, so a second call changes the period instead
// of adding a timer.
void ScrollDrag::SetRepeat(UINT ms) {
  if (owner)
    timer = SetTimer(owner, kScrollRepeatTimer, ms, nullptr);
  else
    timer = SetTimer(nullptr, timer, ms, repeatProc);
}

void ScrollDrag::StopRepeat() {
  // The id must be the one SetRepeat used: the fixed one with an owner, the number SetTimer
  // returned without.
  if (timer) KillTimer(owner, owner ? kScrollRepeatTimer : timer);
  timer = 0;
}

// Each message is sent last: the program may destroy the bar, and this with it, in answer.
void ScrollDrag::Press(const ScrollRange& range, int length, int cell) {
  part = PartAt(range, length, cell);
  // A disabled bar or arrow turns the press into none, and the drag never becomes active.
  if (range.disabled == ESB_DISABLE_BOTH ||
      (part == ScrollPart::kBackArrow && (range.disabled & ESB_DISABLE_LTUP)) ||
      (part == ScrollPart::kForwardArrow && (range.disabled & ESB_DISABLE_RTDN)))
    part = ScrollPart::kNone;
  // Starting from the present position, Move stays silent until the thumb really leaves it.
  lastPos = range.pos;
  if (part == ScrollPart::kNone) return;
  // Taken before any message goes out, so moves and the release reach the owner even off the bar.
  if (owner) SetCapture(owner);
  const int code = CodeOfPart(part);
  // A press on the thumb ends here: it sends nothing and starts no timer, and its messages come
  // from Move and Release.
  if (code < 0) return;
  SetRepeat(kScrollFirstDelayMs);
  SendScroll(notify, vertical, code, 0, control);
}

void ScrollDrag::Move(const ScrollRange& range, int length, int cell) {
  if (part != ScrollPart::kThumb) return;
  const int pos = PosAtCell(range, length, cell);
  // Several pointer moves within one cell give the same position, and the program hears of it
  // once.
  if (pos == lastPos) return;
  lastPos = pos;
  SendScroll(notify, vertical, SB_THUMBTRACK, pos, control);
}

// The track stops repeating once the thumb has come to the pointer: the part under it changed.
void ScrollDrag::Repeat(const ScrollRange& range, int length, int cell) {
  const int code = CodeOfPart(part);
  if (code < 0) return;
  // Replaces the first delay with the repeat period. The timer runs on even when the pointer is
  // off the pressed part, so repeating resumes when it comes back.
  SetRepeat(kScrollRepeatMs);
  if (PartAt(range, length, cell) == part) SendScroll(notify, vertical, code, 0, control);
}

void ScrollDrag::Release(const ScrollRange& range, int length, int cell) {
  // Cancel clears the part, which is still needed to choose the messages.
  const ScrollPart was = part;
  Cancel();
  if (was == ScrollPart::kThumb) {
    const int pos = PosAtCell(range, length, cell);
    // A release on a cell no move had reported still gives a tracking message before the final
    // position.
    if (pos != lastPos) SendScroll(notify, vertical, SB_THUMBTRACK, pos, control);
    SendScroll(notify, vertical, SB_THUMBPOSITION, pos, control);
  }
  if (was != ScrollPart::kNone) SendScroll(notify, vertical, SB_ENDSCROLL, 0, control);
}

void ScrollDrag::Cancel() {
  // Read before part is cleared, since the capture is given back only if a press was held.
  // Clearing part before ReleaseCapture also means that a Cancel reached from there finds nothing
  // held.
  const bool held = part != ScrollPart::kNone;
  part = ScrollPart::kNone;
  StopRepeat();
  if (held && owner && GetCapture() == owner) ReleaseCapture();
}

bool HasWindowBar(const Window& window, bool vertical) {
  // A minimized top-level window shows no bars; for a minimized child this test still goes by its
  // style.
  if (window.DrawnBySystem() || (window.show == ShowState::kMinimized && !window.IsChild()))
    return false;
  return (window.style & (vertical ? WS_VSCROLL : WS_HSCROLL)) != 0;
}

// The bars lie just outside the client area, one cell thick. A client of (10,5,30,15) has its
// vertical bar at (30,5,31,15) and its horizontal one at (10,15,30,16). A bar the window lacks
// gives an empty rectangle.
RECT WindowBarRect(const Window& window, bool vertical) {
  if (!HasWindowBar(window, vertical)) return RECT{};
  const RECT client = ClientScreenRect(window);
  if (vertical) return RECT{client.right, client.top, client.right + 1, client.bottom};
  return RECT{client.left, client.bottom, client.right, client.bottom + 1};
}

void DrawWindowBars(const paint::Canvas& canvas, const Window& window) {
  for (bool vertical : {true, false})
    if (HasWindowBar(window, vertical))
      DrawScrollBar(canvas, WindowBarRect(window, vertical), vertical,
                    vertical ? window.vscroll : window.hscroll, window.Enabled());
  // With both bars the corner where they would meet belongs to neither, cell (30,15) for the
  // client above, so it is filled with the button face.
  if (HasWindowBar(window, true) && HasWindowBar(window, false)) {
    const RECT client = ClientScreenRect(window);
    canvas.Put(client.right, client.bottom, ' ', 0, gdi::SysCellColor(COLOR_BTNFACE));
  }
}

namespace {

// The window whose own bar follows the press now held, and along which bar.
struct WindowBarDrag {
  ScrollDrag drag;
  // Kept as a handle, not a pointer, so BarCell notices when the window is destroyed during the
  // drag.
  HWND window = nullptr;
} windowDrag;

// Measures a screen point along a window's bar. The range points into the window record, so it
// must be fetched anew after anything that may destroy the window. The cell may fall outside the
// bar: PartAt answers kNone for it and PosAtCell clamps it. On false the outputs are not set.
bool BarCell(HWND handle, bool vertical, int x, int y, const ScrollRange*& range, int& length,
             int& cell) {
  Window* w = Find(handle);
  if (!w) return false;
  const RECT bar = WindowBarRect(*w, vertical);
  range = vertical ? &w->vscroll : &w->hscroll;
  length = vertical ? bar.bottom - bar.top : bar.right - bar.left;
  cell = vertical ? y - bar.top : x - bar.left;
  return true;
}

void CALLBACK RepeatWindowBar(HWND, UINT, UINT_PTR, DWORD) {
  const ScrollRange* range;
  int length, cell;
  // A timer tick carries no pointer position, so the last tracked one is used.
  if (BarCell(windowDrag.window, windowDrag.drag.vertical, WindowSystem().cursor.x,
              WindowSystem().cursor.y, range, length, cell))
    windowDrag.drag.Repeat(*range, length, cell);
  else
    windowDrag.drag.Cancel();
}

}  // namespace

WPARAM WindowBarCommandAt(const Window& window, int x, int y) {
  if (Contains(WindowBarRect(window, true), x, y)) return SC_VSCROLL;
  if (Contains(WindowBarRect(window, false), x, y)) return SC_HSCROLL;
  return 0;
}

void ForgetWindowBarDrag() {
  // With the record empty, the loop in TrackWindowBar ends at its next test.
  windowDrag = WindowBarDrag{};
}

// The loop holds the mouse through the capture, offers each message to the message filter with
// MSGF_SCROLLBAR, takes the pointer's moves and the release for itself and dispatches the rest:
// the repeat's timer, painting, the keys.
void TrackWindowBar(HWND handle, POINT at) {
  Window* w = Find(handle);
  // A press arriving while a drag is active, as from a message dispatched by the loop below, must
  // not take over the shared record.
  if (!w || windowDrag.drag.Active()) return;
  const WPARAM command = WindowBarCommandAt(*w, at.x, at.y);
  if (!command) return;
  windowDrag = WindowBarDrag{};
  windowDrag.window = handle;
  windowDrag.drag.notify = handle;
  windowDrag.drag.vertical = command == SC_VSCROLL;
  // No owner is set, so the timer calls this procedure, and the capture is taken and released here
  // rather than by ScrollDrag.
  windowDrag.drag.repeatProc = RepeatWindowBar;
  const ScrollRange* range;
  int length, cell;
  if (!BarCell(handle, windowDrag.drag.vertical, at.x, at.y, range, length, cell)) return;
  // Press sends a message, so the capture has to be in place before it.
  SetCapture(handle);
  windowDrag.drag.Press(*range, length, cell);
  // Each filtered, dispatched or sent message may run program code that cancels the drag, resets
  // the record or destroys the window, so all three are tested on every turn.
  while (windowDrag.drag.Active() && windowDrag.window == handle && Find(handle)) {
    MSG msg;
    // Zero means WM_QUIT, which GetMessage has already taken off the queue.
    if (!GetMessage(&msg, nullptr, 0, 0)) {
      PostQuitMessage(static_cast<int>(msg.wParam));  // for the loop that waits outside
      windowDrag.drag.Cancel();
      break;
    }
    if (CallMsgFilter(&msg, MSGF_SCROLLBAR)) continue;
    if (msg.message == WM_MOUSEMOVE || msg.message == WM_LBUTTONUP) {
      // msg.pt is in screen cells, as the bar's rectangle is, so no conversion from client
      // coordinates is needed. Fetching the bar again also follows a change of range or size made
      // by the program.
      if (!BarCell(handle, windowDrag.drag.vertical, msg.pt.x, msg.pt.y, range, length, cell)) {
        windowDrag.drag.Cancel();
        break;
      }
      if (msg.message == WM_MOUSEMOVE) {
        windowDrag.drag.Move(*range, length, cell);
      } else {
        windowDrag.drag.Release(*range, length, cell);
        break;
      }
      continue;
    }
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
  // The record is cleared only if it still belongs to this window, and likewise the capture is
  // released only if this window still holds it.
  if (windowDrag.window == handle) windowDrag = WindowBarDrag{};
  if (GetCapture() == handle) ReleaseCapture();
}

}  // namespace platform::user

using namespace platform::user;

namespace {

// A window's own bar for SB_HORZ and SB_VERT; null for another bar or a dead window.
ScrollRange* OwnBar(HWND handle, int bar) {
  Window* w = Find(handle);
  if (!w || (bar != SB_HORZ && bar != SB_VERT)) return nullptr;
  return bar == SB_VERT ? &w->vscroll : &w->hscroll;
}

// Composition draws the bars from the window's state, so showing the screen is enough and no
// client cells are invalidated.
void Redraw(HWND handle, BOOL redraw) {
  if (Window* w = Find(handle); w && redraw) platform::user::paint::ShowNow(*w);
}

// A bar coming or going changes the client area, with the WM_SIZE and repainting that brings.
void SetBarStyle(Window& w, DWORD style) {
  if (style == w.style) return;
  // Measured before the style changes, because ClientChanged is given the former size.
  const int width = ClientWidth(w), height = ClientHeight(w);
  // ClientChanged may run the program's code and end the window, so the handle is kept for looking
  // it up again.
  const HWND handle = w.handle;
  w.style = style;
  ClientChanged(w, width, height);
  if (Window* still = Find(handle)) platform::user::paint::ShowNow(*still);
}

}  // namespace

extern "C" {

int WINAPI SetScrollPos(HWND window, int bar, int pos, BOOL redraw) {
  // For SB_CTL the handle is the control itself, not the window that holds it.
  if (bar == SB_CTL) {
    if (!Find(window)) return 0;
    // The position comes back as the control's 16-bit word: signed, as the range is.
    const auto previous =
        static_cast<int16_t>(SendMessage(window, kScrollSetPos, static_cast<WPARAM>(pos), redraw));
    return previous;
  }
  ScrollRange* range = OwnBar(window, bar);
  if (!range) return 0;
  const int previous = range->pos;
  // With a range of 0..100, a request for 150 stores 100. The caller gets the former position, and
  // a 0 may also mean that there is no such bar.
  range->pos = ClampedPos(*range, pos);
  Redraw(window, redraw);
  return previous;
}

int WINAPI GetScrollPos(HWND window, int bar) {
  if (bar == SB_CTL)
    return Find(window) ? static_cast<int16_t>(SendMessage(window, kScrollGetPos, 0, 0)) : 0;
  ScrollRange* range = OwnBar(window, bar);
  return range ? range->pos : 0;
}

BOOL WINAPI SetScrollRange(HWND window, int bar, int minPos, int maxPos, BOOL redraw) {
  if (bar == SB_CTL) {
    if (!Find(window)) return FALSE;
    SendMessage(window, kScrollSetRange, static_cast<WPARAM>(minPos), maxPos);
    Redraw(window, redraw);
    return TRUE;
  }
  ScrollRange* range = OwnBar(window, bar);
  if (!range) return FALSE;
  range->min = minPos;
  range->max = maxPos;
  // The position is drawn into the new range: 80 becomes 50 when the range shrinks to 0..50.
  range->pos = ClampedPos(*range, range->pos);
  // An empty range takes a window's bar away, another brings it back.
  Window* w = Find(window);
  const DWORD flag = bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL;
  // Only equal ends take the bar away. A backwards range keeps or adds it, though ThumbCell finds
  // no thumb there.
  const DWORD style = minPos == maxPos ? w->style & ~flag : w->style | flag;
  // SetBarStyle shows the window itself, whatever redraw says; the flag counts only when the style
  // stays.
  if (style != w->style)
    SetBarStyle(*w, style);
  else
    Redraw(window, redraw);
  return TRUE;
}

BOOL WINAPI GetScrollRange(HWND window, int bar, LPINT minPos, LPINT maxPos) {
  ScrollRange range;
  if (bar == SB_CTL) {
    // The control fills the range through the pointer in lParam; a zero answer falls back to the
    // default range, and the call still succeeds.
    if (!Find(window) || !SendMessage(window, kScrollGetRange, 0, reinterpret_cast<LPARAM>(&range)))
      range = ScrollRange{};
  } else if (ScrollRange* own = OwnBar(window, bar)) {
    range = *own;
  } else {
    if (minPos) *minPos = 0;
    if (maxPos) *maxPos = 0;
    return FALSE;
  }
  if (minPos) *minPos = range.min;
  if (maxPos) *maxPos = range.max;
  return TRUE;
}

BOOL WINAPI EnableScrollBar(HWND window, int bar, UINT arrows) {
  // Other bits are dropped; 0 enables both arrows.
  arrows &= ESB_DISABLE_BOTH;
  if (bar == SB_CTL)
    return Find(window) && SendMessage(window, kScrollEnableArrows, arrows, 0) ? TRUE : FALSE;
  bool changed = false;
  bool found = false;
  for (int one : {SB_HORZ, SB_VERT}) {
    if (bar != one && bar != SB_BOTH) continue;
    ScrollRange* range = OwnBar(window, one);
    if (!range) continue;
    found = true;
    // Gathered over both bars, so SB_BOTH counts as changed when either differs. FALSE thus means
    // either that no bar was found or that the arrows were already so.
    changed = changed || range->disabled != arrows;
    range->disabled = arrows;
  }
  if (!found) return FALSE;
  if (changed) Redraw(window, TRUE);
  return changed;
}

BOOL WINAPI ShowScrollBar(HWND window, int bar, BOOL show) {
  Window* w = Find(window);
  if (!w) return FALSE;
  if (bar == SB_CTL) {
    // A control is a window of its own, so it is shown or hidden as a whole and no style bit
    // changes.
    ShowWindow(window, show ? SW_SHOW : SW_HIDE);
    return TRUE;
  }
  DWORD flags = bar == SB_BOTH   ? (WS_HSCROLL | WS_VSCROLL)
                : bar == SB_VERT ? WS_VSCROLL
                : bar == SB_HORZ ? WS_HSCROLL
                                 : 0;
  if (!flags) return FALSE;
  // Both bits change in one step, so SB_BOTH resizes the client area once. The result is TRUE even
  // when the style was already so.
  SetBarStyle(*w, show ? w->style | flags : w->style & ~flags);
  return TRUE;
}

}  // extern "C"
