// The .ico and .cur files: a directory of images, each stored as the icon image resource stores
// it; a cursor's directory gives each image's hot spot where an icon's gives planes and colours.
#ifndef TOOLS_RC_ICO_FILE_H
#define TOOLS_RC_ICO_FILE_H

#include <cstdint>
#include <string>
#include <vector>

#include "res/resource_format.h"

namespace rc {

struct IcoImage {
  platform::res::GroupIconEntry entry;  // number unused in a file
  std::vector<uint8_t> data;
};

// False, with error set, when the bytes are not an icon file or an image in it cannot be read.
bool ReadIcoFile(const std::vector<uint8_t>& bytes, std::vector<IcoImage>& out, std::string& error);
std::vector<uint8_t> WriteIcoFile(const std::vector<IcoImage>& images);

struct CurImage {
  uint8_t width = 0, height = 0;  // as the directory gives them
  uint16_t xHotspot = 0, yHotspot = 0;
  std::vector<uint8_t> data;
};

bool ReadCurFile(const std::vector<uint8_t>& bytes, std::vector<CurImage>& out, std::string& error);
std::vector<uint8_t> WriteCurFile(const std::vector<CurImage>& images);

}  // namespace rc

#endif
