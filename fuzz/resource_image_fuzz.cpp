// The resource reader on any bytes, as the kernel would take them for the program's image: every
// lookup is answered or refused, never read out of bounds. What the readers accept is kept: an
// image read back is written to the same bytes, a menu or a dialog to what it was read from.
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "kernel/module.h"
#include "res/resource_format.h"
#include "fuzz_support.h"

namespace {

namespace res = platform::res;

HINSTANCE instance;

using fuzzsupport::Fail;

bool StartsWith(const std::vector<uint8_t>& written, const std::vector<uint8_t>& read) {
  return written.size() <= read.size() && std::equal(written.begin(), written.end(), read.begin());
}

bool SameDialog(const res::DialogTemplate& a, const res::DialogTemplate& b) {
  if (a.style != b.style || a.x != b.x || a.y != b.y || a.cx != b.cx || a.cy != b.cy ||
      a.menuName != b.menuName || a.className != b.className || a.caption != b.caption ||
      a.items.size() != b.items.size())
    return false;
  if ((a.style & DS_SETFONT) && (a.pointSize != b.pointSize || a.faceName != b.faceName))
    return false;
  for (std::size_t i = 0; i < a.items.size(); ++i) {
    const res::DialogItem &p = a.items[i], &q = b.items[i];
    if (p.x != q.x || p.y != q.y || p.cx != q.cx || p.cy != q.cy || p.id != q.id ||
        p.style != q.style || p.text != q.text || p.extra != q.extra ||
        strcasecmp(p.className.c_str(), q.className.c_str()) != 0)
      return false;
  }
  return true;
}

// Each resource through the reader of its type, and the window system's menu loader.
void ReadEach(const std::vector<res::Resource>& resources) {
  for (const res::Resource& r : resources) {
    const std::vector<uint8_t>& d = r.data;
    switch (r.type) {
      case RT_MENU_ID: {
        std::vector<res::MenuItem> bar;
        if (res::ReadMenu(d.data(), d.size(), bar) && !StartsWith(res::WriteMenu(bar), d))
          Fail("a menu read is not written back as it was");
        const std::string number = "#" + std::to_string(r.number);
        HMENU menu = LoadMenu(instance, number.c_str());
        if ((menu != nullptr) != res::ReadMenu(d.data(), d.size(), bar))
          Fail("the menu loader and the menu reader disagree");
        if (menu && !DestroyMenu(menu)) Fail("a loaded menu cannot be destroyed");
        break;
      }
      case RT_DIALOG_ID: {
        res::DialogTemplate dialog, again;
        if (!res::ReadDialog(d.data(), d.size(), dialog)) break;
        const std::vector<uint8_t> written = res::WriteDialog(dialog);
        if (!res::ReadDialog(written.data(), written.size(), again) || !SameDialog(dialog, again))
          Fail("a dialog read is not written back as it was");
        break;
      }
      case RT_STRING_ID: {
        // LoadString over a damaged table gives an empty string, never more than the buffer.
        for (UINT index = 0; index < res::kStringsPerTable; ++index) {
          char buffer[300];
          std::memset(buffer, 'x', sizeof buffer);
          const UINT id = static_cast<UINT>((r.number - 1) * res::kStringsPerTable + index);
          int got = LoadString(instance, id, buffer, 8);
          if (got < 0 || got > 7 || buffer[got] != '\0' || buffer[8] != 'x')
            Fail("LoadString wrote past its buffer or did not end the string");
        }
        break;
      }
      case RT_ACCELERATOR_ID: {
        std::vector<res::Accelerator> table;
        if (res::ReadAccelerators(d.data(), d.size(), table) &&
            !StartsWith(res::WriteAccelerators(table), d))
          Fail("an accelerator table read is not written back as it was");
        const std::string number = "#" + std::to_string(r.number);
        if ((LoadAccelerators(instance, number.c_str()) != nullptr) !=
            res::ReadAccelerators(d.data(), d.size(), table))
          Fail("LoadAccelerators and the accelerator reader disagree");
        break;
      }
      case RT_GROUP_ICON_ID: {
        std::vector<res::GroupIconEntry> entries;
        if (!res::ReadGroupIcon(d.data(), d.size(), entries)) break;
        for (const res::GroupIconEntry& e : entries) {
          if (e.width < 1 || e.width > 256 || e.height < 1 || e.height > 256)
            Fail("an icon entry with a side no icon has");
        }
        break;
      }
      case RT_ICON_ID: {
        res::IconImage icon;
        if (!res::ReadIconImage(d.data(), d.size(), icon)) break;
        if (icon.pixels.size() != std::size_t(icon.width) * icon.height ||
            icon.transparent.size() != icon.pixels.size())
          Fail("an icon image whose pixels do not fill it");
        for (uint8_t p : icon.pixels) {
          if (p >= icon.palette.size()) Fail("a pixel outside the palette");
        }
        break;
      }
      default:
        break;
    }
  }
}

// Lookups by number, by every name of the name table in another case, and by names that may
// not be there: each finds the resource it names or nothing.
void LookUp(const std::vector<res::Resource>& resources) {
  std::vector<res::NameEntry> names;
  for (const res::Resource& r : resources) {
    if (r.type == RT_NAMETABLE_ID && r.number == 1)
      res::ReadNameTable(r.data.data(), r.data.size(), names);
  }
  for (const res::Resource& r : resources) {
    // "#number", since MAKEINTRESOURCE(0) is no name at all.
    const std::string number = "#" + std::to_string(r.number);
    HRSRC found = FindResource(instance, number.c_str(), MAKEINTRESOURCE(r.type));
    if (found == nullptr || SizeofResource(instance, found) != r.data.size())
      Fail("a stored resource is not found by its number");
    const void* bytes = LockResource(LoadResource(instance, found));
    if (!r.data.empty() && (bytes == nullptr || std::memcmp(bytes, r.data.data(), r.data.size())))
      Fail("a found resource gives other bytes");
  }
  std::vector<std::string> asked = {"#1", "#0", "#65535", "#", "#x", "MAINMENU", "about", ""};
  for (const res::NameEntry& n : names) {
    std::string lower = n.name;
    for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    asked.push_back(lower);
  }
  for (const std::string& name : asked) {
    for (uint16_t type : {RT_MENU_ID, RT_DIALOG_ID, RT_GROUP_ICON_ID, RT_ICON_ID}) {
      const res::Resource* r = platform::kernel::FindModuleResource(type, name.c_str());
      if (r != nullptr && (r->type != type || !platform::kernel::IsModuleResource(r)))
        Fail("a lookup by name gives a resource of another type");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  instance = platform::kernel::CreateInstance();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<res::Resource> resources;
  std::string error;
  const bool read = res::ReadImage(data, size, resources, error);
  if (read && res::WriteImage(resources) != std::vector<uint8_t>(data, data + size))
    Fail("an image read is not written back to the same bytes");
  if (!read && error.empty()) Fail("an image refused without a reason");
  // The kernel takes no bytes as no resources, and otherwise an image only when the reader does
  // and its name tables read too.
  bool usable = size == 0 || read;
  for (const res::Resource& r : resources) {
    std::vector<res::NameEntry> names;
    if (r.type == RT_NAMETABLE_ID)
      usable = usable && res::ReadNameTable(r.data.data(), r.data.size(), names);
  }
  if (platform::kernel::UseResourceImage(data, size) != usable) Fail("kernel and reader disagree");
  if (read && usable) {
    LookUp(resources);
    ReadEach(resources);
  }
  platform::kernel::UseResourceImage(nullptr, 0);
  return 0;
}
