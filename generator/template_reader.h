// Reading the template file: whole lines of any length, and the section markers.
#ifndef GENERATOR_TEMPLATE_READER_H
#define GENERATOR_TEMPLATE_READER_H

#include <dos.h>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

inline constexpr const char* kTemplateFileName = "skelmint.dat";
inline constexpr std::string_view kEndMarker = "%end";

// The template's lines one after another, read from the file a block at a time: a run reads the
// whole template through one reader.
class TemplateReader {
 public:
  explicit TemplateReader(dos::FILE* templateFile);
  TemplateReader(const TemplateReader&) = delete;
  TemplateReader& operator=(const TemplateReader&) = delete;

  // The next line whole, with its newline when it has one, NUL bytes included; it stays valid
  // until the next call. False at the end of the template, or from a read error on: the part of
  // a line read before the error is no line.
  bool ReadLine(std::string_view& line);
  // Whether a read of the template failed.
  bool Failed() const { return failed_; }

  // How much of the file one read takes. Tests put lines across its boundaries.
  static constexpr std::size_t kBlock = 64 * 1024;

 private:
  dos::FILE* file_;
  std::unique_ptr<char[]> block_;
  const char* next_ = nullptr;  // the bytes read and not yet given: [next_, end_)
  const char* end_ = nullptr;
  std::string longLine_;  // a line that runs past the end of a block, put together
  bool failed_ = false;
};

// True when line's first characters are exactly marker's: the rest of the line is ignored.
inline bool LineBeginsWith(std::string_view line, std::string_view marker) {
  // Most lines differ at once; the first byte settles them.
  if (marker.empty()) return true;
  if (line.empty() || line[0] != marker[0]) return false;
  return line.substr(0, marker.size()) == marker;
}

#endif
