#include "display/driver.h"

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

}  // namespace platform::display
