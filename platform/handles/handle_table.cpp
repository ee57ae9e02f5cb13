/*
 * Hands out 16-bit numbers by a circular scan over a shared bitmap, starting from a cursor kept
 * between calls.
 */
#include "handles/handle_table.h"

#include <bitset>

namespace platform::handles {
namespace {
constexpr uint32_t kFirst = 0x0100;  // low numbers look like MAKEINTRESOURCE ids: keep them out
constexpr uint32_t kLimit = 0x10000;
std::bitset<kLimit> inUse;
uint32_t next = kFirst;
}  // namespace

uint16_t Allocate() {
  for (uint32_t tries = 0; tries < kLimit - kFirst; ++tries) {
    uint32_t candidate = next;
    next = next + 1 < kLimit ? next + 1 : kFirst;
    if (!inUse[candidate]) {
      inUse[candidate] = true;
      return static_cast<uint16_t>(candidate);
    }
  }
  return 0;
}

void Release(uint16_t number) {
  // The cursor stays where it is, so a freed 0x0100 waits until the scan wraps past 0xFFFF.
  inUse[number] = false;
}

void ResetAll() {
  inUse.reset();
  next = kFirst;
}

}  // namespace platform::handles
