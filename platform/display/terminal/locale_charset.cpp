/*
 * Asks the C library what the current locale makes of the bytes from 0x80. UTF-8 is recognised by
 * its codeset name; otherwise a table is filled by decoding every such byte by itself.
 */
#include "display/terminal/locale_charset.h"

#include <langinfo.h>

#include <cstring>
#include <cwchar>

#include "kernel/charset.h"

namespace platform::display::terminal {

bool LocaleIsUtf8() {
  const char* codeset = nl_langinfo(CODESET);
  return codeset != nullptr &&
         (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
}

InputCharset LocaleInputCharset() {
  if (LocaleIsUtf8()) return InputCharset::Utf8();
  InputCharset charset;
  charset.utf8 = false;
  for (int byte = 0x80; byte < 0x100; ++byte) {
    char text = static_cast<char>(byte);
    wchar_t wide = 0;
    // A fresh state for each byte, so an unfinished multibyte character cannot run into the next
    // byte; mbrtowc does not return 1 for it and it stays refused.
    std::mbstate_t state{};
    int16_t meaning = InputCharset::kRefused;
    uint8_t ch = 0;
    if (std::mbrtowc(&wide, &text, 1, &state) == 1) {
      char32_t cp = static_cast<char32_t>(wide);
      if (cp < 0xa0) {
        meaning = InputCharset::kControl;
      } else if (kernel::charset::FromUnicode(cp, ch)) {
        meaning = ch;
      }
    }
    charset.single[byte - 0x80] = meaning;
  }
  return charset;
}

}  // namespace platform::display::terminal
