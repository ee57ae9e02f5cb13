#include "generator/template_line.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <iterator>

namespace {

// Eight bytes at a time: a line is scanned and copied a word per step, which on lines of a few
// dozen characters costs less than a library call per run.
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

std::uint64_t RunEnds(std::uint64_t word) {
  return Matches(word, '%') | Matches(word, '\n');
}

// Copies from p up to the next '%' or newline or the line's end, a word at a time; the last
// bytes of a line of a word or more are taken as the top of its last word. Every store is a
// whole word: the room has a word to spare past the bytes it is given.
void CopyRun(const char*& p, const char* lineStart, const char* lineEnd, char*& out) {
  while (lineEnd - p >= static_cast<std::ptrdiff_t>(kWord)) {
    const std::uint64_t word = Word(p);
    const std::uint64_t ends = RunEnds(word);
    std::memcpy(out, &word, kWord);
    if (ends != 0) {
      const int run = std::countr_zero(ends) / 8;
      out += run;
      p += run;
      return;
    }
    out += kWord;
    p += kWord;
  }
  const auto left = static_cast<std::size_t>(lineEnd - p);
  if (left == 0) return;
  if (static_cast<std::size_t>(lineEnd - lineStart) < kWord) {
    while (p < lineEnd && *p != '%' && *p != '\n') *out++ = *p++;
    return;
  }
  // The zero bytes shifted in match neither stop, and a false match lies only above a true one.
  const std::uint64_t word = Word(lineEnd - kWord) >> (8 * (kWord - left));
  const std::uint64_t ends = RunEnds(word);
  std::memcpy(out, &word, kWord);
  const std::size_t run = ends != 0 ? static_cast<std::size_t>(std::countr_zero(ends) / 8) : left;
  out += run;
  p += run;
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

// Most values are a word or a few: that many bytes are stored first.
constexpr std::size_t kShortValue = 32;

// Lines of the format's length get room for every two of their characters being a placeholder,
// which needs no count.
constexpr std::size_t kShortLine = 512;

}  // namespace

LineExpander::LineExpander() {
  // In the order of kLetters.
  const char* fields[] = {projectSettings.capitalizedName, projectSettings.description,
                          projectSettings.programName, projectSettings.authorName,
                          projectSettings.upperName};
  static_assert(std::size(fields) == std::size(kLetters) - 1);
  for (std::size_t i = 0; i < values_.size(); ++i) {
    values_[i].length = static_cast<std::size_t>(
        std::find(fields[i], fields[i] + FIELD_SIZE - 1, '\0') - fields[i]);
    std::memcpy(values_[i].text, fields[i], values_[i].length);
  }
}

// The line's bytes, a whole field for each '%' that may begin a placeholder, a word to spare for
// the last word's store and the newline. A line of megabytes gets room counted from its own '%'
// signs, never a hundred times its size.
std::size_t LineExpander::RoomFor(std::string_view line) {
  const std::size_t signs =
      line.size() <= kShortLine
          ? line.size() / 2
          : static_cast<std::size_t>(std::count(line.begin(), line.end(), '%'));
  return line.size() + signs * FIELD_SIZE + kWord + 1;
}

char* LineExpander::Expand(std::string_view line, char* out) const {
  const char* p = line.data();
  const char* const lineEnd = p + line.size();
  for (;;) {
    CopyRun(p, line.data(), lineEnd, out);
    // The line ends at its first newline; a last line without one gets one, so every written
    // line ends with exactly one newline. A '%' right before the newline stands for itself.
    if (p == lineEnd || *p == '\n') break;
    if (p + 1 == lineEnd || p[1] == '\n') {
      *out++ = '%';
      break;
    }
    if (const int slot = kValueOfLetter[static_cast<unsigned char>(p[1])]; slot >= 0) {
      const Value* value = &values_[static_cast<std::size_t>(slot)];
      // Inserted as it is: a '%' inside a value starts nothing. A value is stored in fixed
      // pieces, its first ones alone when it is short, which fit the room counted for this '%';
      // only its text is kept.
      std::memcpy(out, value->text, kShortValue);
      if (value->length > kShortValue) {
        std::memcpy(out + kShortValue, value->text + kShortValue, FIELD_SIZE - kShortValue);
      }
      out += value->length;
    } else {
      *out++ = '%';
      *out++ = p[1];
    }
    p += 2;
  }
  *out++ = '\n';
  return out;
}
