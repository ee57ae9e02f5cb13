/*
 * Turns mouse, repeat timer and arrow keys into scroll requests to the parent, and answers the
 * messages that set or read the range. Mouse input runs through the state's drag, which a button
 * press must first give its parent, handle and direction. Key presses bypass the drag and leave
 * the position as it is.
 */
#include "user/controls/scrollbar/scrollbar.h"
#include "user/geometry.h"
#include "user/paint/paint.h"
#include "user/state.h"

namespace platform::user::controls {

const BuiltInClass kScrollBarClass{"scrollbar", ScrollBarWindowProc, DrawScrollBarControl,
                                   NewState<ScrollBarState>};

namespace {

bool Vertical(const Window& w) {
  return (w.style & SBS_VERT) != 0;
}

int Length(const Window& w) {
  return Vertical(w) ? w.rect.bottom - w.rect.top : w.rect.right - w.rect.left;
}

// The cell along the bar of a point in the control's own coordinates.
int Cell(const Window& w, LPARAM point) {
  // Each half is read as signed, so a point left of or above the bar stays negative: 0xFFFF gives
  // -1, not 65535.
  return Vertical(w) ? static_cast<int16_t>(HIWORD(point)) : static_cast<int16_t>(LOWORD(point));
}

}  // namespace

LRESULT CALLBACK ScrollBarWindowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* w = Find(handle);
  ScrollBarState* state = StateOf<ScrollBarState>(w);
  if (!state) return DefWindowProc(handle, message, wParam, lParam);
  switch (message) {
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS;
    case WM_LBUTTONDOWN:
      if (w->style & WS_TABSTOP) {
        SetFocus(handle);
        // Handlers run by the focus change may destroy the window, so it is looked up again.
        if (!(w = Find(handle))) return 0;
      }
      if (!w->IsChild()) return 0;
      state->drag.notify = w->parent;
      state->drag.control = handle;
      state->drag.owner = handle;
      state->drag.vertical = Vertical(*w);
      state->drag.Press(state->range, Length(*w), Cell(*w, lParam));
      return 0;
    case WM_MOUSEMOVE:
      state->drag.Move(state->range, Length(*w), Cell(*w, lParam));
      return 0;
    case WM_LBUTTONUP:
      state->drag.Release(state->range, Length(*w), Cell(*w, lParam));
      return 0;
    case WM_TIMER: {
      if (wParam != kScrollRepeatTimer) break;
      const RECT r = ScreenRect(*w);
      const POINT at = WindowSystem().cursor;
      // The timer message carries no point, so the screen cursor is made relative to the bar: y 12
      // on a bar whose top is 10 gives cell 2.
      state->drag.Repeat(state->range, Length(*w), Vertical(*w) ? at.y - r.top : at.x - r.left);
      return 0;
    }
    case WM_CANCELMODE:
      state->drag.Cancel();
      return 0;
    case WM_KEYDOWN: {
      // The key's code alone, with no SB_ENDSCROLL after it, as under Wine.
      const int code = CodeOfKey(wParam);
      if (code >= 0 && w->IsChild()) SendScroll(w->parent, Vertical(*w), code, 0, handle);
      return 0;
    }
    case kScrollSetPos: {
      const int previous = state->range.pos;
      state->range.pos = ClampedPos(state->range, static_cast<int16_t>(wParam));
      if (lParam) paint::ShowNow(*w);
      // The old position is cut to 16 bits, so -1 returns as 65535 and the caller must narrow it
      // to signed.
      return static_cast<WORD>(previous);
    }
    case kScrollGetPos:
      return static_cast<WORD>(state->range.pos);
    case kScrollSetRange:
      state->range.min = static_cast<int16_t>(wParam);
      state->range.max = static_cast<int>(lParam);
      // The old position may lie outside the new limits; nothing is redrawn here.
      state->range.pos = ClampedPos(state->range, state->range.pos);
      return TRUE;
    case kScrollEnableArrows: {
      const UINT arrows = wParam & ESB_DISABLE_BOTH;
      // Unchanged arrows return FALSE and skip the redraw.
      if (arrows == state->range.disabled) return FALSE;
      state->range.disabled = arrows;
      paint::ShowNow(*w);
      return TRUE;
    }
    case kScrollGetRange:
      if (lParam) *reinterpret_cast<ScrollRange*>(lParam) = state->range;
      return TRUE;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      // The painter takes the focus into account, so gaining and losing it both redraw.
      paint::ShowNow(*w);
      return 0;
    default:
      break;
  }
  return DefWindowProc(handle, message, wParam, lParam);
}

}  // namespace platform::user::controls
