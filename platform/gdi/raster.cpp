// Block transfers: BitBlt, StretchBlt and PatBlt, cell by cell through any ternary raster
// operation. A cell is a pixel: copying one keeps its character and both colours, so a picture
// drawn in a memory context shows the same once copied to a window; an operation that mixes
// with the destination keeps the destination's character and mixes both its colours, so that a
// cell's pixel (dc_state.h) is always the operation's result and, say, inverting twice leaves it
// as it was.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "gdi/dc_state.h"
#include "gdi/gdi_internal.h"
#include "gdi/raster_ops.h"

namespace platform::gdi {
namespace {

using display::Cell;

constexpr uint32_t kWhite = 0xFFFFFF;

// A source colour as the destination takes it: a monochrome source's white is the destination's
// background colour and its black the text colour; a colour source into a monochrome destination
// is white where it has the source's background colour, else black.
uint32_t Carried(const DeviceContext& source, const DeviceContext& dest, uint32_t rgb) {
  const int sourceBits = CompatibleBits(source), destBits = CompatibleBits(dest);
  rgb = AsStored(sourceBits, rgb);
  if (sourceBits == 1 && destBits != 1)
    return rgb ? ToCellColor(dest.now.back) : ToCellColor(dest.now.text);
  if (sourceBits != 1 && destBits == 1) return rgb == ToCellColor(source.now.back) ? kWhite : 0;
  return rgb;
}

struct Span {
  int start = 0, length = 0;
  bool mirrored = false;
};

// A rectangle's side as the real API takes a negative extent: the rectangle runs the other way
// from its corner, and a source and destination of opposite signs mirror the picture.
Span Normalized(int start, int extent) {
  if (extent >= 0) return Span{start, extent, false};
  return Span{start + extent, -extent, true};
}

// The source cells [first, last) that fall on destination offset i: one or more.
struct Range {
  int first, last;
};
Range SourceRange(const Span& dest, const Span& source, int i) {
  const bool mirror = dest.mirrored != source.mirrored;
  const long k = mirror ? dest.length - 1 - i : i;
  const int first = source.start + static_cast<int>(k * source.length / dest.length);
  const int last = source.start + static_cast<int>((k + 1) * source.length / dest.length);
  return Range{first, last > first ? last : first + 1};
}

struct Transfer {
  DeviceContext* dest = nullptr;
  DeviceContext* source = nullptr;  // none for an operation without a source
  uint8_t code = 0;
  Object brush;
};

// The pixel a shrinking copy takes from the block of source cells that falls on one destination
// cell: all of them ANDed (BLACKONWHITE) or ORed (WHITEONBLACK), or the one under the cell.
uint32_t BlockPixel(const DeviceContext& source, int mode, Range xs, Range ys,
                    const Cell& nearest) {
  uint32_t pixel = ContextPixel(source, nearest);
  const int x0 = xs.first - source.originX, x1 = xs.last - source.originX;
  const int y0 = ys.first - source.originY, y1 = ys.last - source.originY;
  if ((mode != BLACKONWHITE && mode != WHITEONBLACK) || (x1 - x0 <= 1 && y1 - y0 <= 1))
    return pixel;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      if (!source.target->Contains(x, y)) continue;
      const uint32_t p = ContextPixel(source, source.target->At(x, y));
      pixel = mode == BLACKONWHITE ? pixel & p : pixel | p;
    }
  return pixel;
}

void Combine(const Transfer& t, Cell& cell, int targetX, int targetY, const Cell* source,
             uint32_t sourcePixel) {
  const uint32_t pattern = BrushPixel(*t.dest, t.brush, targetX, targetY);
  const int depth = CompatibleBits(*t.dest);
  Cell out;
  if (Rop3UsesDestination(t.code)) {
    out = cell;
    out.fg = Rop3Color(t.code, pattern, sourcePixel, cell.fg);
    out.bg = Rop3Color(t.code, pattern, sourcePixel, cell.bg);
  } else if (source) {
    out = *source;
    out.fg = Rop3Color(t.code, pattern, Carried(*t.source, *t.dest, source->fg), 0);
    out.bg = Rop3Color(t.code, pattern, Carried(*t.source, *t.dest, source->bg), 0);
    // The colour that is the cell's pixel is the one a shrinking copy may have combined.
    (PixelOf(out) == out.fg ? out.fg : out.bg) = Rop3Color(t.code, pattern, sourcePixel, 0);
  } else {
    out = Cell{' ', display::kPixel, cell.fg, Rop3Color(t.code, pattern, 0, 0)};
  }
  out.fg = AsStored(depth, out.fg);
  out.bg = AsStored(depth, out.bg);
  cell = out;
}

BOOL Blit(HDC destHandle, int x, int y, int width, int height, HDC sourceHandle, int xSource,
          int ySource, int sourceWidth, int sourceHeight, DWORD rop) {
  Transfer t;
  t.dest = FindContext(destHandle);
  t.code = Rop3Code(rop);
  if (!t.dest) return FALSE;
  const bool usesSource = Rop3UsesSource(t.code);
  if (usesSource) {
    t.source = FindContext(sourceHandle);
    if (!t.source) return FALSE;
  }
  if (Rop3UsesPattern(t.code)) {
    if (!BrushOf(static_cast<HBRUSH>(t.dest->now.brush), t.brush)) return FALSE;
    if (t.brush.brushStyle == BrushStyle::kNull) t.brush.color = 0;
  }
  const Span dx = Normalized(x, width), dy = Normalized(y, height);
  const Span sx = Normalized(xSource, sourceWidth), sy = Normalized(ySource, sourceHeight);
  if (dx.length == 0 || dy.length == 0 || !t.dest->target) return TRUE;
  if (usesSource && (sx.length == 0 || sy.length == 0 || !t.source->target)) return TRUE;

  // The source as it was: the destination may be the same surface.
  std::vector<Cell> taken;
  std::vector<uint32_t> pixels;
  std::vector<bool> present;
  const std::size_t count = static_cast<std::size_t>(dx.length) * dy.length;
  if (usesSource) {
    taken.resize(count);
    pixels.resize(count);
    present.assign(count, false);
    const display::Surface& s = *t.source->target;
    const int mode = t.dest->now.stretchMode;
    for (int j = 0; j < dy.length; ++j) {
      const Range ys = SourceRange(dy, sy, j);
      const int ly = ys.first - t.source->originY;
      for (int i = 0; i < dx.length; ++i) {
        const Range xs = SourceRange(dx, sx, i);
        const int lx = xs.first - t.source->originX;
        if (!s.Contains(lx, ly)) continue;
        const std::size_t k = static_cast<std::size_t>(j) * dx.length + i;
        taken[k] = s.At(lx, ly);
        const uint32_t block = BlockPixel(*t.source, mode, xs, ys, taken[k]);
        pixels[k] = Carried(*t.source, *t.dest, block);
        present[k] = true;
      }
    }
  }
  for (int j = 0; j < dy.length; ++j)
    for (int i = 0; i < dx.length; ++i) {
      const std::size_t k = static_cast<std::size_t>(j) * dx.length + i;
      if (usesSource && !present[k]) continue;
      Cell* cell = CellAt(*t.dest, dx.start + i, dy.start + j);
      if (!cell) continue;
      Combine(t, *cell, dx.start + i - t.dest->originX, dy.start + j - t.dest->originY,
              usesSource ? &taken[k] : nullptr, usesSource ? pixels[k] : 0);
    }
  return TRUE;
}

}  // namespace
}  // namespace platform::gdi

extern "C" {

BOOL WINAPI BitBlt(HDC dc, int x, int y, int width, int height, HDC source, int xSource,
                   int ySource, DWORD rop) {
  return platform::gdi::Blit(dc, x, y, width, height, source, xSource, ySource, width, height, rop);
}

BOOL WINAPI StretchBlt(HDC dc, int x, int y, int width, int height, HDC source, int xSource,
                       int ySource, int sourceWidth, int sourceHeight, DWORD rop) {
  return platform::gdi::Blit(dc, x, y, width, height, source, xSource, ySource, sourceWidth,
                             sourceHeight, rop);
}

BOOL WINAPI PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop) {
  if (platform::gdi::Rop3UsesSource(platform::gdi::Rop3Code(rop))) return FALSE;
  return platform::gdi::Blit(dc, x, y, width, height, nullptr, 0, 0, 0, 0, rop);
}

}  // extern "C"
