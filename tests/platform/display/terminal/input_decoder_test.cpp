#include "display/terminal/input_decoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace platform::display::terminal {
namespace {

// Bytes that arrive in chunks: a chunk's first byte comes gapMs after the byte before it, the
// rest at once. A wait for a byte that has not arrived yet uses up its gap.
struct Chunk {
  // The wait still left: Read counts it down and sets it to 0 once the first byte is due.
  int gapMs;
  std::string bytes;
};

class ScriptedBytes final : public ByteSource {
 public:
  explicit ScriptedBytes(std::vector<Chunk> chunks) : chunks_(std::move(chunks)) {}
  // A gap equal to the timeout is still in time. With a timeout of 30, a gap of 30 delivers the
  // byte, while a gap of 31 returns kTimeout and leaves 1 ms for the next read.
  int Read(int timeoutMs) override {
    // A loop, so that a chunk without bytes is stepped over too, together with its gap.
    while (chunk_ < chunks_.size() && offset_ == chunks_[chunk_].bytes.size()) {
      ++chunk_;
      offset_ = 0;
    }
    // Past the end a limited wait only times out, which is the silence that decides a lone escape;
    // the end shows when a read waits without limit.
    if (chunk_ == chunks_.size()) return timeoutMs < 0 ? kClosed : kTimeout;
    Chunk& chunk = chunks_[chunk_];
    // Only a chunk's first byte has to be waited for. A negative timeout sits out a gap of
    // whatever length.
    if (offset_ == 0 && chunk.gapMs > 0) {
      if (timeoutMs >= 0 && chunk.gapMs > timeoutMs) {
        chunk.gapMs -= timeoutMs;
        return kTimeout;
      }
      chunk.gapMs = 0;
    }
    // Where char is signed, 0xC3 would otherwise come out as -61 and not as 195.
    return static_cast<unsigned char>(chunk.bytes[offset_++]);
  }

 private:
  std::vector<Chunk> chunks_;
  // Position of the next byte. offset_ may stand at the end of a chunk until the following Read
  // moves on.
  size_t chunk_ = 0, offset_ = 0;
};

std::string KeyName(Key key) {
  // Indexed by the number of the enumerator, so the names must keep the order of Key.
  static const char* const kNames[] = {
      "None", "Char",  "Enter", "Escape", "Tab",     "Backspace", "Delete", "Insert",
      "Left", "Right", "Up",    "Down",   "Home",    "End",       "PageUp", "PageDown",
      "F1",   "F2",    "F3",    "F4",     "F5",      "F6",        "F7",     "F8",
      "F9",   "F10",   "F11",   "F12",    "AltAlone"};
  return kNames[static_cast<int>(key)];
}

// One event as text: modifiers, then the key, the character or the mouse report.
std::string Describe(const InputEvent& event) {
  std::string text;
  if (event.ctrl) text += "Ctrl+";
  if (event.alt) text += "Alt+";
  if (event.shift) text += "Shift+";
  if (event.keypad) text += "Keypad+";
  switch (event.type) {
    case InputEvent::Type::kKey:
      if (event.key == Key::kChar) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "%02X", event.ch);
        return text + (event.ch >= 0x21 && event.ch < 0x7f ? std::string(1, event.ch)
                                                           : "0x" + std::string(hex));
      }
      return text + KeyName(event.key);
    case InputEvent::Type::kMouseMove:
    case InputEvent::Type::kMouseDown:
    case InputEvent::Type::kMouseUp:
      return text +
             (event.type == InputEvent::Type::kMouseDown ? "Down"
              : event.type == InputEvent::Type::kMouseUp ? "Up"
                                                         : "Move") +
             std::to_string(event.button) + "@" + std::to_string(event.x) + "," +
             std::to_string(event.y);
    case InputEvent::Type::kInterrupt:
      return text + "Interrupt";
    case InputEvent::Type::kPaste: {
      // Control characters as ^J, ^I; the 8-bit ones as hex.
      std::string shown;
      for (unsigned char c : event.text) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "<%02X>", c);
        shown += c < 0x20   ? "^" + std::string(1, static_cast<char>(c + 64))
                 : c < 0x7f ? std::string(1, static_cast<char>(c))
                            : std::string(hex);
      }
      return text + "Paste[" + shown + "]" + (event.cut ? "cut" : "");
    }
    default:
      return text + "?";
  }
}

// Everything the decoder makes of the chunks until they run out, joined by spaces; a refused
// character shows as "refused", dropped bytes as nothing. columns and rows: the terminal's size,
// when the decoder is told one.
std::string DecodeAll(std::vector<Chunk> chunks, int delayMs = 30, bool utf8 = true,
                      int columns = 0, int rows = 0) {
  ScriptedBytes bytes(std::move(chunks));
  InputDecoder decoder(bytes, delayMs, utf8);
  // Without a size the decoder has no right or lower edge to check against, and a report at
  // 300;120 passes.
  if (columns > 0) decoder.SetScreenSize(columns, rows);
  std::string out;
  // Ends after 100 results, dropped ones included, so a decoder that never reports kClosed fails
  // its row and does not hang the test. A longer script would need a higher limit.
  for (int guard = 0; guard < 100; ++guard) {
    InputEvent event;
    // The wait must be unlimited, since ScriptedBytes reports its end to no other.
    Decoded result = decoder.Next(-1, event);
    if (result == Decoded::kClosed) break;
    if (result == Decoded::kDropped) continue;
    if (!out.empty()) out += ' ';
    // Every result not handled above shows as "refused", so an unexpected kNothing or kWoken would
    // appear under that word too.
    out += result == Decoded::kEvent ? Describe(event) : "refused";
  }
  return out;
}

struct Case {
  const char* name;
  std::vector<Chunk> input;
  // The line DecodeAll must give; empty when the bytes yield neither an event nor a refusal.
  const char* expected;
};

void RunTable(const std::vector<Case>& cases, int delayMs = 30, bool utf8 = true, int columns = 0,
              int rows = 0) {
  for (const Case& c : cases) {
    // The input goes into the failure message as hex, since its control bytes would not print
    // legibly.
    std::string bytes;
    for (const Chunk& chunk : c.input) {
      for (unsigned char b : chunk.bytes) {
        char hex[4];
        std::snprintf(hex, sizeof hex, "%02x ", b);
        bytes += hex;
      }
    }
    EXPECT_EQ(DecodeAll(c.input, delayMs, utf8, columns, rows), c.expected)
        << c.name << " (bytes " << bytes << ")";
  }
}

// A control letter is its byte plus 0x60: 0x01 gives a and 0x13 gives s. The row with NUL passes a
// length, because a plain literal would end at its first byte.
TEST(InputDecoder, PlainKeysAndControls) {
  RunTable({
      {"letters", {{0, "aZ1 "}}, "a Z 1 0x20"},
      {"enter as CR and as LF", {{0, "\r\n"}}, "Enter Enter"},
      {"tab", {{0, "\t"}}, "Tab"},
      {"backspace as DEL and as BS", {{0, "\x7f\x08"}}, "Backspace Backspace"},
      {"ctrl+c is an interrupt, not a letter", {{0, "\x03"}}, "Interrupt"},
      {"other control letters", {{0, "\x01\x13"}}, "Ctrl+a Ctrl+s"},
      {"NUL and the rest of C0 mean nothing", {{0, std::string("\0\x1c", 2)}}, ""},
  });
}

// The delay applies to each byte anew: ESC, [ and A, each 30 ms apart, still make Up although 60
// ms pass in all. One millisecond more after ESC and the rest are ordinary characters. Some
// literals are split because a hex escape swallows the hex digits after it: "\x1bf" would not be
// ESC and f.
TEST(InputDecoder, EscapeIsDecidedByTheDelay) {
  RunTable({
      {"escape alone, then nothing", {{0, "\x1b"}}, "Escape"},
      {"alt+letter in one chunk",
       {{0,
         "\x1b"
         "f"}},
       "Alt+f"},
      {"letter arriving exactly at the delay still belongs", {{0, "\x1b"}, {30, "f"}}, "Alt+f"},
      {"letter arriving just after the delay is its own", {{0, "\x1b"}, {31, "f"}}, "Escape f"},
      {"sequence split at the delay", {{0, "\x1b"}, {30, "["}, {30, "A"}}, "Up"},
      {"sequence split past the delay", {{0, "\x1b"}, {31, "[A"}}, "Escape [ A"},
      {"two escapes", {{0, "\x1b\x1b"}}, "Escape Escape"},
      {"escape then enter is alt+enter", {{0, "\x1b\r"}}, "Alt+Enter"},
      {"alt+space opens the system menu", {{0, "\x1b "}}, "Alt+0x20"},
      {"escape then ctrl+c stays an interrupt", {{0, "\x1b\x03"}}, "Escape Interrupt"},
      {"alt+[ typed alone", {{0, "\x1b["}}, "Alt+["},
      {"alt+shift+o typed alone", {{0, "\x1bO"}}, "Alt+O"},
  });
  // The same bytes at another delay: the boundary moves with it.
  RunTable({{"50 ms delay", {{0, "\x1b"}, {50, "x"}}, "Alt+x"},
            {"50 ms delay passed", {{0, "\x1b"}, {51, "x"}}, "Escape x"}},
           50);
}

TEST(InputDecoder, SpecialKeysInTheCommonForms) {
  RunTable({
      {"arrows, normal mode", {{0, "\x1b[A\x1b[B\x1b[C\x1b[D"}}, "Up Down Right Left"},
      {"arrows, keypad transmit mode", {{0, "\x1bOA\x1bOD"}}, "Up Left"},
      {"home and end, xterm", {{0, "\x1b[H\x1b[F\x1bOH\x1bOF"}}, "Home End Home End"},
      {"home and end, vt220 and rxvt", {{0, "\x1b[1~\x1b[4~\x1b[7~\x1b[8~"}}, "Home End Home End"},
      {"insert delete pgup pgdn",
       {{0, "\x1b[2~\x1b[3~\x1b[5~\x1b[6~"}},
       "Insert Delete PageUp PageDown"},
      {"shift+tab", {{0, "\x1b[Z"}}, "Shift+Tab"},
      {"F1-F4 vt100", {{0, "\x1bOP\x1bOQ\x1bOR\x1bOS"}}, "F1 F2 F3 F4"},
      {"F1-F5 linux console", {{0, "\x1b[[A\x1b[[E"}}, "F1 F5"},
      {"F1-F4 rxvt", {{0, "\x1b[11~\x1b[14~"}}, "F1 F4"},
      {"F5-F12", {{0, "\x1b[15~\x1b[17~\x1b[21~\x1b[23~\x1b[24~"}}, "F5 F6 F10 F11 F12"},
      {"alt+F4 xterm", {{0, "\x1b[1;3S"}}, "Alt+F4"},
      {"alt+F4 as ESC before the key", {{0, "\x1b\x1bOS"}}, "Alt+F4"},
      {"modified keys", {{0, "\x1b[1;5C\x1b[3;2~\x1b[1;2P"}}, "Ctrl+Right Shift+Delete Shift+F1"},
      {"keypad application mode",
       {{0, "\x1bOM\x1bOq\x1bOk\x1bOn"}},
       "Enter Keypad+1 Keypad++ Keypad+."},
      {"unknown and unasked sequences vanish", {{0, "\x1b[I\x1b[99~\x1b[201~x"}}, "x"},
      {"a broken sequence is dropped, what follows kept", {{0, "\x1b[1;"}, {40, "a"}}, "a"},
  });
}

// Sequences no key sends, however long, are read to their end and dropped: none of their bytes
// comes out as keys (a CSI of a few hundred kilobytes of parameters once became as many digits
// typed into a field).
TEST(InputDecoder, LongAndForeignSequencesAreDroppedWhole) {
  const std::string digits(400000, '1');
  RunTable({
      {"a colour answer, ended by BEL", {{0, "\x1b]11;rgb:0000/0000/0000\x07x"}}, "x"},
      {"a title, ended by ESC \\", {{0, "\x1b]0;title\x1b\\y"}}, "y"},
      {"an operating system command cut short", {{0, "\x1b]0;tit"}, {40, "z"}}, "z"},
      {"alt+] typed alone", {{0, "\x1b]"}}, "Alt+]"},
      {"a CSI longer than any key's", {{0, "\x1b[" + digits + "mz"}}, "z"},
      {"a CSI of parameters without end", {{0, "\x1b[" + digits}, {40, "a"}}, "a"},
      {"an operating system command of any length", {{0, "\x1b]0;" + digits + "\x07q"}}, "q"},
  });
}

// The low two bits of the code name the button, 4 is shift, 16 ctrl, 32 motion and 64 the wheel:
// 18 is ctrl with button 2, and 39 is shift, motion and no button. The X10 form adds 32 to each
// value, so the bytes 0x2a and 0x25 mean column 10 and row 5. Its release code, 3, names no
// button; the decoder has to report the one pressed last, even after a motion without a button.
TEST(InputDecoder, MouseReports) {
  RunTable({
      {"SGR press and release", {{0, "\x1b[<0;10;5M\x1b[<0;10;5m"}}, "Down0@9,4 Up0@9,4"},
      {"SGR right button with ctrl", {{0, "\x1b[<18;1;1M"}}, "Ctrl+Down2@0,0"},
      {"SGR large coordinates", {{0, "\x1b[<0;300;120M"}}, "Down0@299,119"},
      {"SGR wheel ignored", {{0, "\x1b[<64;3;3M\x1b[<65;3;3M"}}, ""},
      // Motion names the button held, 3 for none; the X10 form reports it alike.
      {"SGR motion with and without a button",
       {{0, "\x1b[<32;3;3M\x1b[<35;4;3M\x1b[<39;5;3M"}},
       "Move0@2,2 Move3@3,2 Shift+Move3@4,2"},
      {"X10 motion keeps the last press",
       {{0, "\x1b[M\x20\x2a\x25\x1b[M\x43\x2b\x25\x1b[M\x23\x2b\x25"}},
       "Down0@9,4 Move3@10,4 Up0@10,4"},
      {"X10 press and release remembers the button",
       {{0, "\x1b[M\x22\x2a\x25\x1b[M\x23\x2a\x25"}},
       "Down2@9,4 Up2@9,4"},
      {"X10 report cut short", {{0, "\x1b[M\x20"}}, ""},
  });
}

// The platform has three buttons and a screen of cells from 0,0: a report naming anything else
// is dropped whole, never passed on as a button or a cell that does not exist.
TEST(InputDecoder, MouseReportsThePlatformCannotHaveAreDropped) {
  // The screen is 80 by 25, so 80;25 is its last cell and column 81 or row 26 lies just outside.
  // In the X10 rows the same two limits are 0x71 and 0x3a, and 0xa0 is 32 plus the extra-button
  // code 128.
  RunTable(
      {
          {"SGR button code 3", {{0, "\x1b[<3;10;5M"}}, ""},
          {"SGR extra buttons 8 to 11", {{0, "\x1b[<128;10;5M\x1b[<131;2;2m"}}, ""},
          {"SGR code beyond every flag", {{0, "\x1b[<99999;10;5M\x1b[<256;10;5M"}}, ""},
          {"SGR column and row 0", {{0, "\x1b[<0;0;5M\x1b[<0;5;0M"}}, ""},
          {"SGR right of and below the screen", {{0, "\x1b[<0;81;5M\x1b[<0;5;26M"}}, ""},
          {"SGR last cell still taken", {{0, "\x1b[<0;80;25M"}}, "Down0@79,24"},
          {"X10 extra buttons", {{0, "\x1b[M\xa0\x2a\x25"}}, ""},
          {"X10 beyond the screen", {{0, "\x1b[M\x20\x71\x25\x1b[M\x20\x2a\x3a"}}, ""},
          {"dropped reports leave what follows", {{0, "\x1b[<3;0;0Mx"}}, "x"},
      },
      30, true, 80, 25);
}

// Three outcomes are kept apart. A character of the set becomes its single byte, a well-formed one
// outside it is refused once however many bytes it has, and broken input or a C1 control is
// dropped without a word. A byte that fails to continue a sequence is not lost with it: after 0xC3
// the letter a still arrives.
TEST(InputDecoder, Utf8BecomesWindows1252) {
  RunTable({
      {"latin-1 letter", {{0, "caf\xc3\xa9"}}, "c a f 0xE9"},
      {"euro sign maps into 0x80-0x9F", {{0, "\xe2\x82\xac"}}, "0x80"},
      {"curly quote", {{0, "\xe2\x80\x9c"}}, "0x93"},
      {"outside the set is refused", {{0, "\xe2\x86\x92x"}}, "refused x"},
      {"four-byte outside the set", {{0, "\xf0\x9f\x98\x80"}}, "refused"},
      {"alt with a non-ASCII letter", {{0, "\x1b\xc3\xbc"}}, "Alt+0xFC"},
      {"stray continuation byte",
       {{0,
         "\x80"
         "a"}},
       "a"},
      {"truncated sequence keeps the next byte",
       {{0,
         "\xc3"
         "a"}},
       "a"},
      {"overlong form refused as broken", {{0, "\xc0\xaf\xe0\x80\xaf"}}, ""},
      {"UTF-8 C1 control", {{0, "\xc2\x85"}}, ""},
  });
  // Without UTF-8 the terminal sends the Latin-1 byte itself.
  RunTable({{"latin-1 byte", {{0, "\xe9"}}, "0xE9"}, {"C1 byte", {{0, "\x85"}}, ""}}, 30, false);
}

// Between the marks everything is text: line breaks, tabs and Ctrl+C inside a paste are no keys.
TEST(InputDecoder, BracketedPasteIsOneEventOfText) {
  RunTable({
      {"lines and a tab",
       {{0, "\x1b[200~one\r\ntwo\tthree\n\x1b[201~x"}},
       "Paste[one^M^Jtwo^Ithree^J] x"},
      {"control keys inside are text", {{0, "\x1b[200~\x03\x1b[A\x1b[201~"}}, "Paste[^C^[[A]"},
      {"a false start of the closing mark",
       {{0, "\x1b[200~a\x1b[20x\x1b\x1b[201~"}},
       "Paste[a^[[20x^[]"},
      {"UTF-8 becomes Windows-1252",
       {{0, "\x1b[200~r\xc3\xa9p\xe2\x82\xac\x1b[201~"}},
       "Paste[r<E9>p<80>]"},
      {"cut before a character outside the set",
       {{0, "\x1b[200~r\xc3\xa9p\xc3\xa9\xf0\x9f\x98\x80x\x1b[201~"}},
       "Paste[r<E9>p<E9>]cut"},
      {"broken UTF-8 cuts it too", {{0, "\x1b[200~ab\xc3(\x1b[201~"}}, "Paste[ab]cut"},
      {"split across reads", {{0, "\x1b[200~ab"}, {40, "c\x1b[2"}, {40, "01~d"}}, "Paste[abc] d"},
      {"a closing mark that never comes", {{0, "\x1b[200~abc"}, {600, "d"}}, "Paste[abc] d"},
      {"nor its end", {{0, "\x1b[200~abc\x1b[20"}, {600, "d"}}, "Paste[abc^[[20] d"},
      {"empty", {{0, "\x1b[200~\x1b[201~"}}, "Paste[]"},
  });
  // Without UTF-8 the bytes from 0xA0 are Latin-1 letters; the C1 bytes have no character.
  RunTable({{"latin-1", {{0, "\x1b[200~\xe9\x85z\x1b[201~"}}, "Paste[<E9>]cut"}}, 30, false);

  // 64 KiB are kept, and what was left out of a longer paste is told, as a beep.
  constexpr size_t kKept = 64 * 1024;
  for (size_t length : {kKept, kKept + 10}) {
    ScriptedBytes bytes({{0, "\x1b[200~" + std::string(length, 'a') + "\x1b[201~b"}});
    InputDecoder decoder(bytes, 30, true);
    InputEvent event;
    ASSERT_EQ(decoder.Next(-1, event), Decoded::kEvent);
    EXPECT_EQ(event.type, InputEvent::Type::kPaste);
    EXPECT_EQ(event.text.size(), kKept) << length;
    EXPECT_EQ(event.cut, length > kKept) << length;
    ASSERT_EQ(decoder.Next(-1, event), Decoded::kEvent);
    EXPECT_EQ(event.ch, 'b') << "the rest of a long paste is read and dropped, not taken as keys";
  }
}

// A locale with no characters above ASCII (the C locale): every such byte is refused on its
// own, typed or pasted, and never becomes a letter of the platform's set.
TEST(InputDecoder, ASingleByteLocaleRefusesBytesItHasNoCharacterFor) {
  InputCharset ascii;
  ascii.utf8 = false;
  // With utf8 off, bytes are judged one at a time: the two of the first character and the three of
  // the second make five refusals.
  std::fill(std::begin(ascii.single), std::end(ascii.single), InputCharset::kRefused);
  ScriptedBytes bytes({{0, "f\xc3\xa9\xe2\x82\xacx\x1b[200~ab\xc3\xa9z\x1b[201~"}});
  InputDecoder decoder(bytes, 30, ascii);
  std::string out;
  InputEvent event;
  for (Decoded result; (result = decoder.Next(-1, event)) != Decoded::kClosed;) {
    // Unlike DecodeAll, this does not skip dropped bytes; a kDropped would add a word and fail the
    // comparison.
    out += result == Decoded::kRefused ? "refused " : Describe(event) + " ";
  }
  EXPECT_EQ(out, "f refused refused refused refused refused x Paste[ab]cut ");
}

TEST(InputDecoder, TimeoutAndWakeAreReportedNotDecoded) {
  ScriptedBytes empty({});
  InputDecoder decoder(empty, 30, true);
  InputEvent event;
  // The same empty source gives two answers: a wait of 0 simply runs out, and only the unlimited
  // wait below learns that the input has ended.
  EXPECT_EQ(decoder.Next(0, event), Decoded::kNothing);
  EXPECT_EQ(decoder.Next(-1, event), Decoded::kClosed);

  // Answers each read with kWoken, so a decoder that read again and did not return would never
  // finish.
  struct Woken final : ByteSource {
    int Read(int) override { return kWoken; }
  } woken;
  InputDecoder wokenDecoder(woken, 30, true);
  EXPECT_EQ(wokenDecoder.Next(-1, event), Decoded::kWoken);
}

}  // namespace
}  // namespace platform::display::terminal
