/*
 * Reads strings, numbers and flags from terminfo's current entry and turns them into bytes ready
 * to write. LoadEntry must succeed before the lookups, since they all read the entry it makes
 * current. Text goes from Capability, through tiparm where it takes numbers, to Padded, which
 * collects what tputs emits through one shared pointer, so two calls must not overlap.
 */
#include "display/terminal/capabilities.h"

#include <ncursesw/term.h>

#include <algorithm>

namespace platform::display::terminal {
namespace {

std::string* padded = nullptr;  // where tputs is writing, a byte at a time

// tputs hands its callback nothing but the byte, so the destination has to be the file-level
// pointer.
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

// With a status pointer given, setupterm returns an error instead of printing a message and
// exiting.
bool LoadEntry(const char* name, int fd) {
  int status = 0;
  return setupterm(name, fd, &status) == 0;
}

void FreeEntry() {
  del_curterm(cur_term);
}

int Number(const char* name) {
  return tigetnum(name);
}

// tigetstr returns null for an absent capability and -1 cast to a pointer for a name that is not a
// string capability; both become empty.
std::string Capability(const char* name) {
  char* value = tigetstr(name);
  return value == nullptr || value == reinterpret_cast<char*>(-1) ? std::string() : value;
}

std::string Sent(const char* name) {
  std::string text = Capability(name);
  return text.empty() ? text : Padded(text.c_str());
}

std::string SentWith(const char* name, int first, int second) {
  std::string text = Capability(name);
  return text.empty() ? text : Padded(tiparm(text.c_str(), first, second));
}

std::pair<std::string, std::string> ScreenModes(int rows) {
  std::string enter = Sent("smcup"), leave = Sent("rmcup");
  if (!enter.empty() || !leave.empty()) return {enter, leave};
  std::string clear = Sent("clear");
  if (!clear.empty()) return {"", clear};
  std::string move = Capability("cup");
  std::string bottom = move.empty() ? std::string() : Padded(tiparm(move.c_str(), rows - 1, 0));
  // With 25 rows, the cursor goes to row 24 (counted from 0) and 25 newlines scroll every line
  // out.
  return {"", bottom + std::string(static_cast<size_t>(rows), '\n')};
}

TerminalStrings WriterStrings() {
  TerminalStrings s;
  s.clear = Sent("clear");
  s.clearToLineEnd = Sent("el");
  s.carriageReturn = Sent("cr");
  s.home = Sent("home");
  s.left = Sent("cub1");
  s.resetAttrs = Sent("sgr0");
  s.bold = Sent("bold");
  s.dim = Sent("dim");
  s.underline = Sent("smul");
  s.underlineOff = Sent("rmul");
  s.reverse = Sent("rev");
  s.italic = Sent("sitm");
  s.strikeOut = Sent("smxx");
  s.hideCursor = Sent("civis");
  s.showCursor = Sent("cnorm");
  s.marginsOff = Sent("rmam");
  s.marginsOn = Sent("smam");
  // An absent capability gives an empty function, which callers must test before calling.
  auto one = [](const char* name) -> std::function<std::string(int)> {
    std::string text = Capability(name);
    if (text.empty()) return nullptr;
    return [text](int n) { return Padded(tiparm(text.c_str(), n)); };
  };
  if (std::string cup = Capability("cup"); !cup.empty()) {
    s.moveTo = [cup](int row, int column) { return Padded(tiparm(cup.c_str(), row, column)); };
  }
  s.cursorStyle = one("Ss");
  s.cursorStyleReset = Sent("Se");
  s.column = one("hpa");
  s.row = one("vpa");
  s.right = one("cuf");
  s.leftBy = one("cub");
  s.down = one("cud");
  s.up = one("cuu");
  s.eraseChars = one("ech");
  s.fg = one("setaf");
  s.bg = one("setab");
  s.autoMargins = tigetflag("am") > 0;
  s.lateWrap = tigetflag("xenl") > 0;
  s.eraseInColour = tigetflag("bce") > 0;
  // terminfo's bits: underline 2, reverse 4, dim 16, bold 32.
  int ncv = std::max(tigetnum("ncv"), 0);
  // An absent ncv is negative and would set every bit, hence the clamp to 0; an ncv of 18 (2 + 16)
  // yields underline and dim.
  s.attrsWithoutColour = static_cast<uint8_t>(
      (ncv & 2 ? TerminalCell::kUnderline : 0) | (ncv & 4 ? TerminalCell::kReverse : 0) |
      (ncv & 16 ? TerminalCell::kDim : 0) | (ncv & 32 ? TerminalCell::kBold : 0));
  return s;
}

}  // namespace platform::display::terminal
