// Device contexts: where drawing goes and with what. A context holds the objects selected into
// it, and each state SaveDC keeps holds its own, so none of them is freed under it.
#include <algorithm>
#include <map>
#include <utility>

#include "gdi/dc_state.h"
#include "gdi/gdi_internal.h"
#include "handles/handle_table.h"

namespace platform::gdi {
namespace {

// Keyed by handle number. Map nodes do not move, so a pointer from FindContext stays good while
// other contexts come and go, until its own is erased.
std::map<uint16_t, DeviceContext> contexts;

// Covers the three objects kept in Attributes. A memory context's bitmap is held separately, by
// CreateCompatibleDC and SelectBitmap.
void HoldAll(const Attributes& a) {
  Hold(a.brush);
  Hold(a.pen);
  Hold(a.font);
}

void ReleaseAll(const Attributes& a) {
  Release(a.brush);
  Release(a.pen);
  Release(a.font);
}

// The slot of the context's attributes that an object of this kind goes in.
HGDIOBJ* SlotFor(Attributes& a, ObjectKind kind) {
  switch (kind) {
    case ObjectKind::kBrush:
      return &a.brush;
    case ObjectKind::kPen:
      return &a.pen;
    case ObjectKind::kFont:
      return &a.font;
    case ObjectKind::kBitmap:
      break;
  }
  // Bitmaps have no slot; SelectObject sends them to SelectBitmap before it asks for one.
  return nullptr;
}

// Puts a bitmap into a memory context, in place of the one it held.
HGDIOBJ SelectBitmap(DeviceContext& dc, HGDIOBJ handle, Bitmap& bitmap) {
  if (!dc.memory) return nullptr;
  // Must come before the selected test, which would otherwise refuse a bitmap already in this very
  // context.
  if (handle == dc.bitmap) return handle;
  // A bitmap is in one context at most; the default one, one black pixel, is in all.
  const bool shared = handle == DefaultBitmap();
  if (bitmap.selected && !shared) return nullptr;
  HGDIOBJ previous = dc.bitmap;
  if (Bitmap* old = FindBitmap(previous)) old->selected = false;
  bitmap.selected = !shared;
  // The new bitmap is held and the context moved onto its pixels before the previous one is
  // released, since that release may free the surface the target pointed to.
  Hold(handle);
  dc.bitmap = handle;
  dc.target = &bitmap.pixels;
  // The clip follows the new bitmap's size, and the joining directions are dropped because they
  // describe a line on the old pixels.
  dc.clip = RECT{0, 0, bitmap.width, bitmap.height};
  dc.arriving = 0;
  Release(previous);
  return previous;
}

// Gives back the handle numbers only. The holds on objects are not released one by one; Reset goes
// on to ResetObjects.
void ResetContexts() {
  for (auto& [number, dc] : contexts) handles::Release(number);
  contexts.clear();
}

}  // namespace

void ResetObjects();

DeviceContext* FindContext(HDC dc) {
  auto it = contexts.find(handles::Number(dc));
  return it == contexts.end() ? nullptr : &it->second;
}

// The origin is the logical position of target cell 0: with originX = -5, logical columns 0 to 10
// become 5 to 15. A rectangle wholly outside comes out with left at or past right, or top at or
// past bottom, so loops over it do nothing. Without a target, right and bottom are at most 0,
// which is empty too.
RECT TargetCells(const DeviceContext& dc, const RECT& logical) {
  const RECT& clip = dc.clip;
  const int columns = dc.target ? dc.target->Columns() : 0;
  const int rows = dc.target ? dc.target->Rows() : 0;
  return RECT{std::max({logical.left - dc.originX, clip.left, 0}),
              std::max({logical.top - dc.originY, clip.top, 0}),
              std::min({logical.right - dc.originX, clip.right, columns}),
              std::min({logical.bottom - dc.originY, clip.bottom, rows})};
}

// Both tests are needed, as the clip may reach past the edge of the surface. Callers must expect
// nullptr for any point outside.
display::Cell* CellAt(DeviceContext& dc, int x, int y) {
  if (!dc.target) return nullptr;
  const int tx = x - dc.originX, ty = y - dc.originY;
  if (tx < dc.clip.left || tx >= dc.clip.right || ty < dc.clip.top || ty >= dc.clip.bottom ||
      !dc.target->Contains(tx, ty))
    return nullptr;
  return &dc.target->At(tx, ty);
}

// The target is borrowed, not owned: whoever destroys the surface must call DetachSurface first.
// The context starts as a non-memory one with the stock brush, pen and font, held like any other
// selection.
HDC CreateDeviceContext(display::Surface* target, int originX, int originY, const RECT& clip) {
  uint16_t number = handles::Allocate();
  if (number == 0) return nullptr;
  DeviceContext& dc = contexts[number];
  dc.target = target;
  dc.originX = originX;
  dc.originY = originY;
  dc.clip = clip;
  dc.now.brush = StockObject(WHITE_BRUSH);
  dc.now.pen = StockObject(BLACK_PEN);
  dc.now.font = StockObject(SYSTEM_FONT);
  HoldAll(dc.now);
  return handles::ToHandle<HDC>(number);
}

bool DeleteDeviceContext(HDC handle) {
  uint16_t number = handles::Number(handle);
  auto it = contexts.find(number);
  if (it == contexts.end()) return false;
  // The flag is cleared while the bitmap surely still exists; the release on the next line may
  // free it.
  if (Bitmap* b = FindBitmap(it->second.bitmap)) b->selected = false;
  Release(it->second.bitmap);
  ReleaseAll(it->second.now);
  // Each saved state took its own holds in SaveDC, so each gives them back here.
  for (const Attributes& a : it->second.saved) ReleaseAll(a);
  contexts.erase(it);
  handles::Release(number);
  return true;
}

// The contexts stay valid and can still be queried or deleted; with no target, CellAt and
// TargetCells give them nothing to draw on.
void DetachSurface(const display::Surface* target) {
  for (auto& [number, dc] : contexts)
    if (dc.target == target) dc.target = nullptr;
}

// Contexts go first, because they store handles of the objects that are reset next.
void Reset() {
  ResetContexts();
  ResetObjects();
  ResetSysColors();
}

}  // namespace platform::gdi

using platform::gdi::Attributes;
using platform::gdi::FindContext;
using platform::gdi::FindObject;

extern "C" {

HGDIOBJ WINAPI SelectObject(HDC dc, HGDIOBJ object) {
  auto* context = FindContext(dc);
  platform::gdi::Object* o = FindObject(object);
  // An object waiting for deletion cannot be selected again, which would put off its end.
  if (!context || !o || o->deletePending) return nullptr;
  if (o->kind == platform::gdi::ObjectKind::kBitmap)
    return platform::gdi::SelectBitmap(*context, object, *o->bitmap);
  HGDIOBJ* slot = platform::gdi::SlotFor(context->now, o->kind);
  HGDIOBJ previous = *slot;
  // Holding before releasing keeps the count above zero when the object is already selected: 1, 2,
  // then 1 again.
  platform::gdi::Hold(object);
  *slot = object;
  platform::gdi::Release(previous);
  return previous;
}

COLORREF WINAPI SetTextColor(HDC dc, COLORREF color) {
  auto* context = FindContext(dc);
  if (!context) return CLR_INVALID;
  // The top byte is cleared, so a stored colour can never equal CLR_INVALID and the failure value
  // stays distinct.
  return std::exchange(context->now.text, color & 0xFFFFFF);
}

COLORREF WINAPI GetTextColor(HDC dc) {
  auto* context = FindContext(dc);
  return context ? context->now.text : CLR_INVALID;
}

COLORREF WINAPI SetBkColor(HDC dc, COLORREF color) {
  auto* context = FindContext(dc);
  if (!context) return CLR_INVALID;
  // Used for the cells behind opaque text and hatches, and for the white pixels of a monochrome
  // pattern brush.
  return std::exchange(context->now.back, color & 0xFFFFFF);
}

COLORREF WINAPI GetBkColor(HDC dc) {
  auto* context = FindContext(dc);
  return context ? context->now.back : CLR_INVALID;
}

int WINAPI SetBkMode(HDC dc, int mode) {
  auto* context = FindContext(dc);
  // Zero can mean failure because neither accepted mode is 0.
  if (!context || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
  return std::exchange(context->now.backMode, mode);
}

int WINAPI GetBkMode(HDC dc) {
  auto* context = FindContext(dc);
  return context ? context->now.backMode : 0;
}

UINT WINAPI SetTextAlign(HDC dc, UINT align) {
  auto* context = FindContext(dc);
  // Zero is a real alignment (left, top, no position update), so failure needs another value. The
  // flags themselves are stored unchecked.
  if (!context) return static_cast<UINT>(GDI_ERROR);
  return std::exchange(context->now.align, align);
}

UINT WINAPI GetTextAlign(HDC dc) {
  auto* context = FindContext(dc);
  return context ? context->now.align : static_cast<UINT>(GDI_ERROR);
}

int WINAPI SaveDC(HDC dc) {
  auto* context = FindContext(dc);
  if (!context) return 0;
  // The copy shares the same object handles, so it takes a second set of holds. The number
  // returned counts from 1 and is the level RestoreDC accepts.
  context->saved.push_back(context->now);
  platform::gdi::HoldAll(context->now);
  return static_cast<int>(context->saved.size());
}

HDC WINAPI CreateCompatibleDC(HDC dc) {
  // A null context is allowed. A given one is only checked: its depth and attributes are not
  // copied.
  if (dc && !FindContext(dc)) return nullptr;
  HGDIOBJ bitmap = platform::gdi::DefaultBitmap();
  platform::gdi::Bitmap* pixels = platform::gdi::FindBitmap(bitmap);
  if (!pixels) return nullptr;
  // The default bitmap is in every memory context at once: it is only ever one black pixel.
  HDC memory = platform::gdi::CreateDeviceContext(&pixels->pixels, 0, 0, RECT{0, 0, 1, 1});
  if (auto* context = FindContext(memory)) {
    context->memory = true;
    context->bitmap = bitmap;
    // Balances the release that SelectBitmap or DeleteDeviceContext makes later.
    platform::gdi::Hold(bitmap);
  }
  return memory;
}

BOOL WINAPI DeleteDC(HDC dc) {
  auto* context = FindContext(dc);
  // Only contexts made by CreateCompatibleDC can be deleted this way; others are refused and left
  // untouched.
  if (!context || !context->memory) return FALSE;
  platform::gdi::DeleteDeviceContext(dc);
  return TRUE;
}

int WINAPI SetROP2(HDC dc, int mode) {
  auto* context = FindContext(dc);
  if (!context || mode < R2_BLACK || mode > R2_WHITE) return 0;
  return std::exchange(context->now.rop2, mode);
}

int WINAPI GetROP2(HDC dc) {
  auto* context = FindContext(dc);
  return context ? context->now.rop2 : 0;
}

int WINAPI SetStretchBltMode(HDC dc, int mode) {
  auto* context = FindContext(dc);
  // Accepts modes 1 to 4, so 0 is free to mean failure.
  if (!context || mode < BLACKONWHITE || mode > COLORONCOLOR + 1) return 0;
  return std::exchange(context->now.stretchMode, mode);
}

int WINAPI GetStretchBltMode(HDC dc) {
  auto* context = FindContext(dc);
  return context ? context->now.stretchMode : 0;
}

BOOL WINAPI RestoreDC(HDC dc, int level) {
  auto* context = FindContext(dc);
  if (!context) return FALSE;
  const int count = static_cast<int>(context->saved.size());
  // A positive level counts from the oldest state, a negative one back from the newest. With three
  // saved, -1 gives index 2, while 1 and -3 both give index 0.
  const int index = level < 0 ? count + level : level - 1;  // the state to bring back
  if (level == 0 || index < 0 || index >= count) return FALSE;
  platform::gdi::ReleaseAll(context->now);
  context->now = context->saved[static_cast<size_t>(index)];  // its holds pass to the context
  // States newer than the chosen one are discarded and give up their holds. The chosen one is not
  // released, since its holds now belong to the current attributes; the resize then drops it along
  // with the newer ones.
  for (int i = index + 1; i < count; ++i)
    platform::gdi::ReleaseAll(context->saved[static_cast<size_t>(i)]);
  context->saved.resize(static_cast<size_t>(index));
  // The current position may have jumped, so the next line must not join the last one drawn. The
  // selected bitmap and the clip lie outside Attributes and stay as they are.
  context->arriving = 0;
  return TRUE;
}

}  // extern "C"
