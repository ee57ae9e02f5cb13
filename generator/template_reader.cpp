#include "generator/template_reader.h"

#include <cstring>

namespace {

constexpr char kFiller = '\1';  // neither NUL nor a newline

}  // namespace

TemplateReader::TemplateReader(dos::FILE* templateFile) : file_(templateFile) {}

bool TemplateReader::ReadLine(std::string_view& line) {
  longLine_.clear();
  for (;;) {
    std::memset(chunk_.data(), kFiller, written_);
    // A call that fails may have written any part of the chunk.
    written_ = kChunk;
    if (dos::fgets(chunk_.data(), kChunk, file_) == nullptr) {
      line = longLine_;
      return !longLine_.empty();
    }
    const auto* newline = static_cast<const char*>(std::memchr(chunk_.data(), '\n', kChunk));
    std::size_t length;
    if (newline != nullptr) {
      length = static_cast<std::size_t>(newline - chunk_.data()) + 1;
    } else {
      length = kChunk - 1;
      while (chunk_[length] != '\0') --length;
    }
    written_ = length + 1;
    const std::string_view piece(chunk_.data(), length);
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
