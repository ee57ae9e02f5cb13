// wsprintf: the window system's own small formatter, not the C library's. It knows c, d, i, u, x,
// X, s and p, the flags '-', '#' and '0' in that order only, a width, a precision and the sizes l,
// h and I64; floating point is not there. Anything else after a '%' is printed as it stands.
// The output stops at 1,024 bytes with its terminating zero, however long the result would be.
#include <windows.h>

#include <algorithm>
#include <cstdarg>
#include <cstdint>
#include <cstring>

namespace {

constexpr int kLimit = 1024;

struct Conversion {
  bool left = false, prefix = false, zero = false;
  int width = 0;
  int precision = -1;
  enum { kInt, kLong, kLongLong } size = kInt;
  char type = 0;  // 0: not a conversion
};

// Reads a conversion after its '%'; returns the characters it took. An unknown type is left
// unread, to be printed as an ordinary character.
size_t ParseConversion(const char* at, Conversion& conv) {
  const char* p = at;
  if (*p == '-') conv.left = true, ++p;
  if (*p == '#') conv.prefix = true, ++p;
  if (*p == '0') conv.zero = true, ++p;
  while (*p >= '0' && *p <= '9') conv.width = std::min(conv.width * 10 + (*p++ - '0'), kLimit);
  if (*p == '.') {
    ++p;
    conv.precision = 0;
    while (*p >= '0' && *p <= '9')
      conv.precision = std::min(conv.precision * 10 + (*p++ - '0'), kLimit);
  }
  if (*p == 'l' || *p == 'w') {
    conv.size = Conversion::kLong;
    ++p;
  } else if (*p == 'h') {
    ++p;
  } else if (p[0] == 'I' && p[1] == '6' && p[2] == '4') {
    conv.size = Conversion::kLongLong;
    p += 3;
  }
  if (std::strchr("cCdipsSuxX", *p) && *p) conv.type = *p++;
  return static_cast<size_t>(p - at);
}

class Output {
 public:
  explicit Output(char* buffer) : buffer_(buffer) {}
  void Put(char c) {
    if (length_ < kLimit - 1)
      buffer_[length_++] = c;
    else
      truncated_ = true;
  }
  void Repeat(char c, int count) {
    for (int i = 0; i < count; ++i) Put(c);
  }
  int Finish() {
    buffer_[length_] = '\0';
    return truncated_ ? kLimit : length_;
  }

 private:
  char* buffer_;
  int length_ = 0;
  bool truncated_ = false;
};

void PutString(Output& out, const Conversion& conv, const char* text) {
  if (!text) text = "(null)";
  int length = 0;
  while (text[length] && (conv.precision < 0 || length < conv.precision)) ++length;
  if (!conv.left) out.Repeat(' ', conv.width - length);
  for (int i = 0; i < length; ++i) out.Put(text[i]);
  if (conv.left) out.Repeat(' ', conv.width - length);
}

void PutNumber(Output& out, Conversion conv, uint64_t magnitude, bool negative) {
  char digits[24];
  int length = 0;
  const bool hex = conv.type == 'x' || conv.type == 'X' || conv.type == 'p';
  const char* alphabet = conv.type == 'x' ? "0123456789abcdef" : "0123456789ABCDEF";
  do {
    digits[length++] = alphabet[magnitude % (hex ? 16 : 10)];
    magnitude /= hex ? 16 : 10;
  } while (magnitude);
  // The sign counts among the digits a precision or a zero fill asks for.
  const int signedLength = length + (negative ? 1 : 0);
  if (conv.left) conv.zero = false;
  int precision = conv.precision;
  if (conv.zero && conv.width > precision) precision = conv.width;
  const int body = std::max(signedLength, precision);
  if (!conv.left) out.Repeat(' ', conv.width - body);
  if (negative) out.Put('-');
  if (conv.prefix && hex && conv.type != 'p') {
    out.Put('0');
    out.Put(conv.type);
  }
  out.Repeat('0', precision - signedLength);
  while (length) out.Put(digits[--length]);
  if (conv.left) out.Repeat(' ', conv.width - body);
}

void PutConversion(Output& out, Conversion& conv, va_list& args) {
  switch (conv.type) {
    case 'c':
    case 'C': {
      const char ch[2] = {static_cast<char>(va_arg(args, int)), '\0'};
      Conversion one = conv;
      one.precision = 1;
      if (ch[0] == '\0') {
        if (!conv.left) out.Repeat(' ', conv.width - 1);
        out.Put('\0');
        if (conv.left) out.Repeat(' ', conv.width - 1);
      } else {
        PutString(out, one, ch);
      }
      return;
    }
    case 's':
    case 'S':
      return PutString(out, conv, va_arg(args, const char*));
    case 'p':
      conv.precision = 2 * static_cast<int>(sizeof(void*));
      return PutNumber(out, conv, reinterpret_cast<uintptr_t>(va_arg(args, void*)), false);
    default:
      break;
  }
  // A 'l' number is a LONG on the real API: what the caller passed, cut to 32 bits.
  const bool isSigned = conv.type == 'd' || conv.type == 'i';
  if (conv.size == Conversion::kLongLong) {
    long long value = va_arg(args, long long);
    if (isSigned)
      return PutNumber(out, conv,
                       value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value),
                       value < 0);
    return PutNumber(out, conv, static_cast<uint64_t>(value), false);
  }
  uint32_t bits = conv.size == Conversion::kLong ? static_cast<uint32_t>(va_arg(args, long))
                                                 : static_cast<uint32_t>(va_arg(args, int));
  if (isSigned) {
    auto value = static_cast<int32_t>(bits);
    return PutNumber(out, conv,
                     value < 0 ? 0 - static_cast<uint64_t>(static_cast<int64_t>(value)) : bits,
                     value < 0);
  }
  PutNumber(out, conv, bits, false);
}

}  // namespace

extern "C" {

int WINAPI wvsprintf(LPSTR buffer, LPCSTR format, va_list args) {
  if (!buffer) return 0;
  Output out(buffer);
  va_list walk;
  va_copy(walk, args);
  for (const char* p = format ? format : ""; *p;) {
    if (*p != '%') {
      out.Put(*p++);
      continue;
    }
    ++p;
    if (*p == '%') {
      out.Put(*p++);
      continue;
    }
    Conversion conv;
    p += ParseConversion(p, conv);
    if (conv.type) PutConversion(out, conv, walk);
  }
  va_end(walk);
  return out.Finish();
}

int WINAPIV wsprintf(LPSTR buffer, LPCSTR format, ...) {
  va_list args;
  va_start(args, format);
  int length = wvsprintf(buffer, format, args);
  va_end(args);
  return length;
}

}  // extern "C"
