#include "display/terminal/capabilities.h"

#define NCURSES_WIDECHAR 1
#include <ncursesw/curses.h>
#include <ncursesw/term.h>

namespace platform::display::terminal {
namespace {

std::string* padded = nullptr;  // where tputs is writing, a byte at a time

int KeepPaddedByte(int byte) {
  padded->push_back(static_cast<char>(byte));
  return byte;
}

std::string Padded(const char* text) {
  std::string bytes;
  padded = &bytes;
  tputs(text, 1, KeepPaddedByte);
  padded = nullptr;
  return bytes;
}

}  // namespace

std::string Capability(const char* name) {
  char* value = tigetstr(name);
  return value == nullptr || value == reinterpret_cast<char*>(-1) ? std::string() : value;
}

std::string Sent(const char* name) {
  std::string text = Capability(name);
  return text.empty() ? text : Padded(text.c_str());
}

std::pair<std::string, std::string> ScreenModes(int rows) {
  std::string enter = Sent("smcup"), leave = Sent("rmcup");
  if (!enter.empty() || !leave.empty()) return {enter, leave};
  std::string clear = Sent("clear");
  if (!clear.empty()) return {"", clear};
  std::string move = Capability("cup");
  std::string bottom = move.empty() ? std::string() : Padded(tiparm(move.c_str(), rows - 1, 0));
  return {"", bottom + std::string(static_cast<size_t>(rows), '\n')};
}

}  // namespace platform::display::terminal
