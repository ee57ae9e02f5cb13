#include "generator/template_line.h"

#include <emmintrin.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <iterator>

namespace {

// Sixteen bytes at a time (every processor the program is built for has the instructions), the
// last few a word at a time: a line is scanned and copied a step at a time, which on lines of a
// few dozen characters costs less than a library call per run.
static_assert(std::endian::native == std::endian::little, "byte order of the word scan");
constexpr std::uint64_t kOnes = 0x0101010101010101u;
constexpr std::uint64_t kHighs = 0x8080808080808080u;
constexpr std::size_t kWord = sizeof(std::uint64_t);
constexpr std::size_t kChunk = sizeof(__m128i);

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

// Copies from in toward runEnd up to the next '%' or newline, sixteen bytes a step and then a
// word; true when it stopped at one, which is not copied. Every store of a step is whole: the
// room has that much to spare past runEnd's.
bool CopyRun(const char*& in, const char* runEnd, char*& out) {
  const __m128i percent = _mm_set1_epi8('%');
  const __m128i newline = _mm_set1_epi8('\n');
  while (runEnd - in >= static_cast<std::ptrdiff_t>(kChunk)) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), bytes);
    const auto ends = static_cast<unsigned>(_mm_movemask_epi8(
        _mm_or_si128(_mm_cmpeq_epi8(bytes, percent), _mm_cmpeq_epi8(bytes, newline))));
    if (ends != 0) {
      const int run = std::countr_zero(ends);
      out += run;
      in += run;
      return true;
    }
    out += kChunk;
    in += kChunk;
  }
  if (runEnd - in >= static_cast<std::ptrdiff_t>(kWord)) {
    const std::uint64_t word = Word(in);
    const std::uint64_t ends = RunEnds(word);
    std::memcpy(out, &word, kWord);
    if (ends != 0) {
      const int run = std::countr_zero(ends) / 8;
      out += run;
      in += run;
      return true;
    }
    out += kWord;
    in += kWord;
  }
  while (in < runEnd) {
    if (*in == '%' || *in == '\n') return true;
    *out++ = *in++;
  }
  return false;
}

// Which of the values a letter after '%' stands for, -1 for none: a table, since a jump on the
// letter is mispredicted about once per placeholder.
constexpr const char kLetters[] = "cdlnu";
constexpr std::array<signed char, 256> kValueOfLetter = [] {
  std::array<signed char, 256> table{};
  table.fill(-1);
  for (signed char i = 0; kLetters[i] != '\0'; ++i) {
    table[static_cast<unsigned char>(kLetters[i])] = i;
  }
  return table;
}();

// A line that begins with '%' and as many bytes may be the section's "%end".
constexpr std::size_t kEndMarkerLength = 4;

// Most values are a word or a few: that many bytes are stored first.
constexpr std::size_t kShortValue = 32;

}  // namespace

LineExpander::LineExpander() {
  // In the order of kLetters.
  const char* fields[] = {projectSettings.capitalizedName, projectSettings.description,
                          projectSettings.programName, projectSettings.authorName,
                          projectSettings.upperName};
  static_assert(std::size(fields) == std::size(kLetters) - 1);
  static_assert(sizeof(Value::text) >= 2 * (FIELD_SIZE - 1) && kShortValue <= sizeof(Value::text));
  static_assert(kSpare >= sizeof(Value::text) + kChunk + 2);
  for (std::size_t i = 0; i < values_.size(); ++i) {
    Value& value = values_[i];
    for (const char* c = fields[i]; c < fields[i] + FIELD_SIZE - 1 && *c != '\0'; ++c) {
      if (*c == '\n') value.text[value.length++] = '\r';
      value.text[value.length++] = *c;
    }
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
  for (;;) {
    if (o > stop) return leave(Stop::kRoomFull);
    const auto room = static_cast<std::size_t>(stop - o);
    const char* const runEnd = static_cast<std::size_t>(end - in) <= room ? end : in + room;
    if (!CopyRun(in, runEnd, o)) return leave(in == end ? Stop::kNeedInput : Stop::kRoomFull);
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
    if (const int slot = kValueOfLetter[static_cast<unsigned char>(letter)]; slot >= 0) {
      // Inserted as it is: a '%' inside a value starts nothing. A value is stored in fixed
      // pieces, its first one alone when it is short; only its text is kept.
      const Value& value = values_[static_cast<std::size_t>(slot)];
      std::memcpy(o, value.text, kShortValue);
      if (value.length > kShortValue) {
        std::memcpy(o + kShortValue, value.text + kShortValue, sizeof value.text - kShortValue);
      }
      o += value.length;
    } else {
      o[0] = '%';
      o[1] = letter;
      o += 2;
    }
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
