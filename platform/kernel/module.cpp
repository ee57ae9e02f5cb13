#include "kernel/module.h"

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

// Weak, so that a build that embeds no resources links and simply has none.
extern "C" {
__attribute__((weak)) extern const unsigned char platform_module_resources[];
__attribute__((weak)) extern const std::size_t platform_module_resources_size;
__attribute__((weak)) extern const char platform_module_name[];
__attribute__((weak)) extern const char platform_module_description[];
}

namespace platform::kernel {
namespace {

std::set<HINSTANCE> liveInstances;
uintptr_t nextInstance = 0x10000;

struct Image {
  bool loaded = false;
  std::vector<res::Resource> resources;
  std::vector<res::NameEntry> names;
  std::vector<res::TypeName> types;
};
Image current;
// Counts image changes, so that whatever was made from an earlier image can tell.
unsigned generation = 0;
bool replaced = false;  // another image than the embedded one is in place

bool Parse(const uint8_t* bytes, std::size_t size, Image& image) {
  std::string error;
  image = Image{};
  image.loaded = true;
  if (bytes == nullptr || size == 0) return true;  // no resources at all
  if (!res::ReadImage(bytes, size, image.resources, error)) return false;
  for (const res::Resource& r : image.resources) {
    if (r.type != RT_NAMETABLE_ID) continue;
    std::vector<res::NameEntry> names;
    std::vector<res::TypeName> types;
    if (!res::ReadNameTable(r.data.data(), r.data.size(), names, &types)) return false;
    image.names.insert(image.names.end(), names.begin(), names.end());
    image.types.insert(image.types.end(), types.begin(), types.end());
  }
  return true;
}

const Image& CurrentImage() {
  if (!current.loaded) {
    const uint8_t* bytes = platform_module_resources;
    std::size_t size = &platform_module_resources_size ? platform_module_resources_size : 0;
    // A damaged embedded image is treated as no image: every lookup fails.
    if (!Parse(bytes, size, current)) current = Image{true, {}, {}, {}};
  }
  return current;
}

char Upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool SameNameIgnoringCase(const std::string& a, const char* b) {
  std::size_t i = 0;
  for (; i < a.size(); ++i) {
    if (b[i] == '\0' || Upper(a[i]) != Upper(b[i])) return false;
  }
  return b[i] == '\0';
}

const res::Resource* FindByNumber(const Image& image, uint16_t type, uint16_t number) {
  for (const res::Resource& r : image.resources) {
    if (r.type == type && r.number == number) return &r;
  }
  return nullptr;
}

}  // namespace

bool ResourceNumber(const char* name, uint16_t& number) {
  if (name == nullptr) return false;
  if (IS_INTRESOURCE(name)) {
    number = LOWORD(reinterpret_cast<uintptr_t>(name));
    return true;
  }
  if (name[0] != '#' || name[1] == '\0') return false;
  unsigned long value = 0;
  for (const char* p = name + 1; *p; ++p) {
    if (*p < '0' || *p > '9') return false;
    value = value * 10 + static_cast<unsigned long>(*p - '0');
    if (value > 0xFFFF) return false;
  }
  number = static_cast<uint16_t>(value);
  return true;
}

HINSTANCE CreateInstance() {
  HINSTANCE instance = reinterpret_cast<HINSTANCE>(nextInstance);
  nextInstance += 0x10;
  liveInstances.insert(instance);
  return instance;
}

bool IsInstance(HINSTANCE instance) {
  return liveInstances.count(instance) != 0;
}

void DestroyInstance(HINSTANCE instance) {
  liveInstances.erase(instance);
}

HINSTANCE ModuleInstance() {
  return liveInstances.empty() ? nullptr : *liveInstances.begin();
}

const char* ModuleName() {
  return platform_module_name ? platform_module_name : "";
}

const char* ModuleDescription() {
  return platform_module_description ? platform_module_description : "";
}

bool UseResourceImage(const uint8_t* bytes, std::size_t size) {
  // Back to the embedded image when it is already in place changes nothing, so what was made
  // from it (its icons) stays valid and is not made again.
  if (bytes == nullptr && !replaced) return true;
  Image image;  // not loaded: the embedded image, parsed on first use
  if (bytes != nullptr && !Parse(bytes, size, image)) return false;
  current = std::move(image);
  replaced = bytes != nullptr;
  ++generation;
  return true;
}

bool ResourceType(const char* type, uint16_t& number) {
  if (ResourceNumber(type, number)) return true;
  if (type == nullptr) return false;
  for (const res::TypeName& t : CurrentImage().types) {
    if (SameNameIgnoringCase(t.name, type)) {
      number = t.type;
      return true;
    }
  }
  return false;
}

const res::Resource* FindModuleResource(uint16_t type, const char* name) {
  const Image& image = CurrentImage();
  if (name == nullptr) return nullptr;
  uint16_t number;
  if (ResourceNumber(name, number)) return FindByNumber(image, type, number);
  for (const res::NameEntry& e : image.names) {
    if (e.type == type && SameNameIgnoringCase(e.name, name))
      return FindByNumber(image, type, e.number);
  }
  return nullptr;
}

bool IsModuleResource(const res::Resource* resource) {
  for (const res::Resource& r : CurrentImage().resources) {
    if (&r == resource) return true;
  }
  return false;
}

unsigned ResourceImageGeneration() {
  return generation;
}

}  // namespace platform::kernel
