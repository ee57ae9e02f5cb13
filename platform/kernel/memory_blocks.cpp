// Global and local memory: one heap of blocks behind both families, as on the platform's
// successor. A fixed block's handle is its address; a moveable block's handle is a number from
// the shared handle space, never an address, so that the two cannot be mistaken and a freed or
// made-up handle is refused. A moveable block counts its locks; one that is discarded keeps its
// handle with no memory behind it until it is given a size again.
#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>

#include "handles/handle_table.h"

namespace {

struct Block {
  bool moveable = false;
  bool discardable = false;
  unsigned locks = 0;
  std::size_t size = 0;
  std::unique_ptr<unsigned char[]> bytes;  // null when discarded (or moveable and empty)
};

// Fixed blocks by address; moveable ones by their handle's number.
std::map<const void*, std::unique_ptr<Block>>& FixedBlocks() {
  static auto* blocks = new std::map<const void*, std::unique_ptr<Block>>;
  return *blocks;
}
std::map<uint16_t, std::unique_ptr<Block>>& MoveableBlocks() {
  static auto* blocks = new std::map<uint16_t, std::unique_ptr<Block>>;
  return *blocks;
}

constexpr UINT kModify = GMEM_MODIFY;
constexpr UINT kMoveable = GMEM_MOVEABLE;
constexpr UINT kZeroInit = GMEM_ZEROINIT;
constexpr UINT kInvalid = GMEM_INVALID_HANDLE;
constexpr UINT kDiscarded = GMEM_DISCARDED;
constexpr unsigned kMaxLocks = GMEM_LOCKCOUNT;

// The largest blocks of the era: 16 MB from the global heap (the 3.0 system in 386 enhanced
// mode), and from the local heap what its 16-bit sizes can say (it lives in one 64 KB segment).
// A larger block is refused as the real calls refuse what they cannot give: no handle.
constexpr std::size_t kMaxGlobalBlock = std::size_t{16} * 1024 * 1024;
constexpr std::size_t kMaxLocalBlock = 0xFFFF;

bool TooLarge(std::size_t size, UINT discardableFlag) {
  return size > (discardableFlag == GMEM_DISCARDABLE ? kMaxGlobalBlock : kMaxLocalBlock);
}

// Memory for a block: at least one byte, so that a fixed block of no bytes still has an
// address of its own.
std::unique_ptr<unsigned char[]> NewBytes(std::size_t size, bool zero) {
  auto bytes = std::unique_ptr<unsigned char[]>(new (std::nothrow) unsigned char[size ? size : 1]);
  if (bytes && zero) std::memset(bytes.get(), 0, size ? size : 1);
  return bytes;
}

Block* Find(HANDLE handle, bool& fixed) {
  uint16_t number = platform::handles::Number(handle);
  if (number != 0) {
    auto it = MoveableBlocks().find(number);
    fixed = false;
    return it == MoveableBlocks().end() ? nullptr : it->second.get();
  }
  auto it = FixedBlocks().find(handle);
  fixed = true;
  return it == FixedBlocks().end() ? nullptr : it->second.get();
}

HANDLE Allocate(UINT flags, std::size_t size, UINT discardableFlag) {
  auto block = std::make_unique<Block>();
  block->size = size;
  if (!(flags & kMoveable)) {
    block->bytes = NewBytes(size, flags & kZeroInit);
    if (!block->bytes) return nullptr;
    const void* address = block->bytes.get();
    FixedBlocks()[address] = std::move(block);
    return const_cast<void*>(address);
  }
  block->moveable = true;
  block->discardable = (flags & discardableFlag) != 0;
  // A moveable block of no bytes starts discarded: its handle is good, its lock gives null.
  if (size) {
    block->bytes = NewBytes(size, flags & kZeroInit);
    if (!block->bytes) return nullptr;
  }
  uint16_t number = platform::handles::Allocate();
  if (number == 0) return nullptr;
  MoveableBlocks()[number] = std::move(block);
  return platform::handles::ToHandle<HANDLE>(number);
}

LPVOID Lock(HANDLE handle) {
  bool fixed;
  Block* b = Find(handle, fixed);
  if (!b) return nullptr;
  if (fixed) return b->bytes.get();
  if (!b->bytes) return nullptr;
  if (b->locks < kMaxLocks) ++b->locks;
  return b->bytes.get();
}

// TRUE while the block stays locked. A fixed block gives fixedResult, and so does an address
// that is no moveable block's handle (a freed fixed block): the call only looks at the handle's
// kind there. Null, an unlocked moveable block or a freed one give FALSE.
BOOL Unlock(HANDLE handle, BOOL fixedResult) {
  if (!handle) return FALSE;
  bool fixed;
  Block* b = Find(handle, fixed);
  if (fixed) return fixedResult;
  if (!b) return FALSE;
  if (b->locks == 0) return FALSE;
  return --b->locks != 0;
}

HANDLE Free(HANDLE handle) {
  bool fixed;
  Block* b = Find(handle, fixed);
  if (!b) return handle;
  if (fixed) {
    FixedBlocks().erase(handle);
  } else {
    uint16_t number = platform::handles::Number(handle);
    MoveableBlocks().erase(number);
    platform::handles::Release(number);
  }
  return nullptr;
}

// emptyFixed: the size of a fixed block of no bytes, which holds the one byte that gives it its
// address: the global family counts it, the local one does not.
std::size_t Size(HANDLE handle, std::size_t emptyFixed) {
  bool fixed;
  Block* b = Find(handle, fixed);
  if (!b || !b->bytes) return 0;
  return fixed && b->size == 0 ? emptyFixed : b->size;
}

UINT Flags(HANDLE handle, UINT discardableFlag) {
  bool fixed;
  Block* b = Find(handle, fixed);
  if (!b) return kInvalid;
  if (fixed) return 0;
  return (b->discardable ? discardableFlag : 0) | (b->bytes ? 0 : kDiscarded) | b->locks;
}

HANDLE HandleOf(const void* address) {
  if (!address) return nullptr;
  if (FixedBlocks().count(address)) return const_cast<void*>(address);
  for (const auto& [number, block] : MoveableBlocks())
    if (block->bytes.get() == address) return platform::handles::ToHandle<HANDLE>(number);
  return nullptr;
}

HANDLE ReAllocate(HANDLE handle, std::size_t size, UINT flags, UINT discardableFlag) {
  bool fixed;
  Block* b = Find(handle, fixed);
  if (!b) return nullptr;
  if (flags & kModify) {
    // A fixed block can be made moveable: the same bytes under a handle of its own.
    if (fixed && (flags & kMoveable)) {
      const uint16_t number = platform::handles::Allocate();
      if (number == 0) return nullptr;
      auto owned = std::move(FixedBlocks()[handle]);
      FixedBlocks().erase(handle);
      owned->moveable = true;
      owned->discardable = (flags & discardableFlag) != 0;
      MoveableBlocks()[number] = std::move(owned);
      return platform::handles::ToHandle<HANDLE>(number);
    }
    // A moveable block can be made discardable; nothing makes it undiscardable again.
    if (!fixed && (flags & discardableFlag)) b->discardable = true;
    return handle;
  }
  if (!fixed && size == 0) {
    // Discarding: only an unlocked block lets its memory go.
    if (b->locks) return nullptr;
    b->bytes.reset();
    b->size = 0;
    return handle;
  }
  // A fixed block, and a locked moveable one, move only when the caller allows it; this heap
  // cannot grow a block where it stands.
  const bool mayMove = (flags & kMoveable) != 0 || (!fixed && b->locks == 0);
  if (size > b->size && !mayMove) return nullptr;
  if (size > b->size || !b->bytes) {
    auto bytes = NewBytes(size, false);
    if (!bytes) return nullptr;
    if (b->bytes) std::memcpy(bytes.get(), b->bytes.get(), b->size);
    const std::size_t kept = b->bytes ? b->size : 0;
    if (flags & kZeroInit) std::memset(bytes.get() + kept, 0, size - kept);
    b->bytes = std::move(bytes);
  }
  b->size = size;
  if (!fixed) return handle;
  // A fixed block is known by its address, which may have changed.
  auto owned = std::move(FixedBlocks()[handle]);
  FixedBlocks().erase(handle);
  const void* address = owned->bytes.get();
  FixedBlocks()[address] = std::move(owned);
  return const_cast<void*>(address);
}

}  // namespace

extern "C" {

HGLOBAL WINAPI GlobalAlloc(UINT flags, SIZE_T bytes) {
  if (TooLarge(bytes, GMEM_DISCARDABLE)) return nullptr;
  return Allocate(flags, bytes, GMEM_DISCARDABLE);
}
HGLOBAL WINAPI GlobalReAlloc(HGLOBAL memory, SIZE_T bytes, UINT flags) {
  if (!(flags & kModify) && TooLarge(bytes, GMEM_DISCARDABLE)) return nullptr;
  return ReAllocate(memory, bytes, flags, GMEM_DISCARDABLE);
}
LPVOID WINAPI GlobalLock(HGLOBAL memory) {
  return Lock(memory);
}
BOOL WINAPI GlobalUnlock(HGLOBAL memory) {
  return Unlock(memory, TRUE);
}
HGLOBAL WINAPI GlobalFree(HGLOBAL memory) {
  return Free(memory);
}
SIZE_T WINAPI GlobalSize(HGLOBAL memory) {
  return Size(memory, 1);
}
UINT WINAPI GlobalFlags(HGLOBAL memory) {
  return Flags(memory, GMEM_DISCARDABLE);
}
HGLOBAL WINAPI GlobalHandle(LPCVOID address) {
  return HandleOf(address);
}

HLOCAL WINAPI LocalAlloc(UINT flags, SIZE_T bytes) {
  if (TooLarge(bytes, LMEM_DISCARDABLE)) return nullptr;
  return Allocate(flags, bytes, LMEM_DISCARDABLE);
}
HLOCAL WINAPI LocalReAlloc(HLOCAL memory, SIZE_T bytes, UINT flags) {
  if (!(flags & LMEM_MODIFY) && TooLarge(bytes, LMEM_DISCARDABLE)) return nullptr;
  return ReAllocate(memory, bytes, flags, LMEM_DISCARDABLE);
}
LPVOID WINAPI LocalLock(HLOCAL memory) {
  return Lock(memory);
}
BOOL WINAPI LocalUnlock(HLOCAL memory) {
  return Unlock(memory, FALSE);
}
HLOCAL WINAPI LocalFree(HLOCAL memory) {
  return Free(memory);
}
SIZE_T WINAPI LocalSize(HLOCAL memory) {
  return Size(memory, 0);
}
UINT WINAPI LocalFlags(HLOCAL memory) {
  return Flags(memory, LMEM_DISCARDABLE);
}
HLOCAL WINAPI LocalHandle(LPCVOID address) {
  return HandleOf(address);
}

}  // extern "C"
