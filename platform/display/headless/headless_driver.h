// A display in memory: keeps the last presented surface, counts beeps and delivers input from a
// script. Between events the script may hold checks, run when the window system next waits for
// input. A script that runs dry calls the dry handler, which must not return (it throws).
#ifndef PLATFORM_DISPLAY_HEADLESS_HEADLESS_DRIVER_H
#define PLATFORM_DISPLAY_HEADLESS_HEADLESS_DRIVER_H

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

#include "display/driver.h"

namespace platform::display {

class HeadlessDriver : public Driver {
 public:
  using Check = std::function<void()>;

  HeadlessDriver(int columns, int rows);

  int Columns() const override { return columns_; }
  int Rows() const override { return rows_; }
  void Present(const Surface& surface) override;
  InputEvent WaitEvent() override;
  bool WaitEventFor(int timeoutMs, InputEvent& event) override;
  bool PollEvent(InputEvent& event) override { return WaitEventFor(0, event); }
  // Only an event at the head of the script has arrived: a pause or a check waits for the window
  // system to wait.
  bool ArrivedEvent(InputEvent& event) override;
  uint64_t Milliseconds() const override { return now_; }
  void Beep() override { ++beeps_; }
  void SetPointer(Pointer pointer) override { pointer_ = pointer; }
  Pointer LastPointer() const { return pointer_; }
  bool ShowsEveryChange() const override { return false; }

  // A kResize event carries the new size in x (columns) and y (rows). What a running check adds
  // comes next, before the rest of the script.
  void Add(const InputEvent& event) { Insert(event); }
  void AddCheck(Check check) { Insert(std::move(check)); }
  // Time passing with no input: the clock moves on by ms, in as many steps as the window system
  // waits for (to its next timer, say). A wait that takes only what is ready moves it 1 ms, so a
  // program that polls in a loop gets through the pause.
  void AddPause(int ms) { Insert(Pause{ms}); }
  // The program computes for ms: the clock moves on, and so much of the pauses ahead goes by.
  void Spend(int ms);
  bool Done() const { return script_.empty(); }
  // What is left of the script, in order: each event, or nothing for a check.
  std::vector<std::optional<InputEvent>> Remaining() const;
  void SetDryHandler(std::function<void()> handler) { dry_ = std::move(handler); }

  const Surface& Presented() const { return presented_; }
  int Beeps() const { return beeps_; }

 private:
  struct Pause {
    int ms;
  };
  using Item = std::variant<InputEvent, Check, Pause>;
  void Insert(Item item);

  int columns_, rows_;
  bool inCheck_ = false;
  size_t insertAt_ = 0;
  std::deque<Item> script_;
  uint64_t now_ = 0;
  // A pause has just run out: the event after it comes once the window system waits again, so
  // what fell due at the pause's end (a timer) is handled first.
  bool atPauseEnd_ = false;
  int dryPolls_ = 0;  // polls that found the script empty, one after the other
  std::function<void()> dry_;
  Surface presented_;
  int beeps_ = 0;
  Pointer pointer_ = Pointer::kArrow;
};

}  // namespace platform::display

#endif
