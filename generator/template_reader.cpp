#include "generator/template_reader.h"

#include <cstring>

namespace {

// How much of a line one fgets takes: a line of the format's length in one call.
constexpr int kChunk = 256;

}  // namespace

bool ReadTemplateLine(dos::FILE* templateFile, std::string& line) {
  line.clear();
  for (;;) {
    // fgets tells no length. Filled beforehand with a byte that is neither NUL nor a newline,
    // the chunk shows where the bytes read end, also when the line holds NUL bytes: at its
    // newline, or else at the NUL that fgets put last.
    const std::size_t start = line.size();
    line.append(kChunk, '\1');
    char* chunk = line.data() + start;
    if (dos::fgets(chunk, kChunk, templateFile) == nullptr) {
      line.resize(start);
      return start != 0;
    }
    if (const void* newline = std::memchr(chunk, '\n', kChunk)) {
      line.resize(start + (static_cast<const char*>(newline) + 1 - chunk));
      return true;
    }
    const char* end = chunk + kChunk - 1;
    while (*end != '\0') --end;
    line.resize(start + (end - chunk));
  }
}

bool LineBeginsWith(const std::string& line, std::string_view marker) {
  // Most lines differ at once; the first byte settles them without a call.
  if (marker.empty()) return true;
  if (line.empty() || line[0] != marker[0]) return false;
  return line.compare(0, marker.size(), marker) == 0;
}
