// Scroll bars in cells: the bars WS_HSCROLL and WS_VSCROLL give a window of a program's class in
// its non-client area (the last column and the last row inside its frame), and what they share
// with the scroll bar control and the list box's bar: where the arrows, the track and the thumb
// lie, what a press on each part sends, and how a bar is drawn. The API's scroll functions
// (SetScrollPos and the others) are in scroll_bars.cpp.
#ifndef PLATFORM_USER_SCROLL_BARS_H
#define PLATFORM_USER_SCROLL_BARS_H

#include <windows.h>

#include "user/paint/canvas.h"
#include "user/window.h"

namespace platform::user {

// A bar of n cells along its length: the back arrow in cell 0, the forward arrow in cell n-1,
// the track between them, and in the track the thumb, when the range is not empty.
enum class ScrollPart { kNone, kBackArrow, kPageBack, kThumb, kPageForward, kForwardArrow };

int ClampedPos(const ScrollRange& range, int pos);
int ThumbCell(const ScrollRange& range, int length);  // -1 when there is no thumb
ScrollPart PartAt(const ScrollRange& range, int length, int cell);
// The position a thumb dragged to the cell stands for.
int PosAtCell(const ScrollRange& range, int length, int cell);
// The SB_ code a press on an arrow or the track sends; -1 for the thumb and outside the bar.
int CodeOfPart(ScrollPart part);
// The SB_ code of a key for a focused bar (arrows, Page Up/Down, Home, End); -1 for another key.
int CodeOfKey(WPARAM key);
// Where an SB_ code moves a bar's position, a page being page positions and thumb the position a
// thumb code carries; false for a code that moves nothing. Clamped to the range.
bool ScrolledPos(const ScrollRange& range, int page, int code, int thumb, int& pos);

// focused: the thumb is lit, as a focused control shows it has the keys.
void DrawScrollBar(const paint::Canvas& canvas, const RECT& cells, bool vertical,
                   const ScrollRange& range, bool enabled, bool focused = false);

// The messages by which SetScrollPos and the others reach a scroll bar control (the values of
// the successor's SBM_ messages, which this API's header does not name): set the position
// (wParam, redraw in lParam; returns the previous one), get it, set the range (min in wParam as
// a signed 16-bit value, max in lParam), and get the range into the ScrollRange lParam points at.
inline constexpr UINT kScrollSetPos = 0x00E0;
inline constexpr UINT kScrollGetPos = 0x00E1;
inline constexpr UINT kScrollSetRange = 0x00E2;
inline constexpr UINT kScrollGetRange = 0x00E3;
// Disables the arrows wParam names (ESB_ flags); TRUE when that changed anything.
inline constexpr UINT kScrollEnableArrows = 0x00E4;

// WM_HSCROLL or WM_VSCROLL with an SB_ code, as a bar sends it: the position in the low word of
// lParam, the control's handle in the high word (none for a window's own bar).
void SendScroll(HWND to, bool vertical, int code, int pos, HWND control);

// A held arrow or track sends its code again after the first delay, then at the repeat rate,
// while the pointer stays on that part (the real system's usual 200 and 50 ms).
inline constexpr UINT kScrollFirstDelayMs = 200;
inline constexpr UINT kScrollRepeatMs = 50;
// The timer of a control's bar on its own window: its procedure hands the WM_TIMER to Repeat.
inline constexpr UINT_PTR kScrollRepeatTimer = 0xFFF0;

// A press on a bar followed to its release: the arrows and the track send their code at the
// press, again while held, and SB_ENDSCROLL at the release; the thumb sends SB_THUMBTRACK as it
// is dragged and SB_THUMBPOSITION where it is let go, then SB_ENDSCROLL.
struct ScrollDrag {
  HWND notify = nullptr;   // where the messages go
  HWND control = nullptr;  // the bar's own window, for a control
  // The control whose procedure gets the repeat timer, and which holds the capture meanwhile;
  // null for a window's own bar, repeated by a timer of the thread calling repeatProc.
  HWND owner = nullptr;
  TIMERPROC repeatProc = nullptr;
  UINT_PTR timer = 0;
  bool vertical = false;
  ScrollPart part = ScrollPart::kNone;
  int lastPos = 0;
  bool Active() const { return part != ScrollPart::kNone; }
  // cell: along the bar, from its first cell.
  void Press(const ScrollRange& range, int length, int cell);
  void Move(const ScrollRange& range, int length, int cell);
  // A tick of the repeat timer, with the pointer at cell.
  void Repeat(const ScrollRange& range, int length, int cell);
  void Release(const ScrollRange& range, int length, int cell);
  // Ends the drag with no message (the control lost the mouse).
  void Cancel();

 private:
  void SetRepeat(UINT ms);
  void StopRepeat();
};

// Program windows' own bars: whether the window shows one, and its cells on the screen.
bool HasWindowBar(const Window& window, bool vertical);
RECT WindowBarRect(const Window& window, bool vertical);
void DrawWindowBars(const paint::Canvas& canvas, const Window& window);
// WM_SYSCOMMAND's wParam for a press at screen cell (x, y) on one of the window's own bars:
// SC_VSCROLL or SC_HSCROLL, 0 where it falls on neither.
WPARAM WindowBarCommandAt(const Window& window, int x, int y);
// Runs a press on one of the window's bars at a screen cell to its release, the bar following the
// pointer (its arrow or track repeating while held, its thumb tracking), in a loop over the queue.
void TrackWindowBar(HWND window, POINT at);
// A fresh window system holds no press: the one held when the last ended is forgotten.
void ForgetWindowBarDrag();

}  // namespace platform::user

#endif
