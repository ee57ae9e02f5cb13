// Reading the template file: a block at a time, so that a line of any length is passed over or
// expanded in pieces and never held whole, and the section markers at the lines' starts.
#ifndef GENERATOR_TEMPLATE_READER_H
#define GENERATOR_TEMPLATE_READER_H

#include <dos.h>

#include <cstddef>
#include <memory>
#include <string_view>

#include "generator/supplied_files.h"

inline constexpr std::string_view kEndMarker = "%end";

// The template's bytes as text mode reads them, through one reader for the whole run. The
// caller takes bytes from [Next(), End()) and says how far it took them.
class TemplateReader {
 public:
  explicit TemplateReader(dos::FILE* templateFile);
  TemplateReader(const TemplateReader&) = delete;
  TemplateReader& operator=(const TemplateReader&) = delete;

  const char* Next() const { return next_; }
  const char* End() const { return end_; }
  void Take(const char* to) { next_ = to; }
  // Nothing stands in the file beyond End(): the template ends there, or a read failed.
  bool Ended() const { return ended_; }
  // Whether a read of the template failed. Nothing is read after it, though the stream could go
  // on from past the bytes it lost; the part of a line read before it is no line.
  bool Failed() const { return failed_; }

  // True when at least count bytes (at most kAhead) stand unread, reading on when fewer do and
  // the template has more.
  bool Ahead(std::size_t count) {
    return static_cast<std::size_t>(end_ - next_) >= count || ReadOn(count);
  }
  // At the start of a line: whether it begins with marker (at most kAhead bytes); the rest of
  // the line is ignored.
  bool LineBeginsWith(std::string_view marker) {
    return Ahead(marker.size()) && std::string_view(next_, marker.size()) == marker;
  }
  // Passes over the rest of the current line and its newline; false when the template ended
  // first.
  bool SkipLine();

  // How much of the file one read takes. Tests put lines across its boundaries.
  static constexpr std::size_t kBlock = 512 * 1024;
  // The most bytes Ahead keeps from one block for the next: the longest marker fits.
  static constexpr std::size_t kAhead = 16;

 private:
  bool ReadOn(std::size_t count);

  dos::FILE* file_;
  std::unique_ptr<char[]> block_;  // kAhead bytes kept from the block before, then a read's
  const char* next_;               // the bytes read and not yet taken: [next_, end_)
  const char* end_;
  // The most bytes still to read: the file's length when the run opened it, so that a file that
  // grows while it is read cannot keep the run going. Text mode gives no more bytes than the
  // file holds, so a file that stays as it was is read whole.
  std::size_t unread_;
  bool ended_ = false;
  bool failed_ = false;
};

#endif
