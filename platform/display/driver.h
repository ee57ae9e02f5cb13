// display/ is the screen: the surface (surface.h), the driver interface (this header), the glyph
// forms, and the drivers in their own folders: headless/ (memory, for tests) and terminal/
// (ncursesw). display/ itself includes nothing else of the platform; terminal/ may use kernel/
// (the character set, the exit steps) and the host's headers.
//
// A display driver: puts the surface on a screen and delivers the user's input. It knows cells
// and keys, nothing of windows or dialogs.
#ifndef PLATFORM_DISPLAY_DRIVER_H
#define PLATFORM_DISPLAY_DRIVER_H

#include <cstdint>
#include <string>

#include "display/surface.h"

namespace platform::display {

enum class Key : uint16_t {
  kNone,
  kChar,  // a printable character: InputEvent::ch
  kEnter,
  kEscape,
  kTab,  // Shift+Tab is kTab with shift
  kBackspace,
  kDelete,
  kInsert,
  kLeft,
  kRight,
  kUp,
  kDown,
  kHome,
  kEnd,
  kPageUp,
  kPageDown,
  kF1,
  kF2,
  kF3,
  kF4,
  kF5,
  kF6,
  kF7,
  kF8,
  kF9,
  kF10,
  kF11,
  kF12,
  kAltAlone,    // Alt pressed and released on its own (where the screen can tell)
  kUnmappable,  // a character typed that the platform's 8-bit set cannot hold (an emoji, say)
};

struct InputEvent {
  enum class Type : uint8_t {
    kKey,
    kMouseDown,
    kMouseUp,
    kMouseMove,  // the pointer moved to x, y; button: the one held, 3 for none
    kResize,     // the screen changed size: ask the driver for Columns() and Rows()
    kInterrupt,  // Ctrl+C: the program ends, with status 0, wherever the user is
    kHangup,     // the screen went away (input closed, SIGHUP): the program must end
    kPaste,      // text pasted into the terminal, delivered whole: text and cut
  };
  Type type = Type::kKey;
  Key key = Key::kNone;
  uint8_t ch = 0;  // Windows-1252, for Key::kChar
  // kPaste: the text in Windows-1252, line breaks and tabs included. cut: the paste went on with
  // a character the set cannot hold; the text stops before it.
  std::string text;
  bool cut = false;
  bool shift = false, ctrl = false, alt = false;
  bool keypad = false;  // Key::kChar typed on the numeric keypad (its application mode)
  int x = 0, y = 0;     // cell, for mouse events
  int button = 0;       // 0 left, 1 middle, 2 right
};

// The mouse pointer's shapes, by what they mean; kHidden while the program hides the pointer.
enum class Pointer : uint8_t {
  kArrow,
  kText,
  kWait,
  kCross,
  kUpArrow,
  kMove,
  kIcon,
  kSizeNwse,
  kSizeNesw,
  kSizeWe,
  kSizeNs,
  kHidden,
};

class Driver {
 public:
  virtual ~Driver() = default;
  virtual int Columns() const = 0;
  virtual int Rows() const = 0;
  // Shows the surface; a driver sends only what changed since the last call.
  virtual void Present(const Surface&) {}
  // False for a display nobody watches while the program runs (the headless one): the window
  // system then composes the screen only when it is looked at, never for each change on the way.
  virtual bool ShowsEveryChange() const { return true; }
  // Waits for the next input event. A driver that can never deliver one (a scripted driver whose
  // script ran dry) does not return: it fails loudly instead of hanging.
  virtual InputEvent WaitEvent() = 0;
  // Waits at most timeoutMs (-1: without limit, 0: only what is ready) for the next event; false
  // when the time ran out first. A driver that cannot wait with a limit waits without one.
  virtual bool WaitEventFor(int timeoutMs, InputEvent& event) {
    if (timeoutMs == 0) return PollEvent(event);
    event = WaitEvent();
    return true;
  }
  // The next event if one is ready at once.
  virtual bool PollEvent(InputEvent&) { return false; }
  // The next event only if it has already arrived: no time passes and nothing else is done, so
  // the window system can take input ahead of painting and timers.
  virtual bool ArrivedEvent(InputEvent& event) { return PollEvent(event); }
  // Milliseconds on the display's clock from a fixed start, which timers and GetTickCount
  // count: the host's steady clock, or a scripted one.
  virtual uint64_t Milliseconds() const;
  virtual void Beep() {}
  // The pointer's shape from now on, for a screen that can show it.
  virtual void SetPointer(Pointer) {}
};

// The display the window system draws on. The start-up installs one before WinMain runs.
void SetDriver(Driver* driver);
Driver* GetDriver();

}  // namespace platform::display

#endif
