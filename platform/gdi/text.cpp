// Text in cells: the one font is one cell a character, so a string's extent is its length and
// its height one row; the baseline is the bottom of that row.
#include <algorithm>
#include <cstring>

#include "gdi/dc_state.h"
#include "gdi/gdi_internal.h"

namespace platform::gdi {
namespace {

// The cell a string of count characters starts at for the context's alignment, and the current
// position after it when the alignment updates it.
POINT Placed(DeviceContext& dc, int x, int y, int count) {
  const UINT align = dc.now.align;
  if (align & TA_UPDATECP) {
    x = dc.now.position.x;
    y = dc.now.position.y;
  }
  int left = x;
  if ((align & TA_CENTER) == TA_CENTER)
    left = x - count / 2;
  else if (align & TA_RIGHT)
    left = x - count;
  const int row = (align & TA_BOTTOM) ? y - 1 : y;  // TA_BASELINE includes TA_BOTTOM
  if (align & TA_UPDATECP) {
    if ((align & TA_CENTER) != TA_CENTER) dc.now.position.x = (align & TA_RIGHT) ? left : x + count;
  }
  return POINT{left, row};
}

}  // namespace
}  // namespace platform::gdi

using namespace platform::gdi;

extern "C" {

BOOL WINAPI TextOut(HDC handle, int x, int y, LPCSTR text, int count) {
  DeviceContext* dc = FindContext(handle);
  if (!dc || (!text && count > 0) || count < 0) return FALSE;
  const POINT cell = ToCells(*dc, POINT{x, y});
  const POINT at = Placed(*dc, cell.x, cell.y, count);
  if (count > 0) PutText(*dc, at.x, at.y, std::string_view(text, static_cast<size_t>(count)));
  return TRUE;
}

BOOL WINAPI ExtTextOut(HDC handle, int x, int y, UINT options, const RECT* rect, LPCSTR text,
                       UINT count, const INT* widths) {
  (void)widths;  // every character is one cell wide
  DeviceContext* dc = FindContext(handle);
  if (!dc || (!text && count > 0)) return FALSE;
  const RECT box = rect ? ToCells(*dc, *rect) : RECT{};
  if (rect && (options & ETO_OPAQUE))
    FillWithBrush(*dc, box, Object{ObjectKind::kBrush, dc->now.back});
  const RECT keptClip = dc->clip;
  if (rect && (options & ETO_CLIPPED)) {
    const RECT cells = TargetCells(*dc, box);
    dc->clip = cells;
  }
  const POINT cell = ToCells(*dc, POINT{x, y});
  const POINT at = Placed(*dc, cell.x, cell.y, count);
  if (count > 0) PutText(*dc, at.x, at.y, std::string_view(text, count));
  dc->clip = keptClip;
  return TRUE;
}

// The one face answers for every font: a cell a character, in the weight and styles asked for.
BOOL WINAPI GetTextMetrics(HDC handle, LPTEXTMETRIC metrics) {
  DeviceContext* dc = FindContext(handle);
  if (!dc || !metrics) return FALSE;
  const Object* font = FindObject(dc->now.font);
  const LOGFONT asked = font && font->kind == ObjectKind::kFont ? font->font : LOGFONT{};
  *metrics = TEXTMETRIC{};
  metrics->tmHeight = 1;
  metrics->tmAscent = 1;
  metrics->tmAveCharWidth = 1;
  metrics->tmMaxCharWidth = 1;
  metrics->tmWeight = asked.lfWeight >= FW_BOLD ? FW_BOLD : FW_NORMAL;
  metrics->tmItalic = asked.lfItalic ? 1 : 0;
  metrics->tmUnderlined = asked.lfUnderline ? 1 : 0;
  metrics->tmStruckOut = asked.lfStrikeOut ? 1 : 0;
  metrics->tmDigitizedAspectX = 1;
  metrics->tmDigitizedAspectY = 1;
  metrics->tmFirstChar = 0x20;
  metrics->tmLastChar = 0xFF;
  metrics->tmDefaultChar = 0x1F;
  metrics->tmBreakChar = ' ';
  metrics->tmPitchAndFamily = FF_MODERN;  // the pitch bit clear: every character as wide
  metrics->tmCharSet = ANSI_CHARSET;
  return TRUE;
}

int WINAPI GetTextFace(HDC handle, int size, LPSTR face) {
  DeviceContext* dc = FindContext(handle);
  const Object* font = dc ? FindObject(dc->now.font) : nullptr;
  if (!font || font->kind != ObjectKind::kFont) return 0;
  // A font asks for a face; the one there is answers to the stock fonts' names and any other.
  const char* name = font->font.lfFaceName[0] ? font->font.lfFaceName : "System";
  const int length = static_cast<int>(std::strlen(name));
  if (!face) return length + 1;
  if (size <= 0) return 0;
  const int copied = std::min(length, size - 1);
  std::memcpy(face, name, static_cast<size_t>(copied));
  face[copied] = '\0';
  return copied;
}

BOOL WINAPI GetTextExtentPoint(HDC handle, LPCSTR text, int count, LPSIZE size) {
  DeviceContext* dc = FindContext(handle);
  if (!dc || !size || count < 0 || (!text && count > 0)) return FALSE;
  *size = ToLogicalSize(*dc, SIZE{count, 1});
  return TRUE;
}

DWORD WINAPI GetTextExtent(HDC handle, LPCSTR text, int count) {
  SIZE size{};
  if (!GetTextExtentPoint(handle, text, count, &size)) return 0;
  return static_cast<DWORD>(MAKELONG(size.cx, size.cy));
}

BOOL WINAPI GetTextExtentPoint32(HDC handle, LPCSTR text, int count, LPSIZE size) {
  return GetTextExtentPoint(handle, text, count, size);
}

}  // extern "C"
