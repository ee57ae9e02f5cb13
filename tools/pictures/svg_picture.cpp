/*
 * Draws a grid of styled cells as SVG text. SvgPicture first picks the background to paint over
 * the whole picture, then adds rectangles for runs of other backgrounds, and then writes the
 * characters and underlines row by row. The order matters because SVG paints later elements over
 * earlier ones. Colours settles defaults and reverse video for all of these steps, so they agree
 * on what a cell looks like.
 */
#include "svg_picture.h"

#include <cstdio>
#include <map>

namespace pictures {
namespace {

struct Resolved {
  uint32_t fg, bg;
};

// Defaults are replaced before the swap, so a reversed cell in default colours gets the look's
// background as its text colour and the look's foreground behind it.
Resolved Colours(const Style& style, const Look& look) {
  Resolved r{style.fg == kDefaultColour ? look.defaultFg : style.fg,
             style.bg == kDefaultColour ? look.defaultBg : style.bg};
  if (style.reverse) std::swap(r.fg, r.bg);
  return r;
}

// The mask keeps the number to six digits, which with the hash and the terminating null exactly
// fill the buffer.
std::string Hex(uint32_t colour) {
  char text[8];
  std::snprintf(text, sizeof text, "#%06x", colour & 0xFFFFFF);
  return text;
}

// Quotes can stay as they are because the result is used as element content, not inside an
// attribute.
std::string Escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '&')
      out += "&amp;";
    else if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else
      out += c;
  }
  return out;
}

void Rect(std::string& svg, int x, int y, int width, int height, uint32_t colour) {
  svg += "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" +
         std::to_string(width) + "\" height=\"" + std::to_string(height) + "\" fill=\"" +
         Hex(colour) + "\"/>\n";
}

}  // namespace

std::string SvgPicture(const Screen& screen, const Look& look) {
  const int w = look.cellWidth, h = look.cellHeight;
  // The commonest background fills the whole picture; only the others need rectangles.
  std::map<uint32_t, int> counts;
  for (const Cell& cell : screen.cells) ++counts[Colours(cell.style, look).bg];
  uint32_t common = look.defaultBg;
  // Starting at -1 lets the first counted colour win. On a tie the numerically lowest colour
  // stays, as the map is walked in ascending order; with no cells the look's default remains.
  int best = -1;
  for (auto [colour, count] : counts)
    if (count > best) best = count, common = colour;

  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                    std::to_string(screen.columns * w) + "\" height=\"" +
                    std::to_string(screen.rows * h) +
                    "\" font-family=\"DejaVu Sans Mono, Menlo, Consolas, monospace\" "
                    "font-size=\"" +
                    std::to_string(h * 5 / 6) + "px\">\n";
  Rect(svg, 0, 0, screen.columns * w, screen.rows * h, common);
  for (int row = 0; row < screen.rows; ++row) {
    for (int column = 0; column < screen.columns;) {
      uint32_t bg = Colours(screen.At(column, row).style, look).bg;
      int end = column + 1;
      while (end < screen.columns && Colours(screen.At(end, row).style, look).bg == bg) ++end;
      if (bg != common) Rect(svg, column * w, row * h, (end - column) * w, h, bg);
      column = end;
    }
  }
  for (int row = 0; row < screen.rows; ++row) {
    // With the default height of 18 the baseline of row 0 is 13 + 1 = 14, and that of row 1 is 32.
    const int baseline = row * h + h * 3 / 4 + 1;
    for (int column = 0; column < screen.columns;) {
      const Cell& first = screen.At(column, row);
      if (first.text == " ") {
        ++column;
        continue;
      }
      // A run of visible characters in one style, each at its own cell.
      int end = column + 1;
      // A space ends the run, so no text element contains blanks that a viewer might collapse and
      // thereby shift the positions.
      while (end < screen.columns && screen.At(end, row).text != " " &&
             screen.At(end, row).style == first.style)
        ++end;
      Resolved colours = Colours(first.style, look);
      std::string xs, text;
      for (int k = column; k < end; ++k) {
        // The x attribute takes a list with one position per character: columns 2 to 4 at width 9
        // give "18 27 36".
        xs += (k > column ? " " : "") + std::to_string(k * w);
        text += Escaped(screen.At(k, row).text);
      }
      svg += "<text x=\"" + xs + "\" y=\"" + std::to_string(baseline) + "\" fill=\"" +
             Hex(colours.fg) + "\"" + (first.style.bold ? " font-weight=\"bold\"" : "") + ">" +
             text + "</text>\n";
      column = end;
    }
    // Underlines, for mnemonics, as a thin bar under each cell.
    for (int column = 0; column < screen.columns; ++column) {
      const Style& style = screen.At(column, row).style;
      if (style.underline) Rect(svg, column * w, row * h + h - 2, w, 1, Colours(style, look).fg);
    }
  }
  return svg + "</svg>\n";
}

}  // namespace pictures
