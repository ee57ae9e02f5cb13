#include <algorithm>
#include <map>

#include "gdi/gdi_internal.h"
#include "handles/handle_table.h"

namespace platform::gdi {
namespace {

struct Brush {
  COLORREF color = 0;
  bool stock = false;
};

struct DeviceContext {
  display::Surface* target = nullptr;
  int originX = 0, originY = 0;
  RECT clip{};
  HGDIOBJ brush = nullptr;
  COLORREF text = RGB(0, 0, 0);
  COLORREF back = RGB(255, 255, 255);
};

std::map<uint16_t, Brush> brushes;
std::map<uint16_t, DeviceContext> contexts;
uint16_t stockBrush = 0;  // what a new context has selected; never deleted

HGDIOBJ StockBrush() {
  if (stockBrush == 0) {
    stockBrush = handles::Allocate();
    brushes[stockBrush] = Brush{RGB(255, 255, 255), true};
  }
  return handles::ToHandle<HGDIOBJ>(stockBrush);
}

DeviceContext* Find(HDC dc) {
  auto it = contexts.find(handles::Number(dc));
  return it == contexts.end() ? nullptr : &it->second;
}

// The cells of the target that a logical rectangle covers, inside the clip and the target.
RECT TargetCells(const DeviceContext& dc, const RECT& logical) {
  const RECT& clip = dc.clip;
  return RECT{std::max({logical.left - dc.originX, clip.left, 0}),
              std::max({logical.top - dc.originY, clip.top, 0}),
              std::min({logical.right - dc.originX, clip.right, dc.target->Columns()}),
              std::min({logical.bottom - dc.originY, clip.bottom, dc.target->Rows()})};
}

}  // namespace

HDC CreateDeviceContext(display::Surface* target, int originX, int originY, const RECT& clip) {
  uint16_t number = handles::Allocate();
  if (number == 0) return nullptr;
  DeviceContext& dc = contexts[number];
  dc.target = target;
  dc.originX = originX;
  dc.originY = originY;
  dc.clip = clip;
  dc.brush = StockBrush();
  return handles::ToHandle<HDC>(number);
}

void DeleteDeviceContext(HDC dc) {
  uint16_t number = handles::Number(dc);
  if (contexts.erase(number)) handles::Release(number);
}

void DetachSurface(const display::Surface* target) {
  for (auto& [number, dc] : contexts)
    if (dc.target == target) dc.target = nullptr;
}

bool IsBrush(HGDIOBJ object) {
  return brushes.count(handles::Number(object)) != 0;
}

bool BrushColor(HBRUSH brush, COLORREF& color) {
  auto it = brushes.find(handles::Number(brush));
  if (it == brushes.end()) return false;
  color = it->second.color;
  return true;
}

void Reset() {
  for (auto& [number, brush] : brushes) handles::Release(number);
  for (auto& [number, dc] : contexts) handles::Release(number);
  brushes.clear();
  contexts.clear();
  stockBrush = 0;
  ResetSysColors();
}

}  // namespace platform::gdi

using platform::gdi::brushes;
using platform::gdi::Find;
using platform::gdi::TargetCells;
namespace handles = platform::handles;

extern "C" {

HBRUSH WINAPI CreateSolidBrush(COLORREF color) {
  uint16_t number = handles::Allocate();
  if (number == 0) return nullptr;
  brushes[number] = platform::gdi::Brush{color & 0xFFFFFF, false};
  return handles::ToHandle<HBRUSH>(number);
}

HGDIOBJ WINAPI SelectObject(HDC dc, HGDIOBJ object) {
  auto* context = Find(dc);
  if (!context || !platform::gdi::IsBrush(object)) return nullptr;
  HGDIOBJ previous = context->brush;
  context->brush = object;
  return previous;
}

BOOL WINAPI DeleteObject(HGDIOBJ object) {
  uint16_t number = handles::Number(object);
  auto it = brushes.find(number);
  if (it == brushes.end()) return FALSE;
  if (it->second.stock) return TRUE;
  brushes.erase(it);
  handles::Release(number);
  return TRUE;
}

int WINAPI FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
  auto* context = Find(dc);
  COLORREF color = 0;
  if (!context || !rect || !platform::gdi::BrushColor(brush, color)) return 0;
  if (!context->target) return 1;
  platform::display::Surface& surface = *context->target;
  RECT cells = TargetCells(*context, *rect);
  uint32_t cellColor = platform::gdi::ToCellColor(color);
  for (int y = cells.top; y < cells.bottom; ++y)
    for (int x = cells.left; x < cells.right; ++x) {
      platform::display::Cell& cell = surface.At(x, y);
      cell.ch = ' ';
      cell.attr = 0;
      cell.bg = cellColor;
    }
  return 1;
}

COLORREF WINAPI SetTextColor(HDC dc, COLORREF color) {
  auto* context = Find(dc);
  if (!context) return 0;
  COLORREF previous = context->text;
  context->text = color & 0xFFFFFF;
  return previous;
}

COLORREF WINAPI SetBkColor(HDC dc, COLORREF color) {
  auto* context = Find(dc);
  if (!context) return 0;
  COLORREF previous = context->back;
  context->back = color & 0xFFFFFF;
  return previous;
}

BOOL WINAPI TextOut(HDC dc, int x, int y, LPCSTR text, int count) {
  auto* context = Find(dc);
  if (!context || !text) return FALSE;
  if (!context->target) return TRUE;
  platform::display::Surface& surface = *context->target;
  RECT cells = TargetCells(*context, RECT{x, y, x + std::max(count, 0), y + 1});
  for (int row = cells.top; row < cells.bottom; ++row)
    for (int column = cells.left; column < cells.right; ++column) {
      platform::display::Cell& cell = surface.At(column, row);
      cell.ch = static_cast<unsigned char>(text[column + context->originX - x]);
      cell.attr = 0;
      cell.fg = platform::gdi::ToCellColor(context->text);
      cell.bg = platform::gdi::ToCellColor(context->back);
    }
  return TRUE;
}

}  // extern "C"
