#include "display/terminal/input_decoder.h"

#include <algorithm>
#include <array>

#include "kernel/charset.h"

namespace platform::display::terminal {
namespace {

InputEvent KeyEvent(Key key) {
  InputEvent event;
  event.key = key;
  return event;
}

InputEvent CharEvent(uint8_t ch) {
  InputEvent event = KeyEvent(Key::kChar);
  event.ch = ch;
  return event;
}

// The modifier parameter of xterm's sequences: 1 plus shift 1, alt 2, ctrl 4, meta 8.
void ApplyModifier(int parameter, InputEvent& event) {
  if (parameter < 2) return;
  int bits = parameter - 1;
  event.shift = bits & 1;
  event.alt = bits & (2 | 8);
  event.ctrl = bits & 4;
}

// A mouse report's button byte: low bits the button (3: released in the X10 form, none held in
// a motion report), then shift 4, meta 8, ctrl 16, motion 32, wheel 64, the extra buttons 8 to
// 11 128. The platform has no wheel and no extra buttons: such a report is ignored.
bool MouseButton(int code, InputEvent& event) {
  if (code < 0 || code >= 64) return false;
  if (code & 32) event.type = InputEvent::Type::kMouseMove;
  event.button = code & 3;
  event.shift = code & 4;
  event.alt = code & 8;
  event.ctrl = code & 16;
  return true;
}

Key TildeKey(int number) {
  switch (number) {
    case 1:
    case 7:
      return Key::kHome;
    case 2:
      return Key::kInsert;
    case 3:
      return Key::kDelete;
    case 4:
    case 8:
      return Key::kEnd;
    case 5:
      return Key::kPageUp;
    case 6:
      return Key::kPageDown;
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
      return static_cast<Key>(static_cast<int>(Key::kF1) + number - 11);
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
      return static_cast<Key>(static_cast<int>(Key::kF6) + number - 17);
    case 23:
    case 24:
      return static_cast<Key>(static_cast<int>(Key::kF11) + number - 23);
    default:
      return Key::kNone;
  }
}

// Final letters shared by CSI and SS3 forms: arrows, Home, End, F1 to F4.
Key LetterKey(int final) {
  switch (final) {
    case 'A':
      return Key::kUp;
    case 'B':
      return Key::kDown;
    case 'C':
      return Key::kRight;
    case 'D':
      return Key::kLeft;
    case 'H':
      return Key::kHome;
    case 'F':
      return Key::kEnd;
    case 'P':
      return Key::kF1;
    case 'Q':
      return Key::kF2;
    case 'R':
      return Key::kF3;
    case 'S':
      return Key::kF4;
    default:
      return Key::kNone;
  }
}

constexpr int kMaxParameters = 4;
// The longest sequence kept: every key and mouse report the decoder knows is much shorter.
constexpr int kMaxSequence = 32;

}  // namespace

InputCharset InputCharset::Utf8() {
  return InputCharset{};
}

InputCharset InputCharset::Latin1() {
  InputCharset charset;
  charset.utf8 = false;
  for (int byte = 0x80; byte < 0x100; ++byte) {
    uint8_t ch = 0;
    int16_t meaning = kControl;
    if (byte >= 0xa0) meaning = kernel::charset::FromUnicode(byte, ch) ? ch : kRefused;
    charset.single[byte - 0x80] = meaning;
  }
  return charset;
}

int InputDecoder::Read(int timeoutMs) {
  if (pendingCount_ > 0) {
    int byte = pending_[0];
    for (int i = 1; i < pendingCount_; ++i) pending_[i - 1] = pending_[i];
    --pendingCount_;
    return byte;
  }
  return source_.Read(timeoutMs);
}

void InputDecoder::Unread(int byte) {
  if (byte < 0 || pendingCount_ == static_cast<int>(std::size(pending_))) return;
  for (int i = pendingCount_; i > 0; --i) pending_[i] = pending_[i - 1];
  pending_[0] = byte;
  ++pendingCount_;
}

Decoded InputDecoder::Next(int timeoutMs, InputEvent& event) {
  int byte = Read(timeoutMs);
  switch (byte) {
    case ByteSource::kTimeout:
      return Decoded::kNothing;
    case ByteSource::kClosed:
      return Decoded::kClosed;
    case ByteSource::kWoken:
      return Decoded::kWoken;
    default:
      break;
  }
  event = InputEvent{};
  return byte == 0x1b ? AfterEscape(event) : Plain(byte, event);
}

Decoded InputDecoder::Plain(int byte, InputEvent& event) {
  if (byte == '\r' || byte == '\n') {
    event = KeyEvent(Key::kEnter);
  } else if (byte == '\t') {
    event = KeyEvent(Key::kTab);
  } else if (byte == 0x7f || byte == 0x08) {
    event = KeyEvent(Key::kBackspace);
  } else if (byte == 0x03) {
    event.type = InputEvent::Type::kInterrupt;
  } else if (byte >= 0x01 && byte <= 0x1a) {
    event = CharEvent(static_cast<uint8_t>('a' + byte - 1));
    event.ctrl = true;
  } else if (byte >= 0x20 && byte < 0x7f) {
    event = CharEvent(static_cast<uint8_t>(byte));
  } else if (byte >= 0x80 && utf8_) {
    return Utf8(byte, event);
  } else if (byte >= 0x80) {
    int16_t meaning = charset_.single[byte - 0x80];
    if (meaning == InputCharset::kRefused) return Decoded::kRefused;
    if (meaning == InputCharset::kControl) return Decoded::kDropped;
    event = CharEvent(static_cast<uint8_t>(meaning));
  } else {
    return Decoded::kDropped;
  }
  return Decoded::kEvent;
}

Decoded InputDecoder::Utf8(int lead, InputEvent& event) {
  int length;
  char32_t cp;
  if (lead >= 0xc2 && lead <= 0xdf) {
    length = 1;
    cp = lead & 0x1f;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 2;
    cp = lead & 0x0f;
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 3;
    cp = lead & 0x07;
  } else {
    return Decoded::kDropped;
  }
  for (int i = 0; i < length; ++i) {
    int byte = ReadFollowing();
    if (byte < 0x80 || byte > 0xbf) {
      Unread(byte);  // the start of whatever comes next
      return Decoded::kDropped;
    }
    cp = (cp << 6) | (byte & 0x3f);
  }
  constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  if (cp < kSmallest[length] || (cp >= 0xd800 && cp <= 0xdfff) || cp > 0x10ffff) {
    return Decoded::kDropped;
  }
  if (cp >= 0x80 && cp < 0xa0) return Decoded::kDropped;  // C1 controls: not characters
  uint8_t ch;
  if (!kernel::charset::FromUnicode(cp, ch)) return Decoded::kRefused;
  if (ch < 0x20 || ch == 0x7f) return Decoded::kDropped;
  event = CharEvent(ch);
  return Decoded::kEvent;
}

Decoded InputDecoder::AfterEscape(InputEvent& event) {
  int byte = ReadFollowing();
  if (byte < 0) {
    event = KeyEvent(Key::kEscape);
    return Decoded::kEvent;
  }
  if (byte == '[') return Csi(event);
  if (byte == 'O') return Ss3(event);
  if (byte == ']') return Osc(event);
  if (byte == 0x1b) {
    // Some terminals send Alt with a special key as ESC before the key's own sequence.
    int next = ReadFollowing();
    if (next == '[' || next == 'O') {
      Decoded result = next == '[' ? Csi(event) : Ss3(event);
      if (result == Decoded::kEvent && event.type == InputEvent::Type::kKey) event.alt = true;
      return result;
    }
    Unread(next);
    Unread(byte);
    event = KeyEvent(Key::kEscape);
    return Decoded::kEvent;
  }
  bool control = byte < 0x20 && byte != '\r' && byte != '\n' && byte != '\t' && byte != 0x08;
  if (control) {
    // Escape, then a control key of its own (Ctrl+C stays an interrupt).
    Unread(byte);
    event = KeyEvent(Key::kEscape);
    return Decoded::kEvent;
  }
  Decoded result = Plain(byte, event);
  if (result == Decoded::kEvent) event.alt = true;
  return result;
}

Decoded InputDecoder::Csi(InputEvent& event) {
  int first = ReadFollowing();
  if (first < 0) {  // Alt+[ typed, not a sequence
    event = CharEvent('[');
    event.alt = true;
    return Decoded::kEvent;
  }
  if (first == 'M') return X10Mouse(event);
  if (first == '[') {
    // The Linux console's F1 to F5: ESC [ [ A to E.
    int letter = ReadFollowing();
    if (letter < 'A' || letter > 'E') return Decoded::kDropped;
    event = KeyEvent(static_cast<Key>(static_cast<int>(Key::kF1) + letter - 'A'));
    return Decoded::kEvent;
  }
  bool sgrMouse = first == '<';
  int byte = sgrMouse ? ReadFollowing() : first;
  std::array<int, kMaxParameters> parameters{};
  int count = 0;
  bool inParameter = false;
  // Parameter bytes 0x30-0x3F, intermediates 0x20-0x2F, one final byte 0x40-0x7E.
  for (int length = 0;; byte = ReadFollowing(), ++length) {
    if (byte < 0) return Decoded::kDropped;
    if (length > kMaxSequence) return SkipSequence(byte);
    if (byte >= '0' && byte <= '9') {
      if (count < kMaxParameters) {
        if (!inParameter) ++count;
        parameters[count - 1] = std::min(parameters[count - 1] * 10 + (byte - '0'), 100000);
      }
      inParameter = true;
    } else if (byte == ';') {
      if (!inParameter && count < kMaxParameters) ++count;  // an empty parameter
      inParameter = false;
    } else if (byte >= 0x20 && byte <= 0x3f) {
      inParameter = false;
    } else if (byte >= 0x40 && byte <= 0x7e) {
      break;
    } else {
      Unread(byte);
      return Decoded::kDropped;
    }
  }
  int final = byte;

  if (sgrMouse) {
    if ((final != 'M' && final != 'm') || count < 3) return Decoded::kDropped;
    // The SGR form names the button released too, so a 3 is no button at all but in motion.
    event.type = final == 'M' ? InputEvent::Type::kMouseDown : InputEvent::Type::kMouseUp;
    if (!MouseButton(parameters[0], event)) return Decoded::kDropped;
    if (event.button == 3 && event.type != InputEvent::Type::kMouseMove) return Decoded::kDropped;
    if (!OnScreen(parameters[1] - 1, parameters[2] - 1)) return Decoded::kDropped;
    event.x = parameters[1] - 1;
    event.y = parameters[2] - 1;
    return Decoded::kEvent;
  }
  if (final == 'Z') {
    event = KeyEvent(Key::kTab);
    event.shift = true;
    return Decoded::kEvent;
  }
  if (final == '~' && parameters[0] == 200 && count == 1) return Paste(event);
  Key key = final == '~' ? TildeKey(parameters[0]) : LetterKey(final);
  if (key == Key::kNone) return Decoded::kDropped;  // focus reports, paste brackets, others
  event = KeyEvent(key);
  ApplyModifier(parameters[1], event);
  return Decoded::kEvent;
}

// The rest of a sequence longer than any the decoder knows, up to its final byte, one byte at a
// time and kept nowhere: none of it may come out as keys.
Decoded InputDecoder::SkipSequence(int byte) {
  while (byte >= 0x20 && byte <= 0x3f) byte = ReadFollowing();
  if (byte < 0x40 || byte > 0x7e) Unread(byte);
  return Decoded::kDropped;
}

// An operating system command (ESC ], as a terminal answers a query of its colours or title),
// which no key sends: dropped up to its end, BEL or ESC \, however long. Alt+] alone is the key.
Decoded InputDecoder::Osc(InputEvent& event) {
  int byte = ReadFollowing();
  if (byte < 0) {
    event = CharEvent(']');
    event.alt = true;
    return Decoded::kEvent;
  }
  for (; byte >= 0 && byte != 0x07; byte = ReadFollowing()) {
    if (byte != 0x1b) continue;
    byte = ReadFollowing();
    if (byte != '\\') Unread(byte);
    break;
  }
  return Decoded::kDropped;
}

// Everything up to the closing mark ESC [ 201 ~ is text, whatever keys its bytes would otherwise
// be: a line break inside a paste must never press a button.
Decoded InputDecoder::Paste(InputEvent& event) {
  static constexpr std::string_view kEnd = "\x1b[201~";
  std::string raw;
  bool longer = false;  // bytes came past what is kept
  size_t matched = 0;   // bytes of the closing mark seen so far
  for (;;) {
    int byte = Read(kPasteGapMs);
    if (byte < 0) {  // the mark never came: what arrived is the paste
      if (raw.size() < kMaxPaste) raw.append(kEnd.substr(0, matched));
      break;
    }
    if (static_cast<char>(byte) == kEnd[matched]) {
      if (++matched == kEnd.size()) break;
      continue;
    }
    // A false start of the mark is text after all; a byte that starts it anew begins a match.
    if (raw.size() < kMaxPaste) raw.append(kEnd.substr(0, matched));
    matched = static_cast<char>(byte) == kEnd[0] ? 1 : 0;
    if (matched == 0) {
      if (raw.size() < kMaxPaste) {
        raw += static_cast<char>(byte);
      } else {
        longer = true;
      }
    }
  }
  event = InputEvent{};
  event.type = InputEvent::Type::kPaste;
  event.cut = longer;
  for (size_t i = 0; i < raw.size() && event.text.size() < kMaxPaste;) {
    auto lead = static_cast<unsigned char>(raw[i]);
    char32_t cp = lead;
    size_t length = 1;
    if (utf8_ && lead >= 0x80) {
      length = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 1;
      cp = length == 4 ? lead & 0x07 : length == 3 ? lead & 0x0f : lead & 0x1f;
      bool whole = length > 1 && i + length <= raw.size();
      for (size_t k = 1; whole && k < length; ++k) {
        auto next = static_cast<unsigned char>(raw[i + k]);
        whole = next >= 0x80 && next <= 0xbf;
        cp = (cp << 6) | (next & 0x3f);
      }
      if (!whole) cp = 0xfffd;  // broken UTF-8: no character of ours
    } else if (lead >= 0x80) {
      int16_t meaning = charset_.single[lead - 0x80];
      if (meaning < 0) {
        event.cut = true;
        break;
      }
      event.text += static_cast<char>(meaning);
      i += length;
      continue;
    }
    uint8_t ch;
    if (!kernel::charset::FromUnicode(cp, ch) || (cp >= 0x80 && cp < 0xa0)) {
      event.cut = true;
      break;
    }
    event.text += static_cast<char>(ch);
    i += length;
  }
  return Decoded::kEvent;
}

Decoded InputDecoder::Ss3(InputEvent& event) {
  int byte = ReadFollowing();
  int modifier = 0;
  if (byte >= '1' && byte <= '9') {  // ESC O 2 P, as a few terminals send Shift+F1
    modifier = byte - '0';
    byte = ReadFollowing();
    if (byte < 0) return Decoded::kDropped;
  }
  if (byte < 0) {  // Alt+Shift+O typed, not a sequence
    event = CharEvent('O');
    event.alt = true;
    return Decoded::kEvent;
  }
  Key key = LetterKey(byte);
  if (key != Key::kNone) {
    event = KeyEvent(key);
    ApplyModifier(modifier, event);
    return Decoded::kEvent;
  }
  // The keypad in application mode.
  if (byte == 'M') {
    event = KeyEvent(Key::kEnter);
    return Decoded::kEvent;
  }
  static constexpr char kKeypad[] = "*+,-./0123456789";  // ESC O j to ESC O y
  if (byte >= 'j' && byte <= 'y') {
    event = CharEvent(static_cast<uint8_t>(kKeypad[byte - 'j']));
    event.keypad = true;
    return Decoded::kEvent;
  }
  if (byte == 'X') {
    event = CharEvent('=');
    return Decoded::kEvent;
  }
  return Decoded::kDropped;
}

bool InputDecoder::OnScreen(int x, int y) const {
  if (x < 0 || y < 0) return false;
  return columns_ <= 0 || (x < columns_ && y < rows_);
}

Decoded InputDecoder::X10Mouse(InputEvent& event) {
  int code = ReadFollowing(), column = ReadFollowing(), row = ReadFollowing();
  if (code < 32 || column < 33 || row < 33) return Decoded::kDropped;
  code -= 32;
  event.type = InputEvent::Type::kMouseDown;
  if (!MouseButton(code, event) || !OnScreen(column - 33, row - 33)) return Decoded::kDropped;
  if (event.type != InputEvent::Type::kMouseMove) {
    if (event.button == 3) {
      event.type = InputEvent::Type::kMouseUp;
      event.button = lastButton_;
    } else {
      lastButton_ = event.button;
    }
  }
  event.x = column - 33;
  event.y = row - 33;
  return Decoded::kEvent;
}

}  // namespace platform::display::terminal
