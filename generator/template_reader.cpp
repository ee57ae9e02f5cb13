#include "generator/template_reader.h"

#include <cstring>

TemplateReader::TemplateReader(dos::FILE* templateFile)
    : file_(templateFile), block_(std::make_unique_for_overwrite<char[]>(kBlock)) {}

bool TemplateReader::ReadLine(std::string_view& line) {
  longLine_.clear();
  for (;;) {
    if (next_ == end_) {
      // After a failed read the stream could go on from past the bytes it lost.
      if (failed_) return false;
      // Text mode's rules are the stream's: what fread gives is what the program reads.
      const std::size_t got = dos::fread(block_.get(), 1, kBlock, file_);
      if (got == 0) {
        failed_ = dos::ferror(file_) != 0;
        line = longLine_;
        return !failed_ && !longLine_.empty();
      }
      next_ = block_.get();
      end_ = next_ + got;
    }
    const char* const start = next_;
    const auto* newline =
        static_cast<const char*>(std::memchr(start, '\n', static_cast<std::size_t>(end_ - start)));
    next_ = newline != nullptr ? newline + 1 : end_;
    const std::string_view piece(start, static_cast<std::size_t>(next_ - start));
    if (newline != nullptr && longLine_.empty()) {
      line = piece;
      return true;
    }
    longLine_.append(piece);
    if (newline != nullptr) {
      line = longLine_;
      return true;
    }
  }
}
