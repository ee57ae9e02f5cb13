/*
 * Stateless text helpers: comparing names with only A-Z folded, taking '&' marks out of labels,
 * breaking text into lines and copying into fixed buffers. MnemonicOf takes its letter from the
 * label StripMnemonic builds, and folds it as the name comparison does.
 */
#include "user/text_util.h"

#include <algorithm>
#include <cstring>

namespace platform::user {

unsigned char FoldCase(unsigned char ch) {
  return ch >= 'A' && ch <= 'Z' ? static_cast<unsigned char>(ch - 'A' + 'a') : ch;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (FoldCase(static_cast<unsigned char>(a[i])) != FoldCase(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

LabelText StripMnemonic(std::string_view text) {
  LabelText label;
  for (size_t i = 0; i < text.size(); ++i) {
    // An '&' at the very end has nothing to mark and stays as text. "Save &As" gives "Save As"
    // with mnemonicAt 5. Only the first mark is recorded, though later ones are taken out too.
    if (text[i] == '&' && i + 1 < text.size()) {
      ++i;
      if (text[i] != '&' && label.mnemonicAt < 0)
        label.mnemonicAt = static_cast<int>(label.text.size());
    }
    label.text += text[i];
  }
  return label;
}

unsigned char MnemonicOf(std::string_view text) {
  LabelText label = StripMnemonic(text);
  if (label.mnemonicAt < 0) return 0;
  return FoldCase(static_cast<unsigned char>(label.text[label.mnemonicAt]));
}

std::vector<std::string> WrapWords(std::string_view text, int width) {
  std::vector<std::string> lines;
  if (width <= 0) return lines;
  const size_t limit = static_cast<size_t>(width);
  size_t start = 0;
  for (;;) {
    size_t newline = text.find('\n', start);
    std::string_view paragraph = text.substr(
        start, newline == std::string_view::npos ? std::string_view::npos : newline - start);
    std::string line;
    size_t i = 0;
    while (i < paragraph.size()) {
      size_t wordStart = paragraph.find_first_not_of(' ', i);
      if (wordStart == std::string_view::npos) break;
      size_t wordEnd = paragraph.find(' ', wordStart);
      if (wordEnd == std::string_view::npos) wordEnd = paragraph.size();
      std::string_view blanks = paragraph.substr(i, wordStart - i);
      std::string_view word = paragraph.substr(wordStart, wordEnd - wordStart);
      i = wordEnd;
      // Blanks between words are kept and count toward the width; those at a break are dropped. At
      // width 7, "one two three" gives "one two" (3 + 1 + 3) and then "three".
      if (!line.empty() && line.size() + blanks.size() + word.size() <= limit) {
        line.append(blanks);
        line.append(word);
        continue;
      }
      if (!line.empty()) lines.push_back(std::move(line));
      line.clear();
      // The remainder starts the next line, so later words may join it: "abcdefgh ij" at width 6
      // gives "abcdef" and "gh ij".
      while (word.size() > limit) {  // a word wider than the box is cut
        lines.emplace_back(word.substr(0, limit));
        word.remove_prefix(limit);
      }
      line.assign(word);
    }
    // Pushed even when empty, so empty text, a blank line or a trailing newline gives an empty
    // line.
    lines.push_back(std::move(line));
    if (newline == std::string_view::npos) break;
    start = newline + 1;
  }
  return lines;
}

int CopyCut(std::string_view text, char* buffer, int bufferMax) {
  const size_t count = std::min(text.size(), static_cast<size_t>(bufferMax - 1));
  std::memcpy(buffer, text.data(), count);
  buffer[count] = '\0';
  return static_cast<int>(count);
}

}  // namespace platform::user
