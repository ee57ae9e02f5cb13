// The terminal input decoder on any bytes: every event is one the platform has (a known key, a
// printable character, one of its three buttons, a cell of the screen), and the events are the
// same whichever way the bytes are split into reads, as long as each part follows the one
// before it within the Escape delay.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <string>
#include <vector>

#include "display/terminal/input_decoder.h"

namespace {

using platform::display::InputEvent;
using platform::display::Key;
using platform::display::terminal::ByteSource;
using platform::display::terminal::Decoded;
using platform::display::terminal::InputCharset;
using platform::display::terminal::InputDecoder;

constexpr int kColumns = 132, kRows = 50;
constexpr int kEscapeDelayMs = 30;

// The bytes in parts: a part's first byte is not ready yet for a look that does not wait, and a
// wait without limit at that point is cut short once before it comes; within the delay it does.
class PartedBytes final : public ByteSource {
 public:
  PartedBytes(const uint8_t* data, size_t size, std::vector<bool> startsPart)
      : data_(data), size_(size), startsPart_(std::move(startsPart)) {}

  int Read(int timeoutMs) override {
    if (at_ == size_) return timeoutMs < 0 ? kClosed : kTimeout;
    if (startsPart_[at_] && !held_) {
      if (timeoutMs == 0) return kTimeout;
      if (timeoutMs < 0) {
        held_ = true;
        return kWoken;
      }
    }
    held_ = false;
    return data_[at_++];
  }

 private:
  const uint8_t* data_;
  size_t size_;
  std::vector<bool> startsPart_;
  size_t at_ = 0;
  bool held_ = false;
};

[[noreturn]] void Fail(const char* what, const InputEvent& e) {
  std::fprintf(stderr, "%s: type %d key %d ch 0x%02X button %d at %d,%d\n", what,
               static_cast<int>(e.type), static_cast<int>(e.key), e.ch, e.button, e.x, e.y);
  std::abort();
}

void CheckInRange(const InputEvent& e) {
  switch (e.type) {
    case InputEvent::Type::kKey:
      if (e.key == Key::kNone || e.key > Key::kAltAlone) Fail("unknown key", e);
      if (e.key == Key::kChar && (e.ch < 0x20 || e.ch == 0x7f)) Fail("control as character", e);
      if (e.keypad && e.key != Key::kChar) Fail("a keypad mark on a key of another kind", e);
      break;
    case InputEvent::Type::kMouseDown:
    case InputEvent::Type::kMouseUp:
      if (e.button < 0 || e.button > 2) Fail("a button the platform lacks", e);
      if (e.x < 0 || e.x >= kColumns || e.y < 0 || e.y >= kRows) Fail("a cell off the screen", e);
      break;
    case InputEvent::Type::kMouseMove:  // the button held, or 3 for none
      if (e.button < 0 || e.button > 3) Fail("a button the platform lacks", e);
      if (e.x < 0 || e.x >= kColumns || e.y < 0 || e.y >= kRows) Fail("a cell off the screen", e);
      break;
    case InputEvent::Type::kInterrupt:
      break;
    case InputEvent::Type::kPaste:
      if (e.text.size() > InputDecoder::kMaxPaste) Fail("a paste beyond its bound", e);
      break;
    default:
      Fail("an event the decoder never makes", e);
  }
}

std::string Describe(Decoded result, const InputEvent& e) {
  if (result == Decoded::kRefused) return "refused;";
  char text[96];
  std::snprintf(text, sizeof text, "%d/%d/%02X/%d%d%d%d/%d@%d,%d;", static_cast<int>(e.type),
                static_cast<int>(e.key), e.ch, e.shift, e.ctrl, e.alt, e.keypad, e.button, e.x,
                e.y);
  if (e.type == InputEvent::Type::kPaste) return text + e.text + (e.cut ? "/cut;" : ";");
  return text;
}

// Everything decoded, the way a driver asks: a look that does not wait, then a wait.
std::string DecodeAll(const uint8_t* data, size_t size, const InputCharset& charset,
                      std::vector<bool> startsPart) {
  PartedBytes bytes(data, size, std::move(startsPart));
  InputDecoder decoder(bytes, kEscapeDelayMs, charset);
  decoder.SetScreenSize(kColumns, kRows);
  std::string out;
  // Every call takes at least one byte or ends a wait, so this bounds a decoder that loops.
  for (size_t calls = 0; calls < 4 * size + 8; ++calls) {
    InputEvent event;
    Decoded result = decoder.Next(0, event);
    if (result == Decoded::kNothing) result = decoder.Next(-1, event);
    if (result == Decoded::kClosed) return out;
    if (result == Decoded::kEvent) CheckInRange(event);
    if (result == Decoded::kEvent || result == Decoded::kRefused) out += Describe(result, event);
  }
  std::fprintf(stderr, "the decoder never reported the end of its input\n");
  std::abort();
}

// The character set of the locale: UTF-8, Latin-1, or ASCII alone (the C locale).
InputCharset CharsetFor(uint8_t choice) {
  if (!(choice & 0x80)) return InputCharset::Utf8();
  if (!(choice & 0x40)) return InputCharset::Latin1();
  InputCharset ascii;
  ascii.utf8 = false;
  for (auto& meaning : ascii.single) meaning = InputCharset::kRefused;
  return ascii;
}

}  // namespace

// The first byte chooses the character set and the parts; the rest is what the terminal sent.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const InputCharset charset = CharsetFor(data[0]);
  unsigned seed = data[0] & 0x3f;
  ++data;
  --size;

  const std::string whole = DecodeAll(data, size, charset, std::vector<bool>(size, false));
  std::vector<bool> everyByte(size, true), someBytes(size, false);
  for (size_t i = 0; i < size; ++i) {
    seed = seed * 1103515245u + 12345u;
    someBytes[i] = (seed >> 16) % 3 == 0;
  }
  for (const auto& parts : {everyByte, someBytes}) {
    const std::string parted = DecodeAll(data, size, charset, parts);
    if (parted != whole) {
      std::fprintf(stderr, "split reads changed the events:\n  whole: %s\n  split: %s\n",
                   whole.c_str(), parted.c_str());
      std::abort();
    }
  }
  return 0;
}
