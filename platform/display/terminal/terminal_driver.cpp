#include "display/terminal/terminal_driver.h"

#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <unordered_map>

#include "display/terminal/capabilities.h"
#include "display/terminal/color_map.h"
#include "display/terminal/glyph_map.h"
#include "display/terminal/input_decoder.h"
#include "display/terminal/locale_charset.h"
#include "display/terminal/screen_writer.h"
#include "display/terminal/size_notice.h"
#include "display/terminal/terminal_modes.h"
#include "display/terminal/terminal_signals.h"
#include "display/terminal/tty_byte_source.h"

namespace platform::display::terminal {
namespace {

// Button presses and releases and every motion, reported in the SGR form where the terminal
// has it.
constexpr char kMouseOn[] = "\033[?1000h\033[?1003h\033[?1006h";
constexpr char kMouseOff[] = "\033[?1006l\033[?1003l\033[?1000l";
// Pasted text between marks, so that its line breaks and tabs are never taken for keys.
constexpr char kPasteOn[] = "\033[?2004h";
constexpr char kPasteOff[] = "\033[?2004l";

// What the terminal shows beyond a surface smaller than itself.
constexpr Cell kOutside{' ', 0, 0x000000, 0x000000};

bool driverOpen = false;

bool UsesMouseReports() {
  if (!Capability("kmous").empty()) return true;
  const char* term = std::getenv("TERM");
  if (term == nullptr) return false;
  for (const char* prefix : {"xterm", "screen", "tmux", "rxvt", "alacritty", "foot", "kitty"}) {
    if (std::strncmp(term, prefix, std::strlen(prefix)) == 0) return true;
  }
  return false;
}

// Terminals that set the pointer's shape by name (OSC 22), as xterm and those after it do;
// elsewhere the shape stays the window system's state alone.
bool TakesPointerShapes() {
  const char* term = std::getenv("TERM");
  if (term == nullptr || std::getenv("TMUX") != nullptr) return false;
  for (const char* prefix : {"xterm", "foot", "kitty"})
    if (std::strncmp(term, prefix, std::strlen(prefix)) == 0) return true;
  return false;
}

// The X cursor names the terminals take; none for a hidden pointer, which they cannot show.
const char* PointerName(Pointer pointer) {
  switch (pointer) {
    case Pointer::kArrow:
      return "left_ptr";
    case Pointer::kText:
      return "xterm";
    case Pointer::kWait:
      return "watch";
    case Pointer::kCross:
      return "crosshair";
    case Pointer::kUpArrow:
      return "sb_up_arrow";
    case Pointer::kMove:
      return "fleur";
    case Pointer::kIcon:
      return "icon";
    case Pointer::kSizeNwse:
      return "bottom_right_corner";
    case Pointer::kSizeNesw:
      return "bottom_left_corner";
    case Pointer::kSizeWe:
      return "sb_h_double_arrow";
    case Pointer::kSizeNs:
      return "sb_v_double_arrow";
    case Pointer::kHidden:
      break;
  }
  return nullptr;
}

GlyphSet ChooseGlyphSet() {
  if (!LocaleIsUtf8()) return GlyphSet::kAscii;
  const char* term = std::getenv("TERM");
  // The Linux console's fonts have box drawing and blocks but no braille.
  if (term != nullptr && std::strncmp(term, "linux", 5) == 0) return GlyphSet::kConsole;
  return GlyphSet::kUnicode;
}

class TerminalDriver final : public Driver {
 public:
  TerminalDriver(int inFd, int outFd) : inFd_(inFd), outFd_(outFd) {}
  ~TerminalDriver() override;
  bool Open(std::string& error);

  int Columns() const override { return std::max(columns_, kMinColumns); }
  int Rows() const override { return std::max(rows_, kMinRows); }
  void Present(const Surface& surface) override;
  InputEvent WaitEvent() override;
  bool WaitEventFor(int timeoutMs, InputEvent& event) override;
  bool PollEvent(InputEvent& event) override;
  void Beep() override;
  void SetPointer(Pointer pointer) override;

 private:
  bool TooSmall() const { return columns_ < kMinColumns || rows_ < kMinRows; }
  void ReadSize();
  void Paint();
  TerminalCell Shown(const Cell& cell);
  void ForgetScreen(bool cursorHidden);
  bool HandleNoted(InputEvent& event);
  bool Next(int timeoutMs, InputEvent& event);
  class ReadingKeys;

  int inFd_, outFd_;
  termios reading_{};  // raw: Ctrl+C and Ctrl+Z come as keys
  termios busy_{};     // raw, but Ctrl+C and Ctrl+Z make the terminal's signals
  bool entryLoaded_ = false;
  bool owner_ = false;          // this driver holds the terminal (a second one is refused)
  bool pointerShaped_ = false;  // the pointer's shape has been set, so it is set back on exit
  bool signalsInstalled_ = false;
  int columns_ = 0, rows_ = 0;
  ColorDepth depth_ = ColorDepth::kMonochrome;
  bool underlineWithColour_ = true;  // false where the entry's ncv takes underlining from colours
  GlyphSet glyphs_ = GlyphSet::kAscii;
  TerminalCell text8_[256];  // what each 8-bit character becomes in this locale
  std::unordered_map<uint64_t, CellLook> looks_;
  std::unique_ptr<ScreenWriter> writer_;
  Surface last_{0, 0};               // the last surface presented, kept for repaints
  uint64_t lastKey_ = ~uint64_t{0};  // the look found last: neighbouring cells mostly share it
  CellLook lastLook_;
  Surface notice_{0, 0};
  std::unique_ptr<TtyByteSource> source_;
  std::unique_ptr<InputDecoder> decoder_;
};

bool TerminalDriver::Open(std::string& error) {
  if (!isatty(inFd_) || !isatty(outFd_)) {
    error = "standard input or output is not a terminal";
    return false;
  }
  if (driverOpen) {
    error = "the terminal is in use by another display";
    return false;
  }
  driverOpen = owner_ = true;
  const char* term = std::getenv("TERM");
  if (term == nullptr || *term == '\0') {
    error = "TERM is not set";
    return false;
  }
  std::setlocale(LC_CTYPE, "");
  glyphs_ = ChooseGlyphSet();

  termios original{};
  if (tcgetattr(inFd_, &original) != 0) {
    error = std::string("cannot read the terminal's settings: ") + std::strerror(errno);
    return false;
  }
  // Ours before curses starts, so curses installs none of its own.
  if (!signals::Install(error)) return false;
  signalsInstalled_ = true;

  // Only the terminal's entry is looked up: curses' screens (three windows of the terminal's size)
  // would be memory the screen writer never uses. A terminal that claims true colour gets its
  // direct-colour entry where the system has one.
  std::string direct = DirectColourVariant(term, std::getenv("COLORTERM"));
  entryLoaded_ =
      (!direct.empty() && LoadEntry(direct.c_str(), outFd_)) || LoadEntry(nullptr, outFd_);
  if (!entryLoaded_) {
    error = std::string("unknown terminal type \"") + term + "\"";
    return false;
  }
  if (Capability("cup").empty()) {
    error = std::string("the terminal \"") + term + "\" cannot place the cursor";
    return false;
  }
  modes::SetTerminal(outFd_);

  // Raw input, no echo, CR and LF kept apart both ways; an interrupt flushes nothing.
  termios rawSettings = original;
  rawSettings.c_lflag &= ~tcflag_t{ICANON | ISIG | IEXTEN | ECHO | ECHONL};
  rawSettings.c_lflag |= NOFLSH;
  rawSettings.c_iflag &= ~tcflag_t{IXON | BRKINT | PARMRK | ICRNL | INLCR | IGNCR};
  rawSettings.c_oflag &= ~tcflag_t{ONLCR};
  rawSettings.c_cc[VMIN] = 1;
  rawSettings.c_cc[VTIME] = 0;
  tcsetattr(inFd_, TCSADRAIN, &rawSettings);
  modes::PushSettings(inFd_, rawSettings, original);
  reading_ = rawSettings;
  busy_ = rawSettings;
  busy_.c_lflag |= ISIG;
  busy_.c_cc[VINTR] = 'C' - '@';
  busy_.c_cc[VSUSP] = 'Z' - '@';
  busy_.c_cc[VQUIT] = _POSIX_VDISABLE;  // Ctrl+\ stays a key for when keys are read again

  // The alternate screen, with its smcup; a terminal without one has its screen cleared on exit
  // instead. Then what an earlier program may have left: a scroll region, insert mode, attributes.
  int rows = std::max(Number("lines"), 1);
  auto [enterScreen, leaveScreen] = ScreenModes(rows);
  modes::Write(enterScreen);
  modes::PushSequence(enterScreen, leaveScreen);
  if (!Capability("csr").empty()) {
    modes::Write(SentWith("csr", 0, rows - 1));
  }
  modes::Write(Sent("sgr0") + Sent("rmir") + Sent("smam"));
  std::string keypadOn = Sent("smkx");
  modes::Write(keypadOn);
  modes::PushSequence(keypadOn, Sent("rmkx"));
  if (UsesMouseReports()) {
    [[maybe_unused]] ssize_t n = write(outFd_, kMouseOn, sizeof kMouseOn - 1);
    modes::PushSequence(kMouseOn, kMouseOff);
  }
  [[maybe_unused]] ssize_t pasteOn = write(outFd_, kPasteOn, sizeof kPasteOn - 1);
  modes::PushSequence(kPasteOn, kPasteOff);
  // The cursor's shape, which a caret may change, goes back to the terminal's own.
  if (!Capability("Ss").empty()) modes::PushSequence("", Sent("Se"));
  std::string cursorOff = Sent("civis");
  modes::Write(cursorOff);
  modes::PushSequence(cursorOff, Sent("cnorm"));
  // Colours are set by number, never through curses' pairs.
  int colors = Capability("setaf").empty() || Capability("setab").empty() ? 0 : Number("colors");
  depth_ = ChooseColorDepth(colors, std::getenv("NO_COLOR"));
  // The screen writer leaves the attributes as its last cell wanted them: they are reset only
  // when the terminal is given back.
  modes::PushSequence("", Sent("sgr0") + Sent("op"));
  TerminalStrings strings = WriterStrings();
  underlineWithColour_ = !(strings.attrsWithoutColour & TerminalCell::kUnderline);
  writer_ = std::make_unique<ScreenWriter>(std::move(strings), modes::Write);

  for (int ch = 0; ch < 256; ++ch) {
    text8_[ch].size = 0;  // not yet known, so Shown finds it out
    text8_[ch] = Shown(Cell{static_cast<uint16_t>(ch), 0, 0, 0});
  }

  source_ = std::make_unique<TtyByteSource>(inFd_, signals::WakeFd());
  decoder_ = std::make_unique<InputDecoder>(*source_, kEscapeDelayMs, LocaleInputCharset());
  ReadSize();
  ForgetScreen(true);
  tcsetattr(inFd_, TCSANOW, &busy_);
  return true;
}

TerminalDriver::~TerminalDriver() {
  if (!owner_) return;
  modes::Release();
  if (entryLoaded_) FreeEntry();
  if (signalsInstalled_) signals::Uninstall();
  driverOpen = false;
}

void TerminalDriver::ReadSize() {
  winsize size{};
  int rows = std::max(Number("lines"), 1), columns = std::max(Number("cols"), 1);
  if (ioctl(outFd_, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    rows = size.ws_row;
    columns = size.ws_col;
  }
  if (rows != rows_ || columns != columns_) writer_->Resize(columns, rows);
  rows_ = rows;
  columns_ = columns;
  if (decoder_) decoder_->SetScreenSize(columns_, rows_);
  if (TooSmall()) {
    notice_.Resize(columns_, rows_);
    DrawSizeNotice(notice_, kMinColumns, kMinRows);
  }
}

void TerminalDriver::ForgetScreen(bool cursorHidden) {
  writer_->Forget(cursorHidden);
}

// The character as this locale writes it, one column wide ('?' where it cannot), in the look the
// terminal's colours give the cell.
TerminalCell TerminalDriver::Shown(const Cell& cell) {
  uint64_t key =
      uint64_t{cell.fg & 0xffffff} | uint64_t{cell.bg & 0xffffff} << 24 | uint64_t{cell.attr} << 48;
  if (key != lastKey_) {
    auto found = looks_.find(key);
    if (found == looks_.end())
      found = looks_.emplace(key, LookOf(cell, depth_, underlineWithColour_)).first;
    lastKey_ = key;
    lastLook_ = found->second;
  }
  const uint16_t ch = ShownGlyph(cell, depth_);
  if (ch < 0x100 && text8_[ch].size != 0) {
    TerminalCell shown = TerminalCell::Of({}, lastLook_);
    std::memcpy(shown.text, text8_[ch].text, sizeof shown.text);
    shown.size = text8_[ch].size;
    return shown;
  }
  char32_t cp = ShownCharacter(ch, glyphs_);
  char bytes[MB_LEN_MAX];
  std::mbstate_t state{};
  size_t size = std::wcrtomb(bytes, static_cast<wchar_t>(cp), &state);
  if (size == static_cast<size_t>(-1) || size > 4 || wcwidth(static_cast<wchar_t>(cp)) != 1) {
    bytes[0] = '?';
    size = 1;
  }
  return TerminalCell::Of(std::string_view(bytes, size), lastLook_);
}

const Cell& CellAt(const Surface& surface, int x, int y) {
  return surface.Contains(x, y) ? surface.At(x, y) : kOutside;
}

void TerminalDriver::Present(const Surface& surface) {
  last_ = surface;
  Paint();
}

// While the terminal is too small it shows the notice instead.
void TerminalDriver::Paint() {
  const Surface& source = TooSmall() ? notice_ : last_;
  bool caret = source.cursorVisible && source.Contains(source.cursorX, source.cursorY);
  const int style = source.cursorShape == Surface::CursorShape::kBlock ? 1
                    : source.cursorShape == Surface::CursorShape::kBar ? 5
                                                                       : 0;
  writer_->Update([&](int x, int y) { return Shown(CellAt(source, x, y)); }, caret, source.cursorX,
                  source.cursorY, style);
}

bool TerminalDriver::HandleNoted(InputEvent& event) {
  signals::Noted noted = signals::Take();
  if (noted.interrupted) {
    event = InputEvent{};
    event.type = InputEvent::Type::kInterrupt;
    return true;
  }
  if (!noted.resized && !noted.resumed) return false;
  int columns = Columns(), rows = Rows();
  ReadSize();
  // The modes, on again after a stop, have hidden the cursor.
  ForgetScreen(noted.resumed);
  Paint();
  if (columns == Columns() && rows == Rows() && !noted.resized) return false;
  event = InputEvent{};
  event.type = InputEvent::Type::kResize;
  return true;
}

// Keys are read only here. Everywhere else (the program at work, or held in a wait of the
// host's) the terminal's own interrupt is on, so that Ctrl+C still ends the program.
class TerminalDriver::ReadingKeys {
 public:
  explicit ReadingKeys(const TerminalDriver& driver) : driver_(driver) {
    tcsetattr(driver_.inFd_, TCSANOW, &driver_.reading_);
  }
  ~ReadingKeys() { tcsetattr(driver_.inFd_, TCSANOW, &driver_.busy_); }
  ReadingKeys(const ReadingKeys&) = delete;
  ReadingKeys& operator=(const ReadingKeys&) = delete;

 private:
  const TerminalDriver& driver_;
};

bool TerminalDriver::Next(int timeoutMs, InputEvent& event) {
  const ReadingKeys reading(*this);
  for (;;) {
    if (HandleNoted(event)) return true;
    switch (decoder_->Next(timeoutMs, event)) {
      case Decoded::kEvent:
        if (TooSmall() && event.type != InputEvent::Type::kInterrupt) {
          continue;  // keys and clicks would act on windows the notice hides
        }
        if (event.type == InputEvent::Type::kKey && event.key == Key::kChar && event.ctrl &&
            event.ch == 'z') {
          // Raw mode takes Ctrl+Z from the terminal: suspend as the terminal would have.
          raise(SIGTSTP);
          continue;
        }
        return true;
      case Decoded::kNothing:
        return false;
      case Decoded::kRefused:
        // The window system refuses it, with the beep of a field that cannot take a character.
        if (TooSmall()) continue;
        event = InputEvent{};
        event.key = Key::kUnmappable;
        return true;
      case Decoded::kClosed:
        event = InputEvent{};
        event.type = InputEvent::Type::kHangup;
        return true;
      case Decoded::kDropped:
      case Decoded::kWoken:
        continue;
    }
  }
}

InputEvent TerminalDriver::WaitEvent() {
  InputEvent event;
  while (!Next(-1, event)) {
  }
  return event;
}

bool TerminalDriver::WaitEventFor(int timeoutMs, InputEvent& event) {
  if (timeoutMs < 0) {
    event = WaitEvent();
    return true;
  }
  return Next(timeoutMs, event);
}

bool TerminalDriver::PollEvent(InputEvent& event) {
  return Next(0, event);
}

void TerminalDriver::Beep() {
  std::string bell = Sent("bel");
  modes::Write(bell.empty() ? Sent("flash") : bell);
}

void TerminalDriver::SetPointer(Pointer pointer) {
  const char* name = PointerName(pointer);
  if (!name || !TakesPointerShapes()) return;
  if (!pointerShaped_) {
    // The terminal's own pointer comes back when the terminal is given back.
    modes::PushSequence("", "\033]22;left_ptr\033\\");
    pointerShaped_ = true;
  }
  modes::Write(std::string("\033]22;") + name + "\033\\");
}

}  // namespace

std::unique_ptr<Driver> OpenTerminalDriverOn(int inFd, int outFd, std::string& error) {
  auto driver = std::make_unique<TerminalDriver>(inFd, outFd);
  if (!driver->Open(error)) return nullptr;
  return driver;
}

std::unique_ptr<Driver> OpenTerminalDriver(std::string& error) {
  return OpenTerminalDriverOn(STDIN_FILENO, STDOUT_FILENO, error);
}

}  // namespace platform::display::terminal
