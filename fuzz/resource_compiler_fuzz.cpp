// The resource compiler on any preprocessed script: a script it accepts gives an image that the
// resource reader reads back whole, each resource by its own reader, every name found again
// through the kernel, and the same bytes when compiled twice; a script it refuses gets one error
// line "file:line: what".
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ico_file.h"
#include "kernel/module.h"
#include "res/dib_format.h"
#include "res/resource_format.h"
#include "script_compiler.h"
#include "fuzz_support.h"
#include "support/picture_files.h"

namespace {

namespace res = platform::res;

// Set once by LLVMFuzzerInitialize and handed to both compilations of each input. The script text
// itself comes from memory; nothing here writes a file at this path.
std::string scriptPath;

using fuzzsupport::Fail;
using fuzzsupport::IsOneErrorLine;

// A paletted test icon together with its directory entry. Pixel values cycle through the palette
// and each third pixel is transparent: side 4 at 1 bit gives two colours, 16 pixels alternating 0
// and 1, and six transparent ones (0, 3, 6, 9, 12, 15). Pixels are stored as uint8_t, so bitCount
// must not exceed 8.
rc::IcoImage SmallImage(int side, int bitCount) {
  res::IconImage image;
  image.width = image.height = side;
  image.bitCount = bitCount;
  for (int i = 0; i < (1 << bitCount); ++i) image.palette.push_back(0x102030u * i);
  for (int i = 0; i < side * side; ++i) {
    image.pixels.push_back(static_cast<uint8_t>(i % (1 << bitCount)));
    image.transparent.push_back(i % 3 == 0);
  }
  rc::IcoImage ico;
  ico.data = res::WriteIconImage(image);
  ico.entry.width = ico.entry.height = side;
  // An icon directory keeps the colour count in one byte, where 256 does not fit and is written as
  // 0; 4 bits gives 16.
  ico.entry.colorCount = bitCount == 8 ? 0 : 1 << bitCount;
  ico.entry.planes = 1;
  ico.entry.bitCount = bitCount;
  return ico;
}

void Put(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// Works from the whole to the parts: the image must parse, then match the compiled list, then
// satisfy the check for each type, and last answer the kernel's lookups.
void CheckReadsBack(const std::vector<res::Resource>& compiled) {
  const std::vector<uint8_t> image = res::WriteImage(compiled);
  std::vector<res::Resource> read;
  std::string error;
  if (!res::ReadImage(image.data(), image.size(), read, error))
    Fail("the compiled image does not read back: " + error);
  if (read.size() != compiled.size()) Fail("the image read back holds another count");

  // Filled by the name table case below and used after the loop. Without a name table both stay
  // empty and the kernel lookups have nothing to check.
  std::vector<res::NameEntry> names;
  std::vector<res::TypeName> types;
  for (std::size_t i = 0; i < read.size(); ++i) {
    const res::Resource& r = read[i];
    // Compared index by index, so the order of the resources must survive as well as their
    // contents.
    if (r.type != compiled[i].type || r.number != compiled[i].number || r.data != compiled[i].data)
      Fail("resource " + std::to_string(i) + " read back changed");
    const uint8_t* bytes = r.data.data();
    const std::size_t size = r.data.size();
    bool ok = true;
    switch (r.type) {
      case RT_DIALOG_ID: {
        res::DialogTemplate dialog;
        // Writing the parsed dialog again must give exactly the stored bytes, so even a stray
        // trailing byte fails. The writer runs only when the read succeeded.
        ok = res::ReadDialog(bytes, size, dialog) && res::WriteDialog(dialog) == r.data;
        break;
      }
      case RT_MENU_ID: {
        std::vector<res::MenuItem> bar;
        ok = res::ReadMenu(bytes, size, bar) && res::WriteMenu(bar) == r.data;
        break;
      }
      case RT_GROUP_ICON_ID: {
        std::vector<res::GroupIconEntry> entries;
        ok = res::ReadGroupIcon(bytes, size, entries) && !entries.empty();
        // Each entry must lead to an icon resource of its number in the same image. A failed read
        // has already cleared ok, and this loop can only keep it false.
        for (const res::GroupIconEntry& entry : entries) {
          bool found = false;
          for (const res::Resource& other : read)
            found = found || (other.type == RT_ICON_ID && other.number == entry.number);
          ok = ok && found;
        }
        break;
      }
      case RT_BITMAP_ID: {
        res::DibHeader header;
        std::string why;
        ok = res::ReadDibHeader(bytes, size, true, header, why);
        break;
      }
      case RT_GROUP_CURSOR_ID: {
        std::vector<res::GroupCursorEntry> entries;
        ok = res::ReadGroupCursor(bytes, size, entries) && !entries.empty();
        for (const res::GroupCursorEntry& entry : entries) {
          bool found = false;
          // Stricter than for icons: the size the group records must also be that of the cursor
          // resource.
          for (const res::Resource& other : read)
            found = found || (other.type == RT_CURSOR_ID && other.number == entry.number &&
                              other.data.size() == entry.bytesInRes);
          ok = ok && found;
        }
        break;
      }
      case RT_CURSOR_ID: {
        res::IconImage cursor;
        // A cursor resource starts with its hotspot, two 16-bit words, before the image. The size
        // test comes first because size - 4 would wrap around on shorter data.
        ok = size >= 4 && res::ReadIconImage(bytes + 4, size - 4, cursor);
        break;
      }
      case RT_FONTDIR_ID: {
        std::vector<res::FontDirectoryEntry> fonts;
        std::size_t count = 0;
        // Adds one for each font resource; the directory must have number 1 and exactly that many
        // entries.
        for (const res::Resource& other : read) count += other.type == RT_FONT_ID;
        ok = r.number == 1 && res::ReadFontDirectory(bytes, size, fonts) && fonts.size() == count;
        break;
      }
      case RT_ICON_ID: {
        res::IconImage icon;
        ok = res::ReadIconImage(bytes, size, icon);
        break;
      }
      case RT_NAMETABLE_ID:
        // Must be the first resource, which also rules out a second table, and must hold at least
        // one name or type.
        ok = i == 0 && res::ReadNameTable(bytes, size, names, &types) &&
             (!names.empty() || !types.empty());
        break;
      case RT_STRING_ID: {
        std::vector<std::string> strings(res::kStringsPerTable);
        // Each slot has to read, unused ones included, because the table is rebuilt from the full
        // set for the comparison.
        for (std::size_t k = 0; k < strings.size(); ++k)
          ok = ok && res::ReadStringTableEntry(bytes, size, k, strings[k]);
        ok = ok && res::WriteStringTable(strings) == r.data;
        break;
      }
      case RT_ACCELERATOR_ID: {
        std::vector<res::Accelerator> table;
        ok = res::ReadAccelerators(bytes, size, table) && res::WriteAccelerators(table) == r.data;
        break;
      }
      default:
        // Raw data, of RCDATA or a type of the script's own, is any bytes; a type the script
        // named must be in the name table.
        ok = r.type != RT_NAMETABLE_ID;
    }
    if (!ok)
      Fail("resource " + std::to_string(r.type) + ":" + std::to_string(r.number) +
           " does not read back by its own reader");
  }

  // Every name leads the kernel to its resource, whatever the case it is asked in.
  if (!platform::kernel::UseResourceImage(image.data(), image.size()))
    Fail("the kernel refuses the image");
  for (const res::TypeName& type : types) {
    uint16_t number = 0;
    if (!platform::kernel::ResourceType(type.name.c_str(), number) || number != type.type)
      Fail("the type name " + type.name + " is lost");
  }
  for (const res::NameEntry& name : names) {
    std::string lower = name.name;
    // Folds only ASCII A to Z, independent of the locale; other bytes stay as they are, so
    // "Menu_1" is asked for as "menu_1".
    for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    const res::Resource* found = platform::kernel::FindModuleResource(name.type, lower.c_str());
    if (found == nullptr || found->number != name.number)
      Fail("the name " + name.name + " is lost");
  }
  // Takes the image away from the kernel before the local bytes are freed, and leaves no resources
  // behind for the next input.
  platform::kernel::UseResourceImage(nullptr, 0);
}

}  // namespace

// Runs once before the first input and lays out picture and font files, some whole and some
// broken, in a scratch directory beside the script's path.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::string pattern = (std::filesystem::temp_directory_path() / "rc-fuzz-XXXXXX").string();
  // mkdtemp replaces the X's in place, so the pattern must be writable and names the directory
  // only after this call.
  if (mkdtemp(pattern.data()) == nullptr) Fail("no scratch directory");
  const std::filesystem::path dir = pattern;
  Put(dir / "one.ico", rc::WriteIcoFile({SmallImage(4, 1)}));
  Put(dir / "two.ico", rc::WriteIcoFile({SmallImage(8, 4), SmallImage(2, 8)}));
  // An icon header that announces one image and then ends, with no directory entry after it.
  Put(dir / "bad.ico", {0, 0, 1, 0, 1, 0});
  auto put = [&](const char* name, const std::string& bytes) {
    Put(dir / name, std::vector<uint8_t>(bytes.begin(), bytes.end()));
  };
  put("four.bmp", testsupport::BmpFile(testsupport::Dib(5, 3, 4)));
  put("true.bmp", testsupport::BmpFile(testsupport::Dib(2, -2, 24)));
  put("cut.bmp", testsupport::BmpFile(testsupport::Dib(9, 9, 8)).substr(0, 100));
  put("two.cur", testsupport::CurFile({{32, 1, 2}, {16, 3, 4}}));
  put("sans.fnt", testsupport::FontFile(100, "DISPLAY", "Sans"));
  put("short.fnt", "FNT");
  scriptPath = (dir / "fuzz.rc").string();
  // Static because atexit takes a plain function pointer, so the lambda cannot capture dir. Being
  // constructed before the handler is registered, it is still alive when the handler runs.
  static const std::filesystem::path scratch = dir;
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Built with an explicit length, so NUL bytes in the input reach the compiler.
  const std::string script(reinterpret_cast<const char*>(data), size);
  std::vector<res::Resource> first, second;
  std::string error, secondError;
  const bool accepted = rc::CompileScript(script, scriptPath, first, error);
  // The second run gets its own outputs, so nothing from the first can hide a difference. The
  // error texts are compared for accepted scripts too.
  if (rc::CompileScript(script, scriptPath, second, secondError) != accepted ||
      error != secondError)
    Fail("a second compilation decided otherwise");
  if (!accepted) {
    if (!IsOneErrorLine(error)) Fail("not one error line \"file:line: what\": " + error);
    return 0;
  }
  if (res::WriteImage(first) != res::WriteImage(second)) Fail("two compilations differ");
  // One result is enough here, since both were just shown to give the same image.
  CheckReadsBack(first);
  return 0;
}
