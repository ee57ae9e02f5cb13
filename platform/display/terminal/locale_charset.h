// The terminal's character set as the process's locale (LC_CTYPE, set by the driver) names it.
#ifndef PLATFORM_DISPLAY_TERMINAL_LOCALE_CHARSET_H
#define PLATFORM_DISPLAY_TERMINAL_LOCALE_CHARSET_H

#include "display/terminal/input_decoder.h"

namespace platform::display::terminal {

bool LocaleIsUtf8();
// UTF-8, or each byte from 0x80 as the locale decodes it alone: a byte that is no character of
// the locale (every one of them in the C locale, a lead byte of a multibyte set) is refused.
InputCharset LocaleInputCharset();

}  // namespace platform::display::terminal

#endif
