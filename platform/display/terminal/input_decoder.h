// Turns the terminal's byte stream into input events. Pure code over an injected byte source, so
// the Escape delay (the time that tells Escape alone from the start of a sequence) is tested at
// its boundary without a terminal or a clock.
#ifndef PLATFORM_DISPLAY_TERMINAL_INPUT_DECODER_H
#define PLATFORM_DISPLAY_TERMINAL_INPUT_DECODER_H

#include "display/driver.h"

namespace platform::display::terminal {

class ByteSource {
 public:
  static constexpr int kTimeout = -1;  // nothing arrived within the time asked
  static constexpr int kClosed = -2;   // the input has ended for good
  static constexpr int kWoken = -3;    // the wait was cut short: the driver has something to do

  virtual ~ByteSource() = default;
  // The next byte (0 to 255) or one of the values above. timeoutMs -1 waits without limit, 0
  // takes only what is ready. A source may wake early only when it waits without limit.
  virtual int Read(int timeoutMs) = 0;
};

enum class Decoded {
  kEvent,    // event holds a key, a mouse report, a paste or an interrupt
  kNothing,  // nothing arrived in time
  kDropped,  // bytes were read that mean nothing to us (unknown sequence, wheel, broken UTF-8)
  kRefused,  // a byte the locale or the platform's character set has no character for
  kClosed,
  kWoken,
};

// What the terminal's bytes from 0x80 stand for: UTF-8, or one character each, as the locale
// decodes them, given as the platform's 8-bit character or as one of the two marks below.
struct InputCharset {
  static constexpr int16_t kRefused = -1;  // no character of the locale, or none of the platform
  static constexpr int16_t kControl = -2;  // a control character: no key, dropped

  bool utf8 = true;
  int16_t single[128] = {};  // bytes 0x80 to 0xFF, when not UTF-8

  static InputCharset Utf8();
  static InputCharset Latin1();  // ISO 8859-1: C1 controls, then the letters of 0xA0 up
};

class InputDecoder {
 public:
  // escapeDelayMs: how long after an ESC the next byte may come and still belong to it.
  InputDecoder(ByteSource& source, int escapeDelayMs, const InputCharset& charset)
      : source_(source), delayMs_(escapeDelayMs), utf8_(charset.utf8), charset_(charset) {}
  // utf8 false: the bytes from 0xA0 are Latin-1 characters.
  InputDecoder(ByteSource& source, int escapeDelayMs, bool utf8)
      : InputDecoder(source, escapeDelayMs, utf8 ? InputCharset::Utf8() : InputCharset::Latin1()) {}

  // A paste (between the bracketed-paste marks) longer than this keeps only its beginning, and
  // is marked cut.
  static constexpr size_t kMaxPaste = 64 * 1024;
  // A paste whose closing mark has not come this long after its last byte is taken as ended.
  static constexpr int kPasteGapMs = 500;

  // Reads one key or mouse report; timeoutMs bounds the wait for its first byte only.
  Decoded Next(int timeoutMs, InputEvent& event);
  // The terminal's size in cells: a mouse report outside it is dropped. Until it is told, only
  // cells before the first row or column are.
  void SetScreenSize(int columns, int rows) {
    columns_ = columns;
    rows_ = rows;
  }

 private:
  int Read(int timeoutMs);
  int ReadFollowing() { return Read(delayMs_); }
  void Unread(int byte);

  Decoded Plain(int byte, InputEvent& event);
  Decoded Utf8(int lead, InputEvent& event);
  Decoded AfterEscape(InputEvent& event);
  Decoded Csi(InputEvent& event);
  Decoded SkipSequence(int byte);
  Decoded Osc(InputEvent& event);
  Decoded Ss3(InputEvent& event);
  Decoded X10Mouse(InputEvent& event);
  Decoded Paste(InputEvent& event);
  bool OnScreen(int x, int y) const;

  ByteSource& source_;
  int delayMs_;
  bool utf8_;
  InputCharset charset_;
  int pending_[4] = {};  // bytes read ahead and given back, oldest first
  int pendingCount_ = 0;
  int lastButton_ = 0;          // an X10 release does not say which button went up
  int columns_ = 0, rows_ = 0;  // 0: not known
};

}  // namespace platform::display::terminal

#endif
