#include "headless_driver.h"

#include <stdexcept>

namespace platform::display {

HeadlessDriver::HeadlessDriver(int columns, int rows)
    : columns_(columns), rows_(rows), presented_(columns, rows) {}

void HeadlessDriver::Present(const Surface& surface) {
  presented_ = surface;
}

InputEvent HeadlessDriver::WaitEvent() {
  if (script_.empty()) {
    if (dry_) dry_();
    throw std::runtime_error("the input script ran dry");
  }
  auto item = std::move(script_.front());
  script_.pop_front();
  if (auto* check = std::get_if<Check>(&item)) {
    (*check)();
    // An event of no key: the window system handles whatever the check did, brings the screen
    // up to date and asks again, so a following check sees the effects.
    return InputEvent{};
  }
  InputEvent event = std::get<InputEvent>(item);
  if (event.type == InputEvent::Type::kResize) {
    columns_ = event.x;
    rows_ = event.y;
  }
  return event;
}

}  // namespace platform::display
