// The one 16-bit space of handles: every number of it given out once before any again, none of
// them 0, and each carried through a handle and back.
#include "handles/handle_table.h"

#include <gtest/gtest.h>

#include <bitset>

namespace platform::handles {
namespace {

constexpr uint32_t kNumbers = 0x10000 - 0x100;  // the low numbers are kept out

// Takes every number left; false when one came twice or was 0.
bool TakeAll(uint32_t& taken) {
  std::bitset<0x10000> seen;
  taken = 0;
  for (uint16_t n = Allocate(); n != 0; n = Allocate()) {
    if (seen[n]) return false;
    seen[n] = true;
    ++taken;
  }
  return true;
}

TEST(HandleTable, EveryNumberIsGivenOnceBeforeTheSpaceWraps) {
  ResetAll();
  const uint16_t first = Allocate();
  EXPECT_GE(first, 0x100);
  Release(first);
  EXPECT_EQ(Allocate(), first + 1) << "a number let go is not given again at once";
  uint32_t taken = 0;
  ASSERT_TRUE(TakeAll(taken));
  EXPECT_EQ(taken, kNumbers - 1);  // all but the one held, the one let go among them
  // Full: a number let go is the one given next, wherever it stands.
  for (uint16_t n : {first, uint16_t{0x1234}, uint16_t{0xFFFF}}) {
    Release(n);
    EXPECT_EQ(Allocate(), n);
    EXPECT_EQ(Allocate(), 0);
  }
  // Afresh, the whole space again.
  ResetAll();
  ASSERT_TRUE(TakeAll(taken));
  EXPECT_EQ(taken, kNumbers);
}

TEST(HandleTable, ANumberGoesThroughAHandleAndBack) {
  const struct {
    uintptr_t value;
    uint16_t number;
  } cases[] = {{0x100, 0x100}, {0xFFFF, 0xFFFF}, {0x10000, 0}, {0x12345678, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(Number(reinterpret_cast<void*>(c.value)), c.number) << c.value;
    if (c.number) {
      EXPECT_EQ(ToHandle<void*>(c.number), reinterpret_cast<void*>(c.value));
    }
  }
}

}  // namespace
}  // namespace platform::handles
