// DrawText: text laid out in a rectangle of cells, line by line, broken at words when asked.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "gdi/dc_state.h"
#include "gdi/gdi_internal.h"

namespace platform::gdi {
namespace {

constexpr int kTabWidth = 8;

struct Line {
  std::string text;
  int underline = -1;  // the index of a prefixed character
};

// The text without its prefix characters: "&x" shows x underlined, "&&" a single '&'.
Line WithoutPrefixes(std::string_view text, bool prefixes) {
  Line out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (prefixes && text[i] == '&' && i + 1 < text.size()) {
      ++i;
      if (text[i] != '&') out.underline = static_cast<int>(out.text.size());
    }
    out.text += text[i];
  }
  return out;
}

// Lines at the line breaks; a break at the very end starts no line, and no text is no line.
std::vector<Line> SplitLines(const Line& whole, bool single) {
  if (whole.text.empty()) return {};
  std::vector<Line> lines(1);
  for (size_t i = 0; i < whole.text.size(); ++i) {
    const char c = whole.text[i];
    if (!single && (c == '\n' || c == '\r')) {
      if (c == '\r' && i + 1 < whole.text.size() && whole.text[i + 1] == '\n') ++i;
      if (i + 1 < whole.text.size()) lines.emplace_back();
      continue;
    }
    if (static_cast<int>(i) == whole.underline)
      lines.back().underline = static_cast<int>(lines.back().text.size());
    lines.back().text += c;
  }
  return lines;
}

void ExpandTabs(Line& line) {
  std::string out;
  for (size_t i = 0; i < line.text.size(); ++i) {
    if (static_cast<int>(i) == line.underline) line.underline = static_cast<int>(out.size());
    if (line.text[i] != '\t') {
      out += line.text[i];
      continue;
    }
    do out += ' ';
    while (out.size() % kTabWidth != 0);
  }
  line.text = out;
}

// Breaks a line at spaces so each piece fits the width; a word wider than it stands alone. A
// piece keeps the blanks after it as far as the width goes (they count in its width, as a
// measure of the text shows); the next piece starts at the next word.
void BreakWords(const Line& line, int width, std::vector<Line>& out) {
  const std::string& t = line.text;
  const auto fits = [&](size_t from, size_t to) { return static_cast<int>(to - from) <= width; };
  size_t start = 0;
  do {
    size_t cut = std::string::npos, pos = start;
    for (;;) {
      size_t wordEnd = std::min(t.find(' ', pos), t.size());
      if (!fits(start, wordEnd) && cut != std::string::npos) break;
      cut = wordEnd;
      pos = t.find_first_not_of(' ', wordEnd);
      if (!fits(start, wordEnd) || pos == std::string::npos) break;
    }
    size_t end = cut;
    while (end < t.size() && t[end] == ' ' && fits(start, end + 1)) ++end;
    Line piece{t.substr(start, end - start)};
    if (line.underline >= static_cast<int>(start) && line.underline < static_cast<int>(end))
      piece.underline = line.underline - static_cast<int>(start);
    out.push_back(piece);
    start = std::min(t.find_first_not_of(' ', cut), t.size());
  } while (start < t.size());
}

}  // namespace
}  // namespace platform::gdi

using namespace platform::gdi;

extern "C" {

int WINAPI DrawText(HDC handle, LPCSTR text, int count, LPRECT logicalRect, UINT format) {
  DeviceContext* dc = FindContext(handle);
  // A count of 0 draws and measures nothing; the empty string to its end is one empty line.
  if (!dc || !text || !logicalRect || count == 0) return 0;
  RECT box = ToCells(*dc, *logicalRect);
  RECT* rect = &box;
  // DT_CALCRECT's measure goes back in logical units.
  auto measured = [&] {
    const POINT corner = ToLogical(*dc, POINT{rect->right, rect->bottom});
    logicalRect->right = corner.x;
    logicalRect->bottom = corner.y;
  };
  const size_t length = count < 0 ? std::strlen(text) : static_cast<size_t>(count);
  const bool single = format & DT_SINGLELINE;
  if (length == 0) {
    if (format & DT_CALCRECT) {
      rect->right = rect->left;
      rect->bottom = rect->top + (single ? 1 : 0);
      measured();
    }
    return 1;
  }
  const int width = rect->right - rect->left;

  std::vector<Line> lines;
  for (Line& line : SplitLines(
           WithoutPrefixes(std::string_view(text, length), !(format & DT_NOPREFIX)), single)) {
    if (format & DT_EXPANDTABS) ExpandTabs(line);
    if ((format & DT_WORDBREAK) && !single)
      BreakWords(line, width, lines);
    else
      lines.push_back(line);
  }

  int top = rect->top;
  if (single && (format & DT_VCENTER)) top = rect->top + (rect->bottom - rect->top - 1) / 2;
  if (single && (format & DT_BOTTOM)) top = rect->bottom - 1;
  const int height = static_cast<int>(lines.size());

  if (format & DT_CALCRECT) {
    int widest = 0;
    for (const Line& line : lines) widest = std::max(widest, static_cast<int>(line.text.size()));
    rect->right = rect->left + widest;
    rect->bottom = rect->top + height;
    measured();
    return std::max(height, 1);  // no text measures no rows, yet answers a row's height
  }

  const RECT keptClip = dc->clip;
  if (!(format & DT_NOCLIP)) {
    const RECT cells = TargetCells(*dc, *rect);
    dc->clip = cells;
  }
  for (int i = 0; i < height; ++i) {
    const Line& line = lines[static_cast<size_t>(i)];
    const int size = static_cast<int>(line.text.size());
    int x = rect->left;
    if (format & DT_CENTER)
      x = rect->left + (width - size) / 2;
    else if (format & DT_RIGHT)
      x = rect->right - size;
    PutText(*dc, x, top + i, line.text, line.underline);
  }
  dc->clip = keptClip;
  return top - rect->top + height;
}

}  // extern "C"
