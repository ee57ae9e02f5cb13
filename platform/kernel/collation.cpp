#include "kernel/collation.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "kernel/charset.h"

namespace platform::kernel::collation {
namespace {

// One sorting unit: a character, or half of one that stands for two letters.
struct Unit {
  uint16_t primary;
  uint8_t accent;
  uint8_t upper;
};

constexpr uint16_t kPunctuation = 0x100;  // + its place in kPunctuationOrder
constexpr uint16_t kDigit = 0x200;        // + its value
constexpr uint16_t kLetter = 0x300;       // + its place in the alphabet, a = 0

// The Latin-1 letters from 0xC0 (capitals; the small ones are 0x20 above): base letter and accent
// (1 grave, 2 acute, 3 circumflex, 4 tilde, 5 diaeresis, 6 ring, 7 cedilla, 8 eth, 9 stroke).
// '*' stands for two letters, '#' for none, 'z' + 1 is the thorn, after z.
constexpr char kBase[] = "aaaaaa*ceeeeiiiidnooooo#ouuuuy{*";
constexpr char kAccent[] = "12345607123512358412345091235200";

// Punctuation and symbols in the order the real word sort gives them (as Wine sorts them), all
// before the digits.
constexpr uint8_t kPunctuationOrder[] = {
    0x20, 0xA0, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x28, 0x29, 0x2A, 0x2C, 0x2E, 0x2F, 0x3A, 0x3B,
    0x3F, 0x40, 0x5B, 0x5C, 0x5D, 0x5E, 0x5F, 0x60, 0x7B, 0x7C, 0x7D, 0x7E, 0xA1, 0xA6, 0xA8, 0xAF,
    0xB4, 0xB8, 0xBF, 0x98, 0x91, 0x92, 0x82, 0x93, 0x94, 0x84, 0x8B, 0x9B, 0xA2, 0xA3, 0xA4, 0xA5,
    0x80, 0x2B, 0x3C, 0x3D, 0x3E, 0xB1, 0xAB, 0xBB, 0xD7, 0xF7, 0xA7, 0xA9, 0xAC, 0xAE, 0xB0, 0xB6,
    0xB7, 0x85, 0x86, 0x87, 0x95, 0x89, 0x81, 0x8D, 0x8F, 0x90, 0x9D, 0xBC, 0xBD, 0xBE, 0x99,
};

uint16_t PunctuationWeight(uint8_t ch) {
  for (size_t i = 0; i < sizeof kPunctuationOrder; ++i)
    if (kPunctuationOrder[i] == ch) return static_cast<uint16_t>(kPunctuation + i);
  return static_cast<uint16_t>(kPunctuation + sizeof kPunctuationOrder + ch);
}

// Hyphens, dashes and apostrophes count only when all else is equal; control characters never.
bool Ignorable(uint8_t ch) {
  return ch < 0x20 || ch == 0x7F || ch == '-' || ch == '\'' || ch == 0xAD || ch == 0x96 ||
         ch == 0x97;
}

uint16_t LetterWeight(char base) {
  return static_cast<uint16_t>(kLetter + (base - 'a'));
}

void Append(uint8_t ch, std::vector<Unit>& out) {
  const uint8_t upper = charset::IsUpper(ch) ? 1 : 0;
  const uint8_t low = charset::ToLower(ch);
  auto letter = [&](char base, uint8_t accent) {
    out.push_back({LetterWeight(base), accent, upper});
  };
  if (low >= 'a' && low <= 'z') return letter(static_cast<char>(low), 0);
  if (ch >= '0' && ch <= '9')
    return out.push_back({static_cast<uint16_t>(kDigit + ch - '0'), 0, 0});
  switch (low) {
    case 0xB9:
      return out.push_back({kDigit + 1, 1, 0});
    case 0xB2:
      return out.push_back({kDigit + 2, 1, 0});
    case 0xB3:
      return out.push_back({kDigit + 3, 1, 0});
    case 0x9A:
      return letter('s', 10);  // š
    case 0x9E:
      return letter('z', 10);  // ž
    case 0xFF:
      return letter('y', 5);  // ÿ
    case 0x83:
      return letter('f', 11);  // ƒ
    case 0xAA:
      return letter('a', 12);  // ª
    case 0xBA:
      return letter('o', 12);  // º
    case 0xB5:
      return letter('{' + 1, 0);  // µ, after the thorn
    case 0x9C:
      letter('o', 0);
      return letter('e', 0);  // œ
    case 0xE6:
      letter('a', 0);
      return letter('e', 0);  // æ
    case 0xDF:
      letter('s', 0);
      return letter('s', 0);  // ß
    default:
      break;
  }
  if (low >= 0xE0 && kBase[low - 0xE0] != '#')
    return letter(kBase[low - 0xE0], static_cast<uint8_t>(kAccent[low - 0xE0] - '0'));
  out.push_back({PunctuationWeight(ch), 0, 0});
}

struct Key {
  std::vector<Unit> units;
  std::string ignored;
};

Key MakeKey(std::string_view text) {
  Key key;
  for (char c : text) {
    auto ch = static_cast<uint8_t>(c);
    if (Ignorable(ch))
      key.ignored += c;
    else
      Append(ch, key.units);
  }
  return key;
}

// The first unit that differs in the field decides; where none does, the shorter key comes first.
template <typename Field>
int CompareLevel(const Key& a, const Key& b, Field field) {
  const auto before = [&](const Unit& x, const Unit& y) { return field(x) < field(y); };
  const std::vector<Unit>& x = a.units;
  const std::vector<Unit>& y = b.units;
  if (std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end(), before)) return -1;
  return std::lexicographical_compare(y.begin(), y.end(), x.begin(), x.end(), before) ? 1 : 0;
}

}  // namespace

int Compare(std::string_view a, std::string_view b, bool ignoreCase) {
  const Key x = MakeKey(a), y = MakeKey(b);
  if (int r = CompareLevel(x, y, [](const Unit& u) { return int{u.primary}; })) return r;
  if (int r = CompareLevel(x, y, [](const Unit& u) { return int{u.accent}; })) return r;
  if (!ignoreCase)
    if (int r = CompareLevel(x, y, [](const Unit& u) { return int{u.upper}; })) return r;
  if (x.ignored != y.ignored) {
    if (x.ignored.size() != y.ignored.size()) return x.ignored.size() < y.ignored.size() ? -1 : 1;
    return x.ignored < y.ignored ? -1 : 1;
  }
  return 0;
}

}  // namespace platform::kernel::collation
