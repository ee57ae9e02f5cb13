/*
 * Compiles a preprocessed resource script into a list of binary resources. The text becomes
 * tokens, a recursive-descent parser turns them into one Pending per resource, and strings gather
 * in a map of their own until the whole script is read. Then types are numbered, then names within
 * each type, and last the resources are emitted together with the icon and cursor images, the font
 * directory and the name table, all of which need those final numbers. Parsing methods return
 * false after recording an error, and the output is filled only when nothing can fail any more.
 */
#include "script_compiler.h"

#include <windows.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "ico_file.h"
#include "res/dib_format.h"
#include "script_lexer.h"

namespace rc {
namespace {

namespace res = platform::res;

constexpr uint16_t kDefaultLoadFlags = res::kMoveable | res::kPure | res::kDiscardable;
// Cursors and fonts are not pure unless the script says so.
constexpr uint16_t kImpureLoadFlags = res::kMoveable | res::kDiscardable;
// The bits a dialog control starts from; a script can take them away again with NOT in the
// control's style.
constexpr uint32_t kControlBase = WS_CHILD | WS_VISIBLE;
// Parentheses and unary operators deeper than this are refused rather than followed down the
// stack.
constexpr int kMaxExpressionDepth = 64;
// Icon images are numbered on across the whole script, in a word.
constexpr std::size_t kMaxIconImages = UINT16_MAX;

// Only the first argument is folded to capitals, so the second must be written in capitals.
// Testing b[i] for the end first keeps a longer word from reading past it: MENUS against "MENU"
// stops at the fifth letter.
bool SameWord(const std::string& a, const char* b) {
  std::size_t i = 0;
  for (; i < a.size(); ++i) {
    char c = a[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (b[i] == '\0' || c != b[i]) return false;
  }
  return b[i] == '\0';
}

// Folds ASCII letters alone, whatever the locale, just as SameWord does; bytes above 127 stay as
// they are.
std::string Upper(std::string s) {
  for (char& c : s) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return s;
}

// Statements other compilers take that this one does not: filing one under a type of the
// script's own would turn a resource the program asks for by its type into one never found.
constexpr const char* kUntakenStatements[] = {
    "ANICURSOR",    "ANIICON",  "DIALOGEX", "DLGINCLUDE",  "DLGINIT", "HTML",    "MENUEX",
    "MESSAGETABLE", "PLUGPLAY", "TOOLBAR",  "VERSIONINFO", "VXD",     "FONTDIR", "MANIFEST",
};

bool IsUntakenStatement(const std::string& word) {
  for (const char* untaken : kUntakenStatements)
    if (SameWord(word, untaken)) return true;
  return false;
}

// Types a script names itself are numbered down from here, below the name table's flag bit.
constexpr uint16_t kHighestTypeNumber = 0x7FFF;

// One resource of the script before numbering.
struct Pending {
  uint16_t type = 0;
  std::string typeName;  // a type the script names itself; type is then set by numbering
  std::string name;      // empty for a resource given by number
  uint16_t number = 0;
  uint16_t flags = 0;
  // Finished bytes, except for a group icon or group cursor: there it stays empty, and
  // CompileScript builds the directory from the images once they have numbers.
  std::vector<uint8_t> data;
  std::vector<IcoImage> images;   // a group icon's images
  std::vector<CurImage> cursors;  // a group cursor's images
  res::FontDirectoryEntry font;   // a font's entry in the font directory
  Location where;
};

// Holds a reference to the tokens, so the vector must outlive the parser and stay unchanged; the
// methods also keep references to single tokens while they read on. The vector must end with a
// kEnd token, on which the loops stop. pos_ is the one reading position shared by all methods: a
// method that succeeds leaves it on the first token it did not use.
class Parser {
 public:
  Parser(const std::vector<Token>& tokens) : t_(tokens) {}

  bool Script(std::vector<Pending>& out);
  // The string tables' strings by id, gathered from every STRINGTABLE statement.
  const std::map<uint16_t, std::string>& Strings() const { return strings_; }
  const std::string& Error() const { return error_; }

 private:
  const Token& Peek() const { return t_[pos_]; }
  // Stays on the last token instead of moving past it, so reading on at the end of the script
  // keeps giving kEnd.
  const Token& Next() { return t_[pos_ < t_.size() - 1 ? pos_++ : pos_]; }
  // The first error wins; a later one on the way out does not replace it. The result is false so
  // that callers can return it directly.
  bool Fail(const Token& at, const std::string& what) {
    if (error_.empty()) error_ = Describe(at.where) + ": " + what;
    return false;
  }
  static std::string Quote(const Token& token) {
    return token.kind == TokenKind::kEnd ? "the end of the script" : Quoted(token.text);
  }
  bool IsWord(const Token& token, const char* word) const {
    return token.kind == TokenKind::kName && SameWord(token.text, word);
  }
  bool IsPunct(const Token& token, char c) const {
    return token.kind == TokenKind::kPunct && token.text[0] == c;
  }
  // The token is taken on a match only; otherwise it stays in place and is named in the message.
  bool Expect(char c, const char* after) {
    if (IsPunct(Peek(), c)) {
      Next();
      return true;
    }
    return Fail(Peek(), std::string("expected '") + c + "' " + after + ", found " + Quote(Peek()));
  }
  bool IsBegin(const Token& token) const { return IsWord(token, "BEGIN") || IsPunct(token, '{'); }
  bool IsEnd(const Token& token) const { return IsWord(token, "END") || IsPunct(token, '}'); }

  bool Primary(int64_t& value, int depth = 0);
  bool Sum(int64_t& value, int depth = 0);
  bool Expression(int64_t& value, int depth = 0);
  bool Number(int64_t min, int64_t max, const char* what, int64_t& value);
  bool Coordinate(const char* what, int16_t& value);
  bool Id(uint16_t& value);
  bool Style(uint32_t base, uint32_t& style);
  bool String(const char* what, std::string& value);
  uint16_t LoadOptions(uint16_t flags = kDefaultLoadFlags);
  bool Begin(const char* what, const Token*& begin);

  bool Dialog(Pending& p);
  bool Control(res::DialogItem& item);
  bool GeneralControl(res::DialogItem& item);
  bool Rectangle(res::DialogItem& item);
  bool IconName(std::string& name);
  bool ExtendedStyle();
  bool Menu(Pending& p);
  bool MenuItems(const Token& begin, std::vector<res::MenuItem>& items, int depth);
  bool Icon(Pending& p);
  bool Bitmap(Pending& p);
  bool Cursor(Pending& p);
  bool Font(Pending& p);
  bool RawData(Pending& p);
  bool InlineData(std::vector<uint8_t>& data);
  bool StringTable();
  bool Accelerators(Pending& p);
  bool Accelerator(res::Accelerator& entry);
  bool ReadFile(const char* what, std::string& name, std::vector<uint8_t>& bytes);

  const std::vector<Token>& t_;
  std::size_t pos_ = 0;
  std::string error_;
  std::map<uint16_t, std::string> strings_;
};

// Reads a number, a parenthesised expression, or a sign or complement before another primary. A
// unary operator therefore binds tighter than + and |: -1+2 is 1. For -(~5) the depth goes 0, 1,
// 2, 3 and the value is 5, then -6, then 6.
bool Parser::Primary(int64_t& value, int depth) {
  const Token& token = Next();
  if (token.kind == TokenKind::kNumber) {
    value = token.number;
    return true;
  }
  bool unary = IsPunct(token, '-') || IsPunct(token, '~');
  // Refused only where the token would nest further, so a plain number at the depth limit is still
  // read.
  if ((unary || IsPunct(token, '(')) && depth >= kMaxExpressionDepth)
    return Fail(token, "expression nested deeper than " + std::to_string(kMaxExpressionDepth));
  if (unary) {
    if (!Primary(value, depth + 1)) return false;
    value = token.text[0] == '-' ? -value : ~value;
    return true;
  }
  if (IsPunct(token, '('))
    return Expression(value, depth + 1) && Expect(')', "to close the expression");
  if (token.kind == TokenKind::kName) return Fail(token, "unknown name " + Quoted(token.text));
  return Fail(token, "expected a number, found " + Quote(token));
}

// Works from left to right: 10-3-2 is 5. Terms at the same level share one depth, so a long sum
// does not count as nesting.
bool Parser::Sum(int64_t& value, int depth) {
  if (!Primary(value, depth)) return false;
  while (IsPunct(Peek(), '+') || IsPunct(Peek(), '-')) {
    bool plus = Next().text[0] == '+';
    int64_t term;
    if (!Primary(term, depth)) return false;
    value = plus ? value + term : value - term;
  }
  return true;
}

// The '|' binds loosest: 1|2+4 is 1|6, which is 7. Any token that cannot continue the expression
// ends it and is left for the caller.
bool Parser::Expression(int64_t& value, int depth) {
  if (!Sum(value, depth)) return false;
  while (IsPunct(Peek(), '|')) {
    Next();
    int64_t term;
    if (!Sum(term, depth)) return false;
    value |= term;
  }
  return true;
}

bool Parser::Number(int64_t min, int64_t max, const char* what, int64_t& value) {
  // Kept so that a range error points to where the expression begins, although the whole of it has
  // been read by then.
  const Token& first = Peek();
  if (!Expression(value)) return false;
  if (value < min || value > max) {
    return Fail(first, std::string(what) + " " + std::to_string(value) + " out of range (" +
                           std::to_string(min) + " to " + std::to_string(max) + ")");
  }
  return true;
}

bool Parser::Coordinate(const char* what, int16_t& value) {
  int64_t v;
  if (!Number(INT16_MIN, INT16_MAX, what, v)) return false;
  value = static_cast<int16_t>(v);
  return true;
}

bool Parser::Id(uint16_t& value) {
  int64_t v;
  // Both signed and unsigned spellings are taken, so -1 and 65535 are the same id from here on,
  // also where StringTable looks for duplicates.
  if (!Number(INT16_MIN, UINT16_MAX, "id", v)) return false;
  value = static_cast<uint16_t>(v);  // -1 is stored as 0xFFFF
  return true;
}

// Style terms joined by '|': each sets its bits, or with NOT before it clears them, starting
// from the statement's default style.
bool Parser::Style(uint32_t base, uint32_t& style) {
  style = base;
  // Starting from 0x50000000, the terms NOT 0x10000000 | 0x00800000 give 0x40000000 and then
  // 0x40800000. The loop condition takes the '|' only when there is one, leaving a comma or
  // whatever else follows to the caller.
  do {
    bool clear = IsWord(Peek(), "NOT");
    if (clear) Next();
    const Token& first = Peek();
    int64_t v;
    // Expression would swallow the '|' signs, and the NOT belonging to a later term could not be
    // seen. After NOT just one primary is read, so several bits to clear together need parentheses
    // or a NOT each.
    if (!(clear ? Primary(v) : Sum(v))) return false;
    // Negative values are let through for styles written with a minus or a complement; the cast
    // below keeps their bit pattern, so -1 becomes 0xFFFFFFFF.
    if (v < INT32_MIN || v > static_cast<int64_t>(UINT32_MAX))
      return Fail(first, "style " + std::to_string(v) + " out of range (32 bits)");
    uint32_t bits = static_cast<uint32_t>(v);
    style = clear ? style & ~bits : style | bits;
  } while (IsPunct(Peek(), '|') && (Next(), true));
  return true;
}

bool Parser::String(const char* what, std::string& value) {
  const Token& token = Next();
  if (token.kind != TokenKind::kString)
    return Fail(token, std::string("expected ") + what + " in quotes, found " + Quote(token));
  value = token.text;
  return true;
}

// Takes option words in any order until the first other token, which it leaves in place. Words
// that contradict each other are applied in turn, so the last one holds: FIXED MOVEABLE ends up
// moveable. It cannot fail; a misspelt option is met by whoever reads next.
uint16_t Parser::LoadOptions(uint16_t flags) {
  for (;;) {
    const Token& token = Peek();
    if (IsWord(token, "MOVEABLE")) {
      flags |= res::kMoveable;
    } else if (IsWord(token, "FIXED")) {
      flags &= ~res::kMoveable;
    } else if (IsWord(token, "PURE")) {
      flags |= res::kPure;
    } else if (IsWord(token, "IMPURE")) {
      flags &= ~res::kPure;
    } else if (IsWord(token, "PRELOAD")) {
      flags |= res::kPreload;
    } else if (IsWord(token, "LOADONCALL")) {
      flags &= ~res::kPreload;
    } else if (IsWord(token, "DISCARDABLE")) {
      flags |= res::kDiscardable;
    } else {
      return flags;
    }
    Next();
  }
}

bool Parser::Begin(const char* what, const Token*& begin) {
  // Set before the test, so the caller keeps the BEGIN token and can name its place when the END
  // is missing.
  begin = &Peek();
  if (IsBegin(Next())) return true;
  return Fail(*begin, std::string("expected BEGIN ") + what + ", found " + Quote(*begin));
}

bool Parser::Script(std::vector<Pending>& out) {
  while (Peek().kind != TokenKind::kEnd) {
    // Tested first because a STRINGTABLE has no name or number in front of it, while all other
    // statements do.
    if (IsWord(Peek(), "STRINGTABLE")) {
      Next();
      if (!StringTable()) return false;
      continue;
    }
    const Token& name = Next();
    const Token& type = Peek();
    // A word directly before STRINGTABLE is reported as an unknown statement here; otherwise it
    // would be taken for a resource name, and STRINGTABLE for a type of the program's own.
    if ((name.kind != TokenKind::kName && name.kind != TokenKind::kNumber) ||
        (type.kind != TokenKind::kName && type.kind != TokenKind::kNumber) ||
        IsWord(type, "STRINGTABLE"))
      return Fail(name, "unknown statement " + Quote(name));
    Pending p;
    p.where = name.where;
    if (name.kind == TokenKind::kNumber) {
      if (name.number < 1 || name.number > UINT16_MAX)
        return Fail(name, "resource number " + name.text + " out of range (1 to 65535)");
      p.number = static_cast<uint16_t>(name.number);
    } else if (name.text.size() > res::kMaxNameLength) {
      return Fail(
          name, "resource name longer than " + std::to_string(res::kMaxNameLength) + " characters");
    } else {
      // Names are stored in capitals, which makes them independent of case and lets AssignNumbers
      // find duplicates by plain comparison.
      p.name = Upper(name.text);
    }
    Next();
    bool ok;
    // The order of the tests matters: first the statements with a parser of their own, then the
    // words that are refused, and after those any other word counts as a type the script names
    // itself.
    if (IsWord(type, "DIALOG")) {
      ok = Dialog(p);
    } else if (IsWord(type, "MENU")) {
      ok = Menu(p);
    } else if (IsWord(type, "ICON")) {
      ok = Icon(p);
    } else if (IsWord(type, "BITMAP")) {
      ok = Bitmap(p);
    } else if (IsWord(type, "CURSOR")) {
      ok = Cursor(p);
    } else if (IsWord(type, "FONT")) {
      ok = Font(p);
    } else if (IsWord(type, "ACCELERATORS")) {
      ok = Accelerators(p);
    } else if (IsWord(type, "RCDATA")) {
      p.type = RT_RCDATA_ID;
      ok = RawData(p);
    } else if (type.kind == TokenKind::kName && IsUntakenStatement(type.text)) {
      return Fail(type, Upper(type.text) + " statements are not taken by this compiler");
    } else if (type.kind == TokenKind::kName) {
      // Any other word is a type of the program's own, its data as for RCDATA.
      p.typeName = Upper(type.text);
      ok = RawData(p);
    } else if (type.number < 1 || type.number > kHighestTypeNumber) {
      return Fail(type, "resource type " + type.text + " out of range (1 to " +
                            std::to_string(kHighestTypeNumber) + ")");
    } else if (type.number <= RT_NAMETABLE_ID && type.number != RT_RCDATA_ID) {
      // Raw bytes under a type the platform reads (a dialog, a menu, an icon, the name table)
      // would be taken for a template of that type.
      return Fail(type, "resource type " + type.text +
                            " is one the platform reads: give it by its own statement");
    } else {
      // Left over here are the numbers above the name table's type up to 32767, and RCDATA's own
      // number.
      p.type = static_cast<uint16_t>(type.number);
      ok = RawData(p);
    }
    if (!ok) return false;
    out.push_back(std::move(p));
  }
  return true;
}

bool Parser::Dialog(Pending& p) {
  p.type = RT_DIALOG_ID;
  p.flags = LoadOptions();
  res::DialogTemplate d;
  if (!Coordinate("x", d.x) || !Expect(',', "after x") || !Coordinate("y", d.y) ||
      !Expect(',', "after y") || !Coordinate("width", d.cx) || !Expect(',', "after width") ||
      !Coordinate("height", d.cy))
    return false;
  bool captioned = false;
  // The style of a dialog without a STYLE statement. STYLE starts again from 0, so it replaces
  // these bits rather than adding to them.
  uint32_t style = WS_POPUP | WS_BORDER | WS_SYSMENU;
  while (!IsBegin(Peek())) {
    const Token& option = Next();
    bool ok = true;
    if (IsWord(option, "STYLE")) {
      ok = Style(0, style);
    } else if (IsWord(option, "CAPTION")) {
      ok = String("the caption", d.caption);
      captioned = true;
    } else if (IsWord(option, "FONT")) {
      int64_t size;
      ok = Number(0, UINT16_MAX, "point size", size) && Expect(',', "after the point size") &&
           String("the face name", d.faceName);
      d.pointSize = static_cast<uint16_t>(size);
      // Set in d.style and not in the local style, which a STYLE statement further down would
      // overwrite; the two are joined after the loop. The options can so come in any order.
      d.style |= DS_SETFONT;
    } else if (IsWord(option, "MENU")) {
      const Token& menu = Next();
      if (menu.kind != TokenKind::kName && menu.kind != TokenKind::kString)
        return Fail(menu, "expected the menu's name, found " + Quote(menu));
      // In capitals, to match the way Script stores resource names.
      d.menuName = Upper(menu.text);
    } else if (IsWord(option, "CLASS")) {
      ok = String("the class name", d.className);
      d.className = Upper(d.className);
    } else if (option.kind == TokenKind::kEnd) {
      return Fail(option, "dialog without BEGIN");
    } else {
      return Fail(option, "unknown statement " + Quote(option));
    }
    if (!ok) return false;
  }
  d.style |= style;
  // Depends on CAPTION having been given and not on its text, so an empty caption still sets the
  // bits, and a STYLE after it does not remove them.
  if (captioned) d.style |= WS_CAPTION;

  const Token* begin;
  if (!Begin("before the controls", begin)) return false;
  while (!IsEnd(Peek())) {
    // Points to the BEGIN, since the end of the script would say little about which block was left
    // open.
    if (Peek().kind == TokenKind::kEnd) return Fail(*begin, "missing END of this BEGIN");
    res::DialogItem item;
    if (!Control(item)) return false;
    // The test comes before the append: 255 controls are taken, and the next one is refused after
    // it has been parsed.
    if (d.items.size() == 255) return Fail(*begin, "more than 255 controls in one dialog");
    d.items.push_back(std::move(item));
  }
  Next();
  p.data = res::WriteDialog(d);
  return true;
}

// The control statements of a dialog: the class each makes and its style. A statement without
// a style takes its default; with one, the style is added to its base, which for some statements
// lacks the default's WS_TABSTOP or WS_GROUP (the given style says what the control is then).
struct ControlStatement {
  const char* word;
  const char* className;
  uint32_t defaultStyle;
  uint32_t styledBase;
  // False where the statement goes straight to the id, as EDITTEXT, LISTBOX, COMBOBOX and
  // SCROLLBAR do.
  bool hasText;
};
// The class names here also serve GeneralControl as the list of classes that may be written
// without quotes. As an example of the two styles, a RADIOBUTTON without a style has WS_TABSTOP;
// with one, it has WS_TABSTOP only if that style names it.
constexpr ControlStatement kControlStatements[] = {
    {"PUSHBUTTON", "button", BS_PUSHBUTTON | WS_TABSTOP, BS_PUSHBUTTON | WS_TABSTOP, true},
    {"DEFPUSHBUTTON", "button", BS_DEFPUSHBUTTON | WS_TABSTOP, BS_DEFPUSHBUTTON | WS_TABSTOP, true},
    {"CHECKBOX", "button", BS_CHECKBOX | WS_TABSTOP, BS_CHECKBOX | WS_TABSTOP, true},
    {"AUTOCHECKBOX", "button", BS_AUTOCHECKBOX | WS_TABSTOP, BS_AUTOCHECKBOX | WS_TABSTOP, true},
    {"STATE3", "button", BS_3STATE | WS_TABSTOP, BS_3STATE, true},
    {"AUTO3STATE", "button", BS_AUTO3STATE | WS_TABSTOP, BS_AUTO3STATE, true},
    {"RADIOBUTTON", "button", BS_RADIOBUTTON | WS_TABSTOP, BS_RADIOBUTTON, true},
    {"AUTORADIOBUTTON", "button", BS_AUTORADIOBUTTON | WS_TABSTOP, BS_AUTORADIOBUTTON, true},
    {"GROUPBOX", "button", BS_GROUPBOX, BS_GROUPBOX, true},
    {"LTEXT", "static", SS_LEFT | WS_GROUP, SS_LEFT, true},
    {"CTEXT", "static", SS_CENTER | WS_GROUP, SS_CENTER, true},
    {"RTEXT", "static", SS_RIGHT | WS_GROUP, SS_RIGHT, true},
    {"EDITTEXT", "edit", ES_LEFT | WS_BORDER | WS_TABSTOP, ES_LEFT | WS_BORDER | WS_TABSTOP, false},
    {"LISTBOX", "listbox", LBS_NOTIFY | WS_BORDER, LBS_NOTIFY | WS_BORDER, false},
    {"COMBOBOX", "combobox", CBS_SIMPLE | WS_TABSTOP, 0, false},
    {"SCROLLBAR", "scrollbar", SBS_HORZ, SBS_HORZ, false},
};

// A resource given by number is written "#number", as the platform's loaders take it.
std::string NumberedName(int64_t number) {
  return "#" + std::to_string(number);
}

// The field is accepted as long as it comes to 0, so a script that writes it out as 0 still
// compiles.
bool Parser::ExtendedStyle() {
  const Token& first = Peek();
  int64_t v;
  if (!Expression(v)) return false;
  if (v != 0) return Fail(first, "extended styles do not exist in this platform's dialogs");
  return true;
}

// An icon's text names its picture: in quotes, a bare name or a number.
bool Parser::IconName(std::string& name) {
  const Token& token = Peek();
  if (token.kind == TokenKind::kName || token.kind == TokenKind::kString) {
    Next();
    name = token.text;
    return true;
  }
  if (token.kind == TokenKind::kNumber) {
    int64_t v;
    // The token is only looked at above, so a whole expression may follow: 100+1 gives "#101". It
    // must begin with a number, though; a sign or parenthesis in front ends in the error below.
    if (!Number(1, UINT16_MAX, "icon number", v)) return false;
    name = NumberedName(v);
    return true;
  }
  return Fail(token, "expected the icon's name, found " + Quote(token));
}

bool Parser::Rectangle(res::DialogItem& item) {
  // The && chain stops at the first failure, so nothing after a bad field is read and the message
  // names that field.
  return Coordinate("x", item.x) && Expect(',', "after x") && Coordinate("y", item.y) &&
         Expect(',', "after y") && Coordinate("width", item.cx) && Expect(',', "after width") &&
         Coordinate("height", item.cy);
}

// CONTROL text, id, class, style, x, y, width, height [, extended style]
bool Parser::GeneralControl(res::DialogItem& item) {
  if (Peek().kind == TokenKind::kNumber) {
    int64_t v;
    if (!Number(0, UINT16_MAX, "text number", v)) return false;
    item.text = NumberedName(v);
  } else if (!String("the control's text", item.text)) {
    return false;
  }
  if (!Expect(',', "after the text") || !Id(item.id) || !Expect(',', "after the id")) return false;
  const Token& cls = Next();
  bool known = false;
  // Upper on both sides makes the match independent of case, as the table holds its class names in
  // small letters.
  for (const ControlStatement& s : kControlStatements)
    known = known || Upper(cls.text) == Upper(s.className);
  // A word without quotes must be one of the table's classes, quoted text may name any class, and
  // other tokens are refused.
  if (cls.kind == TokenKind::kName ? !known : cls.kind != TokenKind::kString)
    return Fail(cls, "expected the control's class, found " + Quote(cls));
  if (cls.text.empty()) return Fail(cls, "empty control class");
  // The stored template tells a predefined class from a named one by its first byte.
  if (static_cast<uint8_t>(cls.text[0]) >= 0x80)
    return Fail(cls, "control class " + Quoted(cls.text) + " begins with a byte above 127");
  item.className = Upper(cls.text);
  if (!Expect(',', "after the class") || !Style(kControlBase, item.style) ||
      !Expect(',', "after the style") || !Rectangle(item))
    return false;
  if (!IsPunct(Peek(), ',')) return true;
  Next();
  return ExtendedStyle();
}

bool Parser::Control(res::DialogItem& item) {
  const Token& statement = Next();
  // CONTROL and ICON have field orders of their own, so they are dealt with before the table,
  // whose statements differ only in whether a text comes first.
  if (IsWord(statement, "CONTROL")) return GeneralControl(item);

  // ICON name, id, x, y [, width, height [, style [, extended style]]]: without a size the
  // control takes its picture's.
  if (IsWord(statement, "ICON")) {
    item.className = "static";
    if (!IconName(item.text) || !Expect(',', "after the icon's name") || !Id(item.id) ||
        !Expect(',', "after the id") || !Coordinate("x", item.x) || !Expect(',', "after x") ||
        !Coordinate("y", item.y))
      return false;
    item.style = kControlBase | SS_ICON;
    if (!IsPunct(Peek(), ',')) return true;
    Next();
    if (!Coordinate("width", item.cx) || !Expect(',', "after width") ||
        !Coordinate("height", item.cy))
      return false;
    if (!IsPunct(Peek(), ',')) return true;
    Next();
    // Passing the same variable twice works because the base is copied before the reference to the
    // result is written. The script's terms are thus added to the child, visible and SS_ICON bits,
    // and NOT can clear those.
    if (!Style(item.style, item.style)) return false;
    if (!IsPunct(Peek(), ',')) return true;
    Next();
    return ExtendedStyle();
  }

  // The others: [text,] id, x, y, width, height [, style [, extended style]]
  for (const ControlStatement& s : kControlStatements) {
    if (!IsWord(statement, s.word)) continue;
    item.className = s.className;
    if (s.hasText && (!String("the control's text", item.text) || !Expect(',', "after the text")))
      return false;
    if (!Id(item.id) || !Expect(',', "after the id") || !Rectangle(item)) return false;
    // Stands when no style follows; otherwise Style below computes the value afresh from
    // styledBase. LTEXT without a style thus has WS_GROUP, while LTEXT with a style of 0 does not.
    item.style = kControlBase | s.defaultStyle;
    if (!IsPunct(Peek(), ',')) return true;
    Next();
    if (!Style(kControlBase | s.styledBase, item.style)) return false;
    if (!IsPunct(Peek(), ',')) return true;
    Next();
    return ExtendedStyle();
  }
  return Fail(statement, "unknown statement " + Quote(statement));
}

bool Parser::Menu(Pending& p) {
  p.type = RT_MENU_ID;
  p.flags = LoadOptions();
  const Token* begin;
  std::vector<res::MenuItem> bar;
  // The items are gathered as a tree first and turned into bytes in one go, with the menu bar as
  // depth 0.
  if (!Begin("before the menu's items", begin) || !MenuItems(*begin, bar, 0)) return false;
  p.data = res::WriteMenu(bar);
  return true;
}

// Entered with the BEGIN already taken, and takes the matching END itself; begin serves only the
// error message. Each popup calls it again for its own block.
bool Parser::MenuItems(const Token& begin, std::vector<res::MenuItem>& items, int depth) {
  while (!IsEnd(Peek())) {
    if (Peek().kind == TokenKind::kEnd) return Fail(begin, "missing END of this BEGIN");
    const Token& statement = Next();
    res::MenuItem item;
    bool popup = IsWord(statement, "POPUP");
    // Looked for before the text is read, because String would refuse the unquoted word SEPARATOR.
    if (IsWord(statement, "MENUITEM") && IsWord(Peek(), "SEPARATOR")) {
      Next();
      // Stored with no flags, no id and no text: the loader takes that for a separator.
      items.push_back(std::move(item));
      continue;
    }
    if (!popup && !IsWord(statement, "MENUITEM"))
      return Fail(statement, "unknown statement " + Quote(statement));
    if (!String("the item's text", item.text)) return false;
    // A popup goes from its text straight to its options: it has no id, and its items carry
    // theirs.
    if (!popup && (!Expect(',', "after the text") || !Id(item.id))) return false;
    static constexpr std::pair<const char*, uint16_t> kOptions[] = {
        {"CHECKED", MF_CHECKED},           {"GRAYED", MF_GRAYED},       {"INACTIVE", MF_DISABLED},
        {"MENUBARBREAK", MF_MENUBARBREAK}, {"MENUBREAK", MF_MENUBREAK}, {"HELP", MF_HELP},
    };
    for (;;) {
      bool comma = IsPunct(Peek(), ',');
      // Options may follow with or without commas, so the token after a comma is looked at before
      // the comma is taken. The index stays in range because a comma is never the last token: kEnd
      // is.
      const Token& option = t_[comma ? pos_ + 1 : pos_];
      uint16_t flag = 0;
      for (const auto& [word, value] : kOptions) {
        if (IsWord(option, word)) flag = value;
      }
      // A flag of 0 stands for "not an option", so no option with the value 0 can be added to this
      // table. Without a comma that simply ends the item; after a comma an option has to follow.
      if (flag == 0) {
        if (comma) return Fail(option, "unknown menu item option " + Quote(option));
        break;
      }
      if (comma) Next();
      Next();
      item.flags |= flag;
    }
    if (popup) {
      // The bar's items have depth 0, so popups can be nested eight deep; a ninth inside them is
      // refused. This also bounds the recursion.
      if (depth >= 8) return Fail(statement, "popups nested too deep");
      item.flags |= MF_POPUP;
      const Token* inner;
      if (!Begin("before the popup's items", inner) || !MenuItems(*inner, item.items, depth + 1))
        return false;
      // The stored form cannot tell an empty popup from one whose items follow.
      if (item.items.empty())
        return Fail(statement, "POPUP " + Quoted(item.text) + " has no items");
    }
    items.push_back(std::move(item));
  }
  Next();
  return true;
}

// A file named by the script, found beside the script when the name is relative.
bool Parser::ReadFile(const char* what, std::string& name, std::vector<uint8_t>& bytes) {
  // Kept for the messages and for its location. The name is returned as the script writes it,
  // while the path built from it below is used for opening alone.
  const Token& fileToken = Peek();
  if (fileToken.kind == TokenKind::kName)
    name = Next().text;  // written without quotes
  else if (!String((std::string("the ") + what + "'s name").c_str(), name))
    return false;
  // A relative name is joined to the directory of the file the token's location gives. Without
  // such a file it stays relative to the current directory.
  std::filesystem::path path(name);
  if (path.is_relative() && fileToken.where.file)
    path = std::filesystem::path(*fileToken.where.file).parent_path() / path;
  std::ifstream in(path, std::ios::binary);
  // Opening a directory as a stream succeeds on some systems, and it would then read as an empty
  // file.
  if (!in || std::filesystem::is_directory(path))
    return Fail(fileToken, std::string("cannot open ") + what + " " + Quoted(name));
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

bool Parser::Icon(Pending& p) {
  p.type = RT_GROUP_ICON_ID;
  p.flags = LoadOptions();
  const Token& fileToken = Peek();
  std::string name;
  std::vector<uint8_t> bytes;
  if (!ReadFile("icon file", name, bytes)) return false;
  std::string why;
  // The images wait in the Pending, since their numbers run on through the whole script and are
  // given out in CompileScript.
  if (!ReadIcoFile(bytes, p.images, why))
    return Fail(fileToken, "icon file " + Quoted(name) + " is not an icon: " + why);
  return true;
}

bool Parser::Bitmap(Pending& p) {
  p.type = RT_BITMAP_ID;
  p.flags = LoadOptions();
  const Token& fileToken = Peek();
  std::string name;
  std::vector<uint8_t> bytes;
  if (!ReadFile("bitmap file", name, bytes)) return false;
  std::string why;
  // Unlike icons and cursors, a bitmap is finished here, as it has no separately numbered images.
  if (!res::BitmapFileToResource(bytes.data(), bytes.size(), p.data, why))
    return Fail(fileToken, "bitmap file " + Quoted(name) + " is not a bitmap: " + why);
  return true;
}

bool Parser::Cursor(Pending& p) {
  p.type = RT_GROUP_CURSOR_ID;
  // The options start from moveable and discardable only; the script can still add PURE.
  p.flags = LoadOptions(kImpureLoadFlags);
  const Token& fileToken = Peek();
  std::string name;
  std::vector<uint8_t> bytes;
  if (!ReadFile("cursor file", name, bytes)) return false;
  std::string why;
  if (!ReadCurFile(bytes, p.cursors, why))
    return Fail(fileToken, "cursor file " + Quoted(name) + " is not a cursor: " + why);
  return true;
}

// The font's bytes as they are; its directory entry takes its first bytes and the device and
// face names the header points to.
bool Parser::Font(Pending& p) {
  p.type = RT_FONT_ID;
  p.flags = LoadOptions(kImpureLoadFlags);
  const Token& fileToken = Peek();
  std::string name;
  if (!ReadFile("font file", name, p.data)) return false;
  const std::vector<uint8_t>& b = p.data;
  if (b.size() < res::kFontDirectoryHeadSize)
    return Fail(fileToken, "font file " + Quoted(name) + " is not a font: shorter than its header");
  // Follows the four-byte offset stored at the given place, low byte first, and copies the name up
  // to its NUL. An offset of 0 or beyond the end counts as an empty name. The result is false only
  // when no NUL comes before the end of the file. It reads as far as byte 51 and relies on the
  // size check above for that.
  auto text = [&](std::size_t at, std::string& out) {
    const std::size_t offset = static_cast<std::size_t>(b[at] | b[at + 1] << 8 | b[at + 2] << 16) |
                               static_cast<std::size_t>(b[at + 3]) << 24;
    out.clear();
    if (offset == 0 || offset >= b.size()) return true;  // no name there
    for (std::size_t i = offset; i < b.size(); ++i) {
      if (b[i] == 0) return true;
      out += static_cast<char>(b[i]);
    }
    return false;
  };
  if (!text(44, p.font.device) || !text(48, p.font.face))
    return Fail(fileToken,
                "font file " + Quoted(name) + " is not a font: a name runs past its end");
  // The entry's index is not known yet; CompileScript sets it when it counts the fonts.
  p.font.head.assign(b.begin(), b.begin() + res::kFontDirectoryHeadSize);
  return true;
}

// Raw data given inline, or taken from a file byte for byte (so it carries any text without
// quoting).
bool Parser::RawData(Pending& p) {
  p.flags = LoadOptions();
  if (IsBegin(Peek())) return InlineData(p.data);
  // ReadFile would also accept a bare word as a file name; here the name has to be quoted, so a
  // misspelt option or BEGIN is reported as such.
  if (Peek().kind != TokenKind::kString)
    return Fail(Peek(), "expected BEGIN or the data file's name, found " + Quote(Peek()));
  std::string name;
  return ReadFile("data file", name, p.data);
}

// Items between commas: a number is a word, or a double word with the L suffix anywhere in its
// expression; a string gives its characters with no NUL, a wide one (L"...") a word each.
bool Parser::InlineData(std::vector<uint8_t>& data) {
  const Token* begin;
  if (!Begin("before the data", begin)) return false;
  // Appends the low 16 bits, low byte first, and ignores the rest.
  auto word = [&](uint32_t v) {
    data.push_back(static_cast<uint8_t>(v));
    data.push_back(static_cast<uint8_t>(v >> 8));
  };
  while (!IsEnd(Peek())) {
    if (Peek().kind == TokenKind::kEnd) return Fail(*begin, "missing END of this BEGIN");
    if (Peek().kind == TokenKind::kString) {
      const Token& text = Next();
      for (char c : text.text) {
        if (text.wide)
          word(static_cast<unsigned char>(c));
        else
          data.push_back(static_cast<uint8_t>(c));
      }
    } else {
      // Marks where the expression starts, so that its tokens can be searched for an L suffix once
      // it has been read; the value alone no longer shows it.
      const std::size_t first = pos_;
      int64_t v;
      if (!Number(INT32_MIN, UINT32_MAX, "data value", v)) return false;
      bool wide = false;
      for (std::size_t i = first; i < pos_; ++i)
        wide = wide || (t_[i].kind == TokenKind::kNumber && t_[i].wide);
      // Without the suffix the upper half is dropped: 65537 gives the bytes 01 00. With it the
      // upper half follows, so 0x12345678L gives 78 56 34 12.
      word(static_cast<uint32_t>(v));
      if (wide) word(static_cast<uint32_t>(v) >> 16);
    }
    // A comma before the END is allowed. At the end of the script no error is raised here, so that
    // the top of the loop can report the missing END instead.
    if (IsPunct(Peek(), ',')) {
      Next();
    } else if (!IsEnd(Peek()) && Peek().kind != TokenKind::kEnd) {
      return Fail(Peek(), "expected ',' between data items, found " + Quote(Peek()));
    }
  }
  Next();
  return true;
}

// STRINGTABLE [options] BEGIN id [,] "text" ... END. The strings of every table are stored
// together, sixteen ids to a resource; the options are the resources' as for any other.
bool Parser::StringTable() {
  LoadOptions();
  const Token* begin;
  if (!Begin("before the strings", begin)) return false;
  while (!IsEnd(Peek())) {
    if (Peek().kind == TokenKind::kEnd) return Fail(*begin, "missing END of this BEGIN");
    const Token& first = Peek();
    uint16_t id;
    if (!Id(id)) return false;
    if (IsPunct(Peek(), ',')) Next();
    std::string text;
    if (!String("the string", text)) return false;
    if (text.size() > res::kMaxStringLength)
      return Fail(first, "string " + std::to_string(id) + " longer than " +
                             std::to_string(res::kMaxStringLength) + " characters");
    // The map is shared by all STRINGTABLE statements, so an id repeated in another table is found
    // too; emplace keeps the first string and reports the clash.
    if (!strings_.emplace(id, std::move(text)).second)
      return Fail(first, "string " + std::to_string(id) + " is defined twice");
  }
  Next();
  return true;
}

bool Parser::Accelerators(Pending& p) {
  p.type = RT_ACCELERATOR_ID;
  p.flags = LoadOptions();
  const Token* begin;
  if (!Begin("before the accelerators", begin)) return false;
  std::vector<res::Accelerator> table;
  while (!IsEnd(Peek())) {
    if (Peek().kind == TokenKind::kEnd) return Fail(*begin, "missing END of this BEGIN");
    res::Accelerator entry;
    if (!Accelerator(entry)) return false;
    table.push_back(entry);
  }
  Next();
  // Tested after the END, so the message is about the empty table and points to its BEGIN.
  if (table.empty()) return Fail(*begin, "accelerator table without entries");
  p.data = res::WriteAccelerators(table);
  return true;
}

// event, id [, type] [, options]: the event a character in quotes or a key's number. "^c"
// stands for Ctrl with the key of c, which is a virtual key then whatever the options say. A
// character in quotes is otherwise stored as written: a letter keeps its case even as a virtual
// key.
bool Parser::Accelerator(res::Accelerator& entry) {
  const Token& event = Peek();
  if (event.kind == TokenKind::kString) {
    Next();
    const std::string& text = event.text;
    // Needs exactly two characters: "^c" gives the key 67, a capital C, while a lone "^" falls to
    // the next branch and is an ordinary character.
    if (text.size() == 2 && text[0] == '^') {
      char c = text[1];
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      entry.key = static_cast<unsigned char>(c);
      entry.flags = FVIRTKEY | FCONTROL;
    } else if (text.size() == 1) {
      entry.key = static_cast<unsigned char>(text[0]);
    } else {
      return Fail(event, "accelerator key " + Quoted(text) + " is not one character");
    }
  } else {
    int64_t key;
    if (!Number(0, UINT16_MAX, "key", key)) return false;
    entry.key = static_cast<uint16_t>(key);
  }
  if (!Expect(',', "after the key") || !Id(entry.id)) return false;
  static constexpr std::pair<const char*, uint8_t> kOptions[] = {
      {"VIRTKEY", FVIRTKEY}, {"ASCII", 0},          {"NOINVERT", FNOINVERT},
      {"SHIFT", FSHIFT},     {"CONTROL", FCONTROL}, {"ALT", FALT},
  };
  for (;;) {
    bool comma = IsPunct(Peek(), ',');
    // Looks past a comma without taking it, as the menu options do.
    const Token& option = t_[comma ? pos_ + 1 : pos_];
    // A pointer rather than the flag itself shows whether a word was found, because ASCII is a
    // valid option with the value 0.
    const std::pair<const char*, uint8_t>* found = nullptr;
    for (const auto& known : kOptions) {
      if (IsWord(option, known.first)) found = &known;
    }
    if (!found) {
      if (comma) return Fail(option, "unknown accelerator option " + Quote(option));
      // Without a comma, a token that is no option belongs to the next entry or is the END, and is
      // left for Accelerators.
      return true;
    }
    if (comma) Next();
    Next();
    entry.flags |= found->second;  // ASCII only says what the default is
  }
}

// The types the script names itself get numbers that no type given by number in it uses, from
// the highest down, in the order the script first names them.
bool AssignTypeNumbers(std::vector<Pending>& pending, std::vector<res::TypeName>& typeNames,
                       std::string& error) {
  // Gathers the types that already have a number, from the whole script, before any is given out;
  // a number used further down is thus avoided as well.
  std::set<uint16_t> numbered;
  for (const Pending& p : pending)
    if (p.typeName.empty()) numbered.insert(p.type);
  std::map<std::string, uint16_t> assigned;
  // One above the first candidate, as the loop counts down before it tests. If the script uses
  // type 32767 by number, its first named type gets 32766.
  uint32_t next = kHighestTypeNumber + 1;
  for (Pending& p : pending) {
    if (p.typeName.empty()) continue;
    auto found = assigned.find(p.typeName);
    if (found == assigned.end()) {
      do --next;
      while (next > 0 && numbered.count(static_cast<uint16_t>(next)));
      // Numbers up to the name table's type belong to the platform and are not handed out.
      if (next <= RT_NAMETABLE_ID) {
        error = Describe(p.where) + ": too many resource types";
        return false;
      }
      found = assigned.emplace(p.typeName, static_cast<uint16_t>(next)).first;
      // Reached once per type name, so the name table lists it once however many resources share
      // it.
      typeNames.push_back({found->second, p.typeName});
    }
    p.type = found->second;
  }
  return true;
}

// Names and numbers are separate for each type, so the types must be final before this runs. The
// first pass reserves the numbers the script gives and finds duplicates; the second fills the gaps
// with the named resources in script order. With 1 and 3 taken, two names get 2 and 4.
bool AssignNumbers(std::vector<Pending>& pending, std::string& error) {
  std::map<uint16_t, std::set<uint16_t>> used;
  std::map<uint16_t, std::set<std::string>> names;
  auto fail = [&](const Pending& p, const std::string& what) {
    error = Describe(p.where) + ": " + what;
    return false;
  };
  for (const Pending& p : pending) {
    if (!p.name.empty()) {
      if (!names[p.type].insert(p.name).second) return fail(p, p.name + " is defined twice");
    } else if (!used[p.type].insert(p.number).second) {
      return fail(p, "resource number " + std::to_string(p.number) + " is used twice");
    }
  }
  std::map<uint16_t, uint32_t> next;
  for (Pending& p : pending) {
    if (!p.name.empty()) {
      // A reference into the map, starting at 0, so the next name of the same type goes on from
      // the last number instead of searching again from 1.
      uint32_t& n = next[p.type];
      do ++n;
      while (n <= res::kMaxNamedNumber && used[p.type].count(static_cast<uint16_t>(n)));
      if (n > res::kMaxNamedNumber)
        return fail(p, "more than " + std::to_string(res::kMaxNamedNumber) +
                           " numbers of one type taken: the name table cannot number " + p.name);
      used[p.type].insert(static_cast<uint16_t>(n));
      p.number = static_cast<uint16_t>(n);
    }
  }
  return true;
}

}  // namespace

bool CompileScript(const std::string& preprocessed, const std::string& scriptPath,
                   std::vector<res::Resource>& out, std::string& error) {
  out.clear();
  std::vector<Token> tokens;
  if (!Tokenize(preprocessed, scriptPath, tokens, error)) return false;
  // The parser refers to the tokens, which therefore live in this scope until it is done.
  Parser parser(tokens);
  std::vector<Pending> pending;
  if (!parser.Script(pending)) {
    error = parser.Error();
    return false;
  }
  // Sixteen ids to a table, the table numbered from 1.
  std::map<uint16_t, std::vector<std::string>> tables;
  for (const auto& [id, text] : parser.Strings()) {
    // With sixteen to a table, id 0 is slot 0 of table 1, and id 35 is slot 3 of table 35 / 16 + 1
    // = 3.
    std::vector<std::string>& table = tables[static_cast<uint16_t>(id / res::kStringsPerTable + 1)];
    // Enlarges a new table and leaves one already begun as it is; ids the script does not define
    // stay empty strings.
    table.resize(res::kStringsPerTable);
    table[id % res::kStringsPerTable] = text;
  }
  for (const auto& [number, table] : tables) {
    Pending p;
    p.type = RT_STRING_ID;
    p.number = number;
    p.flags = kDefaultLoadFlags;
    p.data = res::WriteStringTable(table);
    pending.push_back(std::move(p));
  }
  std::vector<res::TypeName> types;
  // String tables are already in the list, so they are numbered and checked along with everything
  // else. Types go first because AssignNumbers groups by type.
  if (!AssignTypeNumbers(pending, types, error) || !AssignNumbers(pending, error)) return false;

  std::vector<res::NameEntry> names;
  std::vector<res::Resource> resources;
  std::size_t iconImages = 0, cursorImages = 0;
  std::vector<res::FontDirectoryEntry> fonts;
  uint16_t fontDirectoryFlags = 0;
  for (Pending& p : pending) {
    if (!p.name.empty()) names.push_back({p.type, p.number, p.name});
    // Only the directory entry is moved out here. The font then goes on to the plain branch below,
    // which emits its own bytes.
    if (p.type == RT_FONT_ID) {
      p.font.index = static_cast<uint16_t>(fonts.size() + 1);
      fonts.push_back(std::move(p.font));
      fontDirectoryFlags = p.flags;  // the last font's, for want of any better
    }
    if (p.type == RT_GROUP_CURSOR_ID) {
      // Tested before any number is given, so the count never passes 65535, the cast below cannot
      // wrap and this subtraction cannot go below zero.
      if (p.cursors.size() > kMaxIconImages - cursorImages) {
        error = Describe(p.where) + ": more than " + std::to_string(kMaxIconImages) +
                " cursor images in one script";
        out.clear();
        return false;
      }
      std::vector<res::GroupCursorEntry> entries;
      std::vector<res::Resource> images;
      for (CurImage& image : p.cursors) {
        const auto number = static_cast<uint16_t>(++cursorImages);
        // A cursor image starts with its hot spot, two words with the low byte first: x 5 and y
        // 260 give 05 00 04 01. The size in the directory includes these four bytes.
        std::vector<uint8_t> data = {
            static_cast<uint8_t>(image.xHotspot), static_cast<uint8_t>(image.xHotspot >> 8),
            static_cast<uint8_t>(image.yHotspot), static_cast<uint8_t>(image.yHotspot >> 8)};
        data.insert(data.end(), image.data.begin(), image.data.end());
        // The directory's planes and bit count of a cursor mean its hot spot: one plane of one
        // bit is what every cursor has.
        entries.push_back(
            {image.width, 2 * image.height, 1, 1, static_cast<uint32_t>(data.size()), number});
        // Has to follow the entry above, which reads the size of data before it is moved away.
        images.push_back({RT_CURSOR_ID, number, p.flags, std::move(data)});
      }
      // Cursor images go in front of their group, while icon images further down follow theirs.
      resources.insert(resources.end(), std::make_move_iterator(images.begin()),
                       std::make_move_iterator(images.end()));
      resources.push_back({p.type, p.number, p.flags, res::WriteGroupCursor(entries)});
      continue;
    }
    if (p.type != RT_GROUP_ICON_ID) {
      resources.push_back({p.type, p.number, p.flags, std::move(p.data)});
      continue;
    }
    // Icon images are counted apart from cursor images, as the two have different types and their
    // numbers do not collide.
    if (p.images.size() > kMaxIconImages - iconImages) {
      error = Describe(p.where) + ": more than " + std::to_string(kMaxIconImages) +
              " icon images in one script";
      out.clear();
      return false;
    }
    std::vector<res::GroupIconEntry> entries;
    std::vector<res::Resource> images;
    for (IcoImage& image : p.images) {
      const auto number = static_cast<uint16_t>(++iconImages);
      image.entry.number = number;
      // Taken from the bytes themselves, and before the move below empties them.
      image.entry.bytesInRes = static_cast<uint32_t>(image.data.size());
      entries.push_back(image.entry);
      images.push_back({RT_ICON_ID, number, p.flags, std::move(image.data)});
    }
    resources.push_back({p.type, p.number, p.flags, res::WriteGroupIcon(entries)});
    resources.insert(resources.end(), images.begin(), images.end());
  }
  // An index given above would have wrapped past 65535; this refuses the script before the
  // directory is written or anything reaches the output.
  if (fonts.size() > UINT16_MAX) {
    error = Describe(pending.back().where) + ": more than 65535 fonts in one script";
    return false;
  }
  if (!fonts.empty())
    resources.push_back({RT_FONTDIR_ID, 1, fontDirectoryFlags, res::WriteFontDirectory(fonts)});
  // Goes in front of all other resources, and is left out when the script uses numbers alone.
  if (!names.empty() || !types.empty())
    out.push_back({RT_NAMETABLE_ID, 1, kDefaultLoadFlags, res::WriteNameTable(names, types)});
  out.insert(out.end(), resources.begin(), resources.end());
  return true;
}

// The path serves twice, as the preprocessor's input and as the script name for the tokenizer. If
// preprocessing fails, the output list keeps what it held, since CompileScript is what clears it.
bool CompileScriptFile(const PreprocessOptions& options, const std::string& scriptPath,
                       std::vector<res::Resource>& out, std::string& error) {
  std::string text;
  if (!Preprocess(options, scriptPath, text, error)) return false;
  return CompileScript(text, scriptPath, out, error);
}

}  // namespace rc
