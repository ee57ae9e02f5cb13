// Global and local memory blocks: fixed and moveable, lock counts, discarding, and what a bad
// handle gets.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>

namespace {

// The two families behave alike but for their discardable flag, GlobalUnlock's answer for a
// fixed block and the size of a fixed block of no bytes.
struct Family {
  const char* name;
  HANDLE (*alloc)(UINT, SIZE_T);
  HANDLE (*realloc)(HANDLE, SIZE_T, UINT);
  LPVOID (*lock)(HANDLE);
  BOOL (*unlock)(HANDLE);
  HANDLE (*free)(HANDLE);
  SIZE_T (*size)(HANDLE);
  UINT (*flags)(HANDLE);
  HANDLE (*handle)(LPCVOID);
  UINT discardable;
  BOOL fixedUnlock;
  SIZE_T emptyFixedSize;  // what a fixed block of no bytes measures
  SIZE_T largest;         // the largest block the family gives
};

const Family kFamilies[] = {
    {"Global", GlobalAlloc, GlobalReAlloc, GlobalLock, GlobalUnlock, GlobalFree, GlobalSize,
     GlobalFlags, GlobalHandle, GMEM_DISCARDABLE, TRUE, 1, 16 * 1024 * 1024},
    {"Local", LocalAlloc, LocalReAlloc, LocalLock, LocalUnlock, LocalFree, LocalSize, LocalFlags,
     LocalHandle, LMEM_DISCARDABLE, FALSE, 0, 0xFFFF},
};

TEST(Memory, FixedBlockIsItsOwnAddress) {
  for (const Family& f : kFamilies) {
    SCOPED_TRACE(f.name);
    HANDLE block = f.alloc(GMEM_FIXED | GMEM_ZEROINIT, 10);
    ASSERT_NE(block, nullptr);
    char* p = static_cast<char*>(f.lock(block));
    EXPECT_EQ(p, block);
    EXPECT_EQ(std::memcmp(p, "\0\0\0\0\0\0\0\0\0\0", 10), 0);
    EXPECT_EQ(f.size(block), 10u);
    EXPECT_EQ(f.flags(block), 0u);  // no lock count is kept
    EXPECT_EQ(f.unlock(block), f.fixedUnlock);
    EXPECT_EQ(f.handle(p + 0), block);
    // Shrinking keeps the address; growing moves it only when the caller allows it.
    EXPECT_EQ(f.realloc(block, 4, 0), block);
    EXPECT_EQ(f.size(block), 4u);
    EXPECT_EQ(f.realloc(block, 400, 0), nullptr);
    std::memcpy(p, "abc", 4);
    HANDLE moved = f.realloc(block, 400, GMEM_MOVEABLE | GMEM_ZEROINIT);
    ASSERT_NE(moved, nullptr);
    EXPECT_STREQ(static_cast<char*>(f.lock(moved)), "abc");
    EXPECT_EQ(static_cast<char*>(f.lock(moved))[399], 0);
    EXPECT_EQ(f.free(moved), nullptr);
  }
}

TEST(Memory, MoveableBlockCountsItsLocksAndIsDiscarded) {
  for (const Family& f : kFamilies) {
    SCOPED_TRACE(f.name);
    HANDLE block = f.alloc(GMEM_MOVEABLE | f.discardable, 32);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(f.flags(block), f.discardable);
    void* p = f.lock(block);
    ASSERT_NE(p, nullptr);
    EXPECT_NE(p, block);
    EXPECT_EQ(f.lock(block), p);
    EXPECT_EQ(f.flags(block), f.discardable | 2);
    EXPECT_EQ(f.handle(p), block);
    // A locked block is not discarded.
    EXPECT_EQ(f.realloc(block, 0, GMEM_MOVEABLE), nullptr);
    EXPECT_TRUE(f.unlock(block));   // still locked once
    EXPECT_FALSE(f.unlock(block));  // now unlocked
    EXPECT_FALSE(f.unlock(block));  // not locked at all
    EXPECT_EQ(f.realloc(block, 0, GMEM_MOVEABLE), block);
    EXPECT_EQ(f.flags(block), f.discardable | GMEM_DISCARDED);
    EXPECT_EQ(f.lock(block), nullptr);
    EXPECT_EQ(f.size(block), 0u);
    // Given a size again, it has memory again under the same handle.
    EXPECT_EQ(f.realloc(block, 8, GMEM_MOVEABLE | GMEM_ZEROINIT), block);
    EXPECT_EQ(f.size(block), 8u);
    EXPECT_EQ(static_cast<char*>(f.lock(block))[7], 0);
    f.unlock(block);
    // GMEM_MODIFY changes the flags alone, and can only add discardability.
    EXPECT_EQ(f.realloc(block, 999, GMEM_MODIFY), block);
    EXPECT_EQ(f.flags(block), f.discardable);
    EXPECT_EQ(f.size(block), 8u);
    HANDLE other = f.alloc(GMEM_MOVEABLE, 1);
    EXPECT_EQ(f.realloc(other, 0, GMEM_MODIFY | f.discardable), other);
    EXPECT_EQ(f.flags(other), f.discardable);
    EXPECT_EQ(f.free(other), nullptr);
    EXPECT_EQ(f.free(block), nullptr);
  }
}

TEST(Memory, BadHandlesGetTheFailureValues) {
  for (const Family& f : kFamilies) {
    SCOPED_TRACE(f.name);
    HANDLE freed = f.alloc(GMEM_MOVEABLE, 4);
    ASSERT_EQ(f.free(freed), nullptr);
    int local = 0;
    for (HANDLE bad : {freed, static_cast<HANDLE>(nullptr), static_cast<HANDLE>(&local)}) {
      EXPECT_EQ(f.lock(bad), nullptr);
      // An address that is no moveable handle is unlocked as a fixed block is (measured under
      // Wine: GlobalUnlock TRUE); null and a freed handle fail.
      EXPECT_EQ(f.unlock(bad), bad == &local ? f.fixedUnlock : FALSE);
      EXPECT_EQ(f.size(bad), 0u);
      EXPECT_EQ(f.flags(bad), static_cast<UINT>(GMEM_INVALID_HANDLE));
      EXPECT_EQ(f.realloc(bad, 8, GMEM_MOVEABLE), nullptr);
      EXPECT_EQ(f.free(bad), bad);  // the handle back: it was not freed
    }
    EXPECT_EQ(f.handle(&local), nullptr);
    // A moveable block of no bytes is born discarded.
    HANDLE empty = f.alloc(GMEM_MOVEABLE, 0);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(f.lock(empty), nullptr);
    EXPECT_EQ(f.flags(empty), static_cast<UINT>(GMEM_DISCARDED));
    EXPECT_EQ(f.free(empty), nullptr);
    HANDLE freedFixed = f.alloc(GMEM_FIXED, 4);
    ASSERT_EQ(f.free(freedFixed), nullptr);
    EXPECT_EQ(f.unlock(freedFixed), f.fixedUnlock);
  }
}

TEST(Memory, BlocksOfNoBytesAndAFixedBlockMadeMoveable) {
  for (const Family& f : kFamilies) {
    SCOPED_TRACE(f.name);
    HANDLE discardable = f.alloc(GMEM_MOVEABLE | f.discardable, 0);
    EXPECT_EQ(f.flags(discardable), f.discardable | GMEM_DISCARDED);
    f.free(discardable);
    // A fixed block of no bytes still holds the byte its address is, which GlobalSize counts and
    // LocalSize does not (measured under Wine).
    HANDLE fixed = f.alloc(GMEM_FIXED, 0);
    EXPECT_EQ(f.size(fixed), f.emptyFixedSize);
    f.free(fixed);

    char* bytes = static_cast<char*>(f.alloc(GMEM_FIXED, 4));
    ASSERT_NE(bytes, nullptr);
    std::memcpy(bytes, "abc", 4);
    HANDLE moveable = f.realloc(bytes, 0, GMEM_MODIFY | GMEM_MOVEABLE);
    ASSERT_NE(moveable, nullptr);
    EXPECT_NE(moveable, static_cast<HANDLE>(bytes));
    EXPECT_EQ(f.flags(moveable), 0u);
    EXPECT_EQ(f.lock(moveable), bytes);
    EXPECT_EQ(f.flags(moveable), 1u);
    EXPECT_STREQ(bytes, "abc");
    EXPECT_EQ(f.size(moveable), 4u);
    EXPECT_EQ(f.handle(bytes), moveable);
    f.unlock(moveable);
    EXPECT_EQ(f.free(moveable), nullptr);
  }
}

// A block larger than the era's heaps could give is refused with no handle, as the real calls
// refuse one they cannot give, and growing a block past it leaves the block as it was; the
// largest is given.
TEST(Memory, ABlockLargerThanTheHeapGivesIsRefused) {
  for (const Family& f : kFamilies) {
    SCOPED_TRACE(f.name);
    for (UINT flags : {UINT{GMEM_FIXED}, UINT{GMEM_MOVEABLE}}) {
      EXPECT_EQ(f.alloc(flags, f.largest + 1), nullptr);
      EXPECT_EQ(f.alloc(flags, static_cast<SIZE_T>(-1)), nullptr);
      HANDLE largest = f.alloc(flags, f.largest);
      ASSERT_NE(largest, nullptr);
      EXPECT_EQ(f.size(largest), f.largest);
      EXPECT_EQ(f.free(largest), nullptr);
    }
    HANDLE block = f.alloc(GMEM_MOVEABLE, 10);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(f.realloc(block, f.largest + 1, GMEM_MOVEABLE), nullptr);
    EXPECT_EQ(f.size(block), 10u);
    EXPECT_EQ(f.free(block), nullptr);
  }
}

}  // namespace
