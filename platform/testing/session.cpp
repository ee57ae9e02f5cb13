/*
 * Runs a program, or the platform alone, against a scripted headless display and reads back what
 * was shown. Methods such as Press, Click and Then queue steps on the driver and return the
 * session, so that calls chain; the script is laid down before RunWinMain enters the program.
 * Readers such as Row, Find and Caret call ShowDue first and then look at the surface the driver
 * presented. The constructor installs the session's driver for the whole platform and the
 * destructor removes it, so sessions follow one another and do not overlap.
 */
#include "testing/session.h"

#include <gtest/gtest.h>

#include <iterator>

#include "display/glyph_forms.h"
#include "kernel/watch.h"
#include "display/headless/headless_driver.h"
#include "kernel/charset.h"
#include "kernel/module.h"
#include "kernel/process.h"
#include "user/paint/paint.h"
#include "user/window_system.h"

// The program under test supplies WinMain; a test of the platform alone may have none.
#pragma weak WinMain

namespace platform::testing {
namespace {

// Carries the exit status from InterceptExit up to the catch in RunWinMain.
struct ExitRequest {
  int status;
};

// Throwing keeps the promise not to return while the test process lives on. The program's frames
// are unwound on the way, so destructors of its locals run.
[[noreturn]] void InterceptExit(int status) {
  throw ExitRequest{status};
}

// Gives exactly one code point for each cell, which lets Find use a position in a row as a column.
// Values below 0x100 go through the platform's character set, braille cells map by offset
// (kBraille + 0x41 is U+2841), and the rest are looked up by form; what has no printable form
// becomes '?'.
char32_t CellCodePoint(uint16_t ch) {
  using namespace display;
  if (ch < 0x100) {
    char32_t c = kernel::charset::ToUnicode(static_cast<uint8_t>(ch));
    return c < 0x20 ? U'?' : c;
  }
  if (ch >= kBraille && ch < kBraille + 0x100) return U'\u2800' + (ch - kBraille);
  const GlyphForms* forms = FormsOf(ch);
  return forms ? forms->unicode : U'?';
}

std::u32string RowCodePoints(const display::Surface& s, int y) {
  std::u32string row;
  for (int x = 0; x < s.Columns(); ++x) row += CellCodePoint(s.At(x, y).ch);
  return row;
}

// Expects well-formed UTF-8, as the lead byte alone decides the length. For 0xC3 0xA9, extra is 1,
// c starts as 3, and 3 << 6 | 0x29 gives 0xE9. A sequence cut off by the end of the text yields
// what was gathered so far.
std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  for (size_t i = 0; i < text.size();) {
    auto b = static_cast<unsigned char>(text[i]);
    int extra = b < 0x80 ? 0 : b < 0xE0 ? 1 : b < 0xF0 ? 2 : 3;
    char32_t c = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
    for (int k = 1; k <= extra && i + k < text.size(); ++k)
      c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    out += c;
    i += static_cast<size_t>(extra) + 1;
  }
  return out;
}

const char* KeyName(display::Key key) {
  using display::Key;
  // Indexed by the numeric value of display::Key, so the names must stay in the enum's order; a
  // key added there needs its name at the same place here.
  static constexpr const char* kNames[] = {
      "no key", "a character", "Enter",  "Escape",   "Tab", "Backspace",
      "Delete", "Insert",      "Left",   "Right",    "Up",  "Down",
      "Home",   "End",         "PageUp", "PageDown", "F1",  "F2",
      "F3",     "F4",          "F5",     "F6",       "F7",  "F8",
      "F9",     "F10",         "F11",    "F12",      "Alt", "a character outside the set"};
  const auto index = static_cast<std::size_t>(key);
  return index < std::size(kNames) ? kNames[index] : "a key";
}

std::string Describe(const display::InputEvent& e) {
  using Type = display::InputEvent::Type;
  switch (e.type) {
    case Type::kKey: {
      std::string name =
          std::string(e.ctrl ? "Ctrl+" : "") + (e.alt ? "Alt+" : "") + (e.shift ? "Shift+" : "");
      if (e.key == display::Key::kChar) return name + "'" + static_cast<char>(e.ch) + "'";
      return name + KeyName(e.key);
    }
    case Type::kMouseDown:
      return "a click at " + std::to_string(e.x) + "," + std::to_string(e.y);
    case Type::kMouseUp:
      return "a release at " + std::to_string(e.x) + "," + std::to_string(e.y);
    case Type::kMouseMove:
      return "the mouse moved to " + std::to_string(e.x) + "," + std::to_string(e.y);
    case Type::kResize:
      return "a resize to " + std::to_string(e.x) + "x" + std::to_string(e.y);
    case Type::kInterrupt:
      return "Ctrl+C";
    case Type::kHangup:
      return "a hangup";
    case Type::kPaste:
      return "a paste of \"" + e.text + "\"";
  }
  return "an event";
}

// What the platform was seen to do, over every session.
int procedureCalls = 0;
// Neither counter is set back when a session starts, so a test interested in one step compares
// readings taken before and after it.
int streamsClosed = 0;

void Count(kernel::watch::Event event) {
  if (event == kernel::watch::Event::kProcedureCall) ++procedureCalls;
  if (event == kernel::watch::Event::kStreamClosed) ++streamsClosed;
}

}  // namespace

// Owns the driver that the platform is pointed at, so it must outlive every use of that driver.
struct Session::Impl {
  display::HeadlessDriver driver;
  // Null until Instance is first called; also held in instances, which is the list that gets
  // destroyed.
  HINSTANCE firstInstance = nullptr;
  std::vector<HINSTANCE> instances;  // every instance the session made, ended with it
  // Makes a second RunWinMain take a fresh instance instead of the first one.
  bool ranOnce = false;
  // Backs the reference that MessageBoxes returns.
  std::vector<MessageBoxShown> boxes;
  Impl(int columns, int rows) : driver(columns, rows) {}
};

// The window system is reset before the new driver is installed, and AttachDisplay comes after
// SetDriver, as in the real start-up. MessageBoxes and TextHistory read the logs that KeepLogs
// asks for.
Session::Session(int columns, int rows) : impl_(std::make_unique<Impl>(columns, rows)) {
  user::ResetWindowSystem();
  user::KeepLogs();
  // A program that still wants input after the last step is ended by this exception instead of
  // waiting forever. RunWinMain catches only ExitRequest, so it travels on to the test.
  impl_->driver.SetDryHandler([] { throw ScriptExhausted("the input script ran dry"); });
  kernel::watch::SetWatcher(Count);
  display::SetDriver(&impl_->driver);
  user::AttachDisplay();
}

// Unused steps are reported only while a test is running. Instances are destroyed while the window
// system and driver are still in place, and the driver is detached before impl_, which holds it,
// is freed.
Session::~Session() {
  // A test whose script is not used up did not go where it meant to; the unused checks never ran.
  if (::testing::UnitTest::GetInstance()->current_test_info() != nullptr) {
    const std::vector<std::string> unused = UnusedSteps();
    std::string steps;
    for (const std::string& step : unused) steps += (steps.empty() ? "" : ", ") + step;
    if (!unused.empty())
      ADD_FAILURE() << "the session ended with its script unused from: " << steps;
  }
  for (HINSTANCE instance : impl_->instances) kernel::DestroyInstance(instance);
  user::ResetWindowSystem();
  display::SetDriver(nullptr);
  kernel::UseResourceImage(nullptr, 0);
}

// Queues one key event for each byte, so a character outside ASCII must be given as its single
// byte in the platform's character set, not as UTF-8. The cast keeps bytes from 0x80 up from
// turning negative where char is signed.
Session& Session::Type(std::string_view text) {
  for (char c : text) {
    display::InputEvent e;
    e.key = display::Key::kChar;
    e.ch = static_cast<uint8_t>(c);
    impl_->driver.Add(e);
  }
  return *this;
}

Session& Session::TypeOnKeypad(std::string_view text) {
  for (char c : text) {
    display::InputEvent e;
    e.key = display::Key::kChar;
    e.ch = static_cast<uint8_t>(c);
    e.keypad = true;
    impl_->driver.Add(e);
  }
  return *this;
}

// The text travels whole in a single event, unlike Type, which makes a key event of each byte.
Session& Session::Paste(std::string_view text, bool cut) {
  display::InputEvent e;
  e.type = display::InputEvent::Type::kPaste;
  e.text = std::string(text);
  e.cut = cut;
  impl_->driver.Add(e);
  return *this;
}

Session& Session::TypeUnmappable() {
  return Press(display::Key::kUnmappable);
}

// mods is a set of kShift, kCtrl and kAlt bits; 0 means the key alone.
Session& Session::Press(display::Key key, unsigned mods) {
  display::InputEvent e;
  e.key = key;
  e.shift = mods & kShift;
  e.ctrl = mods & kCtrl;
  e.alt = mods & kAlt;
  impl_->driver.Add(e);
  return *this;
}

// The letter goes in as given: its case is not changed and no shift is set for a capital.
Session& Session::Alt(char letter) {
  display::InputEvent e;
  e.key = display::Key::kChar;
  e.ch = static_cast<uint8_t>(letter);
  e.alt = true;
  impl_->driver.Add(e);
  return *this;
}

Session& Session::Ctrl(char letter) {
  display::InputEvent e;
  e.key = display::Key::kChar;
  e.ch = static_cast<uint8_t>(letter);
  e.ctrl = true;
  impl_->driver.Add(e);
  return *this;
}

// Queues two events, a press and a release, with the same place and button.
Session& Session::Click(int x, int y, int button) {
  display::InputEvent e;
  e.type = display::InputEvent::Type::kMouseDown;
  e.x = x;
  e.y = y;
  e.button = button;
  impl_->driver.Add(e);
  e.type = display::InputEvent::Type::kMouseUp;
  impl_->driver.Add(e);
  return *this;
}

namespace {
display::InputEvent MouseEvent(display::InputEvent::Type type, int x, int y, int button,
                               unsigned mods) {
  display::InputEvent e;
  e.type = type;
  e.x = x;
  e.y = y;
  e.button = button;
  e.shift = mods & kShift;
  e.ctrl = mods & kCtrl;
  e.alt = mods & kAlt;
  return e;
}
}  // namespace

Session& Session::MouseDown(int x, int y, int button, unsigned mods) {
  impl_->driver.Add(MouseEvent(display::InputEvent::Type::kMouseDown, x, y, button, mods));
  return *this;
}

Session& Session::MouseUp(int x, int y, int button, unsigned mods) {
  impl_->driver.Add(MouseEvent(display::InputEvent::Type::kMouseUp, x, y, button, mods));
  return *this;
}

Session& Session::MouseMove(int x, int y, int button, unsigned mods) {
  impl_->driver.Add(MouseEvent(display::InputEvent::Type::kMouseMove, x, y, button, mods));
  return *this;
}

Session& Session::Wait(int ms) {
  impl_->driver.AddPause(ms);
  return *this;
}

// Acts on the driver at once instead of queueing a step as Wait does, and so returns nothing to
// chain on.
void Session::Spend(int ms) {
  impl_->driver.Spend(ms);
}

// Queues no movement between press and release. A test of something that follows the mouse on its
// way needs MouseDown, MouseMove and MouseUp instead.
Session& Session::Drag(int fromX, int fromY, int toX, int toY) {
  display::InputEvent e;
  e.type = display::InputEvent::Type::kMouseDown;
  e.x = fromX;
  e.y = fromY;
  impl_->driver.Add(e);
  e.type = display::InputEvent::Type::kMouseUp;
  e.x = toX;
  e.y = toY;
  impl_->driver.Add(e);
  return *this;
}

Session& Session::Resize(int columns, int rows) {
  display::InputEvent e;
  // A resize event carries the new size in x and y, which is how Describe prints it.
  e.type = display::InputEvent::Type::kResize;
  e.x = columns;
  e.y = rows;
  impl_->driver.Add(e);
  return *this;
}

Session& Session::Hangup() {
  display::InputEvent e;
  e.type = display::InputEvent::Type::kHangup;
  impl_->driver.Add(e);
  return *this;
}

Session& Session::Interrupt() {
  display::InputEvent e;
  e.type = display::InputEvent::Type::kInterrupt;
  impl_->driver.Add(e);
  return *this;
}

// The check takes its place in the same queue as the input, after the steps added before it.
Session& Session::Then(std::function<void()> check) {
  impl_->driver.AddCheck(std::move(check));
  return *this;
}

bool Session::ScriptDone() const {
  return impl_->driver.Done();
}

// An entry without an event is a check. Every leftover release is skipped, including one queued by
// MouseUp or Drag.
std::vector<std::string> Session::UnusedSteps() const {
  std::vector<std::string> steps;
  for (const auto& event : impl_->driver.Remaining()) {
    // A press may end what it clicked (a menu item is chosen as it is pressed), leaving the
    // release of its click nowhere to go.
    if (event && event->type == display::InputEvent::Type::kMouseUp) continue;
    steps.push_back(event ? Describe(*event) : "a check");
  }
  return steps;
}

int Session::Columns() const {
  user::paint::ShowDue();
  return impl_->driver.Presented().Columns();
}
int Session::Rows() const {
  user::paint::ShowDue();
  return impl_->driver.Presented().Rows();
}

// A row off the surface gives an empty string; others keep their trailing blanks.
std::string Session::Row(int y) const {
  user::paint::ShowDue();
  const display::Surface& s = impl_->driver.Presented();
  std::string out;
  if (y < 0 || y >= s.Rows()) return out;
  for (char32_t c : RowCodePoints(s, y)) kernel::charset::AppendUtf8(out, c);
  return out;
}

// Cells off the surface read as blanks, so the result has height lines of width characters
// wherever the region lies: on 80 columns, Region(78, 0, 4, 1) is two cells and two spaces.
std::string Session::Region(int x, int y, int width, int height) const {
  user::paint::ShowDue();
  const display::Surface& s = impl_->driver.Presented();
  std::string out;
  for (int row = y; row < y + height; ++row) {
    if (row > y) out += '\n';
    for (int column = x; column < x + width; ++column)
      kernel::charset::AppendUtf8(
          out, s.Contains(column, row) ? CellCodePoint(s.At(column, row).ch) : U' ');
  }
  return out;
}

std::string Session::Screen() const {
  std::string out;
  for (int y = 0; y < Rows(); ++y) {
    if (y) out += '\n';
    out += Row(y);
  }
  return out;
}

display::Cell Session::CellAt(int x, int y) const {
  user::paint::ShowDue();
  const display::Surface& s = impl_->driver.Presented();
  return s.Contains(x, y) ? s.At(x, y) : display::Cell{};
}

bool Session::Caret(int& x, int& y) const {
  display::Surface::CursorShape shape;
  return Caret(x, y, shape);
}

display::Pointer Session::PointerShape() const {
  return impl_->driver.LastPointer();
}

// The position and shape are filled in even when the result is false because the cursor is hidden.
bool Session::Caret(int& x, int& y, display::Surface::CursorShape& shape) const {
  user::paint::ShowDue();
  const display::Surface& s = impl_->driver.Presented();
  x = s.cursorX;
  y = s.cursorY;
  shape = s.cursorShape;
  return s.cursorVisible;
}

// Searches rows from the top and reports the leftmost match in the first row that has one. Text
// that runs over a row's end is not found, and x and y are left alone on failure.
bool Session::Find(std::string_view text, int& x, int& y) const {
  user::paint::ShowDue();
  const display::Surface& s = impl_->driver.Presented();
  // Decoded so that one element stands for one cell; with UTF-8 bytes, a match after an accented
  // letter would be reported too far right.
  std::u32string needle = DecodeUtf8(text);
  if (needle.empty()) return false;
  for (int row = 0; row < s.Rows(); ++row) {
    size_t at = RowCodePoints(s, row).find(needle);
    if (at != std::u32string::npos) {
      x = static_cast<int>(at);
      y = row;
      return true;
    }
  }
  return false;
}

// Rebuilt from the log at each call, so the contents of a reference obtained earlier change with
// the next call.
const std::vector<MessageBoxShown>& Session::MessageBoxes() const {
  impl_->boxes.clear();
  for (const user::MessageBoxRecord& r : user::MessageBoxLog())
    impl_->boxes.push_back(MessageBoxShown{r.text, r.caption, r.owner, r.type});
  return impl_->boxes;
}

// Only the low 16 bits of the ids are compared, so -1 finds records whose id is stored as 0xFFFF.
std::vector<std::string> Session::TextHistory(int controlId) const {
  std::vector<std::string> texts;
  for (const user::TextRecord& r : user::TextLog())
    if ((r.controlId & 0xFFFF) == (static_cast<UINT>(controlId) & 0xFFFF)) texts.push_back(r.text);
  return texts;
}

int Session::Beeps() const {
  return impl_->driver.Beeps();
}

int Session::ProcedureCalls() const {
  return procedureCalls;
}

int Session::FilesClosed() const {
  return streamsClosed;
}

HINSTANCE Session::Instance() const {
  if (!impl_->firstInstance)
    impl_->firstInstance = impl_->instances.emplace_back(kernel::CreateInstance());
  return impl_->firstInstance;
}

// Leaves firstInstance alone: a later call to Instance still makes or returns its own.
HINSTANCE Session::NewInstance() {
  return impl_->instances.emplace_back(kernel::CreateInstance());
}

int Session::RunWinMain(const char* commandLine, int showCommand, HINSTANCE previousInstance) {
  // WinMain is a weak symbol, so its address is null when nothing defines it.
  if (!&WinMain) throw std::logic_error("no WinMain is linked into this test");
  // The first run uses Instance, so a handle the test fetched beforehand is the one the program
  // receives.
  HINSTANCE instance = impl_->ranOnce ? NewInstance() : Instance();
  impl_->ranOnce = true;
  // WinMain takes a writable char*, so it gets a copy that lives until the run ends.
  std::string line = commandLine ? commandLine : "";

  struct InterceptorScope {
    // Initialised before the constructor's body runs, so it holds the interceptor from before this
    // run. The destructor puts that back on every way out, ScriptExhausted included.
    kernel::process::ExitInterceptor previous = kernel::process::GetExitInterceptor();
    InterceptorScope() { kernel::process::SetExitInterceptor(InterceptExit); }
    ~InterceptorScope() { kernel::process::SetExitInterceptor(previous); }
  } scope;
  int status;
  try {
    status = WinMain(instance, previousInstance, line.data(), showCommand);
  } catch (const ExitRequest& request) {
    status = request.status;
  }
  // Cut to the 8 bits a parent process would see: 256 becomes 0 and -1 becomes 255.
  return status & 0xFF;
}

}  // namespace platform::testing
