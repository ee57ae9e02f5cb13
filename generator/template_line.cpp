#include "generator/template_line.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>

#include "settings/project_settings.h"

namespace {

// The value a placeholder letter stands for; nullptr when the letter is no placeholder.
const char* PlaceholderValue(char letter) {
  switch (letter) {
    case 'c':
      return projectSettings.capitalizedName;
    case 'd':
      return projectSettings.description;
    case 'l':
      return projectSettings.programName;
    case 'n':
      return projectSettings.authorName;
    case 'u':
      return projectSettings.upperName;
    default:
      return nullptr;
  }
}

// Eight bytes at a time: a line is scanned and copied a word per step, which on lines of a few
// dozen characters costs less than a library call per run.
static_assert(std::endian::native == std::endian::little, "byte order of the word scan");
constexpr std::uint64_t kOnes = 0x0101010101010101u;
constexpr std::uint64_t kHighs = 0x8080808080808080u;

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

// Lines of the format's length are expanded in room kept for them, sized for every two of their
// characters being a placeholder whose value fills a whole field, and a word more for the last
// word's copy; it is no heap memory, so expanding costs no allocation.
constexpr std::size_t kShortLine = 512;
char shortLineRoom[kShortLine + (kShortLine / 2) * FIELD_SIZE + sizeof(std::uint64_t) + 1];

}  // namespace

void ExpandTemplateLine(std::string& line) {
  const char* p = line.data();
  const char* const lineEnd = p + line.size();
  // A longer line gets room of its own for this call, counted from its '%' signs: a line of
  // megabytes must not take a hundred times that.
  std::unique_ptr<char[]> longLineRoom;
  char* result = shortLineRoom;
  if (line.size() > kShortLine) {
    const auto signs = static_cast<std::size_t>(std::count(p, lineEnd, '%'));
    longLineRoom = std::make_unique_for_overwrite<char[]>(line.size() + signs * FIELD_SIZE +
                                                          sizeof(std::uint64_t) + 1);
    result = longLineRoom.get();
  }
  char* out = result;
  for (;;) {
    // Up to the next '%' or newline, a word at a time while a whole word is left.
    while (lineEnd - p >= 8) {
      const std::uint64_t word = Word(p);
      const std::uint64_t stop = Matches(word, '%') | Matches(word, '\n');
      std::memcpy(out, &word, sizeof word);
      if (stop != 0) {
        const int skip = std::countr_zero(stop) / 8;
        out += skip;
        p += skip;
        break;
      }
      out += 8;
      p += 8;
    }
    while (p < lineEnd && *p != '%' && *p != '\n') *out++ = *p++;
    // The line ends at its first newline; a last line without one gets one, so every written
    // line ends with exactly one newline. A '%' right before the newline stands for itself.
    if (p == lineEnd || *p == '\n') break;
    if (p + 1 == lineEnd || p[1] == '\n') {
      *out++ = '%';
      break;
    }
    if (const char* value = PlaceholderValue(p[1])) {
      // Inserted as it is: a '%' inside a value starts nothing. A value is a text field, so it
      // fits the room counted for it.
      for (int i = 0; i < FIELD_SIZE - 1 && value[i] != '\0'; ++i) *out++ = value[i];
    } else {
      *out++ = '%';
      *out++ = p[1];
    }
    p += 2;
  }
  *out++ = '\n';
  line.assign(result, out);
}
