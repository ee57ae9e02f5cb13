#include "display/terminal/color_map.h"

#include <array>
#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace platform::display::terminal {
namespace {

struct Rgb {
  int r, g, b;
};

constexpr Rgb Split(uint32_t rgb) {
  return {static_cast<int>(rgb >> 16 & 0xff), static_cast<int>(rgb >> 8 & 0xff),
          static_cast<int>(rgb & 0xff)};
}

// Plain distance in RGB: weighting by the eye's sensitivity pulls greys towards cyan among the
// few basic colours, which looks worse than the small errors it saves.
constexpr int Distance(Rgb a, Rgb b) {
  int dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
  return dr * dr + dg * dg + db * db;
}

constexpr int Luminance(uint32_t rgb) {
  Rgb c = Split(rgb);
  return 299 * c.r + 587 * c.g + 114 * c.b;
}

// The basic colours in the order terminals number them, as the platform's own 16-colour display
// shows them, so its classic colours land on themselves.
constexpr std::array<uint32_t, 16> kBasic = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

int NearestBasic(uint32_t rgb, int count) {
  int best = 0;
  for (int i = 1; i < count; ++i) {
    if (Distance(Split(rgb), Split(kBasic[i])) < Distance(Split(rgb), Split(kBasic[best]))) {
      best = i;
    }
  }
  return best;
}

// The 256-colour palette's colour cube (16 to 231) and grey ramp (232 to 255) are the same on
// every terminal, unlike its first 16, which users retheme; so only those two are used.
constexpr std::array<int, 6> kCubeLevels = {0, 95, 135, 175, 215, 255};

int NearestLevel(int value) {
  int best = 0;
  for (int i = 1; i < 6; ++i) {
    if (std::abs(value - kCubeLevels[i]) < std::abs(value - kCubeLevels[best])) best = i;
  }
  return best;
}

int Nearest256(uint32_t rgb) {
  Rgb c = Split(rgb);
  int r = NearestLevel(c.r), g = NearestLevel(c.g), b = NearestLevel(c.b);
  int cube = 16 + 36 * r + 6 * g + b;
  Rgb cubeRgb = {kCubeLevels[r], kCubeLevels[g], kCubeLevels[b]};
  int grey = std::clamp(((c.r + c.g + c.b) / 3 - 8 + 5) / 10, 0, 23);
  int greyLevel = 8 + 10 * grey;
  Rgb greyRgb = {greyLevel, greyLevel, greyLevel};
  return Distance(c, greyRgb) < Distance(c, cubeRgb) ? 232 + grey : cube;
}

}  // namespace

ColorDepth ChooseColorDepth(int terminfoColors, const char* noColor) {
  if (noColor != nullptr && *noColor != '\0') return ColorDepth::kMonochrome;
  if (terminfoColors >= 1 << 24) return ColorDepth::kTrueColor;
  if (terminfoColors >= 256) return ColorDepth::k256;
  if (terminfoColors >= 16) return ColorDepth::k16;
  if (terminfoColors >= 8) return ColorDepth::k8;
  return ColorDepth::kMonochrome;
}

std::string DirectColourVariant(const char* term, const char* colorterm) {
  if (term == nullptr || colorterm == nullptr) return {};
  std::string_view claim = colorterm;
  if (claim != "truecolor" && claim != "24bit") return {};
  std::string_view type = term;
  if (type.empty() || type.ends_with("-direct")) return {};
  for (std::string_view suffix : {"-256color", "-88color", "-16color", "-color"}) {
    if (type.ends_with(suffix)) {
      type.remove_suffix(suffix.size());
      break;
    }
  }
  return std::string(type) + "-direct";
}

int TerminalColor(uint32_t rgb, ColorDepth depth) {
  rgb &= 0xffffff;
  switch (depth) {
    case ColorDepth::kTrueColor:
      // Direct-colour entries take numbers below 8 as the basic colours: keep clear of them.
      return rgb < 8 ? 8 : static_cast<int>(rgb);
    case ColorDepth::k256:
      return Nearest256(rgb);
    case ColorDepth::k16:
      return NearestBasic(rgb, 16);
    case ColorDepth::k8:
      return NearestBasic(rgb, 8);
    case ColorDepth::kMonochrome:
      break;
  }
  return -1;
}

CellLook LookOf(const Cell& cell, ColorDepth depth, bool underlineWithColour) {
  CellLook look;
  look.bold = cell.attr & kBold;
  look.underline = cell.attr & kUnderline;
  look.italic = cell.attr & kItalic;
  look.strikeOut = cell.attr & kStrikeOut;
  if (depth == ColorDepth::kMonochrome) {
    // Whatever stands out by colour (a title bar, a highlighted item) stands out reversed; a
    // pixel stands out by its shade instead (ShownGlyph).
    const bool shaded = (cell.attr & kPixel) && cell.ch == ' ';
    look.reverse = (cell.attr & kReverse) || (!shaded && Luminance(cell.bg) < Luminance(cell.fg));
    look.dim = cell.attr & kDim;
    return look;
  }
  look.bg = TerminalColor(cell.bg, depth);
  if (look.underline && !underlineWithColour) {
    look.underline = false;
    // Cyan on a light background, blue on a dark one: both basic colours, distinct from grey.
    look.bg = TerminalColor(Luminance(cell.bg) >= Luminance(0x808080) ? 0x008080 : 0x000080, depth);
  }
  if (depth == ColorDepth::k8) {
    // Eight colours show the bright half as bold on the dark one.
    int fg = NearestBasic(cell.fg & 0xffffff, 16);
    if (fg >= 8) {
      fg -= 8;
      look.bold = true;
    }
    look.fg = fg;
  } else {
    look.fg = TerminalColor(cell.fg, depth);
  }
  return look;
}

uint16_t ShownGlyph(const Cell& cell, ColorDepth depth) {
  if (depth != ColorDepth::kMonochrome || !(cell.attr & kPixel) || cell.ch != ' ') return cell.ch;
  const int light = Luminance(cell.bg & 0xFFFFFF);
  if (light >= 192 * 1000) return ' ';
  if (light >= 128 * 1000) return kShadeLight;
  if (light >= 64 * 1000) return kShadeMedium;
  return kBlockFull;
}

}  // namespace platform::display::terminal
