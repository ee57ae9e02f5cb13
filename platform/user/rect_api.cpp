// Rectangles as a program handles them. A missing rectangle is empty, equal to none, and holds
// no point; the calls that fill one leave it empty when there is nothing to give.
#include <windows.h>

#include <algorithm>

extern "C" {

void WINAPI SetRect(LPRECT rect, int left, int top, int right, int bottom) {
  if (rect) *rect = RECT{left, top, right, bottom};
}

void WINAPI SetRectEmpty(LPRECT rect) {
  if (rect) *rect = RECT{0, 0, 0, 0};
}

BOOL WINAPI IsRectEmpty(const RECT* rect) {
  return !rect || rect->right <= rect->left || rect->bottom <= rect->top;
}

int WINAPI CopyRect(LPRECT target, const RECT* source) {
  if (!target || !source) return FALSE;
  *target = *source;
  return TRUE;
}

void WINAPI InflateRect(LPRECT rect, int dx, int dy) {
  if (!rect) return;
  rect->left -= dx;
  rect->top -= dy;
  rect->right += dx;
  rect->bottom += dy;
}

void WINAPI OffsetRect(LPRECT rect, int dx, int dy) {
  if (!rect) return;
  rect->left += dx;
  rect->top += dy;
  rect->right += dx;
  rect->bottom += dy;
}

BOOL WINAPI IntersectRect(LPRECT target, const RECT* a, const RECT* b) {
  if (!target || !a || !b) return FALSE;
  if (IsRectEmpty(a) || IsRectEmpty(b) || a->left >= b->right || b->left >= a->right ||
      a->top >= b->bottom || b->top >= a->bottom) {
    SetRectEmpty(target);
    return FALSE;
  }
  *target = RECT{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
                 std::min(a->bottom, b->bottom)};
  return TRUE;
}

// An empty one adds nothing; two empty ones make an empty union.
BOOL WINAPI UnionRect(LPRECT target, const RECT* a, const RECT* b) {
  if (!target || !a || !b) return FALSE;
  const bool aEmpty = IsRectEmpty(a), bEmpty = IsRectEmpty(b);
  if (aEmpty && bEmpty) {
    SetRectEmpty(target);
    return FALSE;
  }
  if (aEmpty || bEmpty) {
    *target = aEmpty ? *b : *a;
    return TRUE;
  }
  *target = RECT{std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
                 std::max(a->bottom, b->bottom)};
  return TRUE;
}

BOOL WINAPI EqualRect(const RECT* a, const RECT* b) {
  return a && b && a->left == b->left && a->top == b->top && a->right == b->right &&
         a->bottom == b->bottom;
}

BOOL WINAPI PtInRect(const RECT* rect, POINT point) {
  return rect && point.x >= rect->left && point.x < rect->right && point.y >= rect->top &&
         point.y < rect->bottom;
}

}  // extern "C"
