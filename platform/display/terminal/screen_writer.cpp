/*
 * Keeps a model of the terminal (the cell contents, the current attributes and the cursor) and
 * turns a wanted screen into the bytes that make up the difference. Update walks the rows from the
 * top, skips cells that already match and hands the rest to EraseFrom for blank runs or to Put,
 * both of which go through MoveTo and SetPen before they send anything. Whatever appends to out_
 * must change the model to match, because later moves and comparisons trust it. Resize has to come
 * before the first useful Update, since the model starts with no cells, and Forget drops the model
 * when it can no longer be trusted.
 */
#include "display/terminal/screen_writer.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace platform::display::terminal {
namespace {

// The size of 0 marks the cell as unknown: Same refuses it whatever is wanted, and Horizontal will
// not write it again.
constexpr TerminalCell kUnknown{0, 0, {0, 0, 0, 0}, 0, 0};

// Splits an attribute string that is one SGR sequence, "ESC [ params m", perhaps after bytes
// that are no CSI (the character set that xterm's reset selects), into those bytes and params.
bool SplitSgr(std::string_view text, std::string_view& prefix, std::string_view& params) {
  // The last CSI is taken, and a second one left in the prefix then refuses the text. "ESC ( B ESC
  // [ m" gives the prefix "ESC ( B" and empty params. An empty text returns before back() is
  // reached, because rfind finds nothing in it.
  size_t csi = text.rfind("\033[");
  if (csi == std::string_view::npos || text.back() != 'm') return false;
  prefix = text.substr(0, csi);
  params = text.substr(csi + 2, text.size() - csi - 3);
  if (prefix.find("\033[") != std::string_view::npos) return false;
  // Private markers such as '?' are refused too: joined to other parameters they would change the
  // meaning of the whole sequence.
  return params.find_first_not_of("0123456789;:") == std::string_view::npos;
}

// An empty string passes, because an attribute the terminal lacks adds nothing to a joined
// sequence.
bool IsSgr(std::string_view text) {
  std::string_view prefix, params;
  return text.empty() || SplitSgr(text, prefix, params);
}

}  // namespace

TerminalCell TerminalCell::Of(std::string_view bytes, const CellLook& look) {
  TerminalCell cell;
  cell.fg = look.fg;
  cell.bg = look.bg;
  // Text that cannot fit becomes a question mark, so size stays within 1 to 4. The bytes past size
  // keep their zeros, which the defaulted comparison of cells depends on.
  if (bytes.empty() || bytes.size() > sizeof cell.text) bytes = "?";
  std::memcpy(cell.text, bytes.data(), bytes.size());
  cell.size = static_cast<uint8_t>(bytes.size());
  cell.attrs = static_cast<uint8_t>(
      (look.bold ? kBold : 0) | (look.underline ? kUnderline : 0) | (look.reverse ? kReverse : 0) |
      (look.dim ? kDim : 0) | (look.italic ? kItalic : 0) | (look.strikeOut ? kStrikeOut : 0));
  return cell;
}

ScreenWriter::ScreenWriter(TerminalStrings strings, std::function<void(std::string_view)> sink)
    : strings_(std::move(strings)), sink_(std::move(sink)) {
  // The parameter has been moved from by now, so only the member may be read.
  TerminalStrings& s = strings_;
  // Some terminals end underlining by ending every attribute and colour: no use alone.
  for (std::string_view reset :
       {std::string_view("\033[m"), std::string_view("\033[0m"), std::string_view(s.resetAttrs)}) {
    // An empty reset must be skipped, since every string starts with the empty one. Once
    // underlineOff is cleared, a terminal whose strings cannot be joined ends underlining through
    // the full reset, which SetPen follows with the attributes still wanted.
    if (!reset.empty() && s.underlineOff.starts_with(reset)) s.underlineOff.clear();
  }
  std::string_view prefix, params;
  // The reset must begin with 0 or have no parameters, because SetPen puts it first in the joined
  // list and the attributes to keep come after it. The colour functions are judged by what they
  // give for colour 1.
  combinable_ = SplitSgr(s.resetAttrs, prefix, params) &&
                (params.empty() || params == "0" || params.starts_with("0;")) && IsSgr(s.bold) &&
                IsSgr(s.dim) && IsSgr(s.underline) && IsSgr(s.underlineOff) && IsSgr(s.reverse) &&
                IsSgr(s.italic) && IsSgr(s.strikeOut) && (!s.fg || IsSgr(s.fg(1))) &&
                (!s.bg || IsSgr(s.bg(1)));
}

void ScreenWriter::Resize(int columns, int rows) {
  columns_ = std::max(columns, 0);
  rows_ = std::max(rows, 0);
  shown_.assign(static_cast<size_t>(columns_) * rows_, kUnknown);
  // A new size does not show a hidden cursor, so that knowledge is kept; a shown cursor becomes
  // unknown.
  Forget(cursorShown_ == 0);
}

void ScreenWriter::Forget(bool cursorHidden) {
  std::fill(shown_.begin(), shown_.end(), kUnknown);
  forgotten_ = true;
  penKnown_ = false;
  cursorKnown_ = false;
  // With -1 neither test in Update finds the state it wants, so the next update sends the hide or
  // the show string again.
  cursorShown_ = cursorHidden ? 0 : -1;
  styleShown_ = 0;  // giving the terminal back put its own shape back
}

bool ScreenWriter::Same(const TerminalCell& shown, const TerminalCell& wanted) {
  if (shown.size == 0) return false;
  // Blank cells are compared by background alone: a bold space and a plain one on colour 4 count
  // as the same and cost nothing.
  if (wanted.Blank()) return shown.Blank() && shown.bg == wanted.bg;
  return shown == wanted;
}

// Without eraseInColour an erase leaves the default background, so only blanks that want that one
// (negative) may be erased.
bool ScreenWriter::ClearsInto(const TerminalCell& blank) const {
  return strings_.eraseInColour || blank.bg < 0;
}

void ScreenWriter::Update(const WantedCells& wanted, bool caretVisible, int caretX, int caretY,
                          int caretStyle) {
  wanted_ = &wanted;
  out_.clear();
  // A caret outside the screen counts as hidden, so MoveTo is not given a position the terminal
  // does not have.
  caretVisible = caretVisible && caretX >= 0 && caretY >= 0 && caretX < columns_ && caretY < rows_;
  if (!caretVisible && cursorShown_ != 0) {
    out_ += strings_.hideCursor;
    cursorShown_ = 0;
  }
  // Clearing comes before the comparison, so that the loop finds the cleared cells already right
  // and writes only the others.
  if (forgotten_) {
    ClearWhole();
    forgotten_ = false;
  }
  for (int y = 0; y < rows_; ++y) {
    for (int x = 0; x < columns_; ++x) {
      TerminalCell cell = Wanted(x, y);
      if (Same(Shown(x, y), cell)) continue;
      // EraseFrom moves x to the last cell it erased, and the loop's increment goes on from there.
      // When it declines it has sent nothing, and the cell is written as a space.
      if (cell.Blank() && EraseFrom(x, y)) continue;
      Put(x, y, cell);
    }
  }
  // The caret is placed last because the writes above move the cursor.
  if (caretVisible) {
    MoveTo(caretX, caretY);
    if (caretStyle != styleShown_ && strings_.cursorStyle) {
      out_ += caretStyle == 0 && !strings_.cursorStyleReset.empty()
                  ? strings_.cursorStyleReset
                  : strings_.cursorStyle(caretStyle);
      styleShown_ = caretStyle;
    }
    if (cursorShown_ != 1) {
      out_ += strings_.showCursor;
      cursorShown_ = 1;
    }
  }
  // The pointer refers to the caller's function, which need not outlive this call.
  wanted_ = nullptr;
  if (!out_.empty()) sink_(out_);
}

// A whole repaint starts from a screen cleared to the background most blank cells want.
void ScreenWriter::ClearWhole() {
  // Without a clear string the cells stay unknown, and Update writes them one by one.
  if (strings_.clear.empty()) return;
  std::vector<std::pair<int32_t, int>> counts;
  for (int i = 0; i < columns_ * rows_; ++i) {
    TerminalCell cell = Wanted(i % columns_, i / columns_);
    // Only backgrounds that a clear can really leave are counted. With 1500 blanks on colour 4 and
    // 300 on the default, the screen is cleared to 4 and the 300 are then changed, provided the
    // terminal erases in colour.
    if (!cell.Blank() || !ClearsInto(cell)) continue;
    auto found = std::find_if(counts.begin(), counts.end(),
                              [&](const auto& count) { return count.first == cell.bg; });
    if (found == counts.end()) {
      counts.emplace_back(cell.bg, 1);
    } else {
      ++found->second;
    }
  }
  if (counts.empty()) return;
  auto most = std::max_element(counts.begin(), counts.end(),
                               [](const auto& a, const auto& b) { return a.second < b.second; });
  TerminalCell blank;
  blank.bg = most->first;
  // The background must be set before the clear is sent, since the erase may fill with it.
  SetPen(blank);
  out_ += strings_.clear;
  blank.fg = pen_.fg;
  std::fill(shown_.begin(), shown_.end(), blank);
  cursorX_ = cursorY_ = 0;
  cursorKnown_ = true;
}

// A run of blank cells of one background from x, erased at once where that is shorter than
// writing its spaces; x is left on the run's last cell.
bool ScreenWriter::EraseFrom(int& x, int y) {
  TerminalCell blank = Wanted(x, y);
  if (!ClearsInto(blank)) return false;
  // end is where the run stops, lastChanged the last cell in it that needs a change. Blanks after
  // lastChanged are already right and do not count as spaces saved.
  int lastChanged = x, end = x + 1;
  for (; end < columns_; ++end) {
    TerminalCell cell = Wanted(end, y);
    if (!cell.Blank() || cell.bg != blank.bg) break;
    if (!Same(Shown(end, y), cell)) lastChanged = end;
  }
  size_t spaces = static_cast<size_t>(lastChanged - x + 1);
  std::string erase;
  int erased = 0;
  // Erasing to the line's end is allowed only when everything up to there is wanted blank in this
  // background. In 80 columns, with x at 10 and the last change at 69, a 3-byte string replaces 60
  // spaces; 70 cells are recorded and x ends at 79.
  if (end == columns_ && !strings_.clearToLineEnd.empty() &&
      strings_.clearToLineEnd.size() < spaces) {
    erase = strings_.clearToLineEnd;
    erased = columns_ - x;
  } else if (strings_.eraseChars) {
    // After an erase the cursor has not moved: the next change costs a move that spaces save.
    erase = strings_.eraseChars(static_cast<int>(spaces));
    // The 3 stands for that later move. A 4-byte erase is refused for 7 cells (4 + 3 is not below
    // 7) and used for 8.
    if (erase.size() + 3 >= spaces) return false;
    erased = static_cast<int>(spaces);
  } else {
    return false;
  }
  MoveTo(x, y);
  SetPen(blank);
  out_ += erase;
  // The wanted cells are recorded even where the erase left another foreground or bold, which a
  // blank does not show.
  for (int i = x; i < x + erased; ++i) Shown(i, y) = Wanted(i, y);
  x += erased - 1;
  return true;
}

void ScreenWriter::Put(int x, int y, const TerminalCell& cell) {
  // Returning without writing leaves the recorded cell as it was, so a later update that still
  // finds it different tries again.
  bool lastColumn = x == columns_ - 1;
  if (lastColumn && y == rows_ - 1 && strings_.autoMargins && !strings_.lateWrap) {
    // The bottom-right cell would scroll the screen: written with the margins off, or not at all.
    if (strings_.marginsOff.empty() || strings_.marginsOn.empty()) return;
    MoveTo(x, y);
    SetPen(cell);
    out_ += strings_.marginsOff;
    out_.append(cell.text, cell.size);
    out_ += strings_.marginsOn;
  } else {
    MoveTo(x, y);
    SetPen(cell);
    out_.append(cell.text, cell.size);
  }
  Shown(x, y) = cell;
  // Past the last column the cursor waits to wrap, which terminals treat differently.
  cursorKnown_ = !lastColumn;
  cursorX_ = x + 1;
}

void ScreenWriter::MoveTo(int x, int y) {
  if (cursorKnown_ && cursorX_ == x && cursorY_ == y) return;
  // The absolute move works from an unknown position, so it is the starting choice, and a rival
  // must be strictly shorter to replace it.
  std::string best = strings_.moveTo(y, x);
  auto consider = [&](std::string&& bytes) {
    if (bytes.size() < best.size()) best = std::move(bytes);
  };
  if (x == 0 && y == 0 && !strings_.home.empty()) consider(std::string(strings_.home));
  if (cursorKnown_) {
    std::string vertical = y == cursorY_ ? std::string() : Vertical(cursorY_, y);
    // An empty string from Vertical means there is no way to the row, unless the rows are equal,
    // so the two cases are told apart here.
    if (y == cursorY_ || !vertical.empty()) {
      std::string sideways = Horizontal(cursorX_, x, y);
      if (x == cursorX_ || !sideways.empty()) consider(vertical + sideways);
      if (!strings_.carriageReturn.empty() && x != cursorX_) {
        consider(strings_.carriageReturn + vertical + Horizontal(0, x, y));
      }
    }
  }
  out_ += best;
  cursorX_ = x;
  cursorY_ = y;
  cursorKnown_ = true;
}

// The shortest way along row y from column from to column to; empty when there is none.
std::string ScreenWriter::Horizontal(int from, int to, int y) const {
  if (from == to) return {};
  std::string best;
  auto consider = [&](std::string&& bytes) {
    if (!bytes.empty() && (best.empty() || bytes.size() < best.size())) best = std::move(bytes);
  };
  const TerminalStrings& s = strings_;
  if (s.column) consider(s.column(to));
  if (to > from && s.right) consider(s.right(to - from));
  if (to < from && s.leftBy) consider(s.leftBy(from - to));
  if (to < from && from - to <= 4 && !s.left.empty()) {
    std::string steps;
    for (int i = to; i < from; ++i) steps += s.left;
    consider(std::move(steps));
  }
  // Writing again what a few cells show, where the current attributes show them so.
  if (to > from && to - from <= 8 && penKnown_) {
    std::string again;
    for (int i = from; i < to; ++i) {
      const TerminalCell& cell = shown_[static_cast<size_t>(y) * columns_ + i];
      bool same =
          cell.size != 0 &&
          (cell.Blank() ? cell.bg == pen_.bg &&
                              !(pen_.attrs & (TerminalCell::kUnderline | TerminalCell::kReverse))
                        : cell.fg == pen_.fg && cell.bg == pen_.bg && cell.attrs == pen_.attrs);
      // One cell that would not come out the same rules out rewriting, but the best move found so
      // far still stands.
      if (!same) return best;
      again.append(cell.text, cell.size);
    }
    consider(std::move(again));
  }
  return best;
}

// MoveTo calls this only for differing rows, and the column is taken to be unchanged.
std::string ScreenWriter::Vertical(int from, int to) const {
  std::string best;
  auto consider = [&](std::string&& bytes) {
    if (!bytes.empty() && (best.empty() || bytes.size() < best.size())) best = std::move(bytes);
  };
  const TerminalStrings& s = strings_;
  if (s.row) consider(s.row(to));
  if (to > from && s.down) consider(s.down(to - from));
  if (to < from && s.up) consider(s.up(from - to));
  return best;
}

// Changes the attributes to the cell's, in one sequence where the terminal's strings allow, and
// only what differs: a blank cell keeps whatever foreground, bold or dim is set.
void ScreenWriter::SetPen(const TerminalCell& wanted) {
  const TerminalStrings& s = strings_;
  TerminalCell target = pen_;
  target.bg = wanted.bg;
  target.fg = wanted.fg;
  target.attrs = wanted.attrs;
  if (wanted.Blank() && penKnown_) {
    target.fg = pen_.fg;
    target.attrs = pen_.attrs & (TerminalCell::kBold | TerminalCell::kDim);
  }
  // Attributes the terminal will not show are removed before the comparison, so that pen_ records
  // what was really set and a cell differing only in those sends nothing.
  if (target.fg >= 0 || target.bg >= 0) target.attrs &= ~s.attrsWithoutColour;
  // A font's italic and strike-out only where the terminal has them.
  if (s.italic.empty()) target.attrs &= ~TerminalCell::kItalic;
  if (s.strikeOut.empty()) target.attrs &= ~TerminalCell::kStrikeOut;
  // Without a reset nothing can be switched off again, so nothing is switched on.
  if (s.resetAttrs.empty()) target.attrs = 0;
  if (penKnown_ && target.fg == pen_.fg && target.bg == pen_.bg && target.attrs == pen_.attrs) {
    return;
  }
  // At most nine are filled: a reset, six attributes and two colours.
  std::string pieces[11];
  int count = 0;
  TerminalCell from = pen_;
  uint8_t off = penKnown_ ? pen_.attrs & ~target.attrs : 0;
  // Strings that cannot be joined give no certainty that SGR 39 and 49 work, so a return to a
  // default colour goes through the reset there.
  bool toDefault = (target.fg < 0 && pen_.fg >= 0) || (target.bg < 0 && pen_.bg >= 0);
  bool reset = !penKnown_ || (!combinable_ && (toDefault || (off & ~TerminalCell::kUnderline) ||
                                               (off && s.underlineOff.empty())));
  if (reset) {
    pieces[count++] = s.resetAttrs;
    from.attrs = 0;
    from.fg = from.bg = -1;
  } else if (off != 0) {
    if (!combinable_) {
      pieces[count++] = s.underlineOff;
    } else {
      // ECMA-48's own undoing: 22 ends both bold and dim.
      if (off & (TerminalCell::kBold | TerminalCell::kDim)) {
        pieces[count++] = "\033[22m";
        // Both are taken as off, so one still wanted is set again below: from bold and dim to bold
        // alone gives "22;1".
        from.attrs &= ~(TerminalCell::kBold | TerminalCell::kDim);
      }
      if (off & TerminalCell::kUnderline) pieces[count++] = "\033[24m";
      if (off & TerminalCell::kReverse) pieces[count++] = "\033[27m";
      if (off & TerminalCell::kItalic) pieces[count++] = "\033[23m";
      if (off & TerminalCell::kStrikeOut) pieces[count++] = "\033[29m";
    }
    from.attrs &= ~off;
  }
  // Measured against from rather than pen_, so that what a reset or 22 ended is switched on again.
  uint8_t on = target.attrs & ~from.attrs;
  if (on & TerminalCell::kBold) pieces[count++] = s.bold;
  if (on & TerminalCell::kDim) pieces[count++] = s.dim;
  if (on & TerminalCell::kUnderline) pieces[count++] = s.underline;
  if (on & TerminalCell::kReverse) pieces[count++] = s.reverse;
  if (on & TerminalCell::kItalic) pieces[count++] = s.italic;
  if (on & TerminalCell::kStrikeOut) pieces[count++] = s.strikeOut;
  if (target.fg != from.fg)
    pieces[count++] = target.fg < 0 ? "\033[39m" : s.fg ? s.fg(target.fg) : "";
  if (target.bg != from.bg)
    pieces[count++] = target.bg < 0 ? "\033[49m" : s.bg ? s.bg(target.bg) : "";
  if (combinable_) {
    std::string params;
    for (int i = 0; i < count; ++i) {
      std::string_view prefix, part;
      if (pieces[i].empty() || !SplitSgr(pieces[i], prefix, part)) continue;
      out_ += prefix;
      if (!params.empty()) params += ';';
      // An empty parameter list means 0 and must be spelled out: "ESC [ m" joined with bold gives
      // "0;1", while left empty it would vanish and the reset with it.
      params += part.empty() ? std::string_view("0") : part;
    }
    if (!params.empty()) {
      out_ += "\033[";
      out_ += params;
      out_ += 'm';
    }
  } else {
    for (int i = 0; i < count; ++i) out_ += pieces[i];
  }
  pen_.fg = target.fg;
  pen_.bg = target.bg;
  pen_.attrs = target.attrs;
  penKnown_ = true;
}

}  // namespace platform::display::terminal
