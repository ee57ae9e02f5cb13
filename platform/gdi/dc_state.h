// What gdi/'s own files share: the device-context records, the object table, and putting cells
// on a context's target. USER sees only gdi_internal.h.
#ifndef PLATFORM_GDI_DC_STATE_H
#define PLATFORM_GDI_DC_STATE_H

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "display/surface.h"
#include "gdi/gdi_internal.h"

namespace platform::gdi {

enum class ObjectKind : uint8_t { kBrush, kPen, kFont, kBitmap };
enum class BrushStyle : uint8_t { kSolid, kNull, kHatched, kPattern };

// A bitmap's pixels are cells, so that whatever draws on a window draws on a bitmap too, and a
// copy between them keeps every character. A pixel's colour is its cell's (PixelOf); a
// monochrome bitmap's reads as black or white, whatever was drawn on it.
struct Bitmap {
  int width = 1, height = 1;
  int bitsPixel = 1;
  display::Surface pixels{1, 1};
  SIZE dimension{0, 0};   // GetBitmapDimension's, in tenths of a millimetre
  bool selected = false;  // in a memory context: a bitmap is in at most one
  bool Monochrome() const { return bitsPixel == 1; }
};

struct Object {
  ObjectKind kind = ObjectKind::kBrush;
  COLORREF color = 0;
  BrushStyle brushStyle = BrushStyle::kSolid;
  int style = 0;  // the pen's PS_ style, the hatched brush's HS_ pattern
  // A bitmap's pixels; a pattern brush's own copy of the bitmap it was made from.
  std::shared_ptr<Bitmap> bitmap = nullptr;
  int width = 0;   // a pen's, as given: every line is one cell wide
  LOGFONT font{};  // a font's, as it was asked for
  bool stock = false;
  // Contexts (and their saved states) that hold it: DeleteObject frees it only once none does.
  int selections = 0;
  bool deletePending = false;
};

Object* FindObject(HGDIOBJ handle);
// A new object in the handle space; nullptr when the handles have run out.
HGDIOBJ Make(const Object& object);
// One more or one fewer holder; the last release of an object whose deletion waited frees it.
void Hold(HGDIOBJ handle);
void Release(HGDIOBJ handle);
HGDIOBJ StockObject(int index);

// Logical units to cells: the window's origin and extents onto the viewport's. Cells are the
// device units; in MM_TEXT both extents stay 1 by 1.
struct Mapping {
  int mode = MM_TEXT;
  POINT windowOrg{0, 0}, viewportOrg{0, 0};
  SIZE windowExt{1, 1}, viewportExt{1, 1};
};

// What SaveDC keeps and RestoreDC brings back.
struct Attributes {
  HGDIOBJ brush = nullptr, pen = nullptr, font = nullptr;
  COLORREF text = RGB(0, 0, 0);
  COLORREF back = RGB(255, 255, 255);
  int backMode = OPAQUE;
  UINT align = TA_LEFT | TA_TOP | TA_NOUPDATECP;
  POINT position{0, 0};  // in cells: the logical point it was given, mapped
  Mapping mapping;
  int rop2 = R2_COPYPEN;
  int stretchMode = BLACKONWHITE;
  int polyFillMode = ALTERNATE;
};

struct DeviceContext {
  display::Surface* target = nullptr;  // none once the surface has gone
  // A memory context draws on the pixels of the bitmap selected into it, which it holds.
  bool memory = false;
  HGDIOBJ bitmap = nullptr;
  int originX = 0, originY = 0;
  RECT clip{};  // target cells
  Attributes now;
  std::vector<Attributes> saved;
  // The line directions the last LineTo brought into the current position, so that the next
  // line starting there joins it (a corner, a tee) instead of overwriting it.
  uint8_t arriving = 0;
  // Where the figure of joined lines began (the last MoveToEx) and the direction its first line
  // left in, so a line closing the figure turns its first cell into a corner.
  POINT figureStart{0, 0};
  uint8_t figureLeaving = 0;
};

DeviceContext* FindContext(HDC dc);

// Between the logical units a program draws in and the cells the drawing code works in. A
// rectangle comes out with its sides in order, whichever way the extents turn it.
POINT ToCells(const DeviceContext& dc, POINT logical);
RECT ToCells(const DeviceContext& dc, const RECT& logical);
POINT ToLogical(const DeviceContext& dc, POINT cells);
// A distance along each axis, in cells, as logical units (the size of a text).
SIZE ToLogicalSize(const DeviceContext& dc, SIZE cells);
// The bitmap of a handle, or nullptr.
Bitmap* FindBitmap(HGDIOBJ handle);
// The bitmap every memory context starts with: monochrome, 1 x 1, never deleted.
HGDIOBJ DefaultBitmap();
// A new bitmap of the size and depth (1, 4, 8, 16, 24 or 32 bits), all black; nullptr when
// it is larger than the platform allows.
HBITMAP MakeBitmap(int width, int height, int bitsPixel);
// The bits a pixel of the bitmaps a context makes compatible with it.
int CompatibleBits(const DeviceContext& dc);
inline constexpr int kScreenBits = 32;
// The colour a cell shows as a pixel (0xRRGGBB): a line piece's or block's is its pen colour, any
// other cell's its background.
uint32_t PixelOf(const display::Cell& cell);
// A colour as a bitmap of this depth holds it: black or white for a monochrome one, the nearest
// of the sixteen standard colours for 4 and 8 bits, 5 bits a channel for 16.
uint32_t AsStored(int bitsPixel, uint32_t rgb);
// The colour of an index of the default palette: the sixteen standard colours, a cube of 216
// and 24 greys.
uint32_t DefaultPaletteColor(int index);
// The pixel of a context's cell as the context's bitmap holds it.
uint32_t ContextPixel(const DeviceContext& dc, const display::Cell& cell);

// The target cells a logical rectangle covers, inside the clip and the target.
RECT TargetCells(const DeviceContext& dc, const RECT& logical);
// The target cell of a logical point, when drawing may touch it.
display::Cell* CellAt(DeviceContext& dc, int x, int y);

// The other way from ToCellColor (gdi_internal.h).
constexpr COLORREF FromCellColor(uint32_t color) {
  return ((color & 0xFF) << 16) | (color & 0xFF00) | ((color >> 16) & 0xFF);
}

// Fills the target cells of a logical rectangle with a brush through a binary raster operation
// (a shape's inside goes through the context's; FillRect's is a plain copy); nothing for the
// null brush.
void FillWithBrush(DeviceContext& dc, const RECT& logical, const Object& brush,
                   int rop2 = R2_COPYPEN);
// With a binary raster operation that mixes with the destination, mixes a colour into the cell
// of a logical point (both its colours, keeping its character) and says so; false otherwise,
// for the caller to draw over the cell.
bool MixCell(DeviceContext& dc, int x, int y, uint32_t rgb);
// The colour a pen draws in through a raster operation that does not mix.
uint32_t PenColor(const DeviceContext& dc, const Object& pen);
// The colour (0xRRGGBB) a brush paints at a target cell: a pattern's pixel there, or its colour.
uint32_t BrushPixel(const DeviceContext& dc, const Object& brush, int targetX, int targetY);
// The brush a FillRect-like call names: an object or a system colour index + 1.
bool BrushOf(HBRUSH handle, Object& brush);

// The cell attributes a font's text takes: bold, italic, underline, strike-out.
uint8_t FontAttributes(const Object* font);
// Text along a row at a logical point, in the context's colours and background mode.
// underlineAt: the index shown underlined (a prefix character's mnemonic).
void PutText(DeviceContext& dc, int x, int y, std::string_view text, int underlineAt = -1);

// Line directions of a cell, for joining lines that meet.
enum LineDirection : uint8_t { kLeft = 1, kRight = 2, kUp = 4, kDown = 8 };
// Adds directions to the line already in a cell, drawn in a pen's colour; a cell holding no line
// takes the directions alone.
void AddLine(DeviceContext& dc, int x, int y, uint8_t directions, const Object& pen);
// The directions of the line piece a cell holds; 0 for anything else.
uint8_t DirectionsOf(uint16_t ch);
// A cell set to a glyph in the pen's colour, whatever it held (a diagonal, a rounded corner).
void PutLineGlyph(DeviceContext& dc, int x, int y, uint16_t glyph, const Object& pen);
bool IsEmptyRect(const RECT& r);
// A line in the selected pen, its last point left out; and the start of a new figure.
void DrawLine(DeviceContext& dc, POINT from, POINT to);
void MoveTo(DeviceContext& dc, int x, int y);
// The selected pen, or nullptr for PS_NULL.
const Object* DrawingPen(DeviceContext& dc);

}  // namespace platform::gdi

#endif
