#include "generator/template_reader.h"

#include <algorithm>
#include <cstring>

TemplateReader::TemplateReader(dos::FILE* templateFile)
    : file_(templateFile),
      block_(std::make_unique_for_overwrite<char[]>(kAhead + kBlock)),
      next_(block_.get() + kAhead),
      end_(next_),
      unread_(
          static_cast<std::size_t>(std::max(dos::filelength(dos::fileno(templateFile)), long{0}))) {
}

bool TemplateReader::ReadOn(std::size_t count) {
  while (static_cast<std::size_t>(end_ - next_) < count && !ended_) {
    // The few bytes left go just ahead of where the read lands, so each read fills a whole block.
    const auto left = static_cast<std::size_t>(end_ - next_);
    char* const read = block_.get() + kAhead;
    char* const kept = read - left;
    std::memmove(kept, next_, left);
    // Text mode's rules are the stream's: what fread gives is what the program reads.
    const std::size_t got = dos::fread(read, 1, std::min(kBlock, unread_), file_);
    unread_ -= got;
    next_ = kept;
    end_ = read + got;
    ended_ = got == 0;
    failed_ = ended_ && dos::ferror(file_) != 0;
  }
  return static_cast<std::size_t>(end_ - next_) >= count;
}

bool TemplateReader::SkipLine() {
  for (;;) {
    const auto* newline =
        static_cast<const char*>(std::memchr(next_, '\n', static_cast<std::size_t>(end_ - next_)));
    if (newline != nullptr) {
      next_ = newline + 1;
      return true;
    }
    next_ = end_;
    if (!Ahead(1)) return false;
  }
}
