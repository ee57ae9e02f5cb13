// The .ico file: a directory of images, each stored as the icon image resource stores it.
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

}  // namespace rc

#endif
