// GDI's objects: brushes, pens and the stock fonts, numbered in the shared handle space. Stock
// objects live as long as the session and are never deleted; an object a context still holds
// is deleted only when the last context lets go of it.
#include <array>
#include <cstring>
#include <map>

#include "gdi/dc_state.h"
#include "gdi/gdi_internal.h"
#include "handles/handle_table.h"

namespace platform::gdi {
namespace {

// Keeps brushes, pens, fonts and bitmaps as values in one map keyed by handle number, and resolves
// handles to those values. Creation calls build an Object and pass it to Make, which takes a
// number from the shared handle table; FindObject looks it up again, and Free gives up the entry
// and the number together. Stock objects and the default bitmap are made on first request and
// remembered by number, so ResetObjects has to forget those numbers along with the map. Deleting a
// selected object takes two steps: DeleteObject marks it and the last Release frees it.
std::map<uint16_t, Object> objects;
constexpr int kStockCount = SYSTEM_FIXED_FONT + 1;
std::array<uint16_t, kStockCount> stock{};  // 0: not made yet; none for the palette

// The default branch takes every index without a case of its own and makes a font of it, so the
// caller has to rule out unused indices first, as StockObject does.
Object StockDefinition(int index) {
  auto brush = [](COLORREF color) { return Object{ObjectKind::kBrush, color}; };
  auto pen = [](COLORREF color, int style) {
    Object o{ObjectKind::kPen, color};
    o.style = style;
    return o;
  };
  switch (index) {
    case WHITE_BRUSH:
      return brush(RGB(255, 255, 255));
    case LTGRAY_BRUSH:
      return brush(RGB(192, 192, 192));
    case GRAY_BRUSH:
      return brush(RGB(128, 128, 128));
    case DKGRAY_BRUSH:
      return brush(RGB(64, 64, 64));
    case BLACK_BRUSH:
      return brush(RGB(0, 0, 0));
    case NULL_BRUSH: {
      Object o = brush(0);
      // The style, not the colour, makes the brush empty: the black brush holds the colour 0 as
      // well, so readers have to check brushStyle.
      o.brushStyle = BrushStyle::kNull;
      return o;
    }
    case WHITE_PEN:
      return pen(RGB(255, 255, 255), PS_SOLID);
    case BLACK_PEN:
      return pen(RGB(0, 0, 0), PS_SOLID);
    case NULL_PEN:
      return pen(0, PS_NULL);
    default: {
      // The stock fonts share height, weight, character set and pitch; only the face name depends
      // on the index.
      Object o{ObjectKind::kFont};
      o.font.lfHeight = 1;
      o.font.lfWeight = FW_NORMAL;
      o.font.lfCharSet = ANSI_CHARSET;
      o.font.lfPitchAndFamily = FF_MODERN | FIXED_PITCH;
      const char* face = index == OEM_FIXED_FONT      ? "Terminal"
                         : index == ANSI_FIXED_FONT   ? "Courier"
                         : index == ANSI_VAR_FONT     ? "Helv"
                         : index == SYSTEM_FIXED_FONT ? "Fixedsys"
                                                      : "System";
      std::strncpy(o.font.lfFaceName, face, LF_FACESIZE - 1);
      return o;
    }
  }
}

// The range has two gaps, 9 and the palette. Without them StockDefinition would answer both with a
// font.
bool IsStockIndex(int index) {
  return index >= 0 && index < kStockCount && index != 9 && index != DEFAULT_PALETTE;
}

// Leaves no entry behind for a number the table has taken back. A pointer FindObject gave for this
// object dangles afterwards.
void Free(uint16_t number) {
  objects.erase(number);
  handles::Release(number);
}

uint16_t defaultBitmap = 0;

}  // namespace

// Stores a copy under a new number. When the table has no number to give, nothing is stored and
// the null handle becomes the creating call's failure.
HGDIOBJ Make(const Object& object) {
  uint16_t number = handles::Allocate();
  if (number == 0) return nullptr;
  objects[number] = object;
  return handles::ToHandle<HGDIOBJ>(number);
}

HGDIOBJ DefaultBitmap() {
  if (defaultBitmap == 0) {
    Object object{ObjectKind::kBitmap};
    object.bitmap = std::make_shared<Bitmap>();
    object.bitmap->pixels.At(0, 0) = display::Cell{' ', display::kPixel, 0, 0};
    // Makes DeleteObject leave the bitmap alone; otherwise the number remembered below could
    // outlive its entry.
    object.stock = true;
    defaultBitmap = handles::Number(Make(object));
  }
  return handles::ToHandle<HGDIOBJ>(defaultBitmap);
}

// Points into the map's own node, so adding or freeing other objects leaves the pointer valid;
// freeing this one or resetting ends it.
Object* FindObject(HGDIOBJ handle) {
  auto it = objects.find(handles::Number(handle));
  return it == objects.end() ? nullptr : &it->second;
}

HGDIOBJ StockObject(int index) {
  if (!IsStockIndex(index)) return nullptr;
  // A reference, so that the assignment below fills the table's slot and the next call with this
  // index returns the same handle.
  uint16_t& number = stock[static_cast<size_t>(index)];
  if (number == 0) {
    Object object = StockDefinition(index);
    object.stock = true;
    number = handles::Number(Make(object));
  }
  return handles::ToHandle<HGDIOBJ>(number);
}

// Counts one more context holding the object. Each call needs one Release, or a deleted object
// stays in the map.
void Hold(HGDIOBJ handle) {
  if (Object* o = FindObject(handle)) ++o->selections;
}

void Release(HGDIOBJ handle) {
  Object* o = FindObject(handle);
  if (!o) return;
  // The count goes down whether or not a deletion is pending. Held twice and then deleted, an
  // object drops from 2 to 1 and stays, then to 0 and is freed. Stock objects never get here with
  // deletePending set, since DeleteObject returns before marking them.
  if (--o->selections <= 0 && o->deletePending) Free(handles::Number(handle));
}

bool IsBrush(HGDIOBJ object) {
  const Object* o = FindObject(object);
  return o && o->kind == ObjectKind::kBrush;
}

// Accepts whatever BrushOf accepts, system colour values included, and leaves color untouched on
// failure.
bool BrushColor(HBRUSH brush, COLORREF& color) {
  Object o;
  if (!BrushOf(brush, o)) return false;
  color = o.color;
  return true;
}

bool BrushOf(HBRUSH handle, Object& brush) {
  // A system colour's index + 1 stands for a brush of that colour, as in a class's background.
  auto value = reinterpret_cast<uintptr_t>(handle);
  // Tested before the map, so a value in this range is never looked up as an object. For example 6
  // means index 5, COLOR_WINDOW.
  if (value >= 1 && value <= COLOR_BTNTEXT + 1u) {
    brush = Object{ObjectKind::kBrush, GetSysColor(static_cast<int>(value - 1))};
    return true;
  }
  const Object* o = FindObject(handle);
  if (!o || o->kind != ObjectKind::kBrush) return false;
  // A copy, so the caller's brush does not depend on the object staying in the map.
  brush = *o;
  return true;
}

// The numbers go back before the map is cleared, since the map is the list of them. A number left
// in stock or defaultBitmap would be handed out with no object behind it. Selections are not
// consulted.
void ResetObjects() {
  for (auto& [number, object] : objects) handles::Release(number);
  objects.clear();
  stock.fill(0);
  defaultBitmap = 0;
}

}  // namespace platform::gdi

using platform::gdi::BrushStyle;
using platform::gdi::Object;
using platform::gdi::ObjectKind;

extern "C" {

HBRUSH WINAPI CreateSolidBrush(COLORREF color) {
  // The mask drops the top byte, where PALETTERGB puts its flag: 0x020000FF is stored as 0x0000FF,
  // plain red.
  return static_cast<HBRUSH>(platform::gdi::Make(Object{ObjectKind::kBrush, color & 0xFFFFFF}));
}

HBRUSH WINAPI CreateHatchBrush(int hatch, COLORREF color) {
  if (hatch < HS_HORIZONTAL || hatch > HS_DIAGCROSS) return nullptr;
  // The hatch goes into the field that holds a pen's style; GetObject reads it back from there as
  // lbHatch.
  Object o{ObjectKind::kBrush, color & 0xFFFFFF, BrushStyle::kHatched, hatch};
  return static_cast<HBRUSH>(platform::gdi::Make(o));
}

HPEN WINAPI CreatePen(int style, int width, COLORREF color) {
  // An unknown style becomes a solid pen instead of failing the call, unlike an unknown hatch
  // above.
  if (style < PS_SOLID || style > PS_INSIDEFRAME) style = PS_SOLID;
  Object o{ObjectKind::kPen, color & 0xFFFFFF};
  o.style = style;
  o.width = width;
  return static_cast<HPEN>(platform::gdi::Make(o));
}

HFONT WINAPI CreateFontIndirect(const LOGFONT* font) {
  if (!font) return nullptr;
  Object o{ObjectKind::kFont};
  o.font = *font;
  // The caller's name may fill the array without a terminator; this ends it inside the array.
  o.font.lfFaceName[LF_FACESIZE - 1] = '\0';
  return static_cast<HFONT>(platform::gdi::Make(o));
}

HFONT WINAPI CreateFont(int height, int width, int escapement, int orientation, int weight,
                        DWORD italic, DWORD underline, DWORD strikeOut, DWORD charSet,
                        DWORD outPrecision, DWORD clipPrecision, DWORD quality,
                        DWORD pitchAndFamily, LPCSTR face) {
  LOGFONT f{};
  f.lfHeight = height;
  f.lfWidth = width;
  f.lfEscapement = escapement;
  f.lfOrientation = orientation;
  f.lfWeight = weight;
  f.lfItalic = static_cast<BYTE>(italic);
  f.lfUnderline = static_cast<BYTE>(underline);
  f.lfStrikeOut = static_cast<BYTE>(strikeOut);
  f.lfCharSet = static_cast<BYTE>(charSet);
  f.lfOutPrecision = static_cast<BYTE>(outPrecision);
  f.lfClipPrecision = static_cast<BYTE>(clipPrecision);
  f.lfQuality = static_cast<BYTE>(quality);
  f.lfPitchAndFamily = static_cast<BYTE>(pitchAndFamily);
  // The structure starts zeroed and the copy stops one short of its end, so a 40-character name
  // keeps its first 31 characters and a terminator.
  if (face) std::strncpy(f.lfFaceName, face, LF_FACESIZE - 1);
  return CreateFontIndirect(&f);
}

HGDIOBJ WINAPI GetStockObject(int index) {
  return platform::gdi::StockObject(index);
}

// As the real API: with no buffer, the size of the description; a pen's or bitmap's into a
// buffer too small for it, nothing; a brush's or font's, as much as fits.
int WINAPI GetObject(HGDIOBJ handle, int size, LPVOID buffer) {
  const Object* o = platform::gdi::FindObject(handle);
  if (!o || size < 0) return 0;
  auto give = [&](const auto& description, bool partial) {
    const int whole = static_cast<int>(sizeof description);
    if (!buffer) return whole;
    if (size < whole && !partial) return 0;
    const int n = size < whole ? size : whole;
    std::memcpy(buffer, &description, static_cast<size_t>(n));
    return n;
  };
  switch (o->kind) {
    case ObjectKind::kBitmap: {
      const platform::gdi::Bitmap& b = *o->bitmap;
      BITMAP description{};
      description.bmWidth = b.width;
      description.bmHeight = b.height;
      // Rows are padded to 16-bit words: 9 pixels of 8 bits are 72 bits, (72 + 15) / 16 gives 5
      // words, so 10 bytes.
      description.bmWidthBytes = (b.width * b.bitsPixel + 15) / 16 * 2;
      description.bmPlanes = 1;
      description.bmBitsPixel = static_cast<BYTE>(b.bitsPixel);
      return give(description, false);
    }
    case ObjectKind::kPen: {
      LOGPEN description{};
      description.lopnStyle = static_cast<UINT>(o->style);
      description.lopnWidth.x = o->width;
      description.lopnColor = o->color;
      return give(description, false);
    }
    case ObjectKind::kBrush: {
      LOGBRUSH description{};
      description.lbColor = o->brushStyle == BrushStyle::kNull ? 0 : o->color;
      switch (o->brushStyle) {
        case BrushStyle::kSolid:
          description.lbStyle = BS_SOLID;
          break;
        case BrushStyle::kNull:
          description.lbStyle = BS_NULL;
          break;
        case BrushStyle::kHatched:
          description.lbStyle = BS_HATCHED;
          description.lbHatch = o->style;
          break;
        case BrushStyle::kPattern:
          description.lbStyle = BS_PATTERN;
          break;
      }
      return give(description, true);
    }
    case ObjectKind::kFont:
      return give(o->font, true);
  }
  return 0;
}

BOOL WINAPI DeleteObject(HGDIOBJ handle) {
  Object* o = platform::gdi::FindObject(handle);
  if (!o) return FALSE;
  if (o->stock) return TRUE;
  // Freeing it now would leave those contexts with a handle that FindObject no longer resolves;
  // until the last Release it stays usable.
  if (o->selections > 0) {
    o->deletePending = true;  // freed when the last context lets it go
    return TRUE;
  }
  platform::gdi::Free(platform::handles::Number(handle));
  return TRUE;
}

}  // extern "C"
