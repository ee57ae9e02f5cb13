// Small text helpers of the window system: case-blind names, '&' mnemonics, word breaking.
#ifndef PLATFORM_USER_TEXT_UTIL_H
#define PLATFORM_USER_TEXT_UTIL_H

#include <string>
#include <string_view>
#include <vector>

namespace platform::user {

// Resource and class names compare with A-Z and a-z folded, nothing else.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
unsigned char FoldCase(unsigned char ch);

// Text with its '&' prefixes taken out ("&&" stands for one '&'); mnemonicAt is the index of
// the underlined character in the result, or -1.
struct LabelText {
  std::string text;
  int mnemonicAt = -1;
};
LabelText StripMnemonic(std::string_view text);
// The mnemonic letter, folded to lower case, or 0.
unsigned char MnemonicOf(std::string_view text);

// Copies text into a buffer of bufferMax bytes (more than 0), cut to leave room for the zero
// that ends it; the bytes copied, the zero not counted.
int CopyCut(std::string_view text, char* buffer, int bufferMax);

// Breaks text into lines of at most width characters at blanks (a word longer than the width
// is cut); a newline always breaks.
std::vector<std::string> WrapWords(std::string_view text, int width);

}  // namespace platform::user

#endif
