/*
 * Keeps the one driver pointer the program shares, without owning it, and gives drivers a default
 * clock that never runs backwards.
 */
#include "display/driver.h"

#include <chrono>

namespace platform::display {
namespace {
Driver* current = nullptr;
}

void SetDriver(Driver* driver) {
  current = driver;
}
Driver* GetDriver() {
  return current;
}

uint64_t Driver::Milliseconds() const {
  using namespace std::chrono;
  return static_cast<uint64_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

}  // namespace platform::display
