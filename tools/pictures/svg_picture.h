// A screen drawn as an SVG picture: a rectangle per run of one background colour, the characters
// each placed on its own cell so that the grid holds whatever the viewer's monospace font is.
#ifndef TOOLS_PICTURES_SVG_PICTURE_H
#define TOOLS_PICTURES_SVG_PICTURE_H

#include <string>

#include "screen_capture.h"

namespace pictures {

struct Look {
  int cellWidth = 9, cellHeight = 18;
  uint32_t defaultFg = 0xd0d0d0, defaultBg = 0x000000;
};

std::string SvgPicture(const Screen& screen, const Look& look = {});

}  // namespace pictures

#endif
