#include "generator/template_line.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <iterator>

namespace {

// Eight bytes at a time, in plain integer words: a line is scanned and copied a step at a time,
// which on lines of a few dozen characters costs less than a library call per run.
static_assert(std::endian::native == std::endian::little, "byte order of the word scan");
constexpr std::uint64_t kOnes = 0x0101010101010101u;
constexpr std::uint64_t kHighs = 0x8080808080808080u;
constexpr std::size_t kWord = sizeof(std::uint64_t);

std::uint64_t Word(const char* p) {
  std::uint64_t word;
  std::memcpy(&word, p, sizeof word);
  return word;
}

// The high bit of the first byte of word equal to byte, and maybe of later ones; 0 for none.
std::uint64_t Matches(std::uint64_t word, unsigned char byte) {
  const std::uint64_t x = word ^ (kOnes * byte);
  return (x - kOnes) & ~x & kHighs;
}

// A false match lies only above a true one, so the lowest one found is the first.
std::uint64_t RunEnds(std::uint64_t word) {
  return Matches(word, '%') | Matches(word, '\n');
}

// Copies from in toward runEnd up to the next '%' or newline, a word a step, and gives how many
// bytes it copied: fewer than are there when it stopped at one, which is not copied. Every store
// of a step is whole: the room has that much to spare.
std::ptrdiff_t CopyRun(const char* in, const char* runEnd, char* out) {
  const char* const from = in;
  for (; runEnd - in >= static_cast<std::ptrdiff_t>(kWord); in += kWord, out += kWord) {
    const std::uint64_t word = Word(in);
    const std::uint64_t ends = RunEnds(word);
    std::memcpy(out, &word, kWord);
    if (ends != 0) return in - from + std::countr_zero(ends) / 8;
  }
  for (; in < runEnd && *in != '%' && *in != '\n'; ++in) *out++ = *in;
  return in - from;
}

// A window of input whose stops are found at once: bit i of StopsIn(from) is set when from[i] is
// a '%' or a newline. Runs are then taken from the bits, not from scanning on, so no step waits
// for the one before; it needs a window's worth twice over of input after it.
constexpr std::ptrdiff_t kWindow = 64;
constexpr std::ptrdiff_t kWindowReach = 2 * kWindow;

// The high bits of a word's bytes gathered into its low eight bits, byte i's in bit i: each lands
// in the product where no other does.
std::uint64_t Gather(std::uint64_t highs) {
  return (highs * 0x0002040810204081u) >> 56;
}

std::uint64_t StopsIn(const char* from) {
  // A flag byte per input byte first, in a loop plain enough for the compiler to do in vector
  // steps where the processor has them; then the flags' high bits gathered a word at a time.
  unsigned char flags[kWindow];
  for (std::ptrdiff_t i = 0; i < kWindow; ++i) {
    flags[i] = from[i] == '%' || from[i] == '\n' ? 0x80 : 0;
  }
  std::uint64_t stops = 0;
  for (std::size_t i = 0; i < kWindow / kWord; ++i) {
    stops |= Gather(Word(reinterpret_cast<const char*>(flags) + kWord * i)) << (kWord * i);
  }
  return stops;
}

// Copies a run of at most a window's length in fixed pieces, more than it holds.
void CopyPieces(char* to, const char* from, std::ptrdiff_t length) {
  std::memcpy(to, from, kWindow / 2);
  if (length > kWindow / 2) std::memcpy(to + kWindow / 2, from + kWindow / 2, kWindow / 2);
}

// The letters of the values, in the order of values_.
constexpr const char kLetters[] = "cdlnu";

// A line that begins with '%' and as many bytes may be the section's "%end".
constexpr std::size_t kEndMarkerLength = 4;

}  // namespace

LineExpander::LineExpander() {
  // In the order of kLetters.
  const char* fields[] = {projectSettings.capitalizedName, projectSettings.description,
                          projectSettings.programName, projectSettings.authorName,
                          projectSettings.upperName};
  static_assert(std::size(fields) == std::size(kLetters) - 1);
  static_assert(sizeof(Value::text) >= 2 * (FIELD_SIZE - 1) && kShortValue <= sizeof(Value::text));
  static_assert(kSpare >= sizeof(Value::text) + kWindow + 2);
  for (std::size_t i = 0; i < values_.size(); ++i) {
    Value& value = values_[i];
    for (const char* c = fields[i]; c < fields[i] + FIELD_SIZE - 1 && *c != '\0'; ++c) {
      if (*c == '\n') value.text[value.length++] = '\r';
      value.text[value.length++] = *c;
    }
  }
  for (std::size_t byte = 0; byte < inserts_.size(); ++byte) {
    literals_[2 * byte] = '%';
    literals_[2 * byte + 1] = static_cast<char>(byte);
    inserts_[byte] = {&literals_[2 * byte], 2};
  }
  for (std::size_t i = 0; i < values_.size(); ++i) {
    inserts_[static_cast<unsigned char>(kLetters[i])] = {values_[i].text, values_[i].length};
  }
}

template <bool kThroughLines>
LineExpander::Stop LineExpander::Run(const char*& p, const char* end, bool last, char*& out,
                                     const char* stop, char*& lineOut) const {
  const char* in = p;
  char* o = out;
  const auto leave = [&](Stop why) {
    p = in;
    out = o;
    return why;
  };
  const auto insert = [&](char letter) {
    // A '%' inside a value starts nothing. What is written is stored in fixed pieces, its first
    // one alone when it is short; only its text is kept. No branch on the letter: a jump on it
    // is mispredicted about once per placeholder.
    const Insert& what = inserts_[static_cast<unsigned char>(letter)];
    std::memcpy(o, what.text, kShortValue);
    if (what.length > kShortValue) {
      std::memcpy(o + kShortValue, what.text + kShortValue, sizeof(Value::text) - kShortValue);
    }
    o += what.length;
  };
  for (;;) {
    if (o > stop) return leave(Stop::kRoomFull);
    if (end - in >= kWindowReach) {
      const char* const base = in;
      for (std::uint64_t stops = StopsIn(base); stops != 0;) {
        const char* const at = base + std::countr_zero(stops);
        stops &= stops - 1;
        CopyPieces(o, in, at - in);
        o += at - in;
        if (*at == '\n') {
          in = at + 1;
          EndLine(o);
          // A window's worth stands after the newline, so the next line's first bytes are read.
          if (!kThroughLines || *in == '%') return leave(Stop::kLineEnd);
          lineOut = o;
        } else if (at[1] == '\n') {  // a '%' right before the newline stands for itself
          *o++ = '%';
          in = at + 1;
        } else {
          insert(at[1]);
          in = at + 2;
          stops &= ~(std::uint64_t{2} << (at - base));  // the letter starts nothing either
        }
        if (o > stop) return leave(Stop::kRoomFull);
      }
      if (in < base + kWindow) {
        CopyPieces(o, in, base + kWindow - in);
        o += base + kWindow - in;
        in = base + kWindow;
      }
      continue;
    }
    const auto room = static_cast<std::size_t>(stop - o);
    const char* const runEnd = static_cast<std::size_t>(end - in) <= room ? end : in + room;
    const std::ptrdiff_t run = CopyRun(in, runEnd, o);
    in += run;
    o += run;
    if (in == runEnd) return leave(in == end ? Stop::kNeedInput : Stop::kRoomFull);
    if (*in == '\n') {
      ++in;
      EndLine(o);
      // The next line goes on here unless it may be the section's end, which is the caller's.
      if (!kThroughLines || end - in < static_cast<std::ptrdiff_t>(kEndMarkerLength) ||
          *in == '%') {
        return leave(Stop::kLineEnd);
      }
      lineOut = o;
      continue;
    }
    // A '%': what it means depends on the byte after it.
    if (end - in < 2) {
      if (!last) return leave(Stop::kNeedInput);
      *o++ = '%';  // the template's last byte stands for itself
      ++in;
      return leave(Stop::kNeedInput);
    }
    const char letter = in[1];
    if (letter == '\n') {  // a '%' right before the newline stands for itself
      *o++ = '%';
      ++in;
      continue;
    }
    insert(letter);
    in += 2;
  }
}

LineExpander::Stop LineExpander::Expand(const char*& p, const char* end, bool last, char*& out,
                                        const char* stop) const {
  char* lineOut = out;
  return Run<false>(p, end, last, out, stop, lineOut);
}

LineExpander::Stop LineExpander::ExpandLines(const char*& p, const char* end, bool last, char*& out,
                                             const char* stop, char*& lineOut) const {
  return Run<true>(p, end, last, out, stop, lineOut);
}
