#ifndef GENERATOR_TEMPLATE_LINE_H
#define GENERATOR_TEMPLATE_LINE_H

#include <array>
#include <cstddef>

#include "settings/project_settings.h"

// Replaces %c, %d, %l, %n and %u in template body lines with the project's values, as they are
// when the expander is made, and writes the lines as a text file holds them: each newline, also
// one inside a value, as CR LF. A line is taken in whatever pieces the template is read in and
// written into whatever room the output has, so none is ever held whole.
class LineExpander {
 public:
  LineExpander();
  // What it holds points into itself.
  LineExpander(const LineExpander&) = delete;
  LineExpander& operator=(const LineExpander&) = delete;

  // The most bytes Expand may store past its stop: room it needs beyond it.
  static constexpr std::size_t kSpare = 512;

  enum class Stop {
    kLineEnd,    // a newline was taken and written: the next line begins at p
    kNeedInput,  // the bytes up to end are taken, but for a '%' whose letter is not read yet
    kRoomFull,   // out has passed stop: the output must take what was written first
  };

  // Expands the line from p, up to end at the most, into out, where the room goes kSpare bytes
  // past stop; p and out move past what was taken and written. When last is set nothing follows
  // end, so a '%' just before it stands for itself. A line that ends without a newline is ended
  // by EndLine.
  Stop Expand(const char*& p, const char* end, bool last, char*& out, const char* stop) const;
  // The same through the lines that follow, until one ends where the next may begin with
  // "%end" (it begins with '%', or too few of its bytes are read to tell) or the room is full;
  // lineOut is left where the output of the last line begun starts.
  Stop ExpandLines(const char*& p, const char* end, bool last, char*& out, const char* stop,
                   char*& lineOut) const;
  static void EndLine(char*& out) {
    *out++ = '\r';
    *out++ = '\n';
  }

 private:
  // A value as it is written, each LF as CR LF, in a whole field's room twice over so that it is
  // stored in fixed pieces.
  struct Value {
    char text[2 * FIELD_SIZE + 16] = {};
    std::size_t length = 0;
  };

  template <bool kThroughLines>
  Stop Run(const char*& p, const char* end, bool last, char*& out, const char* stop,
           char*& lineOut) const;

  // Most values are a word or a few: that many bytes are stored first.
  static constexpr std::size_t kShortValue = 32;

  // What a '%' and the byte after it are written as, found by that byte in one step: its value,
  // or the two bytes as they stand.
  struct Insert {
    const char* text;
    std::size_t length;
  };

  std::array<Value, 5> values_;  // %c, %d, %l, %n, %u
  std::array<Insert, 256> inserts_;
  // "%" and each byte in turn, with room to read a whole first piece from the last.
  std::array<char, 2 * 256 + kShortValue> literals_{};
};

#endif
