#include "user/controls/edit/edit.h"
#include "user/geometry.h"

namespace platform::user::controls {

bool IsMultiline(const Window& window) {
  return (window.style & ES_MULTILINE) != 0;
}

RECT EditBarRect(const Window& window) {
  const RECT r = ScreenRect(window);
  if (!IsMultiline(window) || !(window.style & WS_VSCROLL) || r.right - r.left < 2 ||
      r.bottom - r.top < 2)
    return RECT{r.left, r.top, r.left, r.top};
  return RECT{r.right - 1, r.top, r.right, r.bottom};
}

ScrollRange EditBarRange(const Window& window, const EditState& edit) {
  const int lines = static_cast<int>(LinesOf(window, window.text).size());
  return ScrollRange{0, std::max(0, lines - FieldHeight(window)), static_cast<int>(edit.topLine)};
}

int FieldWidth(const Window& window) {
  const int bar = IsEmpty(EditBarRect(window)) ? 0 : 1;
  return std::max(1, static_cast<int>(window.rect.right - window.rect.left) - bar);
}

int FieldHeight(const Window& window) {
  return std::max(1, static_cast<int>(window.rect.bottom - window.rect.top));
}

namespace {

// One line broken at "\r\n" into the field's lines: at the last blank that leaves no more than
// the width before it (the blank stays on the upper line), or within a word longer than the width.
void Wrap(const std::string& text, size_t start, size_t end, size_t width,
          std::vector<EditLine>& lines) {
  while (end - start > width) {
    size_t cut = start + width;
    size_t blank = text.rfind(' ', cut);
    if (blank != std::string::npos && blank >= start) cut = blank + 1;
    lines.push_back(EditLine{start, cut - start});
    start = cut;
  }
  lines.push_back(EditLine{start, end - start});
}

}  // namespace

std::vector<EditLine> LinesOf(const Window& window, const std::string& text) {
  if (!IsMultiline(window)) return {EditLine{0, text.size()}};
  const bool wrap = !(window.style & ES_AUTOHSCROLL);
  const size_t width = static_cast<size_t>(FieldWidth(window));
  std::vector<EditLine> lines;
  size_t start = 0;
  for (;;) {
    const size_t brk = text.find("\r\n", start);
    const size_t end = brk == std::string::npos ? text.size() : brk;
    if (wrap)
      Wrap(text, start, end, width, lines);
    else
      lines.push_back(EditLine{start, end - start});
    if (brk == std::string::npos) break;
    start = brk + 2;
  }
  return lines;
}

size_t LineOfIndex(const std::vector<EditLine>& lines, size_t index) {
  size_t line = 0;
  while (line + 1 < lines.size() && lines[line + 1].start <= index) ++line;
  return line;
}

void KeepCaretShown(const Window& w, EditState& e) {
  const size_t width = static_cast<size_t>(FieldWidth(w));
  size_t column = e.caret;
  if (IsMultiline(w)) {
    const std::vector<EditLine> lines = LinesOf(w, w.text);
    const size_t line = LineOfIndex(lines, e.caret);
    column = e.caret - lines[line].start;
    const size_t height = static_cast<size_t>(FieldHeight(w));
    if (line < e.topLine) e.topLine = line;
    if (line >= e.topLine + height) e.topLine = line - height + 1;
    e.topLine = std::min(e.topLine, lines.size() - 1);
  }
  // A field that takes only what fits never scrolls sideways: a full one shows every character
  // it holds, with the caret on its last cell.
  if (!(w.style & ES_AUTOHSCROLL)) {
    e.scroll = 0;
    return;
  }
  const size_t shown = std::max<size_t>(width - 1, 1);
  if (column < e.scroll) e.scroll = column;
  if (column > e.scroll + shown) e.scroll = column - shown;
}

}  // namespace platform::user::controls
