// USER's character calls over the platform's 8-bit set. AnsiUpper and AnsiLower take either a
// string, changed in place, or a single character in the low word of the pointer, given back the
// same way.
#include <windows.h>

#include <cstdint>

#include "kernel/charset.h"

namespace charset = platform::kernel::charset;

namespace {

LPSTR ChangeCase(LPSTR text, uint8_t (*change)(uint8_t)) {
  if (IS_INTRESOURCE(text)) {
    auto ch = static_cast<uint8_t>(reinterpret_cast<uintptr_t>(text));
    return reinterpret_cast<LPSTR>(static_cast<uintptr_t>(change(ch)));
  }
  for (char* p = text; *p; ++p) *p = static_cast<char>(change(static_cast<uint8_t>(*p)));
  return text;
}

DWORD ChangeCaseBuff(LPSTR text, DWORD length, uint8_t (*change)(uint8_t)) {
  if (!text) return 0;
  for (DWORD i = 0; i < length; ++i)
    text[i] = static_cast<char>(change(static_cast<uint8_t>(text[i])));
  return length;
}

uint8_t Byte(CHAR ch) {
  return static_cast<uint8_t>(ch);
}

}  // namespace

extern "C" {

LPSTR WINAPI AnsiUpper(LPSTR text) {
  return ChangeCase(text, charset::ToUpper);
}

LPSTR WINAPI AnsiLower(LPSTR text) {
  return ChangeCase(text, charset::ToLower);
}

DWORD WINAPI AnsiUpperBuff(LPSTR text, DWORD length) {
  return ChangeCaseBuff(text, length, charset::ToUpper);
}

DWORD WINAPI AnsiLowerBuff(LPSTR text, DWORD length) {
  return ChangeCaseBuff(text, length, charset::ToLower);
}

LPSTR WINAPI AnsiNext(LPCSTR current) {
  if (!current) return nullptr;
  return const_cast<LPSTR>(*current ? current + 1 : current);
}

LPSTR WINAPI AnsiPrev(LPCSTR start, LPCSTR current) {
  if (!start || !current) return const_cast<LPSTR>(current);
  return const_cast<LPSTR>(current > start ? current - 1 : start);
}

BOOL WINAPI IsCharAlpha(CHAR ch) {
  return charset::IsAlpha(Byte(ch));
}

BOOL WINAPI IsCharAlphaNumeric(CHAR ch) {
  return charset::IsAlphaNumeric(Byte(ch));
}

BOOL WINAPI IsCharUpper(CHAR ch) {
  return charset::IsUpper(Byte(ch));
}

BOOL WINAPI IsCharLower(CHAR ch) {
  return charset::IsLower(Byte(ch));
}

}  // extern "C"
