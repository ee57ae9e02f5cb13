/*
 * Plays a queue of events, pauses and checks as the user's input, on a clock that moves only as
 * pauses are used up or time is spent. WaitEvent takes one item from the front, and the timed and
 * arrived forms go through it for events, so the order of the script is kept. Present just stores
 * a copy of the surface.
 */
#include "display/headless/headless_driver.h"

#include <algorithm>
#include <stdexcept>

namespace platform::display {

HeadlessDriver::HeadlessDriver(int columns, int rows)
    : columns_(columns), rows_(rows), presented_(columns, rows) {}

void HeadlessDriver::Insert(Item item) {
  if (!inCheck_) {
    script_.push_back(std::move(item));
    return;
  }
  // Items added by a running check go ahead of the rest of the script, in the order they were
  // added.
  script_.insert(script_.begin() + static_cast<std::ptrdiff_t>(insertAt_++), std::move(item));
}

std::vector<std::optional<InputEvent>> HeadlessDriver::Remaining() const {
  std::vector<std::optional<InputEvent>> left;
  for (const auto& item : script_) {
    if (const auto* event = std::get_if<InputEvent>(&item)) {
      left.emplace_back(*event);
    } else {
      left.emplace_back(std::nullopt);
    }
  }
  return left;
}

void HeadlessDriver::Present(const Surface& surface) {
  presented_ = surface;
}

bool HeadlessDriver::WaitEventFor(int timeoutMs, InputEvent& event) {
  if (script_.empty() && timeoutMs == 0) {
    // A program polling for ever once the script is over would hang its test: fail instead.
    if (++dryPolls_ < 1000000) return false;
  }
  dryPolls_ = 0;
  if (!script_.empty())
    if (auto* pause = std::get_if<Pause>(&script_.front())) {
      // A pause of 50 with a timeout of 20 gives three timeouts, of 20, 20 and 10. A timeout of 0
      // still uses up 1, so polling gets through a pause.
      const int step = timeoutMs < 0 ? pause->ms : std::min(pause->ms, std::max(timeoutMs, 1));
      now_ += static_cast<uint64_t>(step);
      pause->ms -= step;
      if (pause->ms <= 0) {
        script_.pop_front();
        atPauseEnd_ = true;
      }
      return false;
    }
  event = WaitEvent();
  return true;
}

bool HeadlessDriver::ArrivedEvent(InputEvent& event) {
  // An event right behind a finished pause is held back until WaitEvent or Spend clears the flag.
  if (atPauseEnd_ || script_.empty() || !std::holds_alternative<InputEvent>(script_.front()))
    return false;
  event = WaitEvent();
  return true;
}

// Spending 50 over a pause of 30 removes the pause and adds the other 20 directly; an event or
// check in front stays queued.
void HeadlessDriver::Spend(int ms) {
  while (ms > 0 && !script_.empty())
    if (auto* pause = std::get_if<Pause>(&script_.front())) {
      const int step = std::min(pause->ms, ms);
      pause->ms -= step;
      ms -= step;
      now_ += static_cast<uint64_t>(step);
      if (pause->ms <= 0) script_.pop_front();
    } else {
      break;
    }
  now_ += static_cast<uint64_t>(std::max(ms, 0));
  atPauseEnd_ = false;
}

InputEvent HeadlessDriver::WaitEvent() {
  atPauseEnd_ = false;
  if (script_.empty()) {
    if (dry_) dry_();
    throw std::runtime_error("the input script ran dry");
  }
  // Taken off the queue before it runs, so a check's insertions start at index 0.
  auto item = std::move(script_.front());
  script_.pop_front();
  if (auto* pause = std::get_if<Pause>(&item)) {
    now_ += static_cast<uint64_t>(std::max(pause->ms, 0));
    return InputEvent{};
  }
  if (auto* check = std::get_if<Check>(&item)) {
    struct Running {
      HeadlessDriver& driver;
      explicit Running(HeadlessDriver& d) : driver(d) {
        driver.inCheck_ = true;
        driver.insertAt_ = 0;
      }
      ~Running() { driver.inCheck_ = false; }
    } running(*this);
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
