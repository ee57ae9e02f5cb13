// Mapping modes over cells: a logical point is taken from the window's origin, scaled by the
// viewport's extent over the window's and moved to the viewport's origin, rounded half up as
// the real GDI rounds. The 16-bit calls give back what they change, packed in a DWORD.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <type_traits>
#include <utility>

#include "gdi/dc_state.h"
#include "gdi/gdi_internal.h"

namespace platform::gdi {
namespace {

// How long a cell is across and down, in the same physical unit: what MM_ISOTROPIC evens out.
constexpr double kCellWidth = 1.0, kCellHeight = 2.0;

int Round(double value) {
  // Floor after adding a half sends ties upward on both sides of zero: 2.5 gives 3, while -2.5
  // gives -2.
  return static_cast<int>(std::floor(value + 0.5));
}

// Works in both directions: ToLogical calls it with window and viewport swapped. The divisor
// extent must not be 0. Only the scaled distance is rounded, then the whole-number origin is
// added: 5 from origin 0, with extents 10 to 5, is 2.5 and lands on 3.
int Forward(int value, int windowOrg, LONG windowExt, LONG viewportExt, int viewportOrg) {
  return Round(static_cast<double>(value - windowOrg) * viewportExt / windowExt) + viewportOrg;
}

// The viewport's extent shrunk along the axis where a logical unit would come out longer, so a
// unit is as long across as down (and never shrunk to nothing).
void MakeIsotropic(Mapping& m) {
  // The length of one logical unit on each axis. A window of 100 by 100 on a viewport of 80 by 25
  // gives 0.8 across and 0.5 down, so cx shrinks to 80 * 0.5 / 0.8 = 50.
  const double across = std::fabs(m.viewportExt.cx * kCellWidth / m.windowExt.cx);
  const double down = std::fabs(m.viewportExt.cy * kCellHeight / m.windowExt.cy);
  LONG& shrunk = across > down ? m.viewportExt.cx : m.viewportExt.cy;
  // Taken before the scaling, since a result rounded to 0 no longer tells which way the axis ran.
  const LONG sign = shrunk >= 0 ? 1 : -1;
  shrunk = across > down ? Round(shrunk * down / across) : Round(shrunk * across / down);
  // ToLogical and ToLogicalSize divide by the viewport's extent, so it has to stay nonzero.
  if (shrunk == 0) shrunk = sign;
}

bool Scalable(const Mapping& m) {
  return m.mode == MM_ISOTROPIC || m.mode == MM_ANISOTROPIC;
}

// x goes in the low word and y in the high one, each cut to 16 bits: (-1, 2) packs to 0x0002FFFF.
DWORD Packed(int x, int y) {
  return static_cast<DWORD>(MAKELONG(x, y));
}

// A DWORD-returning call over the Ex form: 0 when the Ex form fails.
template <typename T>
DWORD PackedOr0(bool done, const T& value) {
  // A caller can't tell this 0 from a successful answer of (0, 0).
  if (!done) return 0;
  if constexpr (std::is_same_v<T, SIZE>)
    return Packed(value.cx, value.cy);
  else
    return Packed(value.x, value.y);
}

}  // namespace

POINT ToCells(const DeviceContext& dc, POINT p) {
  const Mapping& m = dc.now.mapping;
  // A plain shift in integers, which leaves the extents out.
  if (m.mode == MM_TEXT)
    return POINT{p.x - m.windowOrg.x + m.viewportOrg.x, p.y - m.windowOrg.y + m.viewportOrg.y};
  return POINT{Forward(p.x, m.windowOrg.x, m.windowExt.cx, m.viewportExt.cx, m.viewportOrg.x),
               Forward(p.y, m.windowOrg.y, m.windowExt.cy, m.viewportExt.cy, m.viewportOrg.y)};
}

// A negative extent flips its axis, so the mapped corners are sorted again: with y extents 10 to
// -10, top 0 and bottom 5 become -5 and 0.
RECT ToCells(const DeviceContext& dc, const RECT& r) {
  const POINT a = ToCells(dc, POINT{r.left, r.top}), b = ToCells(dc, POINT{r.right, r.bottom});
  return RECT{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// Undoes ToCells only up to rounding: with extents 10 to 5, logical 5 goes to cell 3, which comes
// back as 6.
POINT ToLogical(const DeviceContext& dc, POINT p) {
  const Mapping& m = dc.now.mapping;
  return POINT{Forward(p.x, m.viewportOrg.x, m.viewportExt.cx, m.windowExt.cx, m.windowOrg.x),
               Forward(p.y, m.viewportOrg.y, m.viewportExt.cy, m.windowExt.cy, m.windowOrg.y)};
}

// A size has no position, so the origins play no part, and the sign of a flipped axis is dropped
// after rounding.
SIZE ToLogicalSize(const DeviceContext& dc, SIZE s) {
  const Mapping& m = dc.now.mapping;
  return SIZE{std::abs(Round(static_cast<double>(s.cx) * m.windowExt.cx / m.viewportExt.cx)),
              std::abs(Round(static_cast<double>(s.cy) * m.windowExt.cy / m.viewportExt.cy))};
}

}  // namespace platform::gdi

using platform::gdi::DeviceContext;
using platform::gdi::FindContext;
using platform::gdi::Mapping;

extern "C" {

int WINAPI SetMapMode(HDC dc, int mode) {
  DeviceContext* context = FindContext(dc);
  if (!context || (mode != MM_TEXT && mode != MM_ISOTROPIC && mode != MM_ANISOTROPIC)) return 0;
  Mapping& m = context->now.mapping;
  const int previous = std::exchange(m.mode, mode);
  // Extents of 1 let ToLogical and ToLogicalSize use their general formula in this mode too. The
  // origins are kept.
  if (mode == MM_TEXT) m.windowExt = m.viewportExt = SIZE{1, 1};
  if (mode == MM_ISOTROPIC) platform::gdi::MakeIsotropic(m);
  return previous;
}

int WINAPI GetMapMode(HDC dc) {
  DeviceContext* context = FindContext(dc);
  return context ? context->now.mapping.mode : 0;
}

BOOL WINAPI SetWindowOrgEx(HDC dc, int x, int y, LPPOINT previous) {
  DeviceContext* context = FindContext(dc);
  if (!context) return FALSE;
  POINT kept = std::exchange(context->now.mapping.windowOrg, POINT{x, y});
  if (previous) *previous = kept;
  return TRUE;
}

BOOL WINAPI GetWindowOrgEx(HDC dc, LPPOINT origin) {
  DeviceContext* context = FindContext(dc);
  if (!context || !origin) return FALSE;
  *origin = context->now.mapping.windowOrg;
  return TRUE;
}

// Goes through SetWindowOrgEx, so previous receives the origin from before the shift.
BOOL WINAPI OffsetWindowOrgEx(HDC dc, int dx, int dy, LPPOINT previous) {
  DeviceContext* context = FindContext(dc);
  if (!context) return FALSE;
  const POINT o = context->now.mapping.windowOrg;
  return SetWindowOrgEx(dc, o.x + dx, o.y + dy, previous);
}

BOOL WINAPI SetViewportOrgEx(HDC dc, int x, int y, LPPOINT previous) {
  DeviceContext* context = FindContext(dc);
  if (!context) return FALSE;
  POINT kept = std::exchange(context->now.mapping.viewportOrg, POINT{x, y});
  if (previous) *previous = kept;
  return TRUE;
}

BOOL WINAPI GetViewportOrgEx(HDC dc, LPPOINT origin) {
  DeviceContext* context = FindContext(dc);
  if (!context || !origin) return FALSE;
  *origin = context->now.mapping.viewportOrg;
  return TRUE;
}

BOOL WINAPI OffsetViewportOrgEx(HDC dc, int dx, int dy, LPPOINT previous) {
  DeviceContext* context = FindContext(dc);
  if (!context) return FALSE;
  const POINT o = context->now.mapping.viewportOrg;
  return SetViewportOrgEx(dc, o.x + dx, o.y + dy, previous);
}

// The extents change only in the modes that scale; elsewhere the call succeeds and keeps them.
BOOL WINAPI SetWindowExtEx(HDC dc, int x, int y, LPSIZE previous) {
  DeviceContext* context = FindContext(dc);
  if (!context) return FALSE;
  Mapping& m = context->now.mapping;
  // Filled in before the checks below, so it is written even when the extents are kept or refused.
  if (previous) *previous = m.windowExt;
  if (!platform::gdi::Scalable(m)) return TRUE;
  // A zero extent would become a divisor in the conversions. The mode is tested first, so zeros
  // still succeed in MM_TEXT.
  if (x == 0 || y == 0) return FALSE;
  m.windowExt = SIZE{x, y};
  // The viewport gives way even though the window changed, and its earlier size is not remembered.
  // From extents of 1, setting window 200 by 100 and then viewport 80 by 25 ends at a viewport of
  // 80 by 20; the other order ends at 50 by 13.
  if (m.mode == MM_ISOTROPIC) platform::gdi::MakeIsotropic(m);
  return TRUE;
}

BOOL WINAPI GetWindowExtEx(HDC dc, LPSIZE extent) {
  DeviceContext* context = FindContext(dc);
  if (!context || !extent) return FALSE;
  *extent = context->now.mapping.windowExt;
  return TRUE;
}

BOOL WINAPI SetViewportExtEx(HDC dc, int x, int y, LPSIZE previous) {
  DeviceContext* context = FindContext(dc);
  if (!context) return FALSE;
  Mapping& m = context->now.mapping;
  if (previous) *previous = m.viewportExt;
  if (!platform::gdi::Scalable(m)) return TRUE;
  if (x == 0 || y == 0) return FALSE;
  m.viewportExt = SIZE{x, y};
  // The extent kept may be smaller than the one asked for, and that is what GetViewportExtEx and
  // the next call's previous report.
  if (m.mode == MM_ISOTROPIC) platform::gdi::MakeIsotropic(m);
  return TRUE;
}

BOOL WINAPI GetViewportExtEx(HDC dc, LPSIZE extent) {
  DeviceContext* context = FindContext(dc);
  if (!context || !extent) return FALSE;
  *extent = context->now.mapping.viewportExt;
  return TRUE;
}

BOOL WINAPI LPtoDP(HDC dc, LPPOINT points, int count) {
  DeviceContext* context = FindContext(dc);
  // A null array passes when there is nothing to convert. Otherwise the points are overwritten in
  // place.
  if (!context || (!points && count > 0)) return FALSE;
  for (int i = 0; i < count; ++i) points[i] = platform::gdi::ToCells(*context, points[i]);
  return TRUE;
}

BOOL WINAPI DPtoLP(HDC dc, LPPOINT points, int count) {
  DeviceContext* context = FindContext(dc);
  if (!context || (!points && count > 0)) return FALSE;
  for (int i = 0; i < count; ++i) points[i] = platform::gdi::ToLogical(*context, points[i]);
  return TRUE;
}

DWORD WINAPI SetWindowOrg(HDC dc, int x, int y) {
  POINT previous{};
  // PackedOr0 takes previous by reference and reads it only in its body, after the Ex call has
  // filled it, so the order in which the arguments are evaluated doesn't matter.
  return platform::gdi::PackedOr0(SetWindowOrgEx(dc, x, y, &previous), previous);
}

DWORD WINAPI GetWindowOrg(HDC dc) {
  POINT origin{};
  return platform::gdi::PackedOr0(GetWindowOrgEx(dc, &origin), origin);
}

DWORD WINAPI OffsetWindowOrg(HDC dc, int dx, int dy) {
  POINT previous{};
  return platform::gdi::PackedOr0(OffsetWindowOrgEx(dc, dx, dy, &previous), previous);
}

DWORD WINAPI SetViewportOrg(HDC dc, int x, int y) {
  POINT previous{};
  return platform::gdi::PackedOr0(SetViewportOrgEx(dc, x, y, &previous), previous);
}

DWORD WINAPI GetViewportOrg(HDC dc) {
  POINT origin{};
  return platform::gdi::PackedOr0(GetViewportOrgEx(dc, &origin), origin);
}

DWORD WINAPI OffsetViewportOrg(HDC dc, int dx, int dy) {
  POINT previous{};
  return platform::gdi::PackedOr0(OffsetViewportOrgEx(dc, dx, dy, &previous), previous);
}

// Outside the scaling modes this returns the current extents, though nothing changed; a zero
// extent in a scaling mode returns 0.
DWORD WINAPI SetWindowExt(HDC dc, int x, int y) {
  SIZE previous{};
  return platform::gdi::PackedOr0(SetWindowExtEx(dc, x, y, &previous), previous);
}

DWORD WINAPI GetWindowExt(HDC dc) {
  SIZE extent{};
  return platform::gdi::PackedOr0(GetWindowExtEx(dc, &extent), extent);
}

DWORD WINAPI SetViewportExt(HDC dc, int x, int y) {
  SIZE previous{};
  return platform::gdi::PackedOr0(SetViewportExtEx(dc, x, y, &previous), previous);
}

DWORD WINAPI GetViewportExt(HDC dc) {
  SIZE extent{};
  return platform::gdi::PackedOr0(GetViewportExtEx(dc, &extent), extent);
}

}  // extern "C"
