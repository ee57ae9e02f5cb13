#include "display/driver.h"

namespace platform::display {

std::unique_ptr<Driver> OpenTerminalDriver(std::string& error) {
  error = "the terminal display is not built yet";
  return nullptr;
}

}  // namespace platform::display
