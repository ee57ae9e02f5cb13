// Reading the template file: whole lines of any length, and the section markers.
#ifndef GENERATOR_TEMPLATE_READER_H
#define GENERATOR_TEMPLATE_READER_H

#include <dos.h>

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

inline constexpr const char* kTemplateFileName = "skelmint.dat";
inline constexpr std::string_view kEndMarker = "%end";

// The template's lines one after another. It reads nothing ahead of the line it gives, so
// readers of the same file may take turns.
class TemplateReader {
 public:
  explicit TemplateReader(dos::FILE* templateFile);
  TemplateReader(const TemplateReader&) = delete;
  TemplateReader& operator=(const TemplateReader&) = delete;

  // The next line whole, with its newline when it has one, NUL bytes included; it stays valid
  // until the next call. False at the end of the template (or on a read error) with nothing read.
  bool ReadLine(std::string_view& line);

 private:
  // How much of a line one fgets takes: a line of the format's length in one call.
  static constexpr int kChunk = 256;

  dos::FILE* file_;
  // fgets tells no length. Every byte of the chunk is kFiller before each call, so what the call
  // leaves shows where its bytes end, also when the line holds NUL bytes: at its newline, or else
  // at the NUL that fgets put last. Only the bytes a call wrote are filled again.
  std::array<char, kChunk> chunk_;
  std::size_t written_ = kChunk;  // how many of the chunk's bytes the last call may have written
  std::string longLine_;          // a line longer than the chunk, put together piece by piece
};

// True when line's first characters are exactly marker's: the rest of the line is ignored.
inline bool LineBeginsWith(std::string_view line, std::string_view marker) {
  // Most lines differ at once; the first byte settles them.
  if (marker.empty()) return true;
  if (line.empty() || line[0] != marker[0]) return false;
  return line.substr(0, marker.size()) == marker;
}

#endif
