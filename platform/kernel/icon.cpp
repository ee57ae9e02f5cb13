#include "kernel/icon.h"

#include <deque>
#include <map>
#include <utility>

#include "kernel/module.h"

namespace platform::kernel {
namespace {

// Every icon loaded so far, never released: a handle stays valid for the whole run. Keyed by the
// resource image it came from and its group icon's number, so loading it again gives the same
// handle.
std::deque<res::IconImage> icons;
std::map<std::pair<unsigned, uint16_t>, HICON> loaded;

HICON Handle(const res::IconImage& image) {
  return reinterpret_cast<HICON>(const_cast<res::IconImage*>(&image));
}

// The stock application icon: a 32 x 32 window outline with a title bar, black on transparent.
HICON StockApplicationIcon() {
  static HICON stock = [] {
    res::IconImage& image = icons.emplace_back();
    image.width = image.height = 32;
    image.bitCount = 1;
    image.palette = {0x000000, 0xFFFFFF};
    image.pixels.assign(32 * 32, 0);
    image.transparent.assign(32 * 32, true);
    for (int y = 2; y < 30; ++y) {
      for (int x = 2; x < 30; ++x) {
        bool edge = x == 2 || x == 29 || y == 2 || y == 29 || (y >= 3 && y <= 7);
        image.transparent[y * 32 + x] = !edge;
      }
    }
    return Handle(image);
  }();
  return stock;
}

HICON LoadModuleIcon(const char* name) {
  const res::Resource* group = FindModuleResource(RT_GROUP_ICON_ID, name);
  if (group == nullptr) return nullptr;
  auto key = std::make_pair(ResourceImageGeneration(), group->number);
  if (auto it = loaded.find(key); it != loaded.end()) return it->second;

  std::vector<res::GroupIconEntry> entries;
  if (!res::ReadGroupIcon(group->data.data(), group->data.size(), entries)) return nullptr;
  // The first image of the group that can be read is the one shown.
  for (const res::GroupIconEntry& entry : entries) {
    const res::Resource* bits = FindModuleResource(RT_ICON_ID, MAKEINTRESOURCE(entry.number));
    res::IconImage image;
    if (bits == nullptr || !res::ReadIconImage(bits->data.data(), bits->data.size(), image))
      continue;
    HICON icon = Handle(icons.emplace_back(std::move(image)));
    loaded[key] = icon;
    return icon;
  }
  return nullptr;
}

// The message boxes' four icons, drawn by the window system in cells and so holding no image:
// their handles are the addresses of these numbers.
constexpr uint16_t kSystemIcons[] = {IDI_HAND_ID, IDI_QUESTION_ID, IDI_EXCLAMATION_ID,
                                     IDI_ASTERISK_ID};

HICON SystemIcon(uint16_t number) {
  for (const uint16_t& icon : kSystemIcons)
    if (icon == number) return reinterpret_cast<HICON>(const_cast<uint16_t*>(&icon));
  return nullptr;
}

}  // namespace

uint16_t SystemIconNumber(HICON icon) {
  for (const uint16_t& number : kSystemIcons)
    if (reinterpret_cast<HICON>(const_cast<uint16_t*>(&number)) == icon) return number;
  return 0;
}

const res::IconImage* GetIconImage(HICON icon) {
  for (const res::IconImage& image : icons) {
    if (Handle(image) == icon) return &image;
  }
  return nullptr;
}

}  // namespace platform::kernel

extern "C" HICON WINAPI LoadIcon(HINSTANCE, LPCSTR name) {
  // The system's icons, asked for by number ("#32513" names one too).
  uint16_t number;
  if (platform::kernel::ResourceNumber(name, number)) {
    if (number == IDI_APPLICATION_ID) return platform::kernel::StockApplicationIcon();
    if (HICON system = platform::kernel::SystemIcon(number)) return system;
  }
  return platform::kernel::LoadModuleIcon(name);
}
